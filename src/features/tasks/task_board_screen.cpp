/*
 * Flattens the board model's tasks into one list of lines (headers, rows, loading, error and empty
 * states) held in entries_. Setters that affect the lines store their value, announce it and call
 * refresh(), which resolves a snapshot, lets buildEntries() lay out the lines and has publish()
 * merge them into the list. A change of selection takes a shorter path through refreshSelection()
 * and rebuilds nothing. The detail panel's width is handled apart from the list, with the chosen
 * width and the completed switch stored in TaskBoardDefaults.
 */
#include "features/tasks/task_board_screen.h"

#include "core/days.h"
#include "features/kit/rows_beside.h"
#include "features/kit/view_ids.h"
#include "features/tasks/task_board_defaults.h"
#include "features/tasks/task_formats.h"
#include "localization/app_localization.h"
#include "localization/localization_environment.h"
#include "model/day_band.h"

#include <QTimeZone>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// Between two time-of-day cards.
constexpr double cardGap = 10;

// The strings stay empty unless a completed view or a status filter has wording of its own.
struct EmptyTexts {
    bool filtered;
    QString title;
    QString message;
    QString symbol;
};

} // namespace

// Restores the stored options but builds no lines; the first refresh() comes from a setter.
TaskBoardScreen::TaskBoardScreen(QObject* parent)
    : QObject(parent)
{
    formats_.languageCode = u"en"_s;
    formats_.preferences = LocalizationEnvironment::defaultLocalePreferences();
    showCompleted_ = TaskBoardDefaults::value(TaskBoardDefaults::showCompletedKey, false).toBool();
    panelWidth_ = TaskBoardDefaults::value(TaskBoardDefaults::panelWidthKey, defaultPanelWidth).toDouble();
}

// A null board is allowed: the final refresh() then empties the list.
void TaskBoardScreen::setBoard(TaskBoardModel* board)
{
    if (board == board_)
        return;
    // The null signal and slot match every connection from the old board to this object, so its
    // later changes no longer cause a refresh here.
    if (board_)
        disconnect(board_, nullptr, this, nullptr);
    board_ = board;
    if (board_) {
        // Done before connecting, so a change the board publishes in answer does not reach
        // refresh(); the call at the end covers it.
        board_->setLanguageCode(formats_.languageCode);
        // A new selection only changes the look of two lines; anything else the board publishes once.
        connect(board_, &TaskBoardModel::selectedTaskIdChanged, this, &TaskBoardScreen::refreshSelection);
        connect(board_, &TaskBoardModel::changed, this, &TaskBoardScreen::refresh);
    }
    Q_EMIT boardChanged();
    Q_EMIT optionsChanged();
    refresh();
}

void TaskBoardScreen::setGrouping(const QString& grouping)
{
    // Any value other than "dailyRhythm" means the flat table, so switching between two such
    // values does nothing.
    const bool rhythm = grouping == u"dailyRhythm";
    if (rhythm == rhythm_)
        return;
    rhythm_ = rhythm;
    Q_EMIT optionsChanged();
    refresh();
}

void TaskBoardScreen::setShowsCompletedToggleInToolbar(bool on)
{
    if (on == completedToggle_)
        return;
    completedToggle_ = on;
    Q_EMIT optionsChanged();
    refresh();
}

void TaskBoardScreen::setSuppressesDetailPanel(bool on)
{
    if (on == suppressed_)
        return;
    // No refresh() is needed, as the lines do not depend on this flag. Clearing the selection
    // reaches them through the board's signal.
    suppressed_ = on;
    if (on && board_)
        board_->setSelectedTaskId(std::nullopt);
    Q_EMIT optionsChanged();
}

void TaskBoardScreen::setLanguageCode(const QString& code)
{
    if (code == formats_.languageCode)
        return;
    // Stored before the board is told, because a change it publishes at once runs refresh(), which
    // must already see the new code.
    formats_.languageCode = code;
    if (board_)
        board_->setLanguageCode(code);
    Q_EMIT optionsChanged();
    refresh();
}

void TaskBoardScreen::setLocalePreferences(const LocalePreferences& preferences)
{
    taskrow::Formats next = formats_;
    next.preferences = preferences;
    if (next == formats_)
        return;
    formats_ = next;
    Q_EMIT optionsChanged();
    refresh();
}

// refresh() hands this answer to the snapshot and buildEntries() asks it again for the empty
// texts, so rows and wording follow the same rule.
bool TaskBoardScreen::usesProjectStatusFilters() const
{
    return completedToggle_ && board_ && !board_->context().isPersonal();
}

void TaskBoardScreen::setProjectStatusFilter(const QString& filter)
{
    if (filter == filter_)
        return;
    // Lives only as long as this object, unlike the completed switch, which is written to the
    // defaults.
    filter_ = filter;
    Q_EMIT optionsChanged();
    refresh();
}

void TaskBoardScreen::setShowCompleted(bool on)
{
    if (on == showCompleted_)
        return;
    showCompleted_ = on;
    TaskBoardDefaults::setValue(TaskBoardDefaults::showCompletedKey, on);
    Q_EMIT optionsChanged();
    refresh();
}

QVariant TaskBoardScreen::statusSummary() const { return summary_; }

void TaskBoardScreen::dragPanel(double translation)
{
    // From the width on screen: a chosen width wider than the screen allows would leave the first stretch of
    // the drag without effect.
    if (!dragBaseWidth_)
        dragBaseWidth_ = availableWidth_ > 0 ? inspectorWidth() : panelWidth_;
    // The translation counts from the start of the drag, not from the previous step, which is why
    // the base is held fixed. A positive value narrows the panel: from a base of 400, -50 asks for
    // 450 before the limits apply.
    const double width = std::min(panelMaxWidth, std::max(panelMinWidth, *dragBaseWidth_ - translation));
    // At a limit, further dragging stops here and neither writes the defaults nor signals.
    if (width == panelWidth_)
        return;
    panelWidth_ = width;
    TaskBoardDefaults::setValue(TaskBoardDefaults::panelWidthKey, width);
    Q_EMIT panelWidthChanged();
    Q_EMIT inspectorWidthChanged();
}

// Without the reset the next drag would start from the width this one began with.
void TaskBoardScreen::endPanelDrag() { dragBaseWidth_.reset(); }

void TaskBoardScreen::setAvailableWidth(double width)
{
    if (width == availableWidth_)
        return;
    availableWidth_ = width;
    Q_EMIT inspectorWidthChanged();
}

double TaskBoardScreen::inspectorWidth() const
{
    // The chosen width is capped at 42% of the available width, though that cap never drops below
    // panelMinWidth. With 1000 available and 500 chosen the result is 420, provided panelMinWidth
    // and panelMaxWidth do not come into play. panelWidth_ itself is left alone, so the chosen
    // width returns when the window grows.
    return std::min(std::max(panelMinWidth, 0.42 * availableWidth_), std::min(panelMaxWidth, panelWidth_));
}

void TaskBoardScreen::selectTask(const QString& taskId)
{
    if (suppressed_ || !board_)
        return;
    const std::optional<QUuid> id = idFromView(taskId);
    if (!id)
        return;
    // Choosing the selected task again clears the selection.
    board_->setSelectedTaskId(board_->selectedTaskId() == id ? std::nullopt : id);
}

void TaskBoardScreen::setDraggedTaskId(const QString& id)
{
    if (id == draggedTaskId_)
        return;
    draggedTaskId_ = id;
    Q_EMIT draggedTaskIdChanged();
}

void TaskBoardScreen::dropOn(const QString& targetTaskId)
{
    if (draggedTaskId_.isEmpty() || !board_)
        return;
    // A copy, so the id stays the same whatever moveTask() sets off; the drag state is cleared
    // afterwards regardless of how the move went.
    const QString dragged = draggedTaskId_;
    board_->moveTask(dragged, targetTaskId);
    setDraggedTaskId({});
}

// Searches all the board's tasks, not the lines on show, so a task hidden by a filter or a
// collapsed bucket can be selected too. Unlike selectTask() it never toggles: a repeated call
// keeps the selection.
bool TaskBoardScreen::selectIfLoaded(const QString& taskId)
{
    if (!board_)
        return false;
    const std::optional<QUuid> id = idFromView(taskId);
    const bool loaded = id && std::any_of(board_->tasks().cbegin(), board_->tasks().cend(),
                                          [&](const YTask& task) { return task.id == *id; });
    if (loaded)
        board_->setSelectedTaskId(id);
    return loaded;
}

void TaskBoardScreen::toggleBucket(const QString& bucket)
{
    // remove() reports whether the bucket was there, so one call both tests and expands. The set
    // is separate from the lines and outlives each rebuild.
    if (!collapsed_.remove(bucket))
        collapsed_.insert(bucket);
    refresh();
}

QStringList TaskBoardScreen::rowsBeside(const QString& taskId) const
{
    // Works on the published lines, so tasks in a collapsed bucket, which have no line, are not
    // considered.
    return shownRowsBeside(
        entries_.items(), taskId, [](const TaskTableEntry& entry) { return entry.taskId(); },
        [](const TaskTableEntry& entry) { return entry.kind == u"row"; });
}

// Counts every line, headers included: the first task of the flat table is at 1, below the column
// header at 0. The result is -1 for a task that has no line at present, and holds only until the
// list is next published.
int TaskBoardScreen::lineOfTask(const QString& taskId) const
{
    if (taskId.isEmpty())
        return -1;
    const QList<TaskTableEntry>& current = entries_.items();
    const auto at = std::find_if(current.cbegin(), current.cend(), [&](const TaskTableEntry& entry) {
        return entry.kind == u"row" && entry.taskId() == taskId;
    });
    return at == current.cend() ? -1 : int(at - current.cbegin());
}

void TaskBoardScreen::refreshSelection()
{
    const std::optional<QUuid> selected = board_ ? board_->selectedTaskId() : std::nullopt;
    const QList<TaskTableEntry>& current = entries_.items();
    for (int row = 0; row < int(current.size()); ++row) {
        const TaskTableEntry& entry = current.at(row);
        const bool isSelected = entry.kind == u"row" && selected == entry.task.id;
        // Only lines whose flag differs are replaced, so moving the selection from one shown task
        // to another touches two lines.
        if (entry.isSelected != isSelected) {
            TaskTableEntry changed = entry;
            changed.isSelected = isSelected;
            entries_.replaceAt(row, std::move(changed));
        }
    }
}

void TaskBoardScreen::refresh()
{
    if (!board_) {
        publish({});
        return;
    }
    const QDateTime startOfToday = days::startOfDay(personToday(), PersonTimeZone::current());
    // formats_, snapshot_ and showsAssignee_ are read by buildEntries() and rowEntry(), so all of
    // them must be current before the lines are built.
    formats_.today = board_->today();
    formats_.zone = PersonTimeZone::current().id();
    snapshot_ = TaskBoardSnapshot::resolve(board_->openTasks(), board_->completedTasks(), usesProjectStatusFilters(),
                                           TaskBoardSnapshot::filterFromRaw(filter_), showCompleted_, startOfToday);
    // Judged on all tasks and not just the visible ones, so changing the filter does not make the
    // assignee column come and go.
    showsAssignee_ = board_->shouldShowAssigneeControls(board_->tasks());
    // Without progress the summary becomes an invalid QVariant, which QML sees as undefined. The
    // open count ignores the filter in use.
    if (const std::optional<TaskBoardLists::Progress> progress = board_->completionProgress())
        summary_ = QVariantMap{{u"openCount"_s, int(board_->openTasks().size())},
                               {u"completedDoneCount"_s, progress->done},
                               {u"completedTotalCount"_s, progress->total}};
    else
        summary_ = QVariant();
    publish(buildEntries());
    Q_EMIT summaryChanged();
}

TaskTableEntry TaskBoardScreen::rowEntry(const YTask& task, int index, bool reorderable) const
{
    TaskTableEntry e;
    e.kind = u"row"_s;
    e.showsAssignee = showsAssignee_;
    e.task = task;
    // The row draws neither the stored place nor the update time: a renumbering, or the update time the store
    // answers a drop with, leaves the line as it is, and the rows on screen are not bound anew.
    e.task.position = 0;
    e.task.updatedAt = QDateTime();
    e.index = index;
    e.categoryLabel = board_->categoryLabel(task.categoryId).value_or(QString());
    // An assignee whose label is not known still reads as assigned; "Unassigned" is kept for tasks
    // with no user id.
    e.assigneeLabel = board_->assigneeLabel(task.assigneeUserId)
                          .value_or(AppLocalization::localized(
                              task.assigneeUserId ? u"Assigned user"_s : u"Unassigned"_s, formats_.languageCode));
    e.isCompletedNow = board_->isTaskCompletedForDisplay(task);
    // Must follow the same rule as refreshSelection(), which later updates this flag alone.
    e.isSelected = board_->selectedTaskId() == task.id;
    e.isMutating = board_->mutatingTaskIds().contains(task.id);
    e.reorderable = reorderable;
    e.formats = formats_;
    return e;
}

QList<TaskTableEntry> TaskBoardScreen::buildEntries() const
{
    QList<TaskTableEntry> out;
    const QList<YTask>& visible = snapshot_.visibleTasks;
    const bool noTasks = board_->tasks().isEmpty();
    // A line that forms a whole card by itself. Where other lines follow in the same card, the
    // caller clears the edge that no longer applies.
    const auto single = [&](const QString& kind) {
        TaskTableEntry e;
        e.kind = kind;
        e.cardTop = e.cardBottom = true;
        e.showsAssignee = showsAssignee_;
        return e;
    };
    // Loading and error replace the list only while there are no tasks, so a reload or a failure
    // leaves existing rows in place. Loading wins when both hold.
    if (board_->isLoading() && noTasks) {
        out.append(single(u"loading"_s));
        return out;
    }
    if (board_->errorMessage() && noTasks) {
        TaskTableEntry e = single(u"error"_s);
        e.message = *board_->errorMessage();
        out.append(e);
        return out;
    }
    const bool reorderable = !snapshot_.displaysCompletedRows;

    // An empty board takes this path even in the daily rhythm grouping, so the bucket loop below
    // can count on at least one task.
    if (!rhythm_ || visible.isEmpty()) {
        TaskTableEntry header = single(u"columns"_s);
        header.cardBottom = false;
        out.append(header);
        if (visible.isEmpty()) {
            EmptyTexts texts{board_->categoryFilter().has_value(), {}, {}, {}};
            const auto filter = TaskBoardSnapshot::filterFromRaw(filter_);
            // These cases override the category default above, so with both a category and a
            // status filter active the status wording shows. The first test also covers completed
            // rows shown without the status filters.
            if (snapshot_.displaysCompletedRows
                || (usesProjectStatusFilters() && filter == TaskBoardSnapshot::Filter::completed))
                texts = {true, u"No completed tasks"_s, u"Tasks you mark done will show here."_s,
                         u"checkmark.circle"_s};
            else if (usesProjectStatusFilters() && filter == TaskBoardSnapshot::Filter::upcoming)
                texts = {true, u"No upcoming tasks"_s, u"Project tasks without an overdue date will show here."_s,
                         u"circle.dotted"_s};
            else if (usesProjectStatusFilters() && filter == TaskBoardSnapshot::Filter::overdue)
                texts = {true, u"No overdue tasks"_s, u"Tasks past their due date will show here."_s,
                         u"exclamationmark.circle"_s};
            TaskTableEntry empty = single(u"empty"_s);
            empty.cardTop = false;
            empty.emptyFiltered = texts.filtered;
            empty.emptyTitle = texts.title;
            empty.emptyMessage = texts.message;
            empty.emptySymbol = texts.symbol;
            out.append(empty);
            return out;
        }
        for (qsizetype k = 0; k < visible.size(); ++k)
            out.append(rowEntry(visible.at(k), int(k) + 1, reorderable));
        // The last row closes the card the column header opened.
        out.last().cardBottom = true;
        return out;
    }

    for (DayBand band : {DayBand::morning, DayBand::noon, DayBand::evening, DayBand::anytime}) {
        // Points into snapshot_.visibleTasks, which stays unchanged during this const method.
        // Tasks keep their snapshot order within a band.
        QList<const YTask*> tasks;
        for (const YTask& task : visible) {
            if (dayBand(task.dueAt) == band)
                tasks.append(&task);
        }
        if (tasks.isEmpty())
            continue;
        TaskTableEntry header = single(u"bucket"_s);
        header.bucket = dayBandRawValue(band);
        header.bucketLabel = AppLocalization::localized(dayBandLabel(band), formats_.languageCode);
        header.bucketSymbol = dayBandSymbol(band);
        header.bucketTint = dayBandTint(band);
        header.bucketCountText = u"· "_s
                                 + AppLocalization::localizedCount(tasks.size(), u"%1 item"_s, u"%1 items"_s,
                                                                   formats_.languageCode);
        header.expanded = !collapsed_.contains(header.bucket);
        // A collapsed header is the whole card and closes itself; an expanded one leaves that to
        // its last row.
        header.cardBottom = !header.expanded;
        // Depends on what has been emitted, not on the band: with no morning tasks, noon comes
        // first and gets no gap.
        header.gapAbove = out.isEmpty() ? 0 : cardGap;
        out.append(header);
        if (!header.expanded)
            continue;
        // Numbering starts again at 1 in each bucket.
        for (qsizetype k = 0; k < tasks.size(); ++k)
            out.append(rowEntry(*tasks.at(k), int(k) + 1, reorderable));
        out.last().cardBottom = true;
    }
    return out;
}

void TaskBoardScreen::publish(QList<TaskTableEntry> entries)
{
    // Decides which old and new lines are the same one, whatever else in them changed. Bucket
    // headers are told apart by their bucket. Task rows leave that field unset, so a task that
    // moves to another band still counts as the same line.
    entries_.setItemsKeepingRows(std::move(entries), [](const TaskTableEntry& a, const TaskTableEntry& b) {
        return a.kind == b.kind && a.task.id == b.task.id && a.bucket == b.bucket;
    });
}

} // namespace yorvane
