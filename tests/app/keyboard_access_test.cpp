// The main window over the seeded demo workspace as a person without a mouse meets it: every control a
// screen reader reaches has a name, Tab walks the sidebar and the top bar in reading order, Enter and Space
// act, and Escape closes what the keyboard opened and gives focus back.
#include "app/demo_window_fixture.h"
#include "app/state/navigation_state.h"
#include "support/accessibility_checks.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTest>

namespace yorvane::test {
namespace {

class KeyboardAccessTest : public DemoWindowTest {
public:
    void settle()
    {
        QTest::qWait(30);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QQuickItem* focused() { return window()->activeFocusItem(); }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(window(), key, modifiers);
        settle();
    }

    // The controls of a region a person acts on, in the order they are laid out in the item tree.
    static void interactive(QQuickItem* item, QList<QQuickItem*>& found)
    {
        if (!item->isVisible() || !item->isEnabled())
            return;
        if (QAccessibleInterface* node = QAccessible::queryAccessibleInterface(item); node && isInteractive(node)) {
            found.append(item);
            return;
        }
        for (QQuickItem* child : item->childItems())
            interactive(child, found);
    }

    // The control that holds the keyboard: the focused item or the nearest of its parents that is one.
    static QQuickItem* owner(QQuickItem* item, const QList<QQuickItem*>& controls)
    {
        for (; item; item = item->parentItem()) {
            if (controls.contains(item))
                return item;
        }
        return nullptr;
    }

    static QString label(QQuickItem* item)
    {
        if (!item)
            return QStringLiteral("<outside>");
        return item->objectName().isEmpty() ? QString::fromLatin1(item->metaObject()->className()) : item->objectName();
    }
};

// The sidebar and the top bar over every module, the settings and profile screens whole, and the drawer.
TEST_F(KeyboardAccessTest, EveryControlOfTheShellHasAName)
{
    startDemo();
    ASSERT_NE(window(), nullptr);
    NavigationState& navigation = *app().navigation();
    for (const char* module : {"home", "projects", "allTasks", "agenda", "settings", "profile"}) {
        SCOPED_TRACE(module);
        navigation.setSelectedModule(QString::fromLatin1(module));
        ASSERT_TRUE(QTest::qWaitFor([&] { return find(QString::fromLatin1(module) + "Host") != nullptr; }, 3000));
        settle();
        const bool whole = navigation.selectedModule() == "settings" || navigation.selectedModule() == "profile";
        const QStringList faults = whole ? accessibilityFaults(window())
                                         : accessibilityFaults(find(QStringLiteral("sidebar")))
                                               + accessibilityFaults(find(QStringLiteral("topBar")));
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    }

    app().notifications()->setDrawerPresented(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return find(QStringLiteral("notificationDrawer")) != nullptr; }, 2000));
    settle();
    const QStringList faults = accessibilityFaults(find(QStringLiteral("drawer")));
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    loader.expectClean();
}

TEST_F(KeyboardAccessTest, TabWalksTheSidebarAndTheTopBarOnceInReadingOrder)
{
    startDemo();
    ASSERT_NE(window(), nullptr);
    settle();
    enableAccessibility();
    QList<QQuickItem*> controls;
    interactive(find(QStringLiteral("sidebar")), controls);
    interactive(find(QStringLiteral("topBar")), controls);
    ASSERT_GE(controls.size(), 12);

    controls.first()->forceActiveFocus(Qt::TabFocusReason);
    settle();
    QStringList reached{label(owner(focused(), controls))};
    for (qsizetype i = 1; i < controls.size(); ++i) {
        key(Qt::Key_Tab);
        reached.append(label(owner(focused(), controls)));
    }
    QStringList expected;
    for (QQuickItem* control : controls)
        expected.append(label(control));
    EXPECT_EQ(reached, expected);

    // And back again with Shift+Tab.
    key(Qt::Key_Backtab);
    EXPECT_EQ(label(owner(focused(), controls)), expected.value(expected.size() - 2));
    loader.expectClean();
}

TEST_F(KeyboardAccessTest, EnterAndSpaceActOnASidebarRowAndTheFocusRingShows)
{
    startDemo();
    ASSERT_NE(window(), nullptr);
    NavigationState& navigation = *app().navigation();
    for (const auto& [module, pressed] : {std::pair{"projects", Qt::Key_Return}, std::pair{"agenda", Qt::Key_Enter},
                                          std::pair{"home", Qt::Key_Space}}) {
        SCOPED_TRACE(module);
        QQuickItem* row = find(QStringLiteral("module_") + QString::fromLatin1(module));
        ASSERT_NE(row, nullptr);
        row->forceActiveFocus(Qt::TabFocusReason);
        settle();
        EXPECT_TRUE(row->property("visualFocus").toBool());
        QQuickItem* ring = row->findChild<QQuickItem*>(QStringLiteral("focusRing"));
        ASSERT_NE(ring, nullptr);
        EXPECT_TRUE(ring->isVisible());
        key(pressed);
        EXPECT_EQ(navigation.selectedModule(), QString::fromLatin1(module));
    }
    loader.expectClean();
}

TEST_F(KeyboardAccessTest, EscapeClosesTheNotificationDrawerAndGivesFocusBackToTheBell)
{
    startDemo();
    ASSERT_NE(window(), nullptr);
    QQuickItem* bell = find(QStringLiteral("notificationButton"));
    ASSERT_NE(bell, nullptr);
    bell->forceActiveFocus(Qt::TabFocusReason);
    settle();
    ASSERT_TRUE(bell->hasActiveFocus());
    key(Qt::Key_Space);
    ASSERT_TRUE(app().notifications()->isDrawerPresented());
    ASSERT_TRUE(QTest::qWaitFor([&] { return find(QStringLiteral("notificationDrawer")) != nullptr; }, 2000));
    settle();
    QQuickItem* drawer = find(QStringLiteral("drawer"));
    EXPECT_NE(owner(focused(), {drawer}), nullptr) << label(focused()).toStdString();

    key(Qt::Key_Escape);
    EXPECT_FALSE(app().notifications()->isDrawerPresented());
    EXPECT_TRUE(bell->hasActiveFocus()) << label(focused()).toStdString();
    loader.expectClean();
}

TEST_F(KeyboardAccessTest, EscapeSetsTheRegionSheetAsideWithoutSavingAndFocusReturns)
{
    startDemo();
    ASSERT_NE(window(), nullptr);
    QQuickItem* weather = find(QStringLiteral("weather"));
    ASSERT_NE(weather, nullptr);
    weather->forceActiveFocus(Qt::TabFocusReason);
    settle();
    key(Qt::Key_Space);
    ASSERT_TRUE(app().preferences()->regionSheetPresented()) << label(focused()).toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return find<QObject>(QStringLiteral("regionWeatherSetupSheet")) != nullptr; }, 2000));
    settle();
    const QString timezone = app().preferences()->user().timezone;

    key(Qt::Key_Escape);
    EXPECT_FALSE(app().preferences()->regionSheetPresented());
    EXPECT_EQ(app().preferences()->user().timezone, timezone);
    EXPECT_TRUE(weather->hasActiveFocus()) << label(focused()).toStdString();
    // Asked again another time: the setup is not marked done.
    const QSettings flags(path(QStringLiteral("onboarding.ini")), QSettings::IniFormat);
    EXPECT_TRUE(flags.allKeys().filter(QStringLiteral("regionWeatherOnboarding")).isEmpty()) << flags.allKeys().join(u' ').toStdString();
    settle();
    loader.expectClean();
}

TEST_F(KeyboardAccessTest, TheMenusShowTheirShortcutsAndTheyWork)
{
    startDemo();
    ASSERT_NE(window(), nullptr);
    QQuickItem* sidebar = find(QStringLiteral("sidebar"));
    ASSERT_NE(sidebar, nullptr);
    const double wide = sidebar->width();
    key(Qt::Key_F9);
    EXPECT_TRUE(QTest::qWaitFor([&] { return sidebar->width() < wide; }, 2000));
    key(Qt::Key_F9);
    EXPECT_TRUE(QTest::qWaitFor([&] { return sidebar->width() == wide; }, 2000));

    key(Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(app().navigation()->selectedModule(), "profile");
    key(Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(app().navigation()->selectedModule(), "home");

    for (const char* action : {"quit", "toggleSidebar", "navigateHome", "navigateProfile", "navigateSettings"}) {
        SCOPED_TRACE(action);
        QObject* item = window()->findChild<QObject*>(QStringLiteral("menuItem_") + QString::fromLatin1(action));
        ASSERT_NE(item, nullptr);
        EXPECT_FALSE(item->property("shortcutText").toString().isEmpty());
    }
    loader.expectClean();
}

} // namespace
} // namespace yorvane::test
