// The reminders tab's glance: counts per kind and when the next item of each kind is due, in English and in
// German, and the glance model following the rows of the reminders tab only.

#include "alltasks_fixture.h"

#include "features/alltasks/alltasks_reminder_glance.h"
#include "features/alltasks/alltasks_rows.h"

namespace yorvane::test {
namespace {

using namespace yorvane::alltasks;

const QString kToday = QStringLiteral("2026-03-10");

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class AllTasksGlanceTest : public AllTasksTest {};

using K = YOverviewItemKind;

// The detail comes from one item: the first of the asked kind once the rows are in order, which
// puts earlier days first and undated rows last. Its day is then put into words relative to
// kToday. With Later on the 12th and Past on the 8th, Past comes first although it is done, and
// the 8th is two days before the 10th: "2 days ago".
TEST_F(AllTasksGlanceTest, TheNextDetailNamesTheFirstItemInTheRowOrder)
{
    struct Case {
        const char* name;
        QList<YOverviewItem> items;
        K kind;
        const char* language;
        QString detail;
    };
    // Several cases list their items out of order on purpose, so taking the first match of the
    // list as given would fail. The last steps of the wording have a case each: a date with a time
    // is no day key and gives "Mar 20, 2026" instead of a distance in days, and "soon", which
    // cannot be read at all, is passed through.
    const QList<Case> cases{
        {"none of the kind", {I(QStringLiteral("Task")).date(kToday)}, K::reminder, "en", QStringLiteral("--")},
        {"undated only", {I(QStringLiteral("Call"), K::reminder)}, K::reminder, "en", QStringLiteral("Any time")},
        {"dated before undated",
         {I(QStringLiteral("Call"), K::reminder), I(QStringLiteral("Post"), K::reminder).date(QStringLiteral("2026-03-11"))},
         K::reminder, "en", QStringLiteral("Tomorrow")},
        {"today", {I(QStringLiteral("Call"), K::reminder).date(kToday)}, K::reminder, "en", QStringLiteral("Today")},
        {"yesterday", {I(QStringLiteral("Call"), K::reminder).date(QStringLiteral("2026-03-09"))}, K::reminder, "en",
         QStringLiteral("Yesterday")},
        {"the earliest wins even when it is done",
         {I(QStringLiteral("Later"), K::reminder).date(QStringLiteral("2026-03-12")),
          I(QStringLiteral("Past"), K::reminder).date(QStringLiteral("2026-03-08")).done()},
         K::reminder, "en", QStringLiteral("2 days ago")},
        {"five days ahead", {I(QStringLiteral("Domain"), K::vaultRenewal).date(QStringLiteral("2026-03-15"))},
         K::vaultRenewal, "en", QStringLiteral("in 5 days")},
        {"five days ahead in German", {I(QStringLiteral("Domain"), K::vaultRenewal).date(QStringLiteral("2026-03-15"))},
         K::vaultRenewal, "de", QStringLiteral("in 5 Tagen")},
        {"no day key: the medium date",
         {I(QStringLiteral("Music"), K::subscriptionPayment).date(QStringLiteral("2026-03-20T10:00:00Z"))},
         K::subscriptionPayment, "en", QStringLiteral("Mar 20, 2026")},
        {"an unreadable date is shown as written",
         {I(QStringLiteral("Music"), K::subscriptionPayment).date(QStringLiteral("soon"))}, K::subscriptionPayment, "en",
         QStringLiteral("soon")},
        {"tasks are never the next reminder",
         {I(QStringLiteral("Task")).date(QStringLiteral("2026-03-01")),
          I(QStringLiteral("Call"), K::reminder).date(QStringLiteral("2026-03-11"))},
         K::reminder, "en", QStringLiteral("Tomorrow")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Language and locale are separate arguments, so a German case has to switch both.
        EXPECT_EQ(nextDetail(c.kind, c.items, kToday, QString::fromLatin1(c.language),
                             QString::fromLatin1(c.language) == u"de" ? QStringLiteral("de_DE") : QStringLiteral("en_US")),
                  c.detail);
    }
}

// The cards come in a fixed order, and a kind without items keeps its card with 0 and "--". The
// undated reminder counts, which makes three, while the task counts on no card.
TEST_F(AllTasksGlanceTest, TheFourCardsCountEveryItemOfTheirKind)
{
    const QList<YOverviewItem> items{
        I(QStringLiteral("Call"), K::reminder).date(kToday),
        I(QStringLiteral("Post"), K::reminder).date(QStringLiteral("2026-03-11")),
        I(QStringLiteral("Sort"), K::reminder),
        I(QStringLiteral("Task")).date(kToday),
    };
    const QList<AllTasksGlanceMetric> metrics = glanceMetrics(items, kToday, QStringLiteral("en"), QStringLiteral("en_US"));
    // This has to stop the test: the loop below runs over metrics and indexes expected, so a fifth
    // card would read past its end.
    ASSERT_EQ(metrics.size(), 4);
    const QList<std::tuple<QString, int, QString, QString>> expected{
        {QStringLiteral("Manual"), 3, QStringLiteral("Today"), QStringLiteral("accent")},
        {QStringLiteral("Renewals"), 0, QStringLiteral("--"), QStringLiteral("warning")},
        {QStringLiteral("Payments"), 0, QStringLiteral("--"), QStringLiteral("info")},
        {QStringLiteral("Roadmap"), 0, QStringLiteral("--"), QStringLiteral("danger")},
    };
    for (qsizetype i = 0; i < metrics.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(metrics[i].title, std::get<0>(expected[i]));
        EXPECT_EQ(metrics[i].value, std::get<1>(expected[i]));
        EXPECT_EQ(metrics[i].detail, std::get<2>(expected[i]));
        EXPECT_EQ(metrics[i].tint, std::get<3>(expected[i]));
    }
}

// The glance is attached once and not touched again. Each later change goes to the rows, so the
// glance has to pick it up from them.
TEST_F(AllTasksGlanceTest, TheModelFollowsTheRemindersTabAndIsEmptyElsewhere)
{
    // Both reminders count, done or not, and the done one is the earliest: from the 1st to the
    // 10th is nine days. The renewal on the 12th is two days ahead.
    const QList<YOverviewItem> items{
        I(QStringLiteral("Call"), K::reminder).date(kToday),
        I(QStringLiteral("Old"), K::reminder).date(QStringLiteral("2026-03-01")).done(),
        I(QStringLiteral("Domain"), K::vaultRenewal).date(QStringLiteral("2026-03-12")),
        I(QStringLiteral("Walk")).date(kToday),
    };
    AllTasksModel& m = loaded(items);
    AllTasksRows rows;
    rows.setModel(&m);
    rows.setTab(QStringLiteral("reminders"));
    // The status filter narrows the list, not the glance.
    rows.setStatusFilter(QStringLiteral("completed"));
    // Declared after the rows it points to, so it is destroyed before them.
    AllTasksGlanceModel glance;
    glance.setRows(&rows);
    ASSERT_TRUE(glance.hasItems());
    ASSERT_EQ(glance.metrics().size(), 4);
    EXPECT_EQ(glance.metrics()[0].value, 2);
    EXPECT_EQ(glance.metrics()[0].detail, QStringLiteral("9 days ago"));
    EXPECT_EQ(glance.metrics()[1].value, 1);
    EXPECT_EQ(glance.metrics()[1].detail, QStringLiteral("in 2 days"));

    // Only the wording changes with the language; the renewal is still two days ahead.
    rows.setLanguageCode(QStringLiteral("de"));
    EXPECT_EQ(glance.metrics()[1].detail, QStringLiteral("in 2 Tagen"));

    // The model still holds all four items, so the glance is emptied by the tab and not by a lack
    // of data.
    rows.setTab(QStringLiteral("personal"));
    EXPECT_FALSE(glance.hasItems());
    EXPECT_TRUE(glance.metrics().isEmpty());
}

} // namespace
} // namespace yorvane::test
