#pragma once

#include "core/patch.h"
#include "model/y_note.h"

#include <QList>
#include <QString>

#include <optional>

class QMimeData;

namespace yorvane::personalnotes {

// The text trimmed of white space and line breaks at both ends; absent when nothing is left.
std::optional<QString> trimmedOrAbsent(const QString& text);

// The notes the list shows: with `pinnedOnly` only pinned ones; with a query (trimmed, lower-cased) only those
// whose title, body, author and last editor labels contain it as typed (no accent folding). Pinned first, then
// the latest `updatedAt`; equal notes keep their order in `notes`.
QList<YNote> visibleNotes(const QList<YNote>& notes, const QString& searchText, bool pinnedOnly);

// The first line of the text that is not blank, trimmed; any Unicode line or paragraph break splits lines.
std::optional<QString> firstNonEmptyLine(const QString& text);

// The body trimmed; empty when the body is blank (the view then says there is no body).
QString previewText(const YNote& note);

// The title a row or card shows: the trimmed title, else the first line of the body; empty when both are
// blank (the view then shows its "untitled" text).
QString displayTitle(const YNote& note);

// What a paste puts into the Markdown editor, which takes plain text only: the clipboard's plain text when it
// has some, else the text of its HTML without its formatting (and without the placeholders of images and other
// objects), else nothing.
QString pastedText(const QMimeData* data);

// The Markdown file of a note: "# heading", an empty line and the trimmed body, with no final line feed.
// Empty when the body is blank. `untitled` heads a note with neither title nor body line.
QString markdown(const std::optional<QString>& title, const QString& body, const QString& untitled);

// A file-name-safe form: letters, marks, numbers, "-", "_" and " " stay, every other code point becomes "-";
// trimmed; "personal-note" when nothing is left.
QString filenameComponent(const QString& text);

// The suggested export file name, "<name>.md", cut so that it stays within the 255 bytes a file name may
// take in UTF-8.
QString exportFilename(const std::optional<QString>& title, const QString& body);

// Whether a draft may be saved: a non-blank body, no save running, and either a new note or a change of the
// selected note's title, body or pinned flag.
bool canSaveDraft(const QString& title, const QString& body, bool pinned, bool isSaving, bool isCreating,
                  const std::optional<YNote>& selected);

// What a save sends: only what changes, so that a store that keeps no titles or pins (the one on this
// computer) takes a body edit. A new note sends its title only when not blank and the flag only when set.
struct CreateFields {
    QString body;
    std::optional<QString> title;
    std::optional<bool> pinned;
};
CreateFields createFields(const QString& title, const QString& body, bool pinned);

struct UpdateFields {
    Patch<QString> title;
    QString body;
    std::optional<bool> pinned;
};
UpdateFields updateFields(const YNote& stored, const QString& title, const QString& body, bool pinned);

// ---- Author lines ----

// The author's label in a row or card; empty when there is none (the view then shows "Personal").
QString rowAuthorLabel(const YNote& note);
// The author line of the editor: absent without an author or with a blank label.
std::optional<QString> metadataAuthorLabel(const YNote& note);
// The last editor, shown only when it is someone other than the author.
std::optional<QString> updatedByLabel(const YNote& note);

} // namespace yorvane::personalnotes
