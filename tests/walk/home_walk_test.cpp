// Home: the dashboard's cards and the places their links lead to.

#include "walk_fixture.h"

#include <algorithm>
#include <cmath>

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

// Tab from the first card's first control to the end of Home: the keyboard takes one card wholly, then the
// next, in the order a person reads them as they stand (top to bottom, a row left to right), in the
// arrangement each window size gives.
TEST_P(HomeWalk, TabTakesOneCardWhollyThenTheNextInReadingOrder)
{
    const QStringList cardNames = {u"financeCard"_s,   u"todayFocusCard"_s, u"weatherCard"_s,
                                   u"syncStatusCard"_s, u"docsVaultCard"_s,  u"projectPulseCard"_s,
                                   u"roadmapsCard"_s,  u"agendaTimelineCard"_s};
    const auto tabThroughHome = [&](const char* arrangement) {
        SCOPED_TRACE(arrangement);
        ASSERT_TRUE(waitUntil([&] {
            return std::all_of(cardNames.cbegin(), cardNames.cend(), [&](const QString& name) { return person->named(name); })
                   && shownRows(*window, "financeRow").size() >= 2 && shownRows(*window, "focusRow").size() >= 2;
        }));
        QQuickItem* scroll = person->named(u"homeScroll"_s);
        ASSERT_NE(scroll, nullptr);
        QQuickItem* page = qobject_cast<QQuickItem*>(scroll->property("contentItem").value<QObject*>());
        ASSERT_NE(page, nullptr);

        // The reading order: by the card's top, then its left; cards whose tops meet stand in one row.
        QList<QQuickItem*> cards;
        for (const QString& name : cardNames)
            cards.append(person->named(name));
        std::sort(cards.begin(), cards.end(), [&](QQuickItem* a, QQuickItem* b) {
            const QPointF at = a->mapToItem(page, QPointF()), bt = b->mapToItem(page, QPointF());
            return std::abs(at.y() - bt.y()) > 1 ? at.y() < bt.y() : at.x() < bt.x();
        });
        // Only the cards that hold a control Tab takes.
        const std::function<bool(QQuickItem*)> holdsTabStop = [&](QQuickItem* item) {
            if (!item->isVisible() || !item->isEnabled())
                return false;
            if (item->activeFocusOnTab())
                return true;
            const QList<QQuickItem*> children = item->childItems();
            return std::any_of(children.cbegin(), children.cend(), holdsTabStop);
        };
        QStringList readingOrder;
        for (QQuickItem* card : cards)
            if (holdsTabStop(card))
                readingOrder.append(card->objectName());
        ASSERT_GE(readingOrder.size(), 4) << readingOrder.join(u' ').toStdString();

        const auto cardOf = [&](QQuickItem* item) -> QString {
            for (; item; item = item->parentItem())
                if (cards.contains(item))
                    return item->objectName();
            return {};
        };
        QQuickItem* first = cards.constFirst()->nextItemInFocusChain(true);
        ASSERT_EQ(cardOf(first), readingOrder.constFirst());
        first->forceActiveFocus(Qt::TabFocusReason);
        settleWindow(*window);

        // Each card once, in the order Tab met them; a card met again after another is a jump.
        QStringList tabOrder;
        QStringList jumps;
        for (int presses = 0; presses < 400; ++presses) {
            const QString card = cardOf(window->activeFocusItem());
            if (card.isEmpty())
                break;
            if (tabOrder.isEmpty() || tabOrder.constLast() != card) {
                if (tabOrder.contains(card))
                    jumps.append(tabOrder.constLast() + u" back to "_s + card);
                tabOrder.append(card);
            }
            QTest::keyClick(window, Qt::Key_Tab);
            settleWindow(*window);
        }
        EXPECT_TRUE(jumps.isEmpty()) << jumps.join(u", "_s).toStdString();
        tabOrder.removeDuplicates();
        EXPECT_EQ(tabOrder.join(u' ').toStdString(), readingOrder.join(u' ').toStdString());
    };
    ASSERT_TRUE(person->clickNamed(u"module_home"_s, person->named(u"sidebar"_s)));
    tabThroughHome("as Home opens");

    // The window takes the other look's size and comes back: the cards move to the other arrangement's slots
    // and back again, and Tab follows them.
    const QSize size = GetParam().size;
    const QSize otherSize = size == PersonWindow::compact ? PersonWindow::roomy : PersonWindow::compact;
    window->resize(otherSize);
    settleWindow(*window);
    tabThroughHome("at the other size");
    window->resize(size);
    settleWindow(*window);
    tabThroughHome("back at its own size");
}

INSTANTIATE_TEST_SUITE_P(Looks, HomeWalk, ::testing::ValuesIn(kLooks), lookName);
INSTANTIATE_TEST_SUITE_P(Languages, HomeLanguageWalk, ::testing::ValuesIn(kLanguageLooks), lookName);

} // namespace
} // namespace yorvane::test
