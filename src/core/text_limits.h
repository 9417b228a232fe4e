#pragma once

// How long a text a person writes can be, by what the text is. Every way a text comes in (a field, a CSV file,
// the store on this computer, a body sent to the backend, a reply, a project's export) checks it against this
// one table, so that a text taken in one place is one that every other place can read back.
//
// Lengths are counted as a person counts characters (an emoji with a skin tone, a flag, "e" and a combining
// accent each count once), so a limit a field names is the one the person can check by eye. A text never has
// more such characters than UTF-16 units, so a short text is known to fit without being counted.

#include "core/error.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace yorvane {

enum class TextKind {
    // A name or a title: of a project, a task, a checklist item, a record, a category; the one-line note of a
    // savings or investment movement, which its history shows in the place of its title.
    name,
    // A longer text: a note's body, a description, the notes of a record.
    body,
};

namespace TextLimits {

// The most characters a text of the kind can have. A name fits a list row, a heading and a file name; a body
// holds what a long note holds, far below what would let one field of a broken or hostile reply take the
// memory of a whole account.
constexpr qsizetype limitOf(TextKind kind) { return kind == TextKind::body ? 4 * 1024 * 1024 : 300; }
// The characters of the text as a person counts them.
qsizetype lengthOf(QStringView text);
// Whether the text is within its kind's limit; counts only a text that could be past it.
bool fits(QStringView text, TextKind kind);

} // namespace TextLimits

// A text past its kind's limit, refused before anything is written or sent. `field` is the field's name as
// the wire and the files spell it ("title", "name", "description"); `owner` names the record, where the
// refusal is about one record among others (the title of the task being moved).
class TextTooLongError : public Error {
public:
    TextTooLongError(QString field, TextKind kind, qsizetype length, std::optional<QString> owner = std::nullopt);

    const QString& field() const noexcept { return field_; }
    TextKind kind() const noexcept { return kind_; }
    qsizetype limit() const noexcept { return TextLimits::limitOf(kind_); }
    qsizetype length() const noexcept { return length_; }
    const std::optional<QString>& owner() const noexcept { return owner_; }

    // How a sentence names the record: by the start of its name, since the name may be the very text that is
    // too long.
    static QString shortened(const QString& name);

    // Throws when the text is past its kind's limit.
    static void check(QStringView text, const QString& field, TextKind kind,
                      const std::optional<QString>& owner = std::nullopt);

private:
    QString field_;
    TextKind kind_;
    qsizetype length_;
    std::optional<QString> owner_;
};

} // namespace yorvane
