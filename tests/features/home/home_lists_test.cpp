// The home dashboard's pure derivations: the overview window, what the cards are given from the overview and
// the projects, the widths and arrangements, and the banner.

#include "features/home/home_lists.h"

#include <gtest/gtest.h>

#include <QTimeZone>

namespace yorvane::test {
namespace {

// Feeds hand-built tasks, projects and overview items to the functions of home and compares their
// answers, with no store, model or window involved. The small builders below fill in the fields a
// test depends on and leave the rest at their defaults. Dates are plain yyyy-MM-dd text, and today
// is handed in or stands in the snapshot's window, so the results do not depend on the clock of
// the machine. Where order matters, the input is given in another order than the expected one, so
// that an answer that merely passed its input through would fail.
HomeProjectStats stats(int done, int total)
{
    HomeProjectStats s;
    s.done = done;
    s.total = total;
    return s;
}

YTaskCompletion completion(const char* day)
{
    YTaskCompletion c;
    c.occurrenceDate = QString::fromLatin1(day);
    return c;
}

// The source id is the part of the id before '#': "v1#today" and "v1#later" both come from source
// "v1", while "t1" is its own source. The renewals count relies on this to see two dates of one
// record.
YOverviewItem item(const char* id, YOverviewItemKind kind, std::optional<QString> date, bool completed = false,
                   const char* title = "Item", YTaskScope scope = YTaskScope::project)
{
    YOverviewItem i;
    i.id = QString::fromLatin1(id);
    i.sourceId = QString::fromLatin1(id).section(u'#', 0, 0);
    i.kind = kind;
    i.title = QString::fromLatin1(title);
    i.date = std::move(date);
    i.completed = completed;
    i.scope = scope;
    return i;
}

QStringList ids(const QList<YOverviewItem>& items)
{
    QStringList out;
    for (const YOverviewItem& i : items)
        out.append(i.id);
    return out;
}

YOverviewSnapshot snapshotOf(QList<YOverviewItem> items, QString today = QStringLiteral("2026-05-15"))
{
    YOverviewSnapshot s;
    // The bounds lie thirty days either side of the default today. They are fixed, so another
    // today passed in moves neither of them.
    s.window = {QStringLiteral("2026-04-15"), QStringLiteral("2026-06-14"), std::move(today)};
    s.items = std::move(items);
    return s;
}

YProject project(const char* name, int updatedDay, bool archived = false, ProjectMode mode = ProjectMode::cloud)
{
    YProject p;
    p.id = QUuid::createUuid();
    p.name = QString::fromLatin1(name);
    p.mode = mode;
    // Only the day of May 2026 varies, so two projects given the same day tie exactly on
    // updatedAt.
    p.updatedAt = QDateTime(QDate(2026, 5, updatedDay), QTime(9, 0), QTimeZone::utc());
    if (archived)
        p.archivedAt = p.updatedAt;
    return p;
}

TEST(HomeLists, TheWindowSpansThirtyDaysEitherSideAcrossYearEnds)
{
    // Fifteen days back from 15 January is 31 December and fifteen more is 16 December; sixteen
    // days forward is 31 January and fourteen more is 14 February.
    const home::Window window = home::overviewWindow(QStringLiteral("2026-01-15"));
    EXPECT_EQ(window.from, "2025-12-16");
    EXPECT_EQ(window.to, "2026-02-14");
}

TEST(HomeLists, TodayRoadmapAndRenewals)
{
    using K = YOverviewItemKind;
    // The roadmap targets are listed out of order on purpose. Open ones come first by date, the
    // two of 1 June by title (Delta before Zeta), then the undated one although Aardvark sorts
    // first by title, and the done one last despite its oldest date.
    const YOverviewSnapshot s = snapshotOf({
        item("t1", K::task, QStringLiteral("2026-05-15")),
        item("t2", K::task, std::nullopt),
        item("t3", K::reminder, QStringLiteral("2026-05-15")),
        item("t4", K::task, QStringLiteral("2026-05-16")),
        item("r-done-old", K::roadmapTarget, QStringLiteral("2025-03-01"), true, "Alpha"),
        item("r-open-next-year", K::roadmapTarget, QStringLiteral("2027-02-01"), false, "Beta"),
        item("r-open-undated", K::roadmapTarget, std::nullopt, false, "Aardvark"),
        item("r-open-b", K::roadmapTarget, QStringLiteral("2026-06-01"), false, "Zeta"),
        item("r-open-a", K::roadmapTarget, QStringLiteral("2026-06-01"), false, "Delta"),
        item("v1#today", K::vaultRenewal, QStringLiteral("2026-05-15")),
        item("v1#later", K::vaultRenewal, QStringLiteral("2026-06-10")),
        item("v2#yesterday", K::vaultRenewal, QStringLiteral("2026-05-14")),
        item("v3#undated", K::vaultRenewal, std::nullopt),
        item("v4#later", K::vaultRenewal, QStringLiteral("2026-05-20")),
    });
    // Both the focus and the timeline get exactly the dated items of today.
    EXPECT_EQ(ids(home::todayItems(s)), (QStringList{"t1", "t3", "v1#today"}));
    EXPECT_EQ(ids(home::roadmapItems(s)),
              (QStringList{"r-open-a", "r-open-b", "r-open-next-year", "r-open-undated", "r-done-old"}));
    // v1 twice counts once; yesterday's and the undated one not at all.
    EXPECT_EQ(home::renewalsCount(s), 2);
}

TEST(HomeLists, FocusRowsShowOpenFirstAndAtMostNine)
{
    using K = YOverviewItemKind;
    // Puts the done items ahead of the open ones, so open rows coming first can only be the work
    // of focusRows. Within each group the numbers show that the given order is kept.
    const auto many = [](int open, int done) {
        QList<YOverviewItem> out;
        for (int i = 0; i < done; ++i)
            out.append(item(qPrintable(QStringLiteral("d%1").arg(i)), K::task, QStringLiteral("2026-05-15"), true));
        for (int i = 0; i < open; ++i)
            out.append(item(qPrintable(QStringLiteral("o%1").arg(i)), K::task, QStringLiteral("2026-05-15")));
        return out;
    };
    struct Case {
        int open;
        int done;
        QStringList rows;
    };
    // Done items fill what the open ones leave of the nine rows: 12 open leave none, 5 open leave
    // four of the ten done, and 4 open with 5 done fit exactly.
    const Case cases[] = {
        {12, 3, {"o0", "o1", "o2", "o3", "o4", "o5", "o6", "o7", "o8"}},
        {5, 10, {"o0", "o1", "o2", "o3", "o4", "d0", "d1", "d2", "d3"}},
        {4, 5, {"o0", "o1", "o2", "o3", "d0", "d1", "d2", "d3", "d4"}},
        {0, 0, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ids(home::focusRows(many(c.open, c.done))), c.rows) << c.open << " open, " << c.done << " done";
        // The count is taken over the whole list and not over the rows shown: 12 open items count
        // as 12 although nine rows appear.
        EXPECT_EQ(home::openCount(many(c.open, c.done)), c.open);
    }
    const QList<YOverviewItem> mixed{
        item("p", K::task, QStringLiteral("2026-05-15")),
        item("q", K::task, QStringLiteral("2026-05-15"), false, "Q", YTaskScope::personal),
    };
    EXPECT_EQ(ids(home::scoped(mixed, home::Scope::project)), QStringList{"p"});
    EXPECT_EQ(ids(home::scoped(mixed, home::Scope::personal)), QStringList{"q"});
}

TEST(HomeLists, PulseTakesTheFourNewestActiveProjects)
{
    // "Old" has the newest date of all and is archived, so it would head the list if archiving
    // were ignored. Of the five active ones, A is the oldest and falls off.
    const QList<YProject> five{project("A", 1), project("B", 5), project("C", 3), project("D", 5),
                               project("E", 4), project("Old", 9, true, ProjectMode::local)};
    QStringList names;
    for (const YProject& p : home::pulseProjects(five))
        names.append(p.name);
    // B and D share a date and keep the store's order; the archived one never shows.
    EXPECT_EQ(names, (QStringList{"B", "D", "E", "C"}));
    EXPECT_TRUE(home::pulseProjects({}).isEmpty());
    // The archived project is the one local project here, and the expected local count of 0 shows
    // that it is left out of the counts too.
    EXPECT_EQ(home::modeCounts(five), (home::ModeCounts{5, 0}));
    EXPECT_EQ(home::modeCounts({project("L", 1, false, ProjectMode::local), project("C", 1)}), (home::ModeCounts{1, 1}));
}

TEST(HomeLists, ProjectProgress)
{
    // Two of the four count as done: the plain task by its status and the repeating one by its
    // completion of 15 May. The default task and the one completed on 14 May stay open.
    YTask plain;
    plain.status = YTaskStatus::done;
    YTask open;
    YTask repeatDoneToday;
    repeatDoneToday.recurrence = QStringLiteral("FREQ=DAILY");
    repeatDoneToday.completions = {completion("2026-05-15")};
    YTask repeatDoneYesterday = repeatDoneToday;
    repeatDoneYesterday.completions = {completion("2026-05-14")};
    // A repeating task's status does not count, only today's completion.
    repeatDoneYesterday.status = YTaskStatus::done;
    EXPECT_EQ(home::projectStats({plain, open, repeatDoneToday, repeatDoneYesterday}, QStringLiteral("2026-05-15")),
              stats(2, 4));
    EXPECT_EQ(home::projectStats({}, QStringLiteral("2026-05-15")), stats(0, 0));

    struct Case {
        std::optional<HomeProjectStats> given;
        QString text;
        double value;
    };
    const QString dash(QChar(0x2014));
    // Missing statistics and a total of 0 both give a dash and the value 0, so nothing is divided
    // by zero. Percentages are rounded for the text alone: 1 of 8 is 12.5%, shown as 13%, while
    // the value stays 0.125.
    for (const Case& c : {Case{std::nullopt, dash, 0}, Case{stats(0, 0), dash, 0}, Case{stats(1, 3), "33%", 1.0 / 3},
                          Case{stats(2, 3), "67%", 2.0 / 3}, Case{stats(1, 8), "13%", 0.125},
                          Case{stats(3, 3), "100%", 1}}) {
        EXPECT_EQ(home::progressText(c.given), c.text);
        EXPECT_DOUBLE_EQ(home::progressValue(c.given), c.value);
    }
}

TEST(HomeLists, Initials)
{
    // The first letters of the first two words are taken in upper case, and a third word is
    // ignored. Outer spaces do not count, and a name with no letters left gives a question mark.
    for (const auto& [name, expected] : std::initializer_list<std::pair<const char*, const char*>>{
             {"alpha web shop", "AW"}, {"   design   ", "D"}, {"x", "X"}, {"", "?"}, {"    ", "?"}}) {
        EXPECT_EQ(home::initials(QString::fromLatin1(name)), QString::fromLatin1(expected)) << name;
    }
}

TEST(HomeLists, WidthsAndArrangements)
{
    struct Case {
        double width;
        double content;
        double side;
        home::Arrangement arrangement;
    };
    using A = home::Arrangement;
    // The content is the width less 56, held between 320 and 1944: 1176 gives 1120, the least that
    // is wide, and 756 gives 700, the least that is medium. The side column fits 22 percent of the
    // content held between 300 and 350: 1544 gives 339.68, 1344 would give 295.68 and is raised to
    // 300.
    for (const Case& c : {Case{1176, 1120, 300, A::wide}, Case{1175, 1119, 300, A::medium},
                          Case{756, 700, 300, A::medium}, Case{755, 699, 300, A::narrow},
                          Case{2400, 1944, 350, A::wide}, Case{1400, 1344, 300, A::wide},
                          Case{300, 320, 300, A::narrow}, Case{1600, 1544, 339.68, A::wide}}) {
        EXPECT_DOUBLE_EQ(home::contentWidth(c.width), c.content) << c.width;
        // A tolerance is used because a share of the width need not come out as exactly the
        // decimal written in the table.
        EXPECT_NEAR(home::sideWidth(home::contentWidth(c.width)), c.side, 1e-9) << c.width;
        EXPECT_EQ(home::arrangement(home::contentWidth(c.width)), c.arrangement) << c.width;
    }
}

TEST(HomeLists, OneBannerAtATime)
{
    // The rows with several flags set fix the precedence: a failed action hides a failed refresh,
    // which in turn hides the notice of records left out.
    const struct {
        bool action, refresh, leftOut;
        home::Banner shown;
    } cases[] = {
        {true, true, true, home::Banner::action},    {false, true, true, home::Banner::refresh},
        {true, false, false, home::Banner::action},  {false, false, true, home::Banner::leftOut},
        {false, false, false, home::Banner::none},
    };
    for (const auto& c : cases)
        EXPECT_EQ(home::banner(c.action, c.refresh, c.leftOut), c.shown) << c.action << c.refresh << c.leftOut;
}

} // namespace
} // namespace yorvane::test
