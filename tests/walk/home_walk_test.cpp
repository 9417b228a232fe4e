// Home: the dashboard's cards and the places their links lead to.

#include "walk_fixture.h"

#include <algorithm>

namespace yorvane::test {
namespace {

using HomeWalk = WalkTest;
using HomeLanguageWalk = WalkTest;

const std::vector<Path> kHomePaths = {
    {"the finance card's scopes", {clickNamed("financeScopePersonal"), clickNamed("financeScopeProject"), sees("Finance Snapshot")}},
    {"the focus card's scopes", {clickNamed("scopePersonal"), clickNamed("scopeProject"), sees("Today Focus")}},
    {"the finance card's link to Projects", {click("Open Projects", "financeCard"), seesNamed("projectsModule")}},
    {"the project pulse's link to Projects", {click("View all projects"), seesNamed("projectsModule")}},
    {"the roadmaps card's link to Projects", {click("Open Projects", "roadmapsCard"), seesNamed("projectsModule")}},
    {"the timeline's link to the agenda", {click("Open Agenda"), seesNamed("agendaModule")}},
    {"the focus card's link to All Tasks", {click("Open All Tasks"), seesNamed("allTasksModule")}},
};

TEST_P(HomeWalk, OpensAndClosesWhatThePersonReaches) { walk(u"home"_s, kHomePaths); }
TEST_P(HomeLanguageWalk, OpensAndClosesWhatThePersonReaches) { walk(u"home"_s, kHomePaths); }

// The visible items of that name in the window, top to bottom.
QList<QQuickItem*> shownRows(QQuickWindow& window, const char* name)
{
    QList<QQuickItem*> rows;
    std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
        for (QQuickItem* child : item->childItems()) {
            if (!child->isVisible())
                continue;
            if (child->objectName() == QLatin1String(name))
                rows.append(child);
            collect(child);
        }
    };
    collect(window.contentItem());
    std::sort(rows.begin(), rows.end(), [](QQuickItem* a, QQuickItem* b) {
        return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
    });
    return rows;
}

// Home left for another module and come back to, also after the window changed size meanwhile: the rows of
// each of its lists stand one under another, as wide as their list.
TEST_P(HomeWalk, ListsKeepTheirRowsApartAfterComingBack)
{
    // Home makes its lower cards after its first frame: every list has to be there before its rows are measured.
    const auto homeShown = [&] {
        return waitUntil([&] {
            for (const char* name : {"focusRow", "pulseRow", "roadmapRow", "financeRow", "docsTile", "statusValue"})
                if (shownRows(*window, name).size() < 2)
                    return false;
            return true;
        });
    };
    const auto expectRowsStacked = [&](const char* visit) {
        SCOPED_TRACE(visit);
        for (const char* name : {"focusRow", "pulseRow", "roadmapRow", "financeRow"}) {
            SCOPED_TRACE(name);
            const QList<QQuickItem*> rows = shownRows(*window, name);
            ASSERT_GE(rows.size(), 2) << "the demo has several";
            for (qsizetype i = 0; i < rows.size(); ++i) {
                EXPECT_GT(rows[i]->height(), 0) << i;
                EXPECT_GT(rows[i]->width(), 100) << i;
                if (i > 0) {
                    const double top = rows[i]->mapToScene(QPointF()).y();
                    const double bottomBefore = rows[i - 1]->mapToScene(QPointF(0, rows[i - 1]->height())).y();
                    EXPECT_GE(top + 0.5, bottomBefore) << i;
                }
            }
        }
        // The docs tiles stand in a grid and the status lines side by side: each has its size.
        for (const char* name : {"docsTile", "statusValue"}) {
            SCOPED_TRACE(name);
            const QList<QQuickItem*> items = shownRows(*window, name);
            ASSERT_GE(items.size(), 2);
            for (QQuickItem* item : items) {
                EXPECT_GT(item->width(), 0);
                EXPECT_GT(item->height(), 0);
            }
        }
    };
    ASSERT_TRUE(person->clickNamed(u"module_home"_s, person->named(u"sidebar"_s)));
    ASSERT_TRUE(homeShown());
    expectRowsStacked("first visit");

    ASSERT_TRUE(person->clickNamed(u"module_projects"_s, person->named(u"sidebar"_s)));
    ASSERT_TRUE(person->waitForNamed(u"projectsModule"_s));
    ASSERT_TRUE(person->clickNamed(u"module_home"_s, person->named(u"sidebar"_s)));
    ASSERT_TRUE(homeShown());
    expectRowsStacked("back from Projects");

    // The window takes the other look's size while Home is hidden, then its own again.
    const QSize size = GetParam().size;
    const QSize otherSize = size == PersonWindow::compact ? PersonWindow::roomy : PersonWindow::compact;
    for (const QSize other : {otherSize, size}) {
        ASSERT_TRUE(person->clickNamed(u"module_agenda"_s, person->named(u"sidebar"_s)));
        ASSERT_TRUE(person->waitForNamed(u"agendaModule"_s));
        window->resize(other);
        settleWindow(*window);
        ASSERT_TRUE(person->clickNamed(u"module_home"_s, person->named(u"sidebar"_s)));
        ASSERT_TRUE(homeShown());
        expectRowsStacked(other == size ? "back, at its own size again" : "back, at another size");
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, HomeWalk, ::testing::ValuesIn(kLooks), lookName);
INSTANTIATE_TEST_SUITE_P(Languages, HomeLanguageWalk, ::testing::ValuesIn(kLanguageLooks), lookName);

} // namespace
} // namespace yorvane::test
