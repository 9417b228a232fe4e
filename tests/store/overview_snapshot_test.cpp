/*
 * Checks the overview data: its items, their sort order and counters, the merging of several
 * snapshots into one, and the JSON form. sortedItems() and countsFor() are tested alone first;
 * make() and merged() then show the same order and counting on whole snapshots. Counters depend on
 * the window's today, and sorting on a locale passed by the caller. The fixture pins the locale,
 * the time zone and the clock, which are global state, and TearDown undoes this after each test.
 */
#include "core/days.h"
#include "core/json.h"
#include "model/current_locale.h"
#include "store/overview_item_look.h"
#include "store/overview_snapshot.h"
#include "support/printers.h"
#include "support/wire_enum_checks.h"

#include <gtest/gtest.h>

#include <limits>

namespace yorvane {
namespace {

// Sets the fields that the ordering and counting look at; the rest keep their defaults. Items
// share the title "Item" unless told otherwise, so tests about other keys end in a tie on the
// title.
YOverviewItem item(const char* id, YOverviewItemKind kind, std::optional<QString> date, bool completed = false,
    const char* title = "Item")
{
    YOverviewItem i;
    i.id = id;
    i.kind = kind;
    i.sourceId = QString(id) + "-source";
    i.title = title;
    i.date = std::move(date);
    i.completed = completed;
    return i;
}

QStringList ids(const QList<YOverviewItem>& items)
{
    QStringList out;
    for (const YOverviewItem& i : items)
        out << i.id;
    return out;
}

// The time by which projects are ranked is noon UTC on the given day of January 2026, so a higher
// day is a more recent project and equal days are a tie.
YOverviewRecentProject recent(const char* id, const char* name, int day)
{
    return {QUuid::fromString(QString(id)), name, YProjectStatus::inProgress,
        QDateTime(QDate(2026, 1, day), QTime(12, 0), Qt::UTC)};
}

using K = YOverviewItemKind;

class OverviewSnapshot : public ::testing::Test {
protected:
    void SetUp() override
    {
        setCurrentLocaleId(QStringLiteral("en_US"));
        DeviceTimeZone::setOverride(QTimeZone::utc());
        // The clock is a member of the fixture and its address is handed over, so TearDown must
        // clear it before the fixture is destroyed, or later code could read a dead object.
        Clock::setCurrent(&clock_);
    }
    void TearDown() override
    {
        Clock::setCurrent(nullptr);
        DeviceTimeZone::setOverride(std::nullopt);
        setCurrentLocaleId(QStringLiteral("C"));
    }
    // Half an hour before midnight UTC, so a zone well ahead of UTC is already on the next day;
    // MergedOfNothingIsTodayInTheDeviceZone relies on this.
    FixedClock clock_{QDateTime(QDate(2026, 3, 1), QTime(23, 30), Qt::UTC)};
};

TEST_F(OverviewSnapshot, KindTextsAreExact)
{
    const std::vector<std::pair<const char*, std::optional<K>>> cases{
        {"task", K::task},
        {"reminder", K::reminder},
        {"vault_renewal", K::vaultRenewal},
        {"subscription_payment", K::subscriptionPayment},
        {"roadmap_target", K::roadmapTarget},
        {"Task", std::nullopt},
        {"vault-renewal", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, kind] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(fromWireString<K>(QString(text)), kind);
        if (kind) {
            EXPECT_EQ(wireString(*kind), text);
        }
    }
    test::expectConsistentWireStrings<K>();
}

TEST_F(OverviewSnapshot, SourceLabel)
{
    // An empty project name counts as none, so the label falls back to the scope.
    const std::vector<std::tuple<YTaskScope, std::optional<QString>, const char*>> cases{
        {YTaskScope::personal, std::nullopt, "Personal"},
        {YTaskScope::project, std::nullopt, "Project"},
        {YTaskScope::project, "", "Project"},
        {YTaskScope::personal, "", "Personal"},
        {YTaskScope::project, "Garden", "Garden"},
    };
    for (const auto& [scope, name, label] : cases) {
        SCOPED_TRACE(label);
        YOverviewItem i = item("a", K::task, std::nullopt);
        i.scope = scope;
        i.projectName = name;
        EXPECT_EQ(i.sourceLabel(), label);
    }
}

TEST_F(OverviewSnapshot, EveryKindHasOneLabelAndOneTint)
{
    // Task appears under both scopes, as its label and tint depend on the scope: Project task and
    // info against Personal task and accent. Kinds share tints, so a tint alone does not tell the
    // kind.
    const std::vector<std::tuple<YOverviewItemKind, YTaskScope, const char*, const char*>> cases{
        {K::task, YTaskScope::project, "Project task", "info"},
        {K::task, YTaskScope::personal, "Personal task", "accent"},
        {K::reminder, YTaskScope::personal, "Reminder", "accent"},
        {K::vaultRenewal, YTaskScope::project, "Renewal", "warning"},
        {K::subscriptionPayment, YTaskScope::personal, "Payment", "info"},
        {K::roadmapTarget, YTaskScope::project, "Roadmap", "danger"},
    };
    for (const auto& [kind, scope, label, tint] : cases) {
        SCOPED_TRACE(label);
        YOverviewItem i = item("a", kind, std::nullopt);
        i.scope = scope;
        EXPECT_EQ(overviewKindLabel(i), label);
        EXPECT_EQ(overviewKindTint(i), tint);
    }
}

TEST_F(OverviewSnapshot, ItemOrder)
{
    struct Case {
        const char* name;
        QList<YOverviewItem> input;
        QStringList expected;
    };
    YOverviewItem evening = item("evening", K::task, "2026-03-02");
    evening.dueAt = "2026-03-02T18:00:00Z";
    YOverviewItem morning = item("morning", K::task, "2026-03-02");
    morning.dueAt = "2026-03-02T09:00:00Z";
    // The keys apply in this order: day, open before completed, the text of the kind, and title in
    // the given locale ignoring case. What is still equal keeps its input order, so the sort has
    // to be stable. An undated item sorts as 9999-12-31, which is why undated, put in before last,
    // stays before it. Kinds go by their wire text: roadmap_target comes before
    // subscription_payment, so roadmap stands before payment.
    const std::vector<Case> cases{
        {"by day as text",
            {item("b", K::task, "2026-03-10"), item("a", K::task, "2026-03-02"), item("c", K::task, "2026-12-01")},
            {"a", "b", "c"}},
        {"undated ties with the last day",
            {item("undated", K::task, std::nullopt), item("last", K::task, "9999-12-31"),
                item("early", K::task, "2030-01-01")},
            {"early", "undated", "last"}},
        {"open before completed, whatever the kind",
            {item("done-reminder", K::reminder, "2026-03-02", true), item("open-vault", K::vaultRenewal, "2026-03-02")},
            {"open-vault", "done-reminder"}},
        {"kind text order",
            {item("vault", K::vaultRenewal, "2026-03-02"), item("task", K::task, "2026-03-02"),
                item("payment", K::subscriptionPayment, "2026-03-02"), item("roadmap", K::roadmapTarget, "2026-03-02"),
                item("reminder", K::reminder, "2026-03-02")},
            {"reminder", "roadmap", "payment", "task", "vault"}},
        {"title ignoring case",
            {item("B", K::task, "2026-03-02", false, "Banana"), item("a", K::task, "2026-03-02", false, "apple")},
            {"a", "B"}},
        {"titles equal but for case keep their order",
            {item("first", K::task, "2026-03-02", false, "Water"),
                item("second", K::task, "2026-03-02", false, "water"),
                item("third", K::task, "2026-03-02", false, "WATER")},
            {"first", "second", "third"}},
        {"no order by time of day", {evening, morning}, {"evening", "morning"}},
        {"titles that begin alike go by the rest of the text",
            {item("report-b", K::task, "2026-03-02", false, "Prepare the quarterly report B"),
                item("longest", K::task, "2026-03-02", false, "Prepare the quarterly report b, then send it"),
                item("report", K::task, "2026-03-02", false, "Prepare the quarterly report"),
                item("report-a", K::task, "2026-03-02", false, "prepare the quarterly report a"),
                item("short", K::task, "2026-03-02", false, "Prepare"),
                item("upper", K::task, "2026-03-02", false, "PREPARE THE QUARTERLY REPORT")},
            {"short", "report", "upper", "report-a", "report-b", "longest"}},
        {"titles of a letter or none",
            {item("b", K::task, "2026-03-02", false, "b"), item("none", K::task, "2026-03-02", false, ""),
                item("A", K::task, "2026-03-02", false, "A"), item("a", K::task, "2026-03-02", false, "a")},
            {"none", "A", "a", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // In the case of the long titles, report and upper tie once case is ignored, and report
        // leads because it was put in first. report-b comes before longest because, case aside,
        // its title is the beginning of the other.
        EXPECT_EQ(ids(YOverviewSnapshot::sortedItems(c.input, "en_US")), c.expected);
    }
}

TEST_F(OverviewSnapshot, TitlesFollowTheLocaleGivenNotTheDefaultLocale)
{
    // Swedish sorts "Ä" after "Z", English with "A"; the tests' default locale is C.
    const QList<YOverviewItem> items{
        item("zebra", K::task, "2026-03-02", false, "Zebra"), item("apple", K::task, "2026-03-02", false, "Äpple")};
    EXPECT_EQ(ids(YOverviewSnapshot::sortedItems(items, "en_US")), (QStringList{"apple", "zebra"}));
    EXPECT_EQ(ids(YOverviewSnapshot::sortedItems(items, "sv_SE")), (QStringList{"zebra", "apple"}));

    // A single snapshot goes through the same sort, so merged() has to hand on the locale it was
    // given.
    YOverviewSnapshot one;
    one.window = {"2026-03-01", "2026-03-07", "2026-03-01"};
    one.items = items;
    EXPECT_EQ(ids(YOverviewSnapshot::merged({one}, "en_US").items), (QStringList{"apple", "zebra"}));
    EXPECT_EQ(ids(YOverviewSnapshot::merged({one}, "sv_SE").items), (QStringList{"zebra", "apple"}));
}

TEST_F(OverviewSnapshot, Counters)
{
    const QString today = "2026-03-01";
    struct Case {
        const char* name;
        YOverviewItem item;
        YOverviewCounts expected; // totalOpenTasks, dueToday, overdue, upcoming, remindersDueSoon
    };
    // A completed item counts nowhere. An open task adds to the first counter even when undated;
    // the next three take the days equal to, before and after today. In the last counter the
    // reminder, the vault renewal and the roadmap target count from today on, even a year ahead,
    // while yesterday's payment does not.
    const std::vector<Case> cases{
        {"open undated task", item("a", K::task, std::nullopt), {1, 0, 0, 0, 0}},
        {"open undated reminder", item("a", K::reminder, std::nullopt), {0, 0, 0, 0, 0}},
        {"open reminder today", item("a", K::reminder, today), {0, 1, 0, 0, 1}},
        {"open task today", item("a", K::task, today), {1, 1, 0, 0, 0}},
        {"open payment yesterday", item("a", K::subscriptionPayment, "2026-02-28"), {0, 0, 1, 0, 0}},
        {"completed item yesterday", item("a", K::reminder, "2026-02-28", true), {0, 0, 0, 0, 0}},
        {"completed task undated", item("a", K::task, std::nullopt, true), {0, 0, 0, 0, 0}},
        {"roadmap target a year ahead", item("a", K::roadmapTarget, "2027-03-01"), {0, 0, 0, 1, 1}},
        {"task tomorrow", item("a", K::task, "2026-03-02"), {1, 0, 0, 1, 0}},
        {"vault renewal tomorrow", item("a", K::vaultRenewal, "2026-03-02"), {0, 0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(YOverviewSnapshot::countsFor({c.item}, today), c.expected);
    }
    EXPECT_EQ(YOverviewSnapshot::countsFor({}, today), YOverviewCounts{});
    QList<YOverviewItem> all;
    for (const Case& c : cases)
        all << c.item;
    EXPECT_EQ(YOverviewSnapshot::countsFor(all, today), (YOverviewCounts{3, 2, 1, 3, 3}));
}

TEST_F(OverviewSnapshot, MakeSortsCountsAndOrders)
{
    const YOverviewWindow window{"2026-03-01", "2026-03-07", "2026-03-01"};
    const YOverviewSnapshot s = YOverviewSnapshot::make(window,
        {item("later", K::task, "2026-03-05"), item("today", K::reminder, "2026-03-01")},
        {{"USD", 1, 2, -1}, {"EUR", 5, 0, 5}, {"CHF", 0, 0, 0}},
        {recent("00000000-0000-4000-8000-000000000001", "Old", 2),
            recent("00000000-0000-4000-8000-000000000002", "New", 9),
            recent("00000000-0000-4000-8000-000000000003", "Also old", 2)},
        "en_US");
    EXPECT_EQ(s.window, window);
    EXPECT_EQ(ids(s.items), (QStringList{"today", "later"}));
    EXPECT_EQ(s.counts, (YOverviewCounts{1, 1, 0, 1, 1}));
    QStringList currencies;
    for (const YFinanceCurrencyTotal& t : s.financeTotals)
        currencies << t.currency;
    EXPECT_EQ(currencies, (QStringList{"CHF", "EUR", "USD"}));
    QStringList names;
    for (const YOverviewRecentProject& p : s.recentProjects)
        names << p.name;
    // Newest first; Old and Also old have the same time and keep the order in which they were
    // given.
    EXPECT_EQ(names, (QStringList{"New", "Old", "Also old"}));

    const YOverviewSnapshot empty = YOverviewSnapshot::empty("2026-03-01", "2026-03-31", "2026-03-15");
    EXPECT_EQ(empty.window, (YOverviewWindow{"2026-03-01", "2026-03-31", "2026-03-15"}));
    EXPECT_TRUE(empty.items.isEmpty());
    EXPECT_EQ(empty.counts, YOverviewCounts{});
}

TEST_F(OverviewSnapshot, MergedOfNothingIsTodayInTheDeviceZone)
{
    // With no snapshot there is no window to take over, so all three dates come from the clock in
    // the device's zone: 23:30 UTC plus 13 hours is 12:30 on 2 March.
    DeviceTimeZone::setOverride(QTimeZone("Pacific/Auckland"));
    const YOverviewSnapshot s = YOverviewSnapshot::merged({}, "en_US");
    // 23:30 UTC on 1 March is already 2 March in Auckland.
    EXPECT_EQ(s.window, (YOverviewWindow{"2026-03-02", "2026-03-02", "2026-03-02"}));
    EXPECT_TRUE(s.items.isEmpty());
    EXPECT_EQ(s.counts, YOverviewCounts{});
}

TEST_F(OverviewSnapshot, MergedCloudFirst)
{
    YOverviewSnapshot cloud;
    cloud.window = {"2026-03-01", "2026-03-07", "2026-03-01"};
    // As the backend sent it: unsorted, with counters that do not match.
    cloud.items = {item("cloud-late", K::task, "2026-03-06"), item("shared", K::reminder, "2026-02-20"),
        item("cloud-today", K::task, "2026-03-01")};
    // No count of these three items can give such values, so a copied counter would show.
    cloud.counts = {99, 99, 99, 99, 99};
    cloud.financeTotals = {{"EUR", 100, 40, 60}, {"usd", 1, 1, 0}};
    cloud.recentProjects = {recent("00000000-0000-4000-8000-000000000001", "Same time, cloud", 5),
        recent("00000000-0000-4000-8000-000000000002", "Older in cloud", 3)};

    YOverviewSnapshot local;
    local.window = {"2026-02-01", "2026-02-28", "2026-02-10"};
    local.items = {item("shared", K::reminder, "2026-02-20"), item("local-today", K::task, "2026-03-01")};
    // For EUR the third numbers give 60 + 1 = 61, although 110 - 45 would be 65: the balance is
    // not worked out anew from the other two sums.
    local.financeTotals = {{"EUR", 10, 5, 1}, {"USD", 7, 0, 7}};
    local.recentProjects = {recent("00000000-0000-4000-8000-000000000001", "Same time, local", 5),
        recent("00000000-0000-4000-8000-000000000002", "Newer locally", 4)};

    const YOverviewSnapshot merged = YOverviewSnapshot::merged({cloud, local}, "en_US");
    EXPECT_EQ(merged.window, cloud.window);
    // Items are not matched by id: shared is in both inputs and comes out twice. On an equal rank
    // the item of the first snapshot leads, so cloud-today stands before local-today.
    EXPECT_EQ(ids(merged.items), (QStringList{"shared", "shared", "cloud-today", "local-today", "cloud-late"}));
    // Counted against the cloud window's today, not taken from either input.
    EXPECT_EQ(merged.counts, (YOverviewCounts{3, 2, 2, 1, 0}));
    // Balances are summed as sent; codes are grouped exactly, so "usd" and "USD" stay apart.
    EXPECT_EQ(
        merged.financeTotals, (QList<YFinanceCurrencyTotal>{{"EUR", 110, 45, 61}, {"USD", 7, 0, 7}, {"usd", 1, 1, 0}}));
    QStringList names;
    for (const YOverviewRecentProject& p : merged.recentProjects)
        names << p.name;
    // Projects, unlike items, are matched by id and the newer time wins: day 4 beats day 3 for the
    // second one. On equal times the entry from the first snapshot stays.
    EXPECT_EQ(names, (QStringList{"Same time, cloud", "Newer locally"}));

    // One snapshot alone is re-sorted and recounted too.
    const YOverviewSnapshot alone = YOverviewSnapshot::merged({cloud}, "en_US");
    EXPECT_EQ(ids(alone.items), (QStringList{"shared", "cloud-today", "cloud-late"}));
    EXPECT_EQ(alone.counts, (YOverviewCounts{2, 1, 1, 1, 0}));
}

TEST_F(OverviewSnapshot, MergedTotalsSaturateInsteadOfWrapping)
{
    constexpr qint64 top = std::numeric_limits<qint64>::max();
    constexpr qint64 bottom = std::numeric_limits<qint64>::min();
    YOverviewSnapshot cloud;
    // Each column is held at the limits on its own. In EUR, top - 1 + 2 would pass the maximum by
    // one and gives top, and bottom + 1 - 5 gives bottom; USD adds up plainly to 3, 4 and -1.
    cloud.financeTotals = {{"EUR", top - 1, top - 1, bottom + 1}, {"USD", 5, 3, 2}};
    YOverviewSnapshot local;
    local.financeTotals = {{"EUR", top - 1, 2, -5}, {"USD", -2, 1, -3}};

    EXPECT_EQ(YOverviewSnapshot::merged({cloud, local}, "en_US").financeTotals,
        (QList<YFinanceCurrencyTotal>{{"EUR", top, top, bottom}, {"USD", 3, 4, -1}}));
}

TEST_F(OverviewSnapshot, MergedKeepsTheEightMostRecentProjects)
{
    YOverviewSnapshot a;
    YOverviewSnapshot b;
    // Odd numbers go to a and even ones to b, so the projects have to be ranked across both before
    // the list is cut: P10 to P3 stay, P2 and P1 fall out.
    for (int i = 1; i <= 10; ++i) {
        // Pads the number with zeros to 12 digits, the length of the last UUID group: 10 becomes
        // 000000000010. Without the padding the text would not be a UUID.
        const QString id = QString("00000000-0000-4000-8000-%1").arg(i, 12, 10, QChar('0'));
        YOverviewRecentProject p{QUuid::fromString(id), QString("P%1").arg(i), YProjectStatus::planning,
            QDateTime(QDate(2026, 1, i), QTime(8, 0), Qt::UTC)};
        (i % 2 ? a : b).recentProjects << p;
    }
    const YOverviewSnapshot merged = YOverviewSnapshot::merged({a, b}, "en_US");
    QStringList names;
    for (const YOverviewRecentProject& p : merged.recentProjects)
        names << p.name;
    EXPECT_EQ(names, (QStringList{"P10", "P9", "P8", "P7", "P6", "P5", "P4", "P3"}));
}

TEST_F(OverviewSnapshot, JsonForm)
{
    YOverviewItem full = item("task:1:2026-03-02", K::subscriptionPayment, "2026-03-02", true, "Rent");
    full.dueAt = "2026-03-02T09:00:00Z";
    full.scope = YTaskScope::project;
    full.projectId = QUuid::fromString(QString("6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40"));
    full.projectName = "Garden";
    full.status = "pending";
    full.recurrence = "FREQ=MONTHLY";
    full.amountMinor = -1999;
    full.currency = "EUR";
    full.metadata = {{"subscriptionId", "s-1"}, {"occurrenceDate", "2026-03-02"}};
    // full comes first although it is completed, because the day is compared before the completed
    // flag and bare has no day; the indexes 0 and 1 below rely on this.
    YOverviewSnapshot snapshot =
        YOverviewSnapshot::make({"2026-03-01", "2026-03-07", "2026-03-01"}, {full, item("bare", K::task, std::nullopt)},
            {{"EUR", 1, 2, 3}}, {recent("00000000-0000-4000-8000-000000000001", "P", 3)}, "en_US");
    const QJsonObject json = snapshot.toJson();
    EXPECT_EQ(YOverviewSnapshot::fromJson(json), snapshot);
    const QJsonObject bare = json["items"][1].toObject();
    // Optional fields without a value leave no key, but metadata is written even when empty, since
    // reading an item without it fails, as the cases below show.
    EXPECT_EQ(bare.keys(), (QStringList{"completed", "id", "kind", "metadata", "scope", "sourceId", "title"}));
    EXPECT_EQ(json["items"][0]["projectId"], "6F1C2A7E-3B1D-4C55-9A0E-2D5F7C9B1E40");
    EXPECT_EQ(json["items"][0]["kind"], "subscription_payment");

    using Edit = std::function<void(QJsonObject&)>;
    // Each edit breaks one field of an otherwise good item, so the error can be put down to that
    // field. Values are not converted: the number in metadata and the text in amountMinor are both
    // refused, and kind is read with exact case.
    const std::vector<std::pair<const char*, Edit>> failing{
        {"no completed", [](QJsonObject& i) { i.remove("completed"); }},
        {"no metadata", [](QJsonObject& i) { i.remove("metadata"); }},
        {"metadata value a number",
            [](QJsonObject& i) {
                i.insert("metadata", QJsonObject{{"a", 1}});
            }},
        {"unknown kind", [](QJsonObject& i) { i.insert("kind", "Task"); }},
        {"unknown scope", [](QJsonObject& i) { i.insert("scope", "team"); }},
        {"amount as text", [](QJsonObject& i) { i.insert("amountMinor", "12"); }},
        {"project id not a UUID", [](QJsonObject& i) { i.insert("projectId", "garden"); }},
    };
    for (const auto& [name, edit] : failing) {
        SCOPED_TRACE(name);
        QJsonObject i = full.toJson();
        edit(i);
        EXPECT_THROW(YOverviewItem::fromJson(i), DecodingError);
    }
    // The counters could be derived from the items, yet a snapshot without them is refused, not
    // recounted.
    QJsonObject withoutCounts = json;
    withoutCounts.remove("counts");
    EXPECT_THROW(YOverviewSnapshot::fromJson(withoutCounts), DecodingError);
}

TEST_F(OverviewSnapshot, EqualityAndHashCoverEveryField)
{
    YOverviewItem base = item("a", K::task, "2026-03-02");
    // An empty project name and an amount of 0 must differ from a field that is not set, so
    // comparison and hash have to tell an optional with a value from one without.
    const std::vector<std::pair<const char*, std::function<void(YOverviewItem&)>>> changes{
        {"id", [](YOverviewItem& i) { i.id = "b"; }},
        {"due at", [](YOverviewItem& i) { i.dueAt = "2026-03-02T09:00:00Z"; }},
        {"project name", [](YOverviewItem& i) { i.projectName = ""; }},
        {"amount", [](YOverviewItem& i) { i.amountMinor = 0; }},
        {"metadata", [](YOverviewItem& i) { i.metadata.insert("k", "v"); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        YOverviewItem other = base;
        change(other);
        EXPECT_NE(other, base);
        // Unequal values may share a hash in general; for these pairs a difference shows that the
        // changed field enters it.
        EXPECT_NE(qHash(other), qHash(base));
    }
    EXPECT_EQ(qHash(YOverviewItem(base)), qHash(base));
}

} // namespace
} // namespace yorvane
