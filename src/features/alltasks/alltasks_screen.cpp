/*
 * Turns the choices made on the All Tasks screen into one consistent state of filters, selection
 * and inspector content. An action changes its own fields, pushes them into the rows object, then
 * calls followRows, which looks the selected id up among the visible rows and rebuilds the
 * inspector, the reminder editor's item and the preload request from what it finds. The same step
 * runs when the rows publish by themselves, so a selection survives a reload by its id alone.
 * Actions hold a Publication while they work, so listeners hear of several changes once.
 */
#include "features/alltasks/alltasks_screen.h"

#include "core/days.h"

#include <QSettings>

namespace yorvane {

using namespace Qt::StringLiterals;

AllTasksScreen::AllTasksScreen(QObject* parent)
    : QObject(parent)
{
    readPanelWidth();
    // A change made in the editor shows once the window is read again; a deleted reminder closes the panel.
    connect(&editor_, &AllTasksReminderEditor::changedReminder, this, [this] {
        // The model is held weakly, so it may be gone or not yet set when the editor reports.
        if (model_)
            model_->load();
    });
    connect(&editor_, &AllTasksReminderEditor::closeRequested, this, [this] { closeInspector(false); });
    connect(&rows_, &AllTasksRows::published, this, [this] {
        followRows();
        publisher_.touch();
    });
}

void AllTasksScreen::setModel(AllTasksModel* model)
{
    if (model == model_)
        return;
    model_ = model;
    const Publication publication(publisher_);
    rows_.setModel(model);
    publisher_.touch();
}

void AllTasksScreen::readPanelWidth()
{
    bool ok = false;
    const double width = QSettings().value(panelWidthKey, 380.0).toDouble(&ok);
    // A missing setting reads as 380 through the default; a stored value that is no number fails
    // the conversion and ends at 380 too.
    storedPanelWidth_ = ok ? width : 380.0;
}

AllTasksRowEntry AllTasksScreen::selectedRow() const { return selectedEntry_.value_or(AllTasksRowEntry()); }

// Resets the id but leaves the resolved item, entry and inspector as they were; callers run
// followRows afterwards to empty those as well.
void AllTasksScreen::clearSelection()
{
    selectedItemId_.clear();
    inspectorPresented_ = false;
    rows_.setSelectedItemId({});
    if (model_)
        model_->clearTaskDetail();
}

void AllTasksScreen::followRows()
{
    // The id itself is kept when no visible row carries it, so the selection comes back if a later
    // set of rows shows that item again.
    selectedItem_.reset();
    selectedEntry_.reset();
    if (!selectedItemId_.isEmpty()) {
        for (const YOverviewItem& item : rows_.visibleItems()) {
            if (item.id == selectedItemId_) {
                selectedItem_ = item;
                break;
            }
        }
        for (const AllTasksRowEntry& entry : rows_.rows()) {
            if (entry.itemId == selectedItemId_) {
                selectedEntry_ = entry;
                break;
            }
        }
    }
    // Must follow the lookup above, because presentSelection reads the item just resolved.
    setInspectorEntry(presentSelection());
    const QString shownId = selectedItem_ ? selectedItem_->id : QString();
    // The editor is handed an item only when the shown id changes; a republished row with the same
    // id does not reach it. A row that disappears passes no item.
    if (shownId != editorItemId_) {
        editorItemId_ = shownId;
        editor_.show(selectedItem_);
    }
    // The task tab of the board fetches its own records; the work and reminders tabs ask the model once per
    // set of rows and again after every new window, whose records start empty.
    if (!model_ || tab() == u"personal" || !model_->hasSnapshot())
        return;
    // Both must match to skip: the key alone would miss a new window listing the same rows.
    if (rows_.preloadKey() == preloadedKey_ && model_->loadCount() == preloadedGeneration_)
        return;
    // Recorded before the request, so that rows published during it find both values equal and do
    // not ask again.
    preloadedKey_ = rows_.preloadKey();
    preloadedGeneration_ = model_->loadCount();
    if (!preloadedKey_.isEmpty())
        model_->preloadTaskDetails(rows_.preloadItems());
}

AllTasksInspectorEntry AllTasksScreen::presentSelection() const
{
    if (!selectedItem_ || !model_)
        return {};
    const YOverviewItem& item = *selectedItem_;
    // The model's detail state counts for this row only: another row's load or failure is not shown here.
    const bool ownsDetail = model_->selectedTaskDetailItemId().value_or(QString()) == item.id;
    alltasks::InspectorInput input;
    input.today = rows_.today();
    input.languageCode = rows_.languageCode();
    input.localeId = rows_.localeId();
    input.twelveHour = rows_.twelveHour();
    input.taskDetail = model_->cachedTaskDetail(item);
    input.categoryLabel = rows_.visibleCategoryLabel(item);
    input.project = model_->project(item);
    input.taskDetailLoading = ownsDetail && model_->isLoadingTaskDetail();
    if (ownsDetail)
        input.taskDetailError = model_->taskDetailErrorMessage();
    return alltasks::presentInspector(item, input);
}

void AllTasksScreen::selectTab(const QString& tab)
{
    // An unknown tab name changes nothing, not even the selection.
    if (!alltasks::tabFromRawValue(tab))
        return;
    const Publication publication(publisher_);
    clearSelection();
    rows_.setTab(tab);
    // Each tab remembers its own category; a tab without one yields an empty text, which means
    // all.
    rows_.setCategoryFilter(categoryFilters_.value(tab));
    rows_.setWorkProjectId(workProjectId_);
    followRows();
    publisher_.touch();
}

void AllTasksScreen::selectStatusFilter(const QString& filter)
{
    if (!alltasks::statusFilterFromRawValue(filter))
        return;
    const Publication publication(publisher_);
    clearSelection();
    rows_.setStatusFilter(filter);
    followRows();
    publisher_.touch();
}

void AllTasksScreen::selectCategory(const QString& label)
{
    const Publication publication(publisher_);
    if (const std::optional<QString> trimmed = alltasks::trimmedOrNil(QStringView(label)))
        categoryFilters_.insert(tab(), *trimmed);
    else
        categoryFilters_.remove(tab());
    clearSelection();
    rows_.setCategoryFilter(categoryFilters_.value(tab()));
    followRows();
    publisher_.touch();
}

void AllTasksScreen::selectWorkProject(const QString& projectId)
{
    const Publication publication(publisher_);
    workProjectId_ = projectId == workProjectId_ ? QString() : projectId;
    // Dropped even while another tab is shown, so the work tab does not return with a category
    // picked under another project.
    categoryFilters_.remove(u"work"_s);
    clearSelection();
    rows_.setWorkProjectId(workProjectId_);
    // The rows hold the filter of the current tab only; clearing it on another tab would lose that
    // tab's category.
    if (tab() == u"work")
        rows_.setCategoryFilter({});
    followRows();
    publisher_.touch();
}

void AllTasksScreen::selectItem(const QString& itemId)
{
    const Publication publication(publisher_);
    if (selectedItemId_ == itemId && inspectorPresented_) {
        clearSelection();
    } else {
        selectedItemId_ = itemId;
        inspectorPresented_ = true;
        readPanelWidth();
        rows_.setSelectedItemId(itemId);
        // Resolves the item first, since the branch below decides by its kind; an id that is not
        // visible counts as no task.
        followRows();
        if (model_) {
            if (selectedItem_ && selectedItem_->kind == YOverviewItemKind::task)
                model_->loadTaskDetail(*selectedItem_);
            else
                model_->clearTaskDetail();
        }
    }
    // Needed after both branches: it empties the inspector after a close and picks up the detail
    // state that the model calls above may have changed.
    followRows();
    publisher_.touch();
}

void AllTasksScreen::closeInspector(bool reload)
{
    {
        // The inner block ends the publication before the reload starts, so closing is announced
        // on its own.
        const Publication publication(publisher_);
        clearSelection();
        followRows();
        publisher_.touch();
    }
    if (reload && model_)
        model_->load();
}

void AllTasksScreen::applyNavigationTarget(const QString& targetId, const QString& targetTab)
{
    const std::optional<alltasks::Tab> wantedTab = alltasks::tabFromRawValue(targetTab);
    if (targetId.isEmpty() && !wantedTab)
        return;
    const Publication publication(publisher_);
    std::optional<alltasks::Tab> tab = wantedTab;
    if (!targetId.isEmpty()) {
        const QList<YOverviewItem> items = model_ ? model_->items() : QList<YOverviewItem>();
        const QString windowToday = model_ && model_->snapshot() ? model_->snapshot()->window.today : QString();
        // The day of the loaded window wins, so that overdue is judged by the same day as its
        // items; the person's current day serves only without one.
        const QString today = windowToday.isEmpty() ? personTodayKey() : windowToday;
        const alltasks::TargetPlacement placement = alltasks::placeTarget(items, today, targetId, wantedTab);
        // The placement's tab replaces the requested one; without a tab the current one stays.
        tab = placement.tab;
        if (placement.filter)
            rows_.setStatusFilter(alltasks::statusFilterRawValue(*placement.filter));
        selectedItemId_ = placement.selectedItemId;
        inspectorPresented_ = true;
        readPanelWidth();
        rows_.setSelectedItemId(selectedItemId_);
    }
    if (tab) {
        const QString raw = alltasks::tabRawValue(*tab);
        rows_.setTab(raw);
        rows_.setCategoryFilter(categoryFilters_.value(raw));
    }
    followRows();
    // Runs after followRows, which has resolved the target under the new tab and filter.
    if (model_ && selectedItem_ && selectedItem_->kind == YOverviewItemKind::task)
        model_->loadTaskDetail(*selectedItem_);
    publisher_.touch();
}

bool AllTasksScreen::extendWindow()
{
    if (!model_ || model_->futureWindowDays() >= AllTasksModel::maxFutureWindowDays)
        return false;
    const int days = model_->futureWindowDays();
    // 120 days become 150 and 149 become 179; from 150 on, the step goes straight to the maximum,
    // so it cannot overshoot.
    model_->setFutureWindowDays(days < 150 ? days + 30 : AllTasksModel::maxFutureWindowDays);
    model_->load();
    return true;
}

AllTasksContentLayout AllTasksScreen::layout(double screenWidth, double storedPanelWidth) const
{
    const alltasks::Tab tab = alltasks::tabFromRawValue(rows_.tab()).value_or(alltasks::Tab::personal);
    const alltasks::ContentLayout l = alltasks::contentLayout(tab, screenWidth, inspectorPresented_, storedPanelWidth);
    return {l.availableWidth, l.panelWidth, l.gap, l.listWidth, l.totalWidth};
}

void AllTasksScreen::setInspectorEntry(AllTasksInspectorEntry entry)
{
    // Fields are matched by label, so a new value under the same label updates its row instead of
    // replacing it.
    const auto sameField = [](const AllTasksInspectorField& a, const AllTasksInspectorField& b) {
        return a.label == b.label;
    };
    details_.setItemsKeepingRows(entry.details, sameField);
    activity_.setItemsKeepingRows(entry.activity, sameField);
    linked_.setItemsKeepingRows(entry.linked, sameField);
    checklistLines_.setItemsKeepingRows(
        entry.checklist.lines, [](const AllTasksChecklistLine& a, const AllTasksChecklistLine& b) { return a.itemId == b.itemId; });
    // Moved last, because the lists above are still read from the entry.
    inspectorEntry_ = std::move(entry);
}

} // namespace yorvane
