#pragma once

// From one overview window and the screen's choices to what a tab lists: the tab's rows, one row per task
// (the occurrences of a repeating task collapse into the one that speaks for the chosen status), the status
// counts, the work project and category filters, the open and completed summary and the key of the rows whose
// task records are worth fetching ahead. Pure functions of their arguments; computed once per change of the
// window or of a choice, never per frame.

#include "features/alltasks/alltasks_rules.h"
#include "model/y_project.h"
#include "store/overview_snapshot.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <functional>
#include <optional>

namespace yorvane::alltasks {

// Which tab an item is listed on.
Tab tabOf(const YOverviewItem& item);

// Rows of one task share this key (kind, scope, project and source); any other row is keyed by its id.
QString taskDisplayKey(const YOverviewItem& item);
// The occurrence that represents a task: the earliest for upcoming work, the most recent for overdue and
// completed work (ties by time of day, then title).
std::optional<YOverviewItem> bestTaskRepresentative(const QList<YOverviewItem>& items, StatusFilter filter,
                                                    const QString& localeId);
// One row per task among the items, in the one row order.
QList<YOverviewItem> collapseTaskOccurrences(const QList<YOverviewItem>& items, StatusFilter filter,
                                             const QString& localeId);
// The rows of one status: collapsed per task on the task tabs, every row on the reminders tab; ordered.
QList<YOverviewItem> displayItems(Tab tab, const QList<YOverviewItem>& tabItems, const QString& today,
                                  StatusFilter filter, const QString& localeId);
// The open rows of a task tab, upcoming and overdue alike: one per task (its earliest open occurrence), ordered.
QList<YOverviewItem> openDisplayItems(const QList<YOverviewItem>& tabItems, const QString& localeId);
// On the task tabs a repeating task counts once per status it has an occurrence in.
StatusCounts tabCounts(Tab tab, const QList<YOverviewItem>& tabItems, const QString& today, const QString& localeId);

struct StatusSummary {
    int openCount = 0;
    int completedDoneCount = 0;
    int completedTotalCount = 0;

    bool operator==(const StatusSummary&) const = default;
};
// Open and completed totals of the counts; nothing when there is nothing at all.
std::optional<StatusSummary> statusSummary(const StatusCounts& counts);

// A project task assigned to the signed-in user in a shared project the user does not own (or one this
// device does not know): its category belongs to someone else's list.
bool isExternallyAssignedWorkTask(const YOverviewItem& item, const QUuid& currentUserId,
                                  const std::optional<YProject>& project);

// The work tab's category labels from its rows: one per label ignoring case and surrounding space, as the
// first row writes it, in collation order.
QStringList workCategoryLabels(const QList<YOverviewItem>& items,
                               const std::function<std::optional<QString>(const YOverviewItem&)>& visibleLabel,
                               const QString& localeId);
// The rows of the chosen category (compared exactly after trimming the choice); all rows without a choice.
QList<YOverviewItem> categoryFiltered(const QList<YOverviewItem>& items, const std::optional<QString>& choice,
                                      const std::function<std::optional<QString>(const YOverviewItem&)>& visibleLabel);
// The rows of one project; all rows without a choice.
QList<YOverviewItem> projectFiltered(const QList<YOverviewItem>& items, const std::optional<QUuid>& projectId);

// The header of a group of rows (English texts; views translate them). Day sections of the reminders tab:
// "Today", "Tomorrow" or the medium date, with the distance in days ("in 3 days", "2 days ago"); undated work
// last under "No date". Rhythm sections of the work tab: the part of the day.
struct SectionHeader {
    QString key;
    QString title;
    QString subtitle;
    // Filled into the subtitle's "%d" after translation; -1 for none.
    qint64 subtitleNumber = -1;
    QString symbol;
    QString tint;

    bool operator==(const SectionHeader&) const = default;
};
SectionHeader daySection(const YOverviewItem& item, const QString& today, const QString& localeId);
SectionHeader rhythmSection(const YOverviewItem& item);
// The hours a part of the day covers ("06:00 - 11:59"; "Any time"), a lookup key of its own.
QString rhythmTimeRange(DayBand band);

// One column title of the work tab's group headers (English; views translate them): the full title (also its
// tooltip), the text shown (empty: the symbol alone), the symbol and the column's width.
struct WorkColumn {
    QString title;
    QString shown;
    QString symbol;
    double width = 0;

    bool operator==(const WorkColumn&) const = default;
};
// Project, Mode, Checklist, Progress, Date & Time and Status at the widths of the work row's cells; a compact
// list keeps a text for the date only ("Date").
QList<WorkColumn> workColumns(bool compact);
// The rows grouped by their section, the groups in order (days ascending, undated last; morning, noon,
// evening, any time, on both task tabs), each group in the one row order.
QList<YOverviewItem> groupedBySection(const QList<YOverviewItem>& items, Tab tab, const QString& localeId);

// The same set of task rows gives the same key whatever their order; empty without task rows.
QString detailPreloadKey(const QList<YOverviewItem>& items);

// What a navigation target asks of the screen: the tab to show (when it names one or its row says so), the
// status filter that lists the row and the row to select.
struct TargetPlacement {
    std::optional<Tab> tab;
    std::optional<StatusFilter> filter;
    QString selectedItemId;

    bool operator==(const TargetPlacement&) const = default;
};
// The first item whose id or source id is the target places it; else the target is selected as given.
TargetPlacement placeTarget(const QList<YOverviewItem>& items, const QString& today, const QString& targetId,
                            std::optional<Tab> targetTab);

// The widths of the work and reminders tabs' content: the list column beside the inspector, which keeps its
// minimum and lets the content scroll sideways instead.
struct ContentLayout {
    double availableWidth = 0;
    double panelWidth = 0;
    double gap = 0;
    double listWidth = 0;
    double totalWidth = 0;

    bool operator==(const ContentLayout&) const = default;
};
ContentLayout contentLayout(Tab tab, double screenWidth, bool inspectorShown, double storedPanelWidth);

} // namespace yorvane::alltasks
