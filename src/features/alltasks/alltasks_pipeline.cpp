/*
 * Turns one window's overview items into what the task screen shows: the tab and rows for a status
 * filter, counts, section headers, columns, filters and pane widths. Rows pass a status filter
 * first; on the task tabs the survivors are then collapsed to one row per task key, and the tab
 * counts use that same key so that numbers and rows agree. Sections come from a sort followed by
 * stable regrouping. The functions hold no state between calls: today, the locale and the items
 * arrive as arguments.
 */
#include "features/alltasks/alltasks_pipeline.h"

#include "core/icu_locale.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <vector>

namespace yorvane::alltasks {

using namespace Qt::StringLiterals;

namespace {

// Sorts below every real yyyy-MM-dd day as text, so in a latest-first order an undated item comes
// after all dated ones.
constexpr QStringView kNoDay = u"0000-00-00";

// QUuid::fromString answers a null id for text it cannot parse. Turning that into nullopt keeps
// malformed text from comparing equal to another null id.
std::optional<QUuid> uuidOfText(QStringView text)
{
    const QUuid id = QUuid::fromString(text);
    if (id.isNull())
        return std::nullopt;
    return id;
}

// Overdue and completed work speaks through its latest day; on one day the earlier time, then the title.
bool mostRecentFirst(const YOverviewItem& a, const YOverviewItem& b, const QString& localeId)
{
    const QStringView dayA = a.date ? QStringView(*a.date) : kNoDay;
    const QStringView dayB = b.date ? QStringView(*b.date) : kNoDay;
    // ISO days of equal length order as text exactly as they do as dates, so no parsing is needed.
    if (dayA != dayB)
        return dayA > dayB;
    const int timeA = sortTime(a);
    const int timeB = sortTime(b);
    if (timeA != timeB)
        return timeA < timeB;
    return icu::compare(a.title, b.title, localeId) < 0;
}

QList<YOverviewItem> ofStatus(const QList<YOverviewItem>& items, const QString& today, StatusFilter filter)
{
    QList<YOverviewItem> out;
    for (const YOverviewItem& item : items) {
        if (matchesFilter(filter, item, today))
            out.append(item);
    }
    return out;
}

} // namespace

// The kind is tested before the scope, so a reminder or payment that belongs to a project still
// lands in the reminders tab.
Tab tabOf(const YOverviewItem& item)
{
    if (item.kind != YOverviewItemKind::task)
        return Tab::reminders;
    return item.scope == YTaskScope::project ? Tab::work : Tab::personal;
}

// The date is left out of a task's key on purpose: all occurrences of one task share the key and
// can collapse into one row. Scope and project are part of it, so equal source ids in two projects
// stay apart. Other kinds use their own id.
QString taskDisplayKey(const YOverviewItem& item)
{
    if (item.kind != YOverviewItemKind::task)
        return item.id;
    const QString project = item.projectId ? item.projectId->toString(QUuid::WithoutBraces).toLower() : u"personal"_s;
    return item.kindText() + u':' + item.scopeText() + u':' + project + u':' + item.sourceId;
}

// The upcoming filter takes the first item by sortsBefore; every other filter takes the latest
// day. With overdue occurrences on 2024-05-03 and 2024-05-07, the one on 2024-05-07 stands for the
// task.
std::optional<YOverviewItem> bestTaskRepresentative(const QList<YOverviewItem>& items, StatusFilter filter,
                                                    const QString& localeId)
{
    if (items.isEmpty())
        return std::nullopt;
    // The first of a stable sort is the first minimum in input order, which min_element also gives.
    if (filter == StatusFilter::upcoming)
        return *std::min_element(items.begin(), items.end(), [&](const YOverviewItem& a, const YOverviewItem& b) {
            return sortsBefore(a, b, localeId);
        });
    return *std::min_element(items.begin(), items.end(), [&](const YOverviewItem& a, const YOverviewItem& b) {
        return mostRecentFirst(a, b, localeId);
    });
}

QList<YOverviewItem> collapseTaskOccurrences(const QList<YOverviewItem>& items, StatusFilter filter,
                                             const QString& localeId)
{
    // Maps a key to its position in groups. Positions stay valid when the vector grows, which
    // pointers to its elements would not. Keys A, B, A give A→0 and B→1, with group sizes 2 and 1.
    QHash<QString, qsizetype> groupOfKey;
    std::vector<QList<YOverviewItem>> groups;
    for (const YOverviewItem& item : items) {
        const QString key = taskDisplayKey(item);
        const auto it = groupOfKey.constFind(key);
        if (it == groupOfKey.constEnd()) {
            // The size before push_back is the index the new group is about to get, so this insert
            // has to come first.
            groupOfKey.insert(key, qsizetype(groups.size()));
            groups.push_back({item});
        } else {
            groups[size_t(*it)].append(item);
        }
    }
    QList<YOverviewItem> representatives;
    representatives.reserve(qsizetype(groups.size()));
    for (const QList<YOverviewItem>& group : groups) {
        if (group.size() == 1)
            representatives.append(group.front());
        else if (std::optional<YOverviewItem> best = bestTaskRepresentative(group, filter, localeId))
            representatives.append(std::move(*best));
    }
    // Groups stand in order of first appearance, and a chosen representative need not be its
    // group's first item, so the rows are sorted again.
    return sorted(std::move(representatives), localeId);
}

QList<YOverviewItem> displayItems(Tab tab, const QList<YOverviewItem>& tabItems, const QString& today,
                                  StatusFilter filter, const QString& localeId)
{
    // Filtering comes before collapsing, so the representative always has the chosen status. A
    // task with one overdue and one upcoming occurrence can appear under both filters, each time
    // through a different occurrence.
    QList<YOverviewItem> kept = ofStatus(tabItems, today, filter);
    if (tab == Tab::reminders)
        return sorted(std::move(kept), localeId);
    return collapseTaskOccurrences(kept, filter, localeId);
}

QList<YOverviewItem> openDisplayItems(const QList<YOverviewItem>& tabItems, const QString& localeId)
{
    QList<YOverviewItem> open;
    for (const YOverviewItem& item : tabItems) {
        if (!item.completed)
            open.append(item);
    }
    // The earliest open occurrence speaks for its task, an overdue one before any upcoming.
    return collapseTaskOccurrences(open, StatusFilter::upcoming, localeId);
}

// Each number matches the row count of displayItems for that filter. A task with occurrences in
// two statuses counts once in each, so the three numbers may add up to more than the distinct
// tasks.
StatusCounts tabCounts(Tab tab, const QList<YOverviewItem>& tabItems, const QString& today, const QString& localeId)
{
    if (tab == Tab::reminders)
        return statusCounts(tabItems, today);
    // Only the number of distinct tasks per status matters here, so no representative is chosen or sorted.
    const auto distinctTasks = [&](StatusFilter filter) {
        QSet<QString> keys;
        for (const YOverviewItem& item : tabItems) {
            if (matchesFilter(filter, item, today))
                keys.insert(taskDisplayKey(item));
        }
        return int(keys.size());
    };
    Q_UNUSED(localeId)
    return {distinctTasks(StatusFilter::upcoming), distinctTasks(StatusFilter::overdue),
            distinctTasks(StatusFilter::completed)};
}

// Nothing to summarise gives nullopt rather than a total of zero, so a share computed from the
// result never divides by zero. Counts of 3 upcoming, 2 overdue and 5 completed give 5 open of 10.
std::optional<StatusSummary> statusSummary(const StatusCounts& counts)
{
    const int open = counts.upcoming + counts.overdue;
    const int total = open + counts.completed;
    if (total < 1)
        return std::nullopt;
    return StatusSummary{open, counts.completed, total};
}

// True for a project task assigned to the current user in a project not known to be their own.
// Missing knowledge counts as external: an unknown project, or one without access data, answers
// true once the assignee matches. A local project or the owner role answers false.
bool isExternallyAssignedWorkTask(const YOverviewItem& item, const QUuid& currentUserId,
                                  const std::optional<YProject>& project)
{
    if (item.scope != YTaskScope::project)
        return false;
    const std::optional<QString> text = trimmedOrNil(QStringView(item.metadata.value(u"assigneeUserId"_s)));
    if (!text)
        return false;
    const std::optional<QUuid> assignee = uuidOfText(*text);
    if (!assignee || *assignee != currentUserId)
        return false;
    if (!project)
        return true;
    if (project->mode == ProjectMode::local)
        return false;
    if (!project->access)
        return true;
    return project->access->role != YProjectMemberRole::owner;
}

QStringList workCategoryLabels(const QList<YOverviewItem>& items,
                               const std::function<std::optional<QString>(const YOverviewItem&)>& visibleLabel,
                               const QString& localeId)
{
    QSet<QString> seen;
    QStringList labels;
    for (const YOverviewItem& item : items) {
        const std::optional<QString> label = visibleLabel(item);
        if (!label)
            continue;
        // The key only detects duplicates; the list keeps the first spelling met. "Ops" followed
        // by "ops " yields the single entry "Ops".
        const QString key = label->trimmed().toLower();
        if (key.isEmpty() || seen.contains(key))
            continue;
        seen.insert(key);
        labels.append(*label);
    }
    std::stable_sort(labels.begin(), labels.end(),
                     [&](const QString& a, const QString& b) { return icu::compare(a, b, localeId) < 0; });
    return labels;
}

QList<YOverviewItem> categoryFiltered(const QList<YOverviewItem>& items, const std::optional<QString>& choice,
                                      const std::function<std::optional<QString>(const YOverviewItem&)>& visibleLabel)
{
    const std::optional<QString> wanted = trimmedOrNil(choice);
    if (!wanted)
        return items;
    QList<YOverviewItem> out;
    for (const YOverviewItem& item : items) {
        // An item without a label yields nullopt, which never equals the engaged choice, so
        // unlabelled items drop out as soon as a category is chosen.
        if (visibleLabel(item) == wanted)
            out.append(item);
    }
    return out;
}

// No project id means no filtering. With one, items that have no project are dropped too.
QList<YOverviewItem> projectFiltered(const QList<YOverviewItem>& items, const std::optional<QUuid>& projectId)
{
    if (!projectId)
        return items;
    QList<YOverviewItem> out;
    for (const YOverviewItem& item : items) {
        if (item.projectId == projectId)
            out.append(item);
    }
    return out;
}

// Day texts are compared as strings, so today must be in the same format as the items' dates.
// Counted subtitles keep %d in the text and carry the number separately, so the sentence can be
// translated whole: with today 2024-05-10, the day 2024-05-07 gives "%d days ago" and 3.
SectionHeader daySection(const YOverviewItem& item, const QString& today, const QString& localeId)
{
    SectionHeader header;
    const std::optional<QString> day = trimmedOrNil(item.date);
    if (!day) {
        return {u"undated"_s, u"No date"_s, u"Undated reminders"_s, -1, u"calendar.badge.questionmark"_s,
                u"textTertiary"_s};
    }
    header.key = *day;
    if (*day == today) {
        header.title = u"Today"_s;
        header.subtitle = u"Today"_s;
        header.symbol = u"calendar.badge.clock"_s;
        header.tint = u"accent"_s;
        return header;
    }
    const bool past = *day < today;
    header.symbol = past ? u"exclamationmark.circle.fill"_s : u"calendar"_s;
    header.tint = past ? u"danger"_s : u"info"_s;
    header.title = !past && offsetString(today, 1) == *day ? u"Tomorrow"_s : dateText(*day, localeId);
    const std::optional<qint64> distance = dayDistance(today, *day);
    // Without a computable distance the subtitle falls back to the formatted day.
    if (!distance) {
        header.subtitle = dateText(*day, localeId);
    } else if (*distance == -1) {
        header.subtitle = u"Yesterday"_s;
    } else if (*distance == 1) {
        header.subtitle = u"Tomorrow"_s;
    } else if (*distance >= 2) {
        header.subtitle = u"in %d days"_s;
        header.subtitleNumber = *distance;
    } else {
        header.subtitle = u"%d days ago"_s;
        header.subtitleNumber = -*distance;
    }
    return header;
}

// Display text only: which band an item belongs to is decided by rhythmBucket, so editing a range
// here moves no row.
QString rhythmTimeRange(DayBand band)
{
    switch (band) {
    case DayBand::morning:
        return u"06:00 - 11:59"_s;
    case DayBand::noon:
        return u"12:00 - 15:59"_s;
    case DayBand::evening:
        return u"16:00 - 21:59"_s;
    case DayBand::anytime:
        break;
    }
    return u"Any time"_s;
}

SectionHeader rhythmSection(const YOverviewItem& item)
{
    const DayBand band = rhythmBucket(item);
    return {dayBandRawValue(band), dayBandLabel(band), rhythmTimeRange(band), -1, dayBandSymbol(band),
            dayBandTint(band)};
}

QList<WorkColumn> workColumns(bool compact)
{
    // The widths are those of the work row's cells, so each title stands above its column.
    static const QList<WorkColumn> normal{
        {u"Project"_s, {}, u"folder"_s, 114},        {u"Mode"_s, {}, u"internaldrive"_s, 52},
        {u"Checklist"_s, {}, u"checklist"_s, 50},    {u"Progress"_s, {}, u"chart.bar.xaxis"_s, 78},
        {u"Date & Time"_s, {}, u"calendar"_s, 96},   {u"Status"_s, {}, u"circle.dotted"_s, 66},
    };
    if (!compact) {
        QList<WorkColumn> out = normal;
        for (WorkColumn& column : out)
            column.shown = column.title;
        return out;
    }
    // Parallel to the columns above, by position: a column added, removed or moved there needs the
    // same change here, and the index used for the date below must follow.
    static const double compactWidths[] = {112, 28, 28, 50, 68, 34};
    QList<WorkColumn> out = normal;
    for (qsizetype i = 0; i < out.size(); ++i)
        out[i].width = compactWidths[i];
    // Only the date keeps a (shorter) text; the others show their symbol alone.
    out[4].shown = u"Date"_s;
    return out;
}

// Makes each section's rows contiguous. The full sort runs first and the regrouping is stable, so
// rows keep their sorted order inside a section; an unstable sort would lose it.
QList<YOverviewItem> groupedBySection(const QList<YOverviewItem>& items, Tab tab, const QString& localeId)
{
    QList<YOverviewItem> ordered = sorted(items, localeId);
    if (tab == Tab::work || tab == Tab::personal) {
        std::stable_sort(ordered.begin(), ordered.end(), [](const YOverviewItem& a, const YOverviewItem& b) {
            return int(rhythmBucket(a)) < int(rhythmBucket(b));
        });
    } else if (tab == Tab::reminders) {
        // The sort reads untrimmed days; sections read trimmed ones, and undated rows sort last either way.
        const auto key = [](const YOverviewItem& item) { return trimmedOrNil(item.date).value_or(u"9999-12-31"_s); };
        std::stable_sort(ordered.begin(), ordered.end(),
                         [&](const YOverviewItem& a, const YOverviewItem& b) { return key(a) < key(b); });
    }
    return ordered;
}

// Identifies the set of tasks whatever their order, so a mere reordering leaves the key unchanged.
// Repeated occurrences are kept as repeated parts, so a further occurrence of a task does change
// it.
QString detailPreloadKey(const QList<YOverviewItem>& items)
{
    QStringList parts;
    for (const YOverviewItem& item : items) {
        if (item.kind != YOverviewItemKind::task)
            continue;
        parts.append(item.sourceId + u':'
                     + (item.projectId ? item.projectId->toString(QUuid::WithoutBraces).toUpper() : u"personal"_s));
    }
    // Plain code-unit order: the key must not depend on the person's language.
    std::sort(parts.begin(), parts.end(), [](const QString& a, const QString& b) { return a.compare(b) < 0; });
    return parts.join(u'|');
}

// An id that matches nothing is returned unchanged with the caller's tab, and no filter is chosen
// for it.
TargetPlacement placeTarget(const QList<YOverviewItem>& items, const QString& today, const QString& targetId,
                            std::optional<Tab> targetTab)
{
    TargetPlacement placement;
    placement.tab = targetTab;
    placement.selectedItemId = targetId;
    // Accepts a row id or a source id. Several occurrences may share a source id; the first in
    // list order is taken.
    const auto found = std::find_if(items.begin(), items.end(), [&](const YOverviewItem& item) {
        return item.id == targetId || item.sourceId == targetId;
    });
    if (found == items.end())
        return placement;
    if (!placement.tab)
        placement.tab = tabOf(*found);
    // Completion is tested before the date, so a finished item from a past day goes to completed,
    // not overdue.
    placement.filter = found->completed ? StatusFilter::completed
                       : isPast(*found, today) ? StatusFilter::overdue
                                               : StatusFilter::upcoming;
    // Replaces a source id with the id of the row found, so the selection names one concrete row.
    placement.selectedItemId = found->id;
    return placement;
}

// The list never shrinks below its minimum, so the total can exceed the available width. On the
// work tab with the inspector shown and a 400 panel, a 1200 screen leaves 1160 and a list of 746;
// a 900 screen leaves 860, the list stops at 500 and the total is 914.
ContentLayout contentLayout(Tab tab, double screenWidth, bool inspectorShown, double storedPanelWidth)
{
    ContentLayout layout;
    layout.availableWidth = std::max(0.0, screenWidth - 40);
    // Clamped even while the inspector is hidden, although the width then takes no part in the
    // total.
    layout.panelWidth = std::clamp(storedPanelWidth, 300.0, 720.0);
    layout.gap = inspectorShown ? 14 : 0;
    if (inspectorShown) {
        const double minimum = tab == Tab::reminders ? 560 : 500;
        layout.listWidth = std::max(layout.availableWidth - layout.gap - layout.panelWidth, minimum);
        layout.totalWidth = layout.listWidth + layout.gap + layout.panelWidth;
    } else {
        const double minimum = tab == Tab::reminders ? 720 : 760;
        layout.listWidth = std::max(layout.availableWidth, minimum);
        layout.totalWidth = layout.listWidth;
    }
    return layout;
}

} // namespace yorvane::alltasks
