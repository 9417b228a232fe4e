#pragma once

// The rows that the notes views show, with every text already built: one of the notes panel and one of the
// project notes board (list rows and all-notes cards alike).

#include <QObject>
#include <QString>

namespace yorvane {

struct NotePanelEntry {
    Q_GADGET
    Q_PROPERTY(QString noteId MEMBER noteId)
    Q_PROPERTY(QString body MEMBER body)
    Q_PROPERTY(QString authorLabel MEMBER authorLabel)
    Q_PROPERTY(bool hasAuthor MEMBER hasAuthor)
    Q_PROPERTY(QString primaryDate MEMBER primaryDate)
    // "edited by …" with the editor and the time of the change; empty when the author made the last change.
    Q_PROPERTY(QString editedByLine MEMBER editedByLine)
    Q_PROPERTY(bool isEditing MEMBER isEditing)

public:
    QString noteId;
    QString body;
    QString authorLabel;
    bool hasAuthor = false;
    QString primaryDate;
    QString editedByLine;
    bool isEditing = false;

    bool operator==(const NotePanelEntry&) const = default;
};

struct ProjectNoteEntry {
    Q_GADGET
    Q_PROPERTY(QString noteId MEMBER noteId)
    // "project", "task" or "personal".
    Q_PROPERTY(QString scope MEMBER scope)
    Q_PROPERTY(QString source MEMBER source)
    Q_PROPERTY(QString sourceLabel MEMBER sourceLabel)
    Q_PROPERTY(QString headline MEMBER headline)
    Q_PROPERTY(QString previewLine MEMBER previewLine)
    Q_PROPERTY(bool showsPreviewLine MEMBER showsPreviewLine)
    Q_PROPERTY(QString body MEMBER body)
    Q_PROPERTY(bool pinned MEMBER pinned)
    // The date of the last change without time.
    Q_PROPERTY(QString dateText MEMBER dateText)
    // The author's label, or else the date and time of the last change.
    Q_PROPERTY(QString authorText MEMBER authorText)
    Q_PROPERTY(bool hasAuthor MEMBER hasAuthor)
    Q_PROPERTY(QString categoryName MEMBER categoryName)
    Q_PROPERTY(bool hasCategory MEMBER hasCategory)
    Q_PROPERTY(QString taskTitle MEMBER taskTitle)
    Q_PROPERTY(bool hasTask MEMBER hasTask)
    // A task note that names its task shows it under the card.
    Q_PROPERTY(bool showsTaskLine MEMBER showsTaskLine)
    Q_PROPERTY(bool selected MEMBER selected)

public:
    QString noteId;
    QString scope;
    QString source;
    QString sourceLabel;
    QString headline;
    QString previewLine;
    bool showsPreviewLine = false;
    QString body;
    bool pinned = false;
    QString dateText;
    QString authorText;
    bool hasAuthor = false;
    QString categoryName;
    bool hasCategory = false;
    QString taskTitle;
    bool hasTask = false;
    bool showsTaskLine = false;
    bool selected = false;

    bool operator==(const ProjectNoteEntry&) const = default;
};

struct NoteCategoryEntry {
    Q_GADGET
    Q_PROPERTY(QString categoryId MEMBER categoryId)
    Q_PROPERTY(QString name MEMBER name)
    // The symbol of the category menu: a check for the chosen filter, else the category's own icon, else a folder.
    Q_PROPERTY(QString menuSymbol MEMBER menuSymbol)
    Q_PROPERTY(bool selected MEMBER selected)

public:
    QString categoryId;
    QString name;
    QString menuSymbol;
    bool selected = false;

    bool operator==(const NoteCategoryEntry&) const = default;
};

} // namespace yorvane
