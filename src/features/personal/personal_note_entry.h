#pragma once

#include <QMetaType>
#include <QString>

namespace yorvane {

// One note of the list or grid as its delegate draws it; texts are worked out by the model, so that a row
// only places them. Empty `title`, `preview` and `authorLabel` stand for the view's fallback texts.
struct PersonalNoteEntry {
    Q_GADGET
    Q_PROPERTY(QString noteId MEMBER noteId)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString preview MEMBER preview)
    Q_PROPERTY(bool pinned MEMBER pinned)
    Q_PROPERTY(bool selected MEMBER selected)
    Q_PROPERTY(QString authorLabel MEMBER authorLabel)
    Q_PROPERTY(QString updatedText MEMBER updatedText)

public:
    QString noteId;
    QString title;
    QString preview;
    bool pinned = false;
    bool selected = false;
    QString authorLabel;
    QString updatedText;

    bool operator==(const PersonalNoteEntry&) const = default;
};

} // namespace yorvane

Q_DECLARE_METATYPE(yorvane::PersonalNoteEntry)
