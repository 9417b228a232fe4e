#pragma once

// The rules every All Tasks view shares, so that rows, filters, groups and the inspector agree on one order,
// one set of counts and one wording: which tab an item belongs to, the row order, the status counts, the date
// and time texts of a row, the status words, checklist progress, where a reminders-tab row comes from, and the
// start of a new reminder. Pure functions of their arguments, the clock and the person's zone; texts are English
// (views translate them), colours are theme token names.

#include "model/day_band.h"
#include "model/recurrence_spec.h"
#include "model/y_project.h"
#include "model/y_task.h"
#include "store/overview_snapshot.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringView>
#include <QUuid>

#include <functional>
#include <optional>

namespace yorvane::alltasks {

enum class Tab { personal, work, reminders };
enum class StatusFilter { upcoming, overdue, completed };

QString tabRawValue(Tab tab);
std::optional<Tab> tabFromRawValue(QStringView raw);
QString statusFilterRawValue(StatusFilter filter);
std::optional<StatusFilter> statusFilterFromRawValue(QStringView raw);

// Personal: personal tasks; work: project tasks; reminders: everything that is not a task.
bool tabMatches(Tab tab, const YOverviewItem& item);
// "Overdue Work", "Upcoming Personal"…
QString emptyTitle(Tab tab, StatusFilter filter);

// Blank text counts as absent: the text without surrounding white space, or nothing when nothing is left.
std::optional<QString> trimmedOrNil(QStringView text);
std::optional<QString> trimmedOrNil(const std::optional<QString>& text);

// A day text that differs from today and sorts before it.
bool isPast(const YOverviewItem& item, const QString& today);

struct StatusCounts {
    int upcoming = 0;
    int overdue = 0;
    int completed = 0;

    bool operator==(const StatusCounts&) const = default;
};
// Each item in exactly one count: completed, else overdue when past, else upcoming (undated included).
StatusCounts statusCounts(const QList<YOverviewItem>& items, const QString& today);
bool matchesFilter(StatusFilter filter, const YOverviewItem& item, const QString& today);

// The due instant of an item whose due text carries a time of day ("T"); nothing for a bare day.
std::optional<QDateTime> dueTime(const YOverviewItem& item);
// Minutes after midnight in the person's zone; 1440 without a time, so untimed work follows timed work of its day.
int sortTime(const YOverviewItem& item);
// The time-of-day group, by the one rule of every dated view.
DayBand rhythmBucket(const YOverviewItem& item);

// The one row order: day (undated last), time, open before completed, kind text, then title by the collation
// of `localeId` ignoring case. Strict, so a stable sort keeps equal items in their order.
bool sortsBefore(const YOverviewItem& a, const YOverviewItem& b, const QString& localeId);
// A stable sort by sortsBefore; titles are compared through collation keys computed once per item.
QList<YOverviewItem> sorted(QList<YOverviewItem> items, const QString& localeId);

// The medium date of a day or instant text in `localeId`; "--" for a blank one, the text itself when it reads
// as neither.
QString dateText(const std::optional<QString>& text, const QString& localeId);
// "h:mm a" or "HH:mm" by the clock preference, in the person's zone; "--" without a time.
QString timeText(const YOverviewItem& item, const QString& localeId, bool twelveHour);
// Whole days from `from` to `to`; nothing when either is no day text.
std::optional<qint64> dayDistance(QStringView from, QStringView to);
// The day `days` after `from` (negative goes back); nothing for an unreadable day.
std::optional<QString> offsetString(QStringView from, qint64 days);

// The status word of a task row: "Completed", "Overdue", then the task's own status ("Pending", "In Progress",
// "Done", others capitalised word by word), "Upcoming" without one.
QString statusText(const YOverviewItem& item, const QString& today);
// The state word of a reminders-tab row.
QString reminderState(const YOverviewItem& item, const QString& today);
// "waiting_on_client" → "Waiting On Client".
QString capitalizedWords(const QString& text);
// "Assigned" when the row names a readable assignee.
std::optional<QString> assignmentLabel(const YOverviewItem& item);

struct ChecklistProgress {
    qint64 done = 0;
    qint64 total = 0;
    // "2/5", with the numbers as read.
    QString text() const;
    // The bar's share, kept within 0…1 however the numbers read.
    double fraction() const;
    // Whole percent of the bar's share (1/8 gives 13).
    int percent() const;
};
// From the loaded task's checklist, else from the row's "checklistDone"/"checklistTotal" (a total above 0).
std::optional<ChecklistProgress> checklistProgress(const YOverviewItem& item, const std::optional<YTask>& task);
// Decimal digits with an optional sign within 64 bits.
std::optional<qint64> wholeNumber(QStringView text);

struct SourceContext {
    // English: the row ("Project: %1") the name goes into and, when there is one, the name shown as written;
    // else a fixed English name ("Personal Vault").
    QString pattern;
    QString name;
    bool nameIsData = false;
    QString symbol;
    QString tint;
};
SourceContext sourceContext(const YOverviewItem& item);

// Theme token and opacity (dark, light) of a project's storage mode.
struct ModeTint {
    QString token;
    double darkOpacity = 1.0;
    double lightOpacity = 1.0;
};
ModeTint projectModeTint(const std::optional<ProjectMode>& mode);
QString priorityTint(const QString& priority);

// One button of the work tab's project filter: a project that entries of the tab belong to.
struct ProjectOption {
    QUuid id;
    QString name;
    std::optional<YProject> project;
    int count = 0;

    bool operator==(const ProjectOption&) const = default;
};
// One option per project among the items, named after its first entry (the known project's name, else the
// entry's project name, else where it comes from), the busiest first, then by name ignoring case; options
// equal in both keep the order of their first entries.
QList<ProjectOption> projectOptions(const QList<YOverviewItem>& items,
                                    const std::function<std::optional<YProject>(const YOverviewItem&)>& projectOf,
                                    const QString& localeId);

// A new reminder is due at nine: today while that is still ahead of `now`, else tomorrow (the person's zone).
QDateTime defaultDueDate(const QDateTime& now);
// The repeat rule aligned with its due moment: the anchor's weekday, day and month fill what the frequency uses,
// replacing what is set only when `forceAnchor`.
RecurrenceSpec normalized(RecurrenceSpec repeatRule, const QDateTime& anchor, bool forceAnchor);

} // namespace yorvane::alltasks
