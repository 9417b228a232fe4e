#pragma once

#include "model/y_project.h"
#include "model/y_task.h"
#include "store/overview_snapshot.h"
#include "weather/home_project_stats.h"

#include <QList>
#include <QString>

namespace yorvane {

// The pure derivations of the home dashboard: what each card is given, from the loaded overview and projects,
// and how the cards are arranged for a width. Testable and benchable without Qt Quick.
namespace home {

// ---- Overview ----

// The overview's window: 30 days either side of `today` (a day key).
struct Window {
    QString from;
    QString to;
};
Window overviewWindow(const QString& today);

// The items dated on the snapshot's today, in snapshot order; undated items never.
QList<YOverviewItem> todayItems(const YOverviewSnapshot& snapshot);
// Roadmap targets: open before completed, then by day (undated last), then by title; stable.
QList<YOverviewItem> roadmapItems(const YOverviewSnapshot& snapshot);
// Distinct records among the vault renewals due today or later.
int renewalsCount(const YOverviewSnapshot& snapshot);
// The snapshot with one item's completion flipped and its order and counts made again; unchanged when it has
// no such item.
YOverviewSnapshot withToggled(const YOverviewSnapshot& snapshot, const QString& itemId, const QString& localeId);

// ---- Today focus ----

enum class Scope { project, personal };
QList<YOverviewItem> scoped(const QList<YOverviewItem>& items, Scope scope);
int openCount(const QList<YOverviewItem>& items);
// Open items first, then completed ones, each in their order; at most nine.
QList<YOverviewItem> focusRows(const QList<YOverviewItem>& scopedItems);
inline constexpr int maxFocusRows = 9;

// ---- Projects ----

// The four most recently updated active projects (store order among equals).
QList<YProject> pulseProjects(const QList<YProject>& projects);
struct ModeCounts {
    int cloud = 0;
    int local = 0;
    bool operator==(const ModeCounts&) const = default;
};
// Active projects by where they live; archived ones count nowhere.
ModeCounts modeCounts(const QList<YProject>& projects);
// Done and total tasks: a repeating task is done by a completion of today's occurrence, any other by its
// status.
HomeProjectStats projectStats(const QList<YTask>& tasks, const QString& today);
// "AW" for "alpha web shop", "?" for a name without words.
QString initials(const QString& name);
// "33%", or an em dash without tasks.
QString progressText(const std::optional<HomeProjectStats>& stats);
double progressValue(const std::optional<HomeProjectStats>& stats);

// ---- Layout ----

enum class Arrangement { wide, medium, narrow };
// The width inside the page container for the dashboard's measured width: at most 1944, at least 320.
double contentWidth(double width);
// The side column of the wide arrangement: 22 % of the content, between 300 and 350.
double sideWidth(double contentWidth);
Arrangement arrangement(double contentWidth);

// ---- Banner ----

// A failed action before a failed refresh, and either before the records the overview left out.
enum class Banner { none, action, refresh, leftOut };
Banner banner(bool hasActionError, bool hasRefreshError, bool leftRecordsOut);

} // namespace home
} // namespace yorvane
