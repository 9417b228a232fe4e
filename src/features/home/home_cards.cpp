/*
 * Works out what the home cards show: finance totals and bars, connection and storage texts,
 * roadmap rows, and the layout of the agenda. The functions keep no state and take loaded values
 * as arguments. The agenda part is a chain: timeline sorts the dated items and groups them into
 * lanes by kind, laneRows stacks the entries of a lane, and the height functions and hourOffset
 * turn the result into positions. Text helpers return either finished translated text or English
 * and palette names, so check which one a caller gets before translating again.
 */
#include "features/home/home_cards.h"

#include "core/days.h"
#include "core/icu_locale.h"
#include "core/json.h"
#include "localization/app_localization.h"
#include "model/storage_status.h"
#include "store/finance_store.h"

#include <QMap>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace yorvane::home {

// ---- Finance ----

QList<YFinanceCurrencyTotal> monthToDateTotals(const QList<YFinanceRecord>& records, const QString& today)
{
    // The codes come out in ascending order; they are upper-case ASCII letters, where the plain order and a
    // collated one agree.
    return FinanceStore::totalsBetween(records, today.left(8) + u"01"_s, today);
}

// Archived projects are dropped, and a project is hidden only when access information exists and
// denies finance.
QList<YProject> financeProjects(const QList<YProject>& projects)
{
    QList<YProject> out;
    for (const YProject& project : projects) {
        if (!project.archivedAt && (!project.access || project.access->sections.finance))
            out.append(project);
    }
    // The comparison must stay strict: with >= equal times would break the ordering
    // std::stable_sort requires.
    std::stable_sort(out.begin(), out.end(),
                     [](const YProject& a, const YProject& b) { return a.updatedAt > b.updatedAt; });
    return out;
}

// Failures alone do not hide the part: 2 failed calls with 5 records give false, 2 with none give
// true. No failures and no records also gives false, which is simply an empty month.
bool projectFinanceUnavailable(int failedCalls, int recordsReturned) { return failedCalls > 0 && recordsReturned == 0; }

// For 300 against 1200 the bars are 0.25 and 1.0. The floor on the scale avoids dividing by zero
// when both flows are 0.
double flowFraction(qint64 amount, qint64 other)
{
    const qint64 larger = std::max(amount, other);
    const double scale = larger < 2 ? 1.0 : double(larger);
    return double(amount) / scale;
}

// The sum is 278, and a width of exactly 278 still fits.
bool financeRowFitsWide(double width) { return 112 + 10 + 156 <= width; }

// ---- Local and cloud ----

ConnectionLook connectionLook(const QString& kind, const QString& message, const QString& languageCode)
{
    if (kind == u"loading")
        return {u"Connecting…"_s, message, u"info"_s};
    if (kind == u"unavailable")
        return {u"Limited"_s, message, u"warning"_s};
    if (kind == u"offline")
        return {u"Offline"_s, AppLocalization::localized(u"Local data stays on this computer."_s, languageCode),
                u"danger"_s};
    if (kind == u"online")
        return {u"Synced"_s, QString(), u"success"_s};
    // Takes "idle" and also any kind not listed above, so an unknown kind looks idle and its
    // message is not shown.
    return {u"Idle"_s, QString(), u"textTertiary"_s};
}

QString projectCountsText(bool unavailable, int cloud, int local, const QString& languageCode)
{
    if (unavailable)
        return AppLocalization::localized(u"Unavailable"_s, languageCode);
    return AppLocalization::localized(u"%1 cloud · %2 local"_s, languageCode).arg(cloud).arg(local);
}

// A quota below 1 is treated like missing usage, the same test as in usageFraction, so text and
// bar agree.
QString usageText(const std::optional<YDocumentUsage>& usage, const QString& languageCode)
{
    if (!usage || usage->quotaBytes < 1)
        return AppLocalization::localized(u"Not connected"_s, languageCode);
    return StorageStatus::byteLabel(usage->usedBytes) + u" / "_s + StorageStatus::byteLabel(usage->quotaBytes);
}

double usageFraction(const std::optional<YDocumentUsage>& usage)
{
    if (!usage || usage->quotaBytes < 1)
        return 0;
    // The check above keeps the divisor at 1 or more. Usage over quota gives more than 1, for
    // example 1.5 for 150 of 100 bytes, so a bar drawn from it has to limit the value itself.
    return double(usage->usedBytes) / double(usage->quotaBytes);
}

// ---- Roadmaps ----

QString roadmapTint(const YOverviewItem& item)
{
    // An absent status equals none of these strings, so such an item falls through to "info"
    // unless `completed` is set. Both spellings of the in-progress status are accepted.
    if (item.completed || item.status == u"done"_s)
        return u"success"_s;
    if (item.status == u"in_progress"_s || item.status == u"in-progress"_s)
        return u"accent"_s;
    return u"info"_s;
}

QString roadmapStatusText(const YOverviewItem& item)
{
    // Only an absent status falls back to the metadata; a present but empty one gives an empty
    // text.
    QString raw = item.status ? *item.status : item.metadata.value(u"roadmapKind"_s, u"planned"_s);
    raw.replace(u'_', u' ').replace(u'-', u' ');
    // "in_progress" becomes "In Progress". The separators have to be spaces before this loop,
    // because a space is what starts a new word.
    bool wordStart = true;
    for (QChar& c : raw) {
        if (c == u' ') {
            wordStart = true;
            continue;
        }
        c = wordStart ? c.toUpper() : c.toLower();
        wordStart = false;
    }
    return raw;
}

// "45" gives 0.45, "+7" gives 0.07, "150" is held at 1.0 and "-5" at 0.0. "45.5" and a lone sign
// give nothing.
std::optional<double> roadmapProgress(const YOverviewItem& item)
{
    const QString text = item.metadata.value(u"progressPercent"_s);
    if (text.isEmpty())
        return std::nullopt;
    const qsizetype digitsFrom = text.front() == u'+' || text.front() == u'-' ? 1 : 0;
    if (digitsFrom == text.size())
        return std::nullopt;
    // Checked by hand because toLongLong would also accept spaces around the number.
    for (qsizetype i = digitsFrom; i < text.size(); ++i) {
        if (text.at(i) < u'0' || text.at(i) > u'9')
            return std::nullopt;
    }
    bool ok = false;
    // toLongLong takes a leading "+" and refuses what overflows.
    const qint64 number = text.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return std::clamp(double(number) / 100.0, 0.0, 1.0);
}

QString roadmapMeta(const YOverviewItem& item, const QString& languageCode, const LocalePreferences& preferences)
{
    QStringList parts;
    parts.append(item.projectName ? *item.projectName : AppLocalization::localized(u"Project"_s, languageCode));
    if (item.date)
        parts.append(displayDay(*item.date, languageCode, preferences));
    // The capitalised English status is itself the lookup key, so a change to roadmapStatusText
    // also changes which translations are found.
    parts.append(AppLocalization::localized(roadmapStatusText(item), languageCode));
    return parts.join(u" • "_s);
}

// ---- Days and times ----

QString displayDay(const QString& day, const QString& languageCode, const LocalePreferences& preferences)
{
    const std::optional<QDate> parsed = days::parseDayKey(day);
    // Formatting the parsed day back must reproduce the input, so a text that parses but is not
    // written in the exact key form is returned as it is.
    if (!parsed || days::dayKey(*parsed) != day)
        return day;
    const QString localeId =
        AppLocalization::localeIdentifier(languageCode, preferences.countryCode, preferences.timeFormat);
    // The locale's medium date: year, abbreviated month and day in the locale's order.
    return icu::formatSkeleton(*parsed, u"yMMMd"_s, localeId);
}

// An instant that cannot be parsed is treated like a missing one and gives an empty string.
QString dueTime(const std::optional<QString>& dueAt, const QString& languageCode,
                const LocalePreferences& preferences)
{
    if (!dueAt)
        return QString();
    const std::optional<QDateTime> due = json::parseInstant(*dueAt);
    if (!due)
        return QString();
    const QString localeId =
        AppLocalization::localeIdentifier(languageCode, preferences.countryCode, preferences.timeFormat);
    return icu::formatPattern(*due, icu::clockPattern(preferences.timeFormat == TimeFormatStyle::h12, localeId),
                              localeId, PersonTimeZone::current());
}

// ---- Agenda timeline ----

LaneRows laneRows(const QList<int>& startMinutes)
{
    // With starts 480, 500 and 640, the first holds row 0 until 630, the second takes row 1 until
    // 650, and the third reuses row 0 because 630 <= 640. An entry starting exactly when another
    // ends may share its row.
    LaneRows out;
    QList<int> rowEnds;
    for (int start : startMinutes) {
        int row = -1;
        for (int r = 0; r < rowEnds.size(); ++r) {
            if (rowEnds.at(r) <= start) {
                row = r;
                break;
            }
        }
        if (row < 0 && rowEnds.size() < maxLaneRows) {
            row = int(rowEnds.size());
            // The 0 is a placeholder that the assignment below overwrites in the same pass.
            rowEnds.append(0);
        }
        if (row < 0) {
            ++out.overflowCount;
        } else {
            rowEnds[row] = start + rowMinutes;
        }
        // Overflowing entries are appended too, as -1, so `rows` keeps one value per start and its
        // positions match Lane::entries.
        out.rows.append(row);
    }
    out.rowCount = std::max<int>(1, int(rowEnds.size()));
    return out;
}

Timeline timeline(const QList<YOverviewItem>& items, const QTimeZone& zone)
{
    Timeline out;
    // Sorted as small records pointing into `items`; each item is copied once, in its final place.
    struct Timed {
        qsizetype index;
        QDateTime at;
    };
    std::vector<Timed> timed;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const YOverviewItem& item = items.at(i);
        // A due text that does not parse sends the item to `untimed`, so no item is dropped.
        const std::optional<QDateTime> at = item.dueAt ? json::parseInstant(*item.dueAt) : std::nullopt;
        if (at)
            timed.push_back({i, *at});
        else
            out.untimed.append(item);
    }
    std::stable_sort(timed.begin(), timed.end(), [](const Timed& a, const Timed& b) { return a.at < b.at; });
    out.timed.reserve(qsizetype(timed.size()));
    for (const Timed& t : timed) {
        // Sorting used the instant; the minute of day is taken in the given zone, so 14:05 there
        // gives 845. Callers of hourOffset need the same zone for positions to agree.
        const QTime local = t.at.toTimeZone(zone).time();
        out.timed.append({items.at(t.index), t.at, local.hour() * 60 + local.minute()});
    }
    if (!out.timed.isEmpty()) {
        // First and last mean by instant. Entries at 06:30 and 20:15 give hours 6 to 22; entries
        // at 09:00 and 12:00 leave 8 to 19.
        out.start = std::max(0, std::min(out.timed.first().minuteOfDay / 60, 8));
        out.end = std::min(24, std::max(out.timed.last().minuteOfDay / 60 + 2, 19));
    }
    // This list sets the order of the lanes. A kind left out of it would get no lane, though its
    // entries would stay in `timed`.
    for (YOverviewItemKind kind : {YOverviewItemKind::task, YOverviewItemKind::reminder, YOverviewItemKind::vaultRenewal,
                                   YOverviewItemKind::subscriptionPayment, YOverviewItemKind::roadmapTarget}) {
        Lane lane;
        lane.kind = kind;
        QList<int> starts;
        for (int i = 0; i < out.timed.size(); ++i) {
            if (out.timed.at(i).item.kind == kind) {
                lane.entries.append(i);
                starts.append(out.timed.at(i).minuteOfDay);
            }
        }
        if (lane.entries.isEmpty())
            continue;
        lane.rows = laneRows(starts);
        out.lanes.append(lane);
    }
    return out;
}

// Gives 40 for one row, where the formula alone yields 34, then 74 for two and 154 for four.
int laneHeight(int rowCount) { return std::max(rowCount * 40 - 6, 40); }

int timelineHeight(const QList<Lane>& lanes)
{
    // Two lanes of two rows and one row come to 26 + 80 + 46 = 152; without lanes the header's 26
    // remains.
    int height = 26;
    for (const Lane& lane : lanes)
        height += laneHeight(lane.rows.rowCount) + 6;
    return height;
}

// 09:30 with a start of 8 gives 1.5. Seconds are ignored, and a time before the start gives a
// negative offset.
double hourOffset(const QDateTime& at, int start, const QTimeZone& zone)
{
    const QTime local = at.toTimeZone(zone).time();
    return local.hour() + local.minute() / 60.0 - start;
}

} // namespace yorvane::home
