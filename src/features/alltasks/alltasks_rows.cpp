/*
 * Keeps the lists behind the All Tasks screen in step with its inputs and the model. A setter that
 * finds a changed value stores it, signals and runs rebuild, as does the model's changed signal.
 * rebuild narrows the tab's items by status, project and category, groups them into sections and
 * presents a row for each. Project options, category labels and counts are taken from earlier
 * stages, so later filters do not narrow them. The published signal ends each run, and the lookups
 * by id answer from what that run left behind.
 */
#include "features/alltasks/alltasks_rows.h"

#include "core/days.h"
#include "features/kit/rows_beside.h"
#include "features/kit/view_ids.h"
#include "localization/app_localization.h"
#include "model/current_locale.h"

#include <QHash>

namespace yorvane {

using namespace Qt::StringLiterals;

AllTasksRows::AllTasksRows(QObject* parent)
    : QObject(parent)
{
    rows_.setReleasedInBackground(true);
}

AllTasksRows::~AllTasksRows()
{
    // Leaving All Tasks lets its lists go on the worker, not while the next screen is being made.
    releaseInBackground(std::move(tabItems_));
    releaseInBackground(std::move(preloadItems_));
    releaseInBackground(std::move(visibleItems_));
}

// Stores the value before signalling, so a listener reads the new one. Each changed input costs a
// full rebuild at once, and the equality test is what keeps repeated bindings from causing one.
template <class T> void AllTasksRows::setInput(T& field, const T& value)
{
    if (field == value)
        return;
    field = value;
    Q_EMIT inputsChanged();
    rebuild();
}

void AllTasksRows::setModel(AllTasksModel* model)
{
    if (model == model_)
        return;
    // The old model is let go first; otherwise its changes would go on causing rebuilds for a list
    // that no longer shows it.
    disconnect(modelConnection_);
    model_ = model;
    if (model)
        modelConnection_ = connect(model, &AllTasksModel::changed, this, &AllTasksRows::rebuild);
    Q_EMIT inputsChanged();
    rebuild();
}

void AllTasksRows::setTab(const QString& tab) { setInput(tab_, tab); }
void AllTasksRows::setCompact(bool compact) { setInput(compact_, compact); }
void AllTasksRows::setLanguageCode(const QString& code) { setInput(languageCode_, code); }
void AllTasksRows::setTwelveHour(bool twelveHour) { setInput(twelveHour_, twelveHour); }
void AllTasksRows::setSelectedItemId(const QString& id) { setInput(selectedItemId_, id); }
void AllTasksRows::setStatusFilter(const QString& filter) { setInput(statusFilter_, filter); }
void AllTasksRows::setCategoryFilter(const QString& label) { setInput(categoryFilter_, label); }
void AllTasksRows::setWorkProjectId(const QString& id) { setInput(workProjectId_, id); }
void AllTasksRows::setPersonalShowsCompleted(bool shows) { setInput(personalShowsCompleted_, shows); }
void AllTasksRows::setPersonalCategoryChosen(bool chosen) { setInput(personalCategoryChosen_, chosen); }
// The ids pass through the same conversion that rebuild applies to an item's source id, so
// differences in spelling do not prevent a match. Being a set, the same ids in another order or
// given twice cause no rebuild.
void AllTasksRows::setPersonalCategoryTaskIds(const QStringList& given)
{
    QSet<QString> ids;
    for (const QString& id : given)
        ids.insert(viewIdText(idFromView(id)));
    setInput(personalCategoryTaskIds_, ids);
}

void AllTasksRows::setPersonalSelectedTaskId(const QString& id)
{
    setInput(personalSelectedTaskId_, viewIdText(idFromView(id)));
}

// A task that leaves the busy list during a load stays marked as busy until a rebuild finds the
// load over. With A and B busy and only B given next, A moves to the settling ids, so its row does
// not look idle while the model may still hold the old item.
void AllTasksRows::setPersonalBusyTaskIds(const QStringList& given)
{
    QStringList ids;
    for (const QString& id : given)
        ids.append(viewIdText(idFromView(id)));
    if (model_ && model_->isLoading()) {
        for (const QString& id : std::as_const(personalBusyTaskIds_)) {
            if (!ids.contains(id))
                settlingTaskIds_.insert(id);
        }
    }
    // Has to come after the comparison above: it replaces the old list and runs the rebuild that
    // reads the settling ids.
    setInput(personalBusyTaskIds_, ids);
}

void AllTasksRows::setCurrentUser(const UserProfile& user)
{
    // Just these three fields count as a change. A profile that differs elsewhere is not stored at
    // all.
    if (user.id == currentUser_.id && user.displayName == currentUser_.displayName && user.email == currentUser_.email)
        return;
    currentUser_ = user;
    Q_EMIT inputsChanged();
    rebuild();
}

// Falls back to the personal tab and the upcoming filter for unknown values, the same defaults as
// rebuild, so the title matches the list it stands in for.
QString AllTasksRows::emptyTitle() const
{
    const alltasks::Tab tab = alltasks::tabFromRawValue(tab_).value_or(alltasks::Tab::personal);
    const alltasks::StatusFilter filter =
        alltasks::statusFilterFromRawValue(statusFilter_).value_or(alltasks::StatusFilter::upcoming);
    return AppLocalization::localized(alltasks::emptyTitle(tab, filter), languageCode_);
}

// Searches the items of the last rebuild, so a task that a filter has removed gives an empty id,
// as does an item that is not a task.
QString AllTasksRows::taskIdOf(const QString& itemId) const
{
    for (const YOverviewItem& item : visibleItems_) {
        if (item.id == itemId && item.kind == YOverviewItemKind::task)
            return viewIdText(idFromView(item.sourceId));
    }
    return {};
}

QStringList AllTasksRows::rowsBeside(const QString& itemId, const QStringList& hiddenSectionKeys) const
{
    // Works on the rows as last published, in their shown order; rows of hidden sections are
    // refused by the second function.
    return shownRowsBeside(
        rows_.items(), itemId, [](const AllTasksRowEntry& row) { return row.itemId; },
        [&](const AllTasksRowEntry& row) { return !hiddenSectionKeys.contains(row.sectionKey); });
}

// The one place that decides whether a category is seen. The row's badge, the category filter and
// the work tab's labels all use it, so a label withheld from a row cannot be filtered by either.
std::optional<QString> AllTasksRows::visibleCategoryLabel(const YOverviewItem& item) const
{
    if (!model_ || item.kind != YOverviewItemKind::task)
        return std::nullopt;
    if (alltasks::isExternallyAssignedWorkTask(item, currentUser_.id, model_->project(item)))
        return std::nullopt;
    return model_->categoryLabel(item);
}

QString AllTasksRows::localeId() const
{
    // The model's own locale comes first. Next is the person's, if its language matches the rows'
    // language, and last the default locale for that language.
    if (model_ && !model_->localeId().isEmpty())
        return model_->localeId();
    // The person's own region and clock ("10:00 AM" in the United States) whenever the rows speak their language,
    // as every other screen reads its dates.
    const QString person = currentLocaleId();
    // Cuts the identifier down to its language: "en_US@calendar=gregorian" becomes "en_US" and
    // then "en".
    const QString personLanguage = person.section(u'@', 0, 0).section(u'_', 0, 0);
    if (AppLocalization::languageCode(personLanguage) == AppLocalization::languageCode(languageCode_))
        return person;
    return AppLocalization::defaultLocaleIdentifier(languageCode_);
}

// The window's own today, so that rows and counts agree with the day the window was read for.
QString AllTasksRows::today() const
{
    // A snapshot with an empty day is treated like no snapshot, and the person's own day is used.
    return model_ && model_->snapshot() && !model_->snapshot()->window.today.isEmpty() ? model_->snapshot()->window.today
                                                                                       : personTodayKey();
}

// Computes everything anew from the inputs and the model. The stages are kept in separate locals
// because several results are drawn from different ones; changing which stage a result reads
// changes what the filters do to it.
void AllTasksRows::rebuild()
{
    using namespace alltasks;
    const Tab tab = tabFromRawValue(tab_).value_or(Tab::personal);
    const StatusFilter filter = statusFilterFromRawValue(statusFilter_).value_or(StatusFilter::upcoming);
    const QString localeId = this->localeId();
    const QString today = this->today();

    // Shared with the model's list: the rows read it, they never change it.
    const QList<YOverviewItem> tabItems = model_ ? model_->tabItems(tab) : QList<YOverviewItem>();
    // The personal tab ignores the status filter: its own switch chooses between completed and
    // open items. The other tabs follow the filter.
    const QList<YOverviewItem> statusItems =
        tab != Tab::personal       ? displayItems(tab, tabItems, today, filter, localeId)
        : personalShowsCompleted_ ? displayItems(tab, tabItems, today, StatusFilter::completed, localeId)
                                  : openDisplayItems(tabItems, localeId);
    std::optional<QUuid> projectId;
    // Text that is not a valid id leaves the project unset, as does any tab other than work.
    if (tab == Tab::work && !QUuid::fromString(workProjectId_).isNull())
        projectId = QUuid::fromString(workProjectId_);
    QList<YOverviewItem> projectItems = projectFiltered(statusItems, projectId);
    // Once a category is chosen, an empty id set leaves no rows at all, and items that are not
    // tasks are dropped too.
    if (tab == Tab::personal && personalCategoryChosen_) {
        projectItems.removeIf([&](const YOverviewItem& item) {
            return item.kind != YOverviewItemKind::task
                   || !personalCategoryTaskIds_.contains(viewIdText(idFromView(item.sourceId)));
        });
    }
    const auto visibleLabel = [this](const YOverviewItem& item) { return visibleCategoryLabel(item); };

    QStringList labels;
    if (tab == Tab::work) {
        // Taken before the category filter, so choosing one label does not remove the others from
        // the choice.
        labels = workCategoryLabels(projectItems, visibleLabel, localeId);
    } else if (model_) {
        for (const YTaskCategory& category : model_->categoriesByTab().value(tab))
            labels.append(category.label);
    }
    QList<YOverviewItem> visible = categoryFiltered(projectItems, trimmedOrNil(QStringView(categoryFilter_)), visibleLabel);
    // Rows of one section must lie next to each other, because the loop below finds a section's
    // start by comparing neighbouring keys.
    visible = groupedBySection(visible, tab, localeId);
    // Each row carries its group's header; the view draws the header above the group's first row.
    QList<SectionHeader> headers;
    // Counted in a pass of its own, since a section's first row already carries the full count.
    QHash<QString, int> sectionCounts;
    headers.reserve(visible.size());
    for (const YOverviewItem& item : std::as_const(visible)) {
        SectionHeader header = tab == Tab::reminders ? daySection(item, today, localeId) : rhythmSection(item);
        const auto tr = [&](const QString& text) { return AppLocalization::localized(text, languageCode_); };
        header.title = tr(header.title);
        header.subtitle = tr(header.subtitle);
        // The number goes in after translation, because the text looked up still holds its %d. A
        // negative number means there is none to insert.
        if (header.subtitleNumber >= 0)
            header.subtitle.replace(u"%d"_s, QString::number(header.subtitleNumber));
        ++sectionCounts[header.key];
        headers.append(std::move(header));
    }

    RowInput input;
    input.tab = tab;
    input.compact = compact_;
    input.today = today;
    input.languageCode = languageCode_;
    input.localeId = localeId;
    input.twelveHour = twelveHour_;
    // Done before the rows are made, so the first rebuild after a load shows the settled tasks as
    // idle.
    if (!model_ || !model_->isLoading())
        settlingTaskIds_.clear();
    QList<AllTasksRowEntry> rows;
    rows.reserve(visible.size());
    int positionInSection = 0;
    for (const YOverviewItem& item : std::as_const(visible)) {
        // The number of rows made so far is also the index of the current item in headers.
        // Sections A, A, B give positions 1, 2 and 1.
        const bool sectionStart = rows.isEmpty() || rows.back().sectionKey != headers[rows.size()].key;
        positionInSection = sectionStart ? 1 : positionInSection + 1;
        // Tasks are counted within each part of the day; a reminder's handle shows its grip, no number.
        input.rowIndex = tab == Tab::reminders ? -1 : positionInSection;
        // Left empty for other tabs and for items that are not tasks. The tests below require it
        // to be filled, so such rows cannot match an unset personal selection.
        const QString personalTaskId = tab == Tab::personal && item.kind == YOverviewItemKind::task
                                           ? viewIdText(idFromView(item.sourceId))
                                           : QString();
        // Selection can arrive by either of two ids: the overview item's own, or the task's on the
        // personal tab.
        input.selected = item.id == selectedItemId_
                         || (!personalTaskId.isEmpty() && personalTaskId == personalSelectedTaskId_);
        input.mutating = (model_ && model_->mutatingItemId() == item.id)
                         || (!personalTaskId.isEmpty()
                             && (personalBusyTaskIds_.contains(personalTaskId) || settlingTaskIds_.contains(personalTaskId)));
        // The model is used without a test from here on, which relies on the item list starting
        // out empty when there is no model.
        input.taskDetail = model_->cachedTaskDetail(item);
        input.categoryLabel = visibleCategoryLabel(item);
        input.assigneeLabel = model_->assigneeDisplayName(item, currentUser_);
        input.project = model_->project(item);
        AllTasksRowEntry entry = presentRow(item, input);
        // Must be read before the row is appended, as the append moves the index on to the next
        // item.
        const SectionHeader& header = headers[rows.size()];
        entry.sectionKey = header.key;
        entry.sectionTitle = header.title;
        entry.sectionSymbol = header.symbol;
        entry.sectionTint = header.tint;
        entry.sectionCount = sectionCounts.value(header.key);
        // A work group's summary line: its hours and how many rows it holds.
        entry.sectionSubtitle = tab == Tab::work
                                    ? header.subtitle + u" \u00B7 "_s
                                          + AppLocalization::localizedCount(entry.sectionCount, u"%1 item"_s,
                                                                            u"%1 items"_s, languageCode_)
                                    : header.subtitle;
        entry.sectionStart = sectionStart;
        rows.append(std::move(entry));
    }
    QList<AllTasksRhythmCardEntry> cards;
    if (tab == Tab::personal) {
        // A card's hours are its rows' section subtitle.
        for (const AllTasksRowEntry& row : std::as_const(rows)) {
            // One card for each section, made from its first row, which already carries the
            // section's title, tint and full count.
            if (!row.sectionStart)
                continue;
            cards.append({row.sectionKey, row.sectionTitle, row.sectionSymbol, row.sectionTint, row.sectionSubtitle,
                          AppLocalization::localizedCount(row.sectionCount, u"%1 item"_s, u"%1 items"_s, languageCode_),
                          row.sectionCount});
        }
    }
    QStringList stateTexts;
    QStringList dateTexts;
    QStringList dateDetailTexts;
    QStringList compactDateTexts;
    // Collects each text once, in order of first appearance, and leaves out empty ones: three rows
    // reading "Today" add a single entry.
    const auto addOnce = [](QStringList& texts, const QString& text) {
        if (!text.isEmpty() && !texts.contains(text))
            texts.append(text);
    };
    for (const AllTasksRowEntry& row : std::as_const(rows)) {
        addOnce(stateTexts, row.stateText);
        addOnce(dateTexts, row.dateLine1);
        addOnce(dateDetailTexts, row.dateLine2);
        addOnce(compactDateTexts, row.dateCompactText);
    }
    // Replaced before the rows are set, so anything that reacts to the new rows finds texts that
    // cover them.
    stateTexts_ = std::move(stateTexts);
    dateTexts_ = std::move(dateTexts);
    dateDetailTexts_ = std::move(dateDetailTexts);
    compactDateTexts_ = std::move(compactDateTexts);
    rhythmCards_.setItemsKeepingRows(std::move(cards), [](const AllTasksRhythmCardEntry& a,
                                                          const AllTasksRhythmCardEntry& b) { return a.key == b.key; });
    // Old and new rows are matched by item id, not by their whole content, so a row whose title or
    // state changed still counts as the same row.
    rows_.setItemsKeepingRows(std::move(rows),
                              [](const AllTasksRowEntry& a, const AllTasksRowEntry& b) { return a.itemId == b.itemId; });

    QList<AllTasksProjectOptionEntry> options;
    if (tab == Tab::work && model_) {
        const auto projectOf = [this](const YOverviewItem& item) { return model_->project(item); };
        // Built from the items before the project filter, so choosing a project leaves the other
        // projects on offer. Outside the work tab the list is set empty.
        for (const ProjectOption& option : alltasks::projectOptions(statusItems, projectOf, localeId))
            options.append({option.id.toString(QUuid::WithoutBraces), option.name, option.count,
                            option.project.has_value(),
                            option.project ? QVariant::fromValue(*option.project) : QVariant()});
    }
    projectOptions_.setItems(std::move(options));

    QList<AllTasksWorkColumnEntry> columns;
    if (tab == Tab::work) {
        const auto tr = [&](const QString& text) { return AppLocalization::localized(text, languageCode_); };
        // A column without a shown text keeps it empty and is not sent to translation.
        for (const WorkColumn& column : alltasks::workColumns(compact_))
            columns.append({tr(column.title), column.shown.isEmpty() ? QString() : tr(column.shown), column.symbol,
                            column.width});
    }
    workColumns_.setItems(std::move(columns));

    categoryLabels_ = labels;
    // Counts cover the whole tab, whatever status, project or category is chosen.
    counts_ = tabCounts(tab, tabItems, today, localeId);
    summary_ = statusSummary(counts_);
    // The key and the preload items both ignore the category filter. The key has to be made first,
    // because the next line moves the list away.
    preloadKey_ = detailPreloadKey(projectItems);
    preloadItems_ = std::move(projectItems);
    visibleItems_ = std::move(visible);
    tabItems_ = tabItems;
    // Sent last, when the rows, counts, preload items and visible items all belong to the same
    // run.
    Q_EMIT published();
}

} // namespace yorvane
