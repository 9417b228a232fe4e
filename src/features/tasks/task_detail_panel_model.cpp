/*
 * Backs the inspector of a single task by holding only its id and looking the task up in the board
 * for each value shown. Edits leave as calls on the board, and the board's changed signal comes
 * back as taskChanged and assigneeSearchChanged, which refresh the properties and the three lists.
 * The title and schedule drafts do not follow that signal: syncDrafts fills them when the board or
 * the task id changes. The tab choice and order are read from TaskBoardDefaults on each call, not
 * cached here.
 */
#include "features/tasks/task_detail_panel_model.h"

#include "core/days.h"
#include "core/icu_locale.h"
#include "core/new_day_notice.h"
#include "core/text_limits.h"
#include "features/tasks/task_board_defaults.h"
#include "features/tasks/task_formats.h"
#include "features/tasks/task_row_presenter.h"
#include "features/kit/view_ids.h"
#include "localization/app_localization.h"
#include "localization/app_localized_format.h"
#include "localization/localization_environment.h"
#include "model/recurrence_spec.h"

#include <QTimeZone>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

QString displayName(const YProjectMember& member)
{
    // A name of blanks counts as missing, so the email stands in. Sorting, searching and initials
    // in assigneeChoices use this same text.
    const QString name = member.name.trimmed();
    return name.isEmpty() ? member.email : name;
}

std::optional<QString> repeatSummaryText(const YTask& task, const QString& languageCode)
{
    if (!task.recurrence || task.recurrence->isEmpty())
        return std::nullopt;
    // A rule that cannot be parsed still reads "Repeats", so the task does not look like a single
    // one.
    const std::optional<RecurrenceSpec> repeatRule = RecurrenceSpec::parse(*task.recurrence);
    return repeatRule ? AppLocalizedFormat::repeatRuleText(*repeatRule, languageCode)
                      : AppLocalization::localized(u"Repeats"_s, languageCode);
}

} // namespace

TaskDetailPanelModel::TaskDetailPanelModel(QObject* parent)
    : QObject(parent)
    , preferences_(LocalizationEnvironment::defaultLocalePreferences())
{
    // The list properties are CONSTANT, so views are not told to fetch them again; these two
    // connections keep their contents current. Being made in the constructor, they run before
    // slots connected later to the same signals, which then find the lists already updated.
    connect(this, &TaskDetailPanelModel::taskChanged, this, &TaskDetailPanelModel::publishLists);
    connect(this, &TaskDetailPanelModel::assigneeSearchChanged, this, &TaskDetailPanelModel::publishLists);
    connect(&schedule_, &TaskScheduleEditorModel::scheduleChanged, this,
            [this](const QVariant& dueAt, const QVariant& rule) {
                // The task is looked up at the moment of the edit, so the board gets its present
                // copy and not one captured earlier.
                const std::optional<YTask> current = task();
                if (!current || !board_)
                    return;
                // An invalid QVariant stands for no due time or no rule and is passed on as
                // nullopt.
                board_->updateSchedule(*current,
                                       dueAt.isValid() ? std::optional<QDateTime>(dueAt.toDateTime()) : std::nullopt,
                                       rule.isValid() ? std::optional<QString>(rule.toString()) : std::nullopt);
            });
    // An open panel reads its times, "Shown in …" and the schedule's quick days again at a new day or zone: the
    // schedule's drafts hold the due time as the old zone's clock showed it.
    connect(&NewDayNotice::instance(), &NewDayNotice::dayChanged, this, [this] {
        if (const std::optional<YTask> t = task())
            schedule_.fill(t->dueAt, t->recurrence, t->nextOccurrenceAt);
        Q_EMIT taskChanged();
    });
}

void TaskDetailPanelModel::setBoard(TaskBoardModel* board)
{
    if (board == board_)
        return;
    // Without this the former board's changes would keep refreshing the panel. board_ is a
    // QPointer, so a board already destroyed reads as null and is skipped.
    if (board_)
        disconnect(board_, nullptr, this, nullptr);
    board_ = board;
    if (board_) {
        // Once per change of the board, whatever it changed.
        connect(board_, &TaskBoardModel::changed, this, &TaskDetailPanelModel::taskChanged);
        connect(board_, &TaskBoardModel::changed, this, &TaskDetailPanelModel::assigneeSearchChanged);
    }
    Q_EMIT boardChanged();
    syncDrafts();
}

QString TaskDetailPanelModel::taskId() const { return taskId_ ? taskId_->toString(QUuid::WithoutBraces) : QString(); }

void TaskDetailPanelModel::setTaskId(const QString& id)
{
    const std::optional<QUuid> next = idFromView(id);
    if (next == taskId_)
        return;
    // A title typed for the task shown so far is kept when another task takes its place.
    commitTitle();
    // The id may change only after commitTitle, which finds its task through taskId_; in the other
    // order the old draft would be saved as the new task's title.
    taskId_ = next;
    syncDrafts();
}

void TaskDetailPanelModel::setLanguageCode(const QString& code)
{
    languageCode_ = code;
    schedule_.setLanguageCode(code);
    // Every localized text is read again on this signal, and publishLists sorts the assignees
    // anew, since their order depends on the language.
    Q_EMIT taskChanged();
}

void TaskDetailPanelModel::setLocalePreferences(const LocalePreferences& preferences)
{
    preferences_ = preferences;
    schedule_.setLocalePreferences(preferences);
    Q_EMIT taskChanged();
}

// Gives a copy, or nullopt when there is no board, no id, or the board does not hold the task. A
// value therefore implies that board_ is set, which is why several readers below use board_
// without testing it.
std::optional<YTask> TaskDetailPanelModel::task() const
{
    if (!board_ || !taskId_)
        return std::nullopt;
    for (const YTask& task : board_->tasks()) {
        if (task.id == *taskId_)
            return task;
    }
    return std::nullopt;
}

void TaskDetailPanelModel::setTitleDraft(const QString& text)
{
    if (text == titleDraft_)
        return;
    // Shortening a title already past the limit is an edit like any other. A refused edit tells the field
    // again, which puts the draft back.
    if (text.size() > titleDraft_.size() && !TextLimits::fits(text, TextKind::name)) {
        // The draft stays as it was and only the refused length is recorded, so the signal makes
        // the field read the old text back.
        titleRefusedLength_ = int(TextLimits::lengthOf(text));
        Q_EMIT titleDraftChanged();
        return;
    }
    // An accepted edit also resets titleRefusedLength_ through showTitle.
    showTitle(text);
}

void TaskDetailPanelModel::showTitle(const QString& text)
{
    // Equal text still goes through while a refusal is pending: if an edit of "Plan" was refused,
    // showing "Plan" again must reset the length to 0 and notify the field.
    if (text == titleDraft_ && titleRefusedLength_ == 0)
        return;
    titleDraft_ = text;
    titleRefusedLength_ = 0;
    Q_EMIT titleDraftChanged();
}

QString TaskDetailPanelModel::statusOption() const
{
    const std::optional<YTask> t = task();
    if (!t)
        return u"pending"_s;
    if (board_->isTaskCompletedForDisplay(*t))
        return u"done"_s;
    switch (t->status) {
    case YTaskStatus::todo: return u"pending"_s;
    case YTaskStatus::inProgress: return u"inProgress"_s;
    case YTaskStatus::done: return u"done"_s;
    }
    return u"pending"_s;
}

bool TaskDetailPanelModel::isMutating() const
{
    return board_ && taskId_ && board_->mutatingTaskIds().contains(*taskId_);
}

bool TaskDetailPanelModel::showsScheduleSummaryRow() const
{
    const std::optional<YTask> t = task();
    // Either a due time or a rule is enough to show the row; a rule of blanks alone is not.
    return t && (t->dueAt || (t->recurrence && !t->recurrence->trimmed().isEmpty()));
}

bool TaskDetailPanelModel::repeats() const
{
    const std::optional<YTask> t = task();
    return t && t->recurrence && !t->recurrence->isEmpty();
}

QString TaskDetailPanelModel::scheduleSummaryTitle() const
{
    const std::optional<YTask> t = task();
    if (!t)
        return {};
    const std::optional<QString> repeat = repeatSummaryText(*t, languageCode_);
    if (!t->dueAt)
        return repeat.value_or(u"Schedule"_s);
    // The parts are date, space, time and, for a repeating task, a middle dot with the repeat
    // text. Without a repeat the text ends after the time.
    QString text = taskformats::weekdayDate(*t->dueAt, false, languageCode_, preferences_) + u' '
                   + taskformats::time(*t->dueAt, languageCode_, preferences_);
    if (repeat)
        text += u" \u00B7 "_s + *repeat;
    return text;
}

QString TaskDetailPanelModel::scheduleSummarySubtitle() const
{
    const std::optional<YTask> t = task();
    if (!t)
        return {};
    if (!t->dueAt)
        return repeats() ? AppLocalization::localized(u"Repeat is active"_s, languageCode_) : QString();
    // The zone id is filled in after translation, so each language can place it where its sentence
    // needs it.
    return AppLocalization::localized(u"Shown in %1"_s, languageCode_)
        .arg(QString::fromUtf8(PersonTimeZone::current().id()));
}

QString TaskDetailPanelModel::categoryText() const
{
    const std::optional<YTask> t = task();
    if (!t)
        return {};
    // The same text serves a task without a category and one whose category the board has no label
    // for.
    return board_->categoryLabel(t->categoryId)
        .value_or(AppLocalization::localized(u"No category"_s, languageCode_));
}

QList<TaskCategoryChoice> TaskDetailPanelModel::categoryChoices() const
{
    QList<TaskCategoryChoice> out;
    if (!board_)
        return out;
    for (const YTaskCategory& category : board_->displayCategories())
        out.append({category.id.toString(QUuid::WithoutBraces), category.label});
    return out;
}

bool TaskDetailPanelModel::showsAssigneeRow() const
{
    const std::optional<YTask> t = task();
    // The scope is tested first, so a task outside a project never shows the row, whatever the
    // board answers.
    return t && t->scope == YTaskScope::project && board_->shouldShowAssigneeControls({*t});
}

QString TaskDetailPanelModel::assigneeText() const
{
    const std::optional<YTask> t = task();
    if (!t)
        return {};
    // An assignee the board cannot name reads "Assigned user", which keeps it apart from a task
    // that has none.
    return board_->assigneeLabel(t->assigneeUserId)
        .value_or(AppLocalization::localized(t->assigneeUserId ? u"Assigned user"_s : u"Unassigned"_s, languageCode_));
}

void TaskDetailPanelModel::setAssigneeSearch(const QString& text)
{
    if (text == assigneeSearch_)
        return;
    assigneeSearch_ = text;
    Q_EMIT assigneeSearchChanged();
}

bool TaskDetailPanelModel::isUnassigned() const
{
    const std::optional<YTask> t = task();
    // Having no task counts as unassigned.
    return !t || !t->assigneeUserId;
}

QList<TaskAssigneeChoice> TaskDetailPanelModel::assigneeChoices() const
{
    QList<TaskAssigneeChoice> out;
    if (!board_)
        return out;
    // A copy, so sorting leaves the board's own order alone. The stable sort keeps members whose
    // names compare equal in the board's order, so they do not swap places between refreshes.
    QList<YProjectMember> members = board_->teamMembers();
    const QString locale = taskformats::localeId(languageCode_, preferences_);
    std::stable_sort(members.begin(), members.end(), [&](const YProjectMember& a, const YProjectMember& b) {
        return icu::compare(displayName(a), displayName(b), locale) < 0;
    });
    // Matching ignores case and outer blanks: " ANN " becomes "ann" and finds "Hannah". A blank
    // search keeps everyone.
    const QString query = assigneeSearch_.trimmed().toLower();
    const std::optional<YTask> t = task();
    for (const YProjectMember& member : members) {
        const QString label = displayName(member);
        if (!query.isEmpty() && !label.toLower().contains(query) && !member.email.toLower().contains(query))
            continue;
        // An unset assigneeUserId equals no member's id, so nobody is marked as the assignee then.
        out.append({member.userId.toString(QUuid::WithoutBraces), label, member.email, taskrow::initials(label),
                    t && t->assigneeUserId == member.userId, member.role == YProjectMemberRole::owner});
    }
    return out;
}

QList<TaskChecklistRow> TaskDetailPanelModel::checklistRows() const
{
    QList<TaskChecklistRow> out;
    const std::optional<YTask> t = task();
    if (!t)
        return out;
    const QList<YChecklistItem> items = TaskBoardModel::sortedInChecklistOrder(t->checklistItems);
    // The two flags tell whether a row has another before it and after it: for three items they
    // are false/true, true/true and true/false, and a single item gets false twice.
    for (qsizetype i = 0; i < items.size(); ++i)
        out.append({items.at(i), i > 0, i < items.size() - 1, board_->mutatingChecklistItemIds().contains(items.at(i).id)});
    return out;
}

void TaskDetailPanelModel::publishLists()
{
    // Rows are matched by id alone, so one whose label or state changed still counts as the same
    // row. Comparing whole values would treat it as a different one.
    categoryRows_.setItemsKeepingRows(categoryChoices(), [](const auto& a, const auto& b) { return a.id == b.id; });
    assigneeRows_.setItemsKeepingRows(assigneeChoices(),
                                      [](const auto& a, const auto& b) { return a.userId == b.userId; });
    checklistRows_.setItemsKeepingRows(checklistRows(),
                                       [](const auto& a, const auto& b) { return a.item.id == b.item.id; });
}

int TaskDetailPanelModel::checklistDone() const
{
    const std::optional<YTask> t = task();
    return t ? taskrow::checklistDone(*t) : 0;
}

int TaskDetailPanelModel::checklistTotal() const
{
    const std::optional<YTask> t = task();
    return t ? int(t->checklistItems.size()) : 0;
}

QString TaskDetailPanelModel::checklistCountText() const
{
    // Two done out of five gives "2 of 5" in English; without a task both numbers are 0.
    return AppLocalization::localized(u"%1 of %2"_s, languageCode_).arg(checklistDone()).arg(checklistTotal());
}

const QStringList& TaskDetailPanelModel::tabRawValues()
{
    // This is both the default order and the set of accepted values. The texts are stored in the
    // defaults, so after renaming one, a stored old name is dropped from the order and, as the
    // selection, falls back to "checklist".
    static const QStringList raw{u"checklist"_s, u"notes"_s, u"schedule"_s};
    return raw;
}

QStringList TaskDetailPanelModel::normalizedTabOrder(const QString& raw)
{
    QStringList order;
    // For "notes,foo,notes" this loop keeps just "notes", and the next one appends "checklist" and
    // "schedule". Empty text gives the default order.
    for (const QString& piece : raw.split(u',', Qt::SkipEmptyParts)) {
        if (tabRawValues().contains(piece) && !order.contains(piece))
            order.append(piece);
    }
    for (const QString& tab : tabRawValues()) {
        if (!order.contains(tab))
            order.append(tab);
    }
    return order;
}

QStringList TaskDetailPanelModel::movedTab(const QStringList& order, const QString& dragged, const QString& target)
{
    // Both positions are taken before the removal, so the dragged tab lands on the target's old
    // index in either direction. Dragging checklist (0) onto schedule (2) gives notes, schedule,
    // checklist; dragging schedule onto checklist gives schedule, checklist, notes.
    const qsizetype from = order.indexOf(dragged);
    const qsizetype to = order.indexOf(target);
    if (dragged == target || from < 0 || to < 0)
        return order;
    QStringList out = order;
    out.removeAt(from);
    out.insert(std::min(to, out.size()), dragged);
    return out;
}

QString TaskDetailPanelModel::selectedTab() const
{
    // The setter stores its text unchecked, so the value is checked here on each read.
    const QString raw = TaskBoardDefaults::value(TaskBoardDefaults::selectedTabKey, u"checklist"_s).toString();
    return tabRawValues().contains(raw) ? raw : u"checklist"_s;
}

void TaskDetailPanelModel::setSelectedTab(const QString& tab)
{
    TaskBoardDefaults::setValue(TaskBoardDefaults::selectedTabKey, tab);
    Q_EMIT tabsChanged();
}

QStringList TaskDetailPanelModel::tabOrder() const
{
    return normalizedTabOrder(TaskBoardDefaults::value(TaskBoardDefaults::tabOrderKey, QString()).toString());
}

void TaskDetailPanelModel::commitTitle()
{
    // With no task shown this does nothing, so setTaskId can call it unconditionally.
    const std::optional<YTask> t = task();
    if (t && board_)
        board_->updateTitle(*t, titleDraft_);
}

void TaskDetailPanelModel::applyStatusOption(const QString& option)
{
    const std::optional<YTask> t = task();
    if (!t || !board_)
        return;
    const YTaskStatus status = option == u"done"         ? YTaskStatus::done
                               : option == u"inProgress" ? YTaskStatus::inProgress
                                                         : YTaskStatus::todo;
    board_->setDisplayStatus(*t, status);
}

void TaskDetailPanelModel::setCategory(const QString& categoryId)
{
    const std::optional<YTask> t = task();
    if (t && board_)
        board_->updateCategory(*t, idFromView(categoryId));
}

void TaskDetailPanelModel::setAssignee(const QString& userId)
{
    const std::optional<YTask> t = task();
    if (t && board_)
        board_->updateAssignee(*t, idFromView(userId));
}

void TaskDetailPanelModel::deleteTask()
{
    const std::optional<YTask> t = task();
    if (t && board_)
        board_->deleteTask(*t);
}

void TaskDetailPanelModel::close()
{
    // Only the board's selection is cleared; taskId_ keeps its value until setTaskId is called.
    if (board_)
        board_->setSelectedTaskId(std::nullopt);
}

void TaskDetailPanelModel::addChecklistItem(const QString& title)
{
    const std::optional<YTask> t = task();
    if (t && board_)
        board_->addChecklistItem(*t, title);
}

void TaskDetailPanelModel::moveTab(const QString& dragged, const QString& target)
{
    // tabOrder is already normalized, so the stored text names every tab once even if the old one
    // did not. An unknown name or a tab dropped on itself leaves the order as it was.
    const QStringList order = movedTab(tabOrder(), dragged, target);
    TaskBoardDefaults::setValue(TaskBoardDefaults::tabOrderKey, order.join(u','));
    Q_EMIT tabsChanged();
}

void TaskDetailPanelModel::syncDrafts()
{
    const std::optional<YTask> t = task();
    // Goes through showTitle and not setTitleDraft, whose limit would refuse a long stored title.
    // Without a task the title empties, while the schedule drafts are not refilled.
    showTitle(t ? t->title : QString());
    if (t)
        schedule_.fill(t->dueAt, t->recurrence, t->nextOccurrenceAt);
    const QString storedTab = TaskBoardDefaults::value(TaskBoardDefaults::selectedTabKey, u"checklist"_s).toString();
    if (!tabRawValues().contains(storedTab))
        TaskBoardDefaults::setValue(TaskBoardDefaults::selectedTabKey, u"checklist"_s);
    const QString storedOrder = TaskBoardDefaults::value(TaskBoardDefaults::tabOrderKey, QString()).toString();
    const QString normal = normalizedTabOrder(storedOrder).join(u',');
    // Written only when it differs. On first use the stored text is empty and becomes
    // "checklist,notes,schedule".
    if (normal != storedOrder)
        TaskBoardDefaults::setValue(TaskBoardDefaults::tabOrderKey, normal);
    // setBoard and setTaskId rely on these signals to announce the new task. They come after the
    // drafts and stored tabs are settled, so listeners read matching values.
    Q_EMIT taskChanged();
    Q_EMIT tabsChanged();
    Q_EMIT assigneeSearchChanged();
}

} // namespace yorvane
