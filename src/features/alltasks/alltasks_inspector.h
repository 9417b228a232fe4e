#pragma once

#include "features/alltasks/alltasks_rules.h"
#include "model/y_checklist_item.h"
#include "model/y_project.h"
#include "model/y_task.h"
#include "store/overview_snapshot.h"

#include <QColor>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace yorvane {

// One labelled line of the inspector's tabs: a symbol, the label and the value, both already translated.
struct AllTasksInspectorField {
    Q_GADGET
    QML_VALUE_TYPE(allTasksInspectorField)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(QString symbol MEMBER symbol)

public:
    QString label;
    QString value;
    QString symbol;

    bool operator==(const AllTasksInspectorField&) const = default;
};

// One checklist item of the inspector's read-only preview.
struct AllTasksChecklistLine {
    Q_GADGET
    QML_VALUE_TYPE(allTasksChecklistLine)
    Q_PROPERTY(QString itemId MEMBER itemId)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(bool done MEMBER done)

public:
    QString itemId;
    QString title;
    bool done = false;

    bool operator==(const AllTasksChecklistLine&) const = default;
};

// The read-only checklist of the inspected task: the done-of-total count (empty without items) and one of four
// contents, "loading", "error", "items" or "empty"; at most six lines, then a line for the rest.
struct AllTasksChecklistPreviewEntry {
    Q_GADGET
    QML_VALUE_TYPE(allTasksChecklistPreviewEntry)
    Q_PROPERTY(QString countText MEMBER countText)
    Q_PROPERTY(bool allDone MEMBER allDone)
    Q_PROPERTY(QString content MEMBER content)
    Q_PROPERTY(QString errorMessage MEMBER errorMessage)
    // The lines reach the views as the screen's checklistLines rows.
    // Empty when every item has a line.
    Q_PROPERTY(QString moreText MEMBER moreText)

public:
    QString countText;
    bool allDone = false;
    QString content = QStringLiteral("empty");
    QString errorMessage;
    QList<AllTasksChecklistLine> lines;
    QString moreText;

    bool operator==(const AllTasksChecklistPreviewEntry&) const = default;
};

// The inspector of a row that is not a project task, as its view draws it: the header, the three tabs' fields
// (which reach the views as the screen's inspector rows), the block under the details and what the notes
// area shows. Texts are
// translated, except what the row carries (title, names, ids), which shows as written; colours are theme token
// names, the category's a colour.
struct AllTasksInspectorEntry {
    Q_GADGET
    QML_VALUE_TYPE(allTasksInspectorEntry)
    Q_PROPERTY(bool hasItem MEMBER hasItem)
    Q_PROPERTY(QString itemId MEMBER itemId)
    Q_PROPERTY(QString kind MEMBER kind)
    Q_PROPERTY(QString kindLabel MEMBER kindLabel)
    Q_PROPERTY(QString kindSymbol MEMBER kindSymbol)
    Q_PROPERTY(QString kindTint MEMBER kindTint)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString stateText MEMBER stateText)
    Q_PROPERTY(QString stateTint MEMBER stateTint)
    // Empty: no category pill.
    Q_PROPERTY(QString categoryLabel MEMBER categoryLabel)
    Q_PROPERTY(QColor categoryTint MEMBER categoryTint)
    // The known project's name; empty: no project badge.
    Q_PROPERTY(QString projectBadge MEMBER projectBadge)
    Q_PROPERTY(bool showsSourceButton MEMBER showsSourceButton)
    Q_PROPERTY(QString sourceSymbol MEMBER sourceSymbol)
    Q_PROPERTY(QString sourceTitle MEMBER sourceTitle)
    // "checklist" (a task), "reminder" (the reminder editor) or "notice" (a generated row).
    Q_PROPERTY(QString block MEMBER block)
    // English: the view looks it up.
    Q_PROPERTY(QString noticeText MEMBER noticeText)
    Q_PROPERTY(yorvane::AllTasksChecklistPreviewEntry checklist MEMBER checklist)
    // "panel" (the task's notes, by notesTaskId), "loading" or "none".
    Q_PROPERTY(QString notes MEMBER notes)
    Q_PROPERTY(QString notesTaskId MEMBER notesTaskId)

public:
    bool hasItem = false;
    QString itemId;
    QString kind;
    QString kindLabel;
    QString kindSymbol;
    QString kindTint;
    QString title;
    QString stateText;
    QString stateTint;
    QString categoryLabel;
    QColor categoryTint;
    QString projectBadge;
    bool showsSourceButton = false;
    QString sourceSymbol;
    QString sourceTitle;
    QList<AllTasksInspectorField> details;
    QList<AllTasksInspectorField> activity;
    QList<AllTasksInspectorField> linked;
    QString block;
    QString noticeText;
    AllTasksChecklistPreviewEntry checklist;
    QString notes = QStringLiteral("none");
    QString notesTaskId;

    bool operator==(const AllTasksInspectorEntry&) const = default;
};

namespace alltasks {

// What the inspector shows beside the row: the list's choices and what the model knows of it. The detail's
// loading flag and failure are those of this row only.
struct InspectorInput {
    QString today;
    QString languageCode = QStringLiteral("en");
    QString localeId = QStringLiteral("en_GB");
    bool twelveHour = false;
    std::optional<YTask> taskDetail;
    std::optional<QString> categoryLabel;
    std::optional<YProject> project;
    bool taskDetailLoading = false;
    std::optional<QString> taskDetailError;
};

AllTasksInspectorEntry presentInspector(const std::optional<YOverviewItem>& item, const InspectorInput& input);

// Position first, then title by the collation of `localeId` ignoring case; equals keep their order.
QList<YChecklistItem> checklistOrder(QList<YChecklistItem> items, const QString& localeId);
AllTasksChecklistPreviewEntry presentChecklistPreview(const std::optional<YTask>& task, bool loading,
                                                      const std::optional<QString>& errorMessage,
                                                      const QString& languageCode, const QString& localeId);

// "HIGH priority" → "High Priority": each word's first letter upper case, the rest lower case.
QString capitalizedEachWord(const QString& text);

} // namespace alltasks

} // namespace yorvane

Q_DECLARE_METATYPE(yorvane::AllTasksInspectorField)
Q_DECLARE_METATYPE(yorvane::AllTasksChecklistLine)
Q_DECLARE_METATYPE(yorvane::AllTasksChecklistPreviewEntry)
Q_DECLARE_METATYPE(yorvane::AllTasksInspectorEntry)
