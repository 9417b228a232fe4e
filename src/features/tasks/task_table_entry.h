#pragma once

#include "features/tasks/task_row_presenter.h"
#include "model/y_task.h"
#include "ui/category_tint.h"

#include <QColor>
#include <QMetaType>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

namespace yorvane {

// One line of the task table as its list view draws it: the column header, a time-of-day group's header,
// a task row, or the loading, empty and load-error states that stand in for the rows. Lines of one card
// say whether they open or close it, so that the view draws the card's corners around them. The texts of a
// row's cells are computed when the view reads them, so that only rows on screen cost any formatting.
struct TaskTableEntry {
    Q_GADGET

    // "columns", "bucket", "row", "loading", "empty", "error".
    Q_PROPERTY(QString kind MEMBER kind)
    Q_PROPERTY(bool cardTop MEMBER cardTop)
    Q_PROPERTY(bool cardBottom MEMBER cardBottom)
    Q_PROPERTY(bool showsAssignee MEMBER showsAssignee)
    Q_PROPERTY(double gapAbove MEMBER gapAbove)

    // Group header.
    Q_PROPERTY(QString bucket MEMBER bucket)
    Q_PROPERTY(QString bucketLabel MEMBER bucketLabel)
    Q_PROPERTY(QString bucketSymbol MEMBER bucketSymbol)
    Q_PROPERTY(QString bucketTint MEMBER bucketTint)
    Q_PROPERTY(QString bucketCountText MEMBER bucketCountText)
    Q_PROPERTY(bool expanded MEMBER expanded)

    // Empty and error states.
    Q_PROPERTY(bool emptyFiltered MEMBER emptyFiltered)
    Q_PROPERTY(QString emptyTitle MEMBER emptyTitle)
    Q_PROPERTY(QString emptyMessage MEMBER emptyMessage)
    Q_PROPERTY(QString emptySymbol MEMBER emptySymbol)
    Q_PROPERTY(QString message MEMBER message)

    // Task row.
    Q_PROPERTY(QString taskId READ taskId)
    Q_PROPERTY(int index MEMBER index)
    Q_PROPERTY(QString title READ title)
    Q_PROPERTY(bool isRecurring READ isRecurring)
    Q_PROPERTY(QString categoryLabel MEMBER categoryLabel)
    Q_PROPERTY(QColor categoryTint READ categoryTint)
    Q_PROPERTY(bool showsInProgress READ showsInProgress)
    Q_PROPERTY(QString assigneeLabel MEMBER assigneeLabel)
    Q_PROPERTY(bool isAssigned READ isAssigned)
    Q_PROPERTY(QString assigneeInitials READ assigneeInitials)
    Q_PROPERTY(bool isCompletedNow MEMBER isCompletedNow)
    Q_PROPERTY(bool isSelected MEMBER isSelected)
    Q_PROPERTY(bool isMutating MEMBER isMutating)
    Q_PROPERTY(bool reorderable MEMBER reorderable)
    Q_PROPERTY(int checklistTotal READ checklistTotal)
    Q_PROPERTY(QString checklistText READ checklistText)
    Q_PROPERTY(double progress READ progress)
    Q_PROPERTY(QString progressText READ progressText)
    // { icon, line1, line2, tint, urgent }: the date column in one read, as working it out is the costliest
    // part of a row.
    Q_PROPERTY(QVariantMap dateCell READ dateCell)
    Q_PROPERTY(QVariantList menuItems READ menuItems)

public:
    QString kind;
    bool cardTop = false;
    bool cardBottom = false;
    bool showsAssignee = false;
    double gapAbove = 0;

    QString bucket;
    QString bucketLabel;
    QString bucketSymbol;
    QString bucketTint;
    QString bucketCountText;
    bool expanded = true;

    bool emptyFiltered = false;
    QString emptyTitle;
    QString emptyMessage;
    QString emptySymbol;
    QString message;

    // The task as the row draws it: without its stored place and update time (see rowEntry).
    YTask task;
    int index = 0;
    QString categoryLabel;
    QString assigneeLabel;
    bool isCompletedNow = false;
    bool isSelected = false;
    bool isMutating = false;
    bool reorderable = false;
    taskrow::Formats formats;

    QString taskId() const { return task.id.isNull() ? QString() : task.id.toString(QUuid::WithoutBraces); }
    QString title() const { return task.title; }
    bool isRecurring() const { return task.isRecurring(); }
    QColor categoryTint() const { return yorvane::categoryTint(categoryLabel); }
    bool showsInProgress() const { return task.status == YTaskStatus::inProgress && !isCompletedNow; }
    bool isAssigned() const { return task.assigneeUserId.has_value(); }
    QString assigneeInitials() const { return isAssigned() ? taskrow::initials(assigneeLabel) : QStringLiteral("-"); }
    int checklistTotal() const { return int(task.checklistItems.size()); }
    QString checklistText() const;
    double progress() const;
    QString progressText() const;
    taskrow::DateCell date() const { return taskrow::dateCell(task, isCompletedNow, formats); }
    QVariantMap dateCell() const;
    QVariantList menuItems() const
    {
        return taskrow::menuItems(isCompletedNow, task.status, formats.languageCode);
    }

    bool operator==(const TaskTableEntry&) const = default;
};

} // namespace yorvane

Q_DECLARE_METATYPE(yorvane::TaskTableEntry)
