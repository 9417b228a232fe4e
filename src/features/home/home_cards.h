#pragma once

#include "model/documents/y_document_usage.h"
#include "model/finance/finance_record.h"
#include "model/locale_preferences.h"
#include "model/y_project.h"
#include "store/overview_snapshot.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>

#include <optional>

namespace yorvane {

// The month-to-date figures of one project, in the order of the finance project list.
struct HomeProjectFinanceSummary {
    YProject project;
    QList<YFinanceCurrencyTotal> totals;
    // Its record call failed: the row says so instead of "nothing this month".
    bool failed = false;

    bool operator==(const HomeProjectFinanceSummary&) const = default;
};

// What the finance, docs and vault, local and cloud, roadmaps and agenda timeline cards are given, worked out
// from loaded values alone. Testable and benchable without Qt Quick.
namespace home {

// ---- Finance ----

// Per currency (upper-cased, in ascending code order), the income, expenses and balance of the records dated
// from the first of `today`'s month up to `today`, both included.
QList<YFinanceCurrencyTotal> monthToDateTotals(const QList<YFinanceRecord>& records, const QString& today);
// Active projects the person may see the finance of (no access information counts as allowed), most recently
// updated first, store order among equals.
QList<YProject> financeProjects(const QList<YProject>& projects);
// The project part has nothing to show only when a call failed and no call brought any record.
bool projectFinanceUnavailable(int failedCalls, int recordsReturned);
// A bar's share of the larger of two flows (a larger flow below 2 scales by 1, so zero flows stay empty).
double flowFraction(qint64 amount, qint64 other);
// Whether a project row's wide layout (a name column of at least 112, a gap of 10, 156 for the figures) fits.
bool financeRowFitsWide(double width);

// ---- Local and cloud ----

struct ConnectionLook {
    // English; the pill translates it.
    QString label;
    // Shown as it is; empty for none.
    QString detail;
    // A palette token name.
    QString tint;
    bool operator==(const ConnectionLook&) const = default;
};
// From the connection's kind ("loading", "unavailable", "offline", "idle", "online") and its message; the
// fixed offline sentence in the language.
ConnectionLook connectionLook(const QString& kind, const QString& message, const QString& languageCode);
// "3 cloud · 1 local", or "Unavailable", in the language.
QString projectCountsText(bool unavailable, int cloud, int local, const QString& languageCode);
// "512 MB / 1.0 GB", or "Not connected" (in the language) without usage or quota.
QString usageText(const std::optional<YDocumentUsage>& usage, const QString& languageCode);
// Used over quota, not clamped; 0 without usage or quota.
double usageFraction(const std::optional<YDocumentUsage>& usage);

// ---- Roadmaps ----

// A palette token name: completed or done green, under way the accent, anything else blue.
QString roadmapTint(const YOverviewItem& item);
// The status, else the roadmap kind, else "planned", with separators as spaces and each word capitalised.
QString roadmapStatusText(const YOverviewItem& item);
// The "progressPercent" metadata as a share between 0 and 1; nothing unless it is a whole number.
std::optional<double> roadmapProgress(const YOverviewItem& item);
// The row's line under the title: project, day (when dated), status; each part already in the language.
QString roadmapMeta(const YOverviewItem& item, const QString& languageCode, const LocalePreferences& preferences);

// ---- Days and times ----

// The day key as the language and country write a medium date ("15 May 2026" in en-GB); any text that is not
// a day key comes back unchanged.
QString displayDay(const QString& day, const QString& languageCode, const LocalePreferences& preferences);
// The clock time of a due instant in this computer's zone, in the person's clock; empty without one.
QString dueTime(const std::optional<QString>& dueAt, const QString& languageCode,
                const LocalePreferences& preferences);

// ---- Agenda timeline ----

inline constexpr int maxLaneRows = 4;
inline constexpr int rowMinutes = 150;

struct TimedEntry {
    YOverviewItem item;
    QDateTime at;
    int minuteOfDay = 0;
};

// Where the entries of one lane go: a row each, or -1 for those beyond the fourth row.
struct LaneRows {
    QList<int> rows;
    int overflowCount = 0;
    int rowCount = 1;
    bool operator==(const LaneRows&) const = default;
};
// An entry takes the first row free at its start minute and holds it for 150 minutes.
LaneRows laneRows(const QList<int>& startMinutes);

struct Lane {
    YOverviewItemKind kind = YOverviewItemKind::task;
    // Indexes into Timeline::timed.
    QList<int> entries;
    LaneRows rows;
};

struct Timeline {
    // Entries with a due instant, earliest first (ties in the given order); the others, in the given order.
    QList<TimedEntry> timed;
    QList<YOverviewItem> untimed;
    // The hours shown, from 08 to 19 at least and from 00 to 24 at most.
    int start = 8;
    int end = 19;
    // One per kind that has timed entries, in kind order.
    QList<Lane> lanes;
};
Timeline timeline(const QList<YOverviewItem>& items, const QTimeZone& zone);

// A lane of n rows is n × 40 − 6 high, at least 40.
int laneHeight(int rowCount);
// The hour header and every lane with its gap.
int timelineHeight(const QList<Lane>& lanes);
// The hour offset from the timeline's start of a moment of the day.
double hourOffset(const QDateTime& at, int start, const QTimeZone& zone);

} // namespace home
} // namespace yorvane
