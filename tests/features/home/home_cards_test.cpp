// What the finance, docs and vault, local and cloud, roadmaps and agenda timeline cards are given: month
// totals and the projects whose money shows, the connection's pill, storage texts, the roadmap rows' colour,
// status and progress, medium days and due times, and the timeline's hours, lanes and rows.

#include "features/home/home_cards.h"
#include "features/home/home_presentation.h"

#include "core/days.h"

#include <gtest/gtest.h>

#include <QTimeZone>

namespace yorvane::test {
namespace {

using namespace Qt::StringLiterals;

// The currency is stored exactly as given, with its case, so that the totals have to bring "Eur"
// and "EUR" together themselves.
YFinanceRecord record(const char* day, const char* currency, YFinanceRecordType type, qint64 amount)
{
    YFinanceRecord r;
    r.occurredOn = QString::fromLatin1(day);
    r.currency = QString::fromLatin1(currency);
    r.type = type;
    r.amountMinor = amount;
    return r;
}

// A record counts when its day lies in the month of the given day and not after it. Codes are
// joined without regard to case, reported in capitals and ordered by code, with one total for each
// currency that has a record in the span.
TEST(HomeCardsTest, MonthToDateTotalsKeepTheMonthUpToTodayPerCurrency)
{
    const auto income = YFinanceRecordType::income;
    const auto expense = YFinanceRecordType::expense;
    const QList<YFinanceRecord> records{
        record("2026-05-01", "usd", income, 1000),   // first of the month: in
        record("2026-05-31", "USD", expense, 300),   // today, the last day: in
        record("2026-04-30", "USD", income, 7777),   // the month before: out
        record("2026-06-01", "USD", income, 8888),   // the month after: out
        record("2026-05-20", "Eur", expense, 1250),  // same code in another case
        record("2026-05-21", "EUR", expense, 50),
        record("2026-05-02", "CHF", income, 5),
    };
    const QList<YFinanceCurrencyTotal> totals = home::monthToDateTotals(records, u"2026-05-31"_s);
    ASSERT_EQ(totals.size(), 3);
    // The numbers are income, expense and net. For EUR the two expenses 1250 and 50 make 1300, and
    // with no income the net is -1300.
    EXPECT_EQ(totals.at(0), (YFinanceCurrencyTotal{u"CHF"_s, 5, 0, 5}));
    EXPECT_EQ(totals.at(1), (YFinanceCurrencyTotal{u"EUR"_s, 0, 1300, -1300}));
    EXPECT_EQ(totals.at(2), (YFinanceCurrencyTotal{u"USD"_s, 1000, 300, 700}));

    // On the fifteenth, the rest of the month has not happened yet.
    const QList<YFinanceCurrencyTotal> mid = home::monthToDateTotals(records, u"2026-05-15"_s);
    // On 15 May the USD expense of the 31st and both EUR records are still to come. EUR then has
    // no record left and gets no entry at all, not one of zeros, which leaves CHF and USD.
    ASSERT_EQ(mid.size(), 2);
    EXPECT_EQ(mid.at(1), (YFinanceCurrencyTotal{u"USD"_s, 1000, 0, 1000}));
    EXPECT_TRUE(home::monthToDateTotals({}, u"2026-05-15"_s).isEmpty());
}

// Archived projects and those whose access denies finance are dropped, and the rest are ordered by
// last update, newest first. A project without any access entry counts as visible, as "Older" and
// "Newer" show.
TEST(HomeCardsTest, FinanceShowsActiveProjectsThePersonMaySeeTheMoneyOf)
{
    const auto project = [](const char* name, int updatedDay) {
        YProject p;
        p.id = QUuid::createUuid();
        p.name = QString::fromLatin1(name);
        p.updatedAt = QDateTime(QDate(2026, 5, updatedDay), QTime(9, 0), QTimeZone::utc());
        return p;
    };
    YProject older = project("Older", 1);
    YProject newer = project("Newer", 9);
    YProject tieA = project("Tie A", 5);
    YProject tieB = project("Tie B", 5);
    // The archived and the denied project have the latest days, 20 and 21, so they would head the
    // list if the filter let them through.
    YProject archived = project("Archived", 20);
    archived.archivedAt = archived.updatedAt;
    YProject denied = project("Denied", 21);
    // The optional access must be given a value before its sections can be written.
    denied.access = YProjectAccess();
    denied.access->sections.finance = false;
    YProject allowed = project("Allowed", 3);
    allowed.access = YProjectAccess();
    allowed.access->sections.finance = true;

    QStringList names;
    for (const YProject& p : home::financeProjects({older, tieA, archived, newer, denied, tieB, allowed}))
        names.append(p.name);
    EXPECT_EQ(names, (QStringList{u"Newer"_s, u"Tie A"_s, u"Tie B"_s, u"Allowed"_s, u"Older"_s}));
}

TEST(HomeCardsTest, FinanceFlagsSharesAndRowFit)
{
    struct Flag {
        int failed;
        int records;
        bool unavailable;
    };
    // Finance is unavailable only when something failed and there is nothing to show. One failure
    // with three records still shows those, and no failure with no records is just an empty card.
    for (const Flag& c : {Flag{2, 0, true}, Flag{1, 0, true}, Flag{1, 3, false}, Flag{0, 0, false}})
        EXPECT_EQ(home::projectFinanceUnavailable(c.failed, c.records), c.unavailable) << c.failed << ' ' << c.records;

    struct Share {
        qint64 amount;
        qint64 other;
        double share;
    };
    // The share is the amount divided by the larger of the two: 300 against 1200 gives 0.25, and
    // the larger one itself gives 1.0. Two zeros give 0.0 instead of a division by zero.
    for (const Share& c : {Share{300, 1200, 0.25}, Share{1200, 300, 1.0}, Share{0, 0, 0.0}, Share{1, 0, 1.0},
                           Share{1, 1, 1.0}, Share{0, 500, 0.0}})
        EXPECT_DOUBLE_EQ(home::flowFraction(c.amount, c.other), c.share) << c.amount << ' ' << c.other;

    // The limit is inclusive: exactly 278 still fits the wide row, and half a unit less does not.
    EXPECT_TRUE(home::financeRowFitsWide(278));
    EXPECT_FALSE(home::financeRowFitsWide(277.5));
}

TEST(HomeCardsTest, TheConnectionPillAndTheStorageLine)
{
    struct Case {
        const char* kind;
        const char* message;
        home::ConnectionLook look;
    };
    // The message is passed on only while loading or unavailable. Offline replaces it with a fixed
    // sentence, so "socket closed" never reaches the person, and idle and online drop it.
    const Case cases[] = {
        {"loading", "Loading workspace", {u"Connecting…"_s, u"Loading workspace"_s, u"info"_s}},
        {"loading", "", {u"Connecting…"_s, QString(), u"info"_s}},
        {"unavailable", "Cloud is busy", {u"Limited"_s, u"Cloud is busy"_s, u"warning"_s}},
        {"offline", "socket closed", {u"Offline"_s, u"Local data stays on this computer."_s, u"danger"_s}},
        {"idle", "ignored", {u"Idle"_s, QString(), u"textTertiary"_s}},
        {"online", "ignored", {u"Synced"_s, QString(), u"success"_s}},
    };
    for (const Case& c : cases) {
        const home::ConnectionLook look = home::connectionLook(QString::fromLatin1(c.kind),
                                                               QString::fromUtf8(c.message), u"en"_s);
        EXPECT_EQ(look.label, c.look.label) << c.kind;
        EXPECT_EQ(look.detail.isEmpty() ? QString() : look.detail, c.look.detail) << c.kind;
        EXPECT_EQ(look.tint, c.look.tint) << c.kind;
    }

    EXPECT_EQ(home::projectCountsText(false, 3, 1, u"en"_s), u"3 cloud · 1 local"_s);
    EXPECT_EQ(home::projectCountsText(false, 0, 0, u"en"_s), u"0 cloud · 0 local"_s);
    // When the projects are unavailable the counts are ignored, even if they are not zero.
    EXPECT_EQ(home::projectCountsText(true, 2, 5, u"en"_s), u"Unavailable"_s);

    constexpr qint64 mib = 1024 * 1024, gib = 1024 * mib;
    struct Usage {
        std::optional<YDocumentUsage> usage;
        QString text;
        double fraction;
    };
    // The first two numbers are the bytes used and the limit, in units of 1024. The fraction is
    // not capped: 3 GB of 2 GB gives 1.5, so whoever draws a bar from it must expect values above
    // 1. A limit of 0 is treated like no usage at all, which also avoids dividing by it.
    const Usage usages[] = {
        {YDocumentUsage{512 * mib, gib, 0}, u"512 MB / 1.0 GB"_s, 0.5},
        {YDocumentUsage{3 * gib, 2 * gib, 0}, u"3.0 GB / 2.0 GB"_s, 1.5},
        {YDocumentUsage{0, gib, gib}, u"0 B / 1.0 GB"_s, 0.0},
        {YDocumentUsage{10, 0, 0}, u"Not connected"_s, 0.0},
        {std::nullopt, u"Not connected"_s, 0.0},
    };
    for (const Usage& c : usages) {
        EXPECT_EQ(home::usageText(c.usage, u"en"_s), c.text);
        EXPECT_DOUBLE_EQ(home::usageFraction(c.usage), c.fraction) << c.text.toStdString();
    }

    // The count picks the language's own form.
    const struct {
        // Russian goes by the last digits and not by one against many: 1 and 21 share a form, 3
        // takes a second and 5 a third. English uses the plural for 0 as well.
        int count;
        const char* language;
        QString text;
    } renewals[] = {
        {1, "en", u"1 renewal"_s},
        {0, "en", u"0 renewals"_s},
        {4, "en", u"4 renewals"_s},
        {1, "ru", u"1 продление"_s},
        {3, "ru", u"3 продления"_s},
        {5, "ru", u"5 продлений"_s},
        {21, "ru", u"21 продление"_s},
        {2, "de", u"2 Verlängerungen"_s},
    };
    for (const auto& c : renewals)
        EXPECT_EQ(HomePresentation::renewalsText(c.count, QString::fromLatin1(c.language)), c.text)
            << c.count << " " << c.language;
    // Only the introduction is translated; the message is appended as it was given.
    EXPECT_EQ(HomePresentation::refreshFailed(u"Der Speicher ist gesperrt."_s, u"de"_s),
              u"Aktualisierung fehlgeschlagen: Der Speicher ist gesperrt."_s);
}

TEST(HomeCardsTest, RoadmapRowsColourStatusAndProgress)
{
    struct Case {
        std::optional<QString> status;
        const char* roadmapKind;
        bool completed;
        const char* tint;
        const char* text;
    };
    // The tint and the text read the status differently. The text ignores case and treats "_" and
    // "-" as spaces, so "ON_hold-later" becomes "On Hold Later". The tint compares the status as
    // written, so "In_Progress" gets "info" and not "accent". A completed item is tinted "success"
    // whatever its status, while its text still says "Blocked". Without a status the text comes
    // from roadmapKind, and without that it is "Planned".
    const Case cases[] = {
        {u"in_progress"_s, "", false, "accent", "In Progress"},
        {u"in-progress"_s, "", false, "accent", "In Progress"},
        {u"In_Progress"_s, "", false, "info", "In Progress"},
        {u"blocked"_s, "", false, "info", "Blocked"},
        {u"done"_s, "", false, "success", "Done"},
        {u"blocked"_s, "", true, "success", "Blocked"},
        {std::nullopt, "milestone", false, "info", "Milestone"},
        {std::nullopt, "", false, "info", "Planned"},
        {u"ON_hold-later"_s, "", false, "info", "On Hold Later"},
    };
    for (const Case& c : cases) {
        YOverviewItem item;
        item.kind = YOverviewItemKind::roadmapTarget;
        item.status = c.status;
        item.completed = c.completed;
        // An empty kind means that the key is absent from the metadata, not that it is present
        // with an empty text.
        if (*c.roadmapKind)
            item.metadata.insert(u"roadmapKind"_s, QString::fromLatin1(c.roadmapKind));
        EXPECT_EQ(home::roadmapTint(item), QString::fromLatin1(c.tint)) << c.text;
        EXPECT_EQ(home::roadmapStatusText(item), QString::fromLatin1(c.text)) << c.text;
    }

    struct Progress {
        const char* text;
        std::optional<double> progress;
    };
    // The whole text must be an integer, with an optional sign. It is limited to 0 to 100 and
    // divided by 100, so "150" gives 1.0, "-20" gives 0.0 and "+30" gives 0.3. A fraction, a
    // leading space, a lone sign or a number too large to parse gives no progress, so the twenty
    // nines are not taken as 100 percent.
    const Progress progresses[] = {
        {"150", 1.0},  {"-20", 0.0},   {"+30", 0.3},   {"45", 0.45}, {"45.5", std::nullopt},
        {" 45", std::nullopt}, {"", std::nullopt}, {"+", std::nullopt}, {"99999999999999999999", std::nullopt},
    };
    for (const Progress& c : progresses) {
        YOverviewItem item;
        item.metadata.insert(u"progressPercent"_s, QString::fromLatin1(c.text));
        EXPECT_EQ(home::roadmapProgress(item), c.progress) << c.text;
    }
    EXPECT_EQ(home::roadmapProgress(YOverviewItem()), std::nullopt);

    YOverviewItem dated;
    dated.kind = YOverviewItemKind::roadmapTarget;
    dated.date = u"2026-05-15"_s;
    dated.projectName = u"Harbour"_s;
    dated.status = u"in_progress"_s;
    EXPECT_EQ(home::roadmapMeta(dated, u"en"_s, LocalePreferences{}), u"Harbour • 15 May 2026 • In Progress"_s);
    // An item without project, date or status falls back to "Project" and "Planned", and the
    // missing date is left out together with its separator.
    YOverviewItem bare;
    EXPECT_EQ(home::roadmapMeta(bare, u"en"_s, LocalePreferences{}), u"Project • Planned"_s);
}

TEST(HomeCardsTest, DaysAndDueTimesInThePersonsLanguageAndClock)
{
    LocalePreferences gb;
    gb.countryCode = u"GB"_s;
    EXPECT_EQ(home::displayDay(u"2026-05-15"_s, u"en"_s, gb), u"15 May 2026"_s);
    EXPECT_EQ(home::displayDay(u"2026-01-15"_s, u"en"_s, gb), u"15 Jan 2026"_s);
    EXPECT_EQ(home::displayDay(u"2026-01-15"_s, u"tr"_s, gb), u"15 Oca 2026"_s);
    // Only a padded, existing calendar day is formatted. Anything else comes back unchanged,
    // including month 13, 30 February and the unpadded "2026-5-1".
    for (const QString& notADay : {u"soon"_s, QString(), u"2026-13-01"_s, u"2026-02-30"_s, u"2026-5-1"_s})
        EXPECT_EQ(home::displayDay(notADay, u"en"_s, gb), notADay);

    // A fixed zone one hour ahead of UTC makes 14:30Z read 15:30 on every machine.
    DeviceTimeZone::setOverride(QTimeZone(3600));
    LocalePreferences h12 = gb;
    h12.timeFormat = TimeFormatStyle::h12;
    EXPECT_EQ(home::dueTime(u"2026-05-15T14:30:00Z"_s, u"en"_s, gb), u"15:30"_s);
    EXPECT_EQ(home::dueTime(u"2026-05-15T14:30:00.250Z"_s, u"en"_s, gb), u"15:30"_s);
    // Only the digits are compared; what follows them in the twelve-hour form is left open.
    EXPECT_TRUE(home::dueTime(u"2026-05-15T14:30:00Z"_s, u"en"_s, h12).startsWith(u"3:30"_s));
    EXPECT_EQ(home::dueTime(std::nullopt, u"en"_s, gb), QString());
    // A plain day has no time to show, so the result is empty and not midnight.
    EXPECT_EQ(home::dueTime(u"2026-05-15"_s, u"en"_s, gb), QString());
    // The override is static and would otherwise carry over to the tests that run after this one.
    DeviceTimeZone::setOverride(std::nullopt);
}

// An entry occupies its row for 150 minutes, and a lane has at most four rows. An entry that finds
// no free row gets -1 and is counted as hidden.
TEST(HomeCardsTest, EntriesTakeTheFirstFreeRowForTwoAndAHalfHours)
{
    struct Case {
        const char* name;
        QList<int> starts;
        home::LaneRows rows;
    };
    const int nine = 9 * 60;
    // The expected values are the row of each entry, the hidden count and the rows used. In the
    // fourth case, starts at 540, 600, 690 and 700 minutes, row 0 is free again at exactly 690 and
    // takes the third entry. At 700 row 0 is busy until 840 and row 1 until 750, so the fourth
    // entry opens row 2.
    const Case cases[] = {
        {"five at 09:00", {nine, nine, nine, nine, nine}, {{0, 1, 2, 3, -1}, 1, 4}},
        {"09:00 then 11:30 share a row", {nine, nine + 150}, {{0, 0}, 0, 1}},
        {"09:00 then 11:29 do not", {nine, nine + 149}, {{0, 1}, 0, 2}},
        {"a freed row is reused first", {nine, nine + 60, nine + 150, nine + 160}, {{0, 1, 0, 2}, 0, 3}},
        {"one entry", {nine}, {{0}, 0, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(home::laneRows(c.starts), c.rows) << c.name;

    // From two rows on the height is 40 for each row less 6: 2 * 40 - 6 = 74, then 114 and 154. A
    // single row would come to 34 by that sum but has 40.
    for (auto [rows, height] : {std::pair{1, 40}, {2, 74}, {3, 114}, {4, 154}})
        EXPECT_EQ(home::laneHeight(rows), height) << rows;
}

// The title repeats the id. An unset dueAt and an empty one are different inputs, and both are
// used below.
YOverviewItem timedItem(const char* id, YOverviewItemKind kind, std::optional<QString> dueAt)
{
    YOverviewItem item;
    item.id = QString::fromLatin1(id);
    item.kind = kind;
    item.title = item.id;
    item.dueAt = std::move(dueAt);
    return item;
}

TEST(HomeCardsTest, TheTimelinesHoursLanesAndTheEntriesWithoutATime)
{
    const QTimeZone utc = QTimeZone::utc();
    struct Bounds {
        const char* first;
        const char* last;
        int start;
        int end;
    };
    // The start is the hour of the first entry but no later than 8. The end is the hour of the
    // last entry plus 2, at least 19 and at most 24: 17:59 gives 19, 18:00 gives 20, and 23:45
    // would give 25 and is held at 24.
    const Bounds bounds[] = {
        {"06:15", "06:15", 6, 19}, {"09:00", "09:00", 8, 19}, {"00:10", "10:00", 0, 19},
        {"09:00", "17:59", 8, 19}, {"09:00", "18:00", 8, 20}, {"09:00", "22:30", 8, 24},
        {"09:00", "23:45", 8, 24},
    };
    for (const Bounds& b : bounds) {
        const auto at = [](const char* time) { return u"2026-05-15T%1:00Z"_s.arg(QString::fromLatin1(time)); };
        const home::Timeline t = home::timeline({timedItem("a", YOverviewItemKind::task, at(b.first)),
                                                 timedItem("b", YOverviewItemKind::task, at(b.last))},
                                                utc);
        EXPECT_EQ(t.start, b.start) << b.first << '-' << b.last;
        EXPECT_EQ(t.end, b.end) << b.first << '-' << b.last;
    }
    // An item without a time does not stretch the hours, so the default span from 8 to 19 remains,
    // and no lane is made for it.
    const home::Timeline none = home::timeline({timedItem("x", YOverviewItemKind::task, std::nullopt)}, utc);
    EXPECT_EQ(none.start, 8);
    EXPECT_EQ(none.end, 19);
    EXPECT_TRUE(none.lanes.isEmpty());

    // The items come out of order on purpose. Those with a time are sorted by instant, so
    // 11:00+02:00 counts as 09:00 UTC. A plain day and an empty text have no time, and these items
    // go to the untimed list in their given order.
    const home::Timeline t = home::timeline(
        {
            timedItem("late task", YOverviewItemKind::task, u"2026-05-15T11:00:00Z"_s),
            timedItem("plain day", YOverviewItemKind::task, u"2026-05-15"_s),
            timedItem("payment", YOverviewItemKind::subscriptionPayment, u"2026-05-15T08:30:00.250Z"_s),
            timedItem("empty", YOverviewItemKind::reminder, QString()),
            timedItem("early task", YOverviewItemKind::task, u"2026-05-15T11:00:00+02:00"_s),
            timedItem("same minute reminder", YOverviewItemKind::reminder, u"2026-05-15T09:00:00Z"_s),
            timedItem("tied task", YOverviewItemKind::task, u"2026-05-15T11:00:00Z"_s),
        },
        utc);
    QStringList timed, untimed;
    for (const home::TimedEntry& e : t.timed)
        timed.append(e.item.id);
    for (const YOverviewItem& i : t.untimed)
        untimed.append(i.id);
    // Equal instants keep the items' order.
    EXPECT_EQ(timed, (QStringList{u"payment"_s, u"early task"_s, u"same minute reminder"_s, u"late task"_s,
                                  u"tied task"_s}));
    EXPECT_EQ(untimed, (QStringList{u"plain day"_s, u"empty"_s}));
    EXPECT_EQ(t.timed.at(1).minuteOfDay, 9 * 60) << "the offset is honoured";
    // There is one lane for each kind that has a timed entry. Tasks come first, then reminders,
    // then payments, although the payment at 08:30 is the earliest entry. In the task lane the
    // entry at 09:00 holds row 0 until 11:30, so the two at 11:00 take rows 1 and 2.
    ASSERT_EQ(t.lanes.size(), 3);
    EXPECT_EQ(t.lanes.at(0).kind, YOverviewItemKind::task);
    EXPECT_EQ(t.lanes.at(1).kind, YOverviewItemKind::reminder);
    EXPECT_EQ(t.lanes.at(2).kind, YOverviewItemKind::subscriptionPayment);
    // The two tasks at 11:00 keep their order: the earlier item takes the lower row.
    EXPECT_EQ(t.lanes.at(0).rows.rows, (QList<int>{0, 1, 2}));
    EXPECT_EQ(t.lanes.at(1).rows.rows, (QList<int>{0})) << "a reminder never counts against a task";
    // A base of 26 plus, for each lane, its height and a gap of 6: three rows of tasks give 114,
    // one row each of reminders and payments gives 40, so 26 + 120 + 46 + 46 = 238.
    EXPECT_EQ(home::timelineHeight(t.lanes), 26 + (114 + 6) + (40 + 6) + (40 + 6));
    // The offset is counted in hours from the start of the timeline and not from midnight. The
    // entry at index 3 is due at 11:00 and the timeline starts at 8, which gives 3.0.
    EXPECT_DOUBLE_EQ(home::hourOffset(t.timed.at(3).at, t.start, utc), 3.0);
}

} // namespace
} // namespace yorvane::test
