// The screens only a cloud or company account reaches, in the main window over the routing store and the
// loopback backend, as a person without a mouse meets them: Quick Add's reminder with its repeat rule, a kept
// reminder's editor, a cloud task's repeat, and the company screens of an admin and of a member. Every control
// a screen reader reaches has a name, Tab takes each once in reading order with its ring showing, Enter and
// Space act, and Escape closes what opened and gives focus back.
#include "app/keyboard_window_fixture.h"
#include "app/state/enterprise_state.h"
#include "app/state/navigation_state.h"
#include "core/async.h"
#include "core/ids.h"
#include "localization/app_localization.h"
#include "store/cloud/cloud_project_data_store.h"
#include "store/hybrid/cloud_store_side.h"
#include "store/hybrid/hybrid_project_data_store.h"
#include "store/hybrid/local_store_scope.h"
#include "support/known_faults.h"
#include "support/layout_checks.h"
#include "support/person_window.h"
#include "support/popup_checks.h"
#include "support/visual_items.h"
#include "walk/language_checks.h"

#include <QJsonArray>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

const QUuid kProject = QUuid::fromString(u"{6c000000-0000-4000-8000-00000000a001}"_s);
const QUuid kTask = QUuid::fromString(u"{6c000000-0000-4000-8000-00000000a002}"_s);

class CloudKeyboardTest : public KeyboardWindowTest {
public:
    // Signed in to the cloud with one cloud project holding one task; `membership` makes the person one of a
    // company's members too.
    void startCloud(const QJsonObject& membership = {})
    {
        storeToken(kToken);
        signedInBackend();
        if (!membership.isEmpty()) {
            backend.on(u"GET"_s, u"users/me/bootstrap"_s,
                       ScriptedReply::envelope(QJsonObject{{u"account"_s, QJsonObject{{u"enterpriseMembership"_s, membership}}}}));
        }
        scriptCloudProject(backend, kProject, u"Harbour Launch"_s, kTask, u"Book the venue"_s);
        backend.on(u"GET"_s, u"task-categories"_s, ScriptedReply::envelope(QJsonObject{{u"categories"_s, QJsonArray{}}}));
        backend.on(u"GET"_s, u"overview"_s,
                   ScriptedReply::envelope(QJsonObject{
                       {u"window"_s, QJsonObject{{u"from"_s, u"2026-02-01"_s}, {u"to"_s, u"2026-04-30"_s}, {u"today"_s, u"2026-03-02"_s}}},
                       {u"items"_s, overviewItems},
                       {u"counts"_s, QJsonObject{{u"totalOpenTasks"_s, 1}, {u"dueToday"_s, 0}, {u"overdue"_s, 0},
                                                 {u"upcoming"_s, 0}, {u"remindersDueSoon"_s, 0}}},
                       {u"financeTotals"_s, QJsonArray{}},
                       {u"recentProjects"_s, QJsonArray{}}}));

        api();
        AppStateSetup setup;
        setup.client = client;
        // The routing store as the application makes it, its local side in the test's folder.
        setup.makeProjectData = [this](const std::shared_ptr<APIClient>& api) {
            auto routing = std::make_shared<HybridProjectDataStore>(
                std::make_shared<CloudStoreSide>(std::make_shared<CloudProjectDataStore>(api)),
                [this](const QString& key) { return std::make_shared<LocalStoreScope>(key, path(key + u"/store.sqlite"_s)); },
                u"signed-out"_s, HybridProjectDataStore::DemoMode{[] { return false; }});
            return ProjectDataBinding{routing, [routing](const QString& key) { routing->configureLocalDataScope(key); }, {}};
        };
        setup.browser = [](const QUrl&) { return true; };
        setup.demo.isEnabled = [] { return false; };
        setup.preferencesFile = path(u"preferences.ini"_s);
        setup.onboardingFlagsFile = path(u"onboarding.ini"_s);
        setup.clock = [this] { return now; };
        setup.notificationServiceProbe = [] { return true; };
        setup.desktopNotifier = notifier;
        setup.remindersFile = [this](const QString& key) { return path(key + u"-reminders.json"_s); };
        state = std::make_unique<AppState>(std::move(setup));
        state->start();
        ASSERT_TRUE(state->isAuthenticated());
        // A returning person: the region setup is done, and its sheet does not cover the screens.
        state->preferences()->completeRegionSetup();
        ASSERT_FALSE(state->preferences()->regionSheetPresented());
    }

    QStringList faults() { return windowFaults(window()); }

    // A reminder kept in the cloud, as the overview lists it.
    static YOverviewItem keptReminder()
    {
        YOverviewItem reminder;
        reminder.id = u"reminder-1"_s;
        reminder.sourceId = ids::lower(QUuid::fromString(u"{6c000000-0000-4000-8000-00000000a003}"_s));
        reminder.kind = YOverviewItemKind::reminder;
        reminder.title = u"Renew the lease"_s;
        reminder.date = u"2026-03-05"_s;
        reminder.dueAt = u"2026-03-05T09:00:00.000Z"_s;
        return reminder;
    }

    // What the overview lists; nothing unless a test says.
    QJsonArray overviewItems;

    // The row of that object name showing this title.
    QQuickItem* rowTitled(const QString& rowName, const QString& title)
    {
        for (QQuickItem* row : shown(rowName)) {
            if (QAccessible::queryAccessibleInterface(row)->text(QAccessible::Name) == title)
                return row;
        }
        return nullptr;
    }

    bool shownAndReady()
    {
        if (!window())
            return false;
        QTest::qWait(100);
        settle();
        return !app().preferences()->regionSheetPresented();
    }

    // Signed in as a company member of that role, on the company screens opened with Return on the sidebar's
    // shortcut; the section shown, or null. `script` may answer the company's routes otherwise first.
    QQuickItem* openCompanyScreens(const QString& role, const std::function<void()>& script = {})
    {
        const bool admin = role == u"admin";
        backend.on(u"GET"_s, u"enterprise/account"_s,
                   ScriptedReply::envelope(QJsonObject{
                       {u"enterprise"_s, QJsonObject{{u"account_id"_s, u"acct-1"_s},
                                                     {u"role"_s, role},
                                                     {u"can_update_profile"_s, admin},
                                                     {u"company_profile"_s, QJsonObject{{u"display_name"_s, u"Northwind"_s},
                                                                                        {u"legal_name"_s, u"Northwind Ltd"_s}}},
                                                     {u"active_member_count"_s, 2},
                                                     {u"invited_member_count"_s, 1}}}}));
        const auto member = [](const char* id, const char* email, const QString& memberRole, const char* status,
                               const QString& user) {
            QJsonObject out{{u"id"_s, QString::fromLatin1(id)}, {u"email"_s, QString::fromLatin1(email)},
                            {u"role"_s, memberRole}, {u"status"_s, QString::fromLatin1(status)}};
            if (!user.isEmpty())
                out.insert(u"user_id"_s, user);
            return out;
        };
        backend.on(u"GET"_s, u"enterprise/members"_s,
                   ScriptedReply::envelope(QJsonObject{{u"members"_s, QJsonArray{
                       member("m1", "ann@example.test", role, "active", kUserId),
                       member("m2", "bob@example.test", u"member"_s, "active", ids::lower(QUuid::createUuid())),
                       member("m3", "cy@example.test", u"member"_s, "invited", {})}}}));
        backend.on(u"GET"_s, u"enterprise/project-access-policies"_s,
                   ScriptedReply::envelope(QJsonObject{{u"policies"_s, QJsonArray{QJsonObject{
                       {u"id"_s, u"p1"_s}, {u"member_id"_s, u"m2"_s}, {u"member_email"_s, u"bob@example.test"_s},
                       {u"member_name"_s, u"Bob"_s}, {u"project_scope"_s, u"all_current"_s}, {u"project_role"_s, u"member"_s}}}}}));
        if (script)
            script();
        startCloud(QJsonObject{{u"accountId"_s, u"acct-1"_s}, {u"companyName"_s, u"Northwind"_s},
                               {u"role"_s, role}, {u"memberStatus"_s, u"active"_s}});
        if (::testing::Test::HasFatalFailure() || !app().enterprise()->hasMembership() || !shownAndReady())
            return nullptr;
        QQuickItem* shortcut = find(u"enterpriseShortcut"_s);
        if (!shortcut)
            return nullptr;
        shortcut->forceActiveFocus(Qt::TabFocusReason);
        settle();
        key(Qt::Key_Return);
        if (!QTest::qWaitFor([&] { return !shown(u"enterpriseManagementSection"_s).isEmpty()
                                          && shown(u"profileLoadingRow"_s).isEmpty(); }, 8000))
            return nullptr;
        QTest::qWait(200);
        settle();
        if (app().preferences()->regionSheetPresented())
            return nullptr;
        return shown(u"enterpriseManagementSection"_s).first();
    }

    // Each tab of the company screens: every control named, and Tab through them once in reading order with
    // the ring showing on each.
    // The company tab of that value, clicked at the middle of its segment as a person picks it.
    void pickCompanyTab(QQuickItem* section, const QString& tab)
    {
        QQuickItem* picker = findVisual(section, u"enterpriseTabPicker"_s);
        ASSERT_NE(picker, nullptr);
        QQuickItem* segment = nullptr;
        for (QQuickItem* each : shown(u"segment"_s)) {
            if (picker->isAncestorOf(each) && each->property("value").toString() == tab)
                segment = each;
        }
        ASSERT_NE(segment, nullptr) << tab.toStdString();
        PersonWindow person(*window(), &loader.engine());
        ASSERT_TRUE(person.click(segment, u"pick the company tab "_s + tab));
        QObject* sectionModel = section->property("sectionModel").value<QObject*>();
        ASSERT_NE(sectionModel, nullptr);
        ASSERT_EQ(sectionModel->property("selectedTab").toString(), tab);
    }

    void walkCompanyTabs(QQuickItem* section)
    {
        for (const QString& tab : {u"overview"_s, u"members"_s, u"access"_s, u"profile"_s}) {
            SCOPED_TRACE(tab.toStdString());
            ASSERT_NO_FATAL_FAILURE(pickCompanyTab(section, tab));
            QTest::qWait(100);
            settle();
            EXPECT_TRUE(faults().isEmpty()) << faults().join(u'\n').toStdString();
            const TabWalk walk = tabThrough(controlsOf(section));
            EXPECT_EQ(walk.reached, walk.expected);
            EXPECT_TRUE(walk.unringed.isEmpty()) << "no focus ring on: " << walk.unringed.join(u", ").toStdString();
        }
        ASSERT_NO_FATAL_FAILURE(pickCompanyTab(section, u"members"_s));
        settle();
    }

    static QList<QQuickItem*> controlsOf(QQuickItem* region)
    {
        enableAccessibility();
        QList<QQuickItem*> controls;
        if (region)
            everyControl(region, controls);
        return controls;
    }
};

// Quick Add's reminder by keyboard alone: the menu opens on Space, the arrows reach "Reminder", the form opens
// with the caret in its title, its repeat choices and the repeat rule are named and on Tab's way with a ring
// each, a weekday says whether it is picked, and Escape closes the choices, then the form, giving focus back.
TEST_F(CloudKeyboardTest, QuickAddsReminderAndItsRepeatRuleAreNamedReachedByTabAndClosedByEscape)
{
    ASSERT_NO_FATAL_FAILURE(startCloud());
    ASSERT_TRUE(shownAndReady());
    QQuickItem* quickAdd = find(u"quickAdd"_s);
    ASSERT_NE(quickAdd, nullptr);
    quickAdd->forceActiveFocus(Qt::TabFocusReason);
    settle();
    key(Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return menuEntry(u"Reminder"_s) != nullptr; }, 8000));
    for (int i = 0; i < 4 && label(highlightedEntry()) != u"quickAddReminder"; ++i)
        key(Qt::Key_Down);
    ASSERT_EQ(label(highlightedEntry()), u"quickAddReminder"_s);
    key(Qt::Key_Return);

    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown(u"reminderTitleField"_s).isEmpty(); }, 8000));
    QTest::qWait(100);
    settle();
    QQuickItem* composer = shown(u"reminderComposer"_s).value(0);
    ASSERT_NE(composer, nullptr);
    ASSERT_TRUE(composer->property("composer").value<QObject*>()->property("available").toBool());
    EXPECT_TRUE(shown(u"reminderTitleField"_s).first()->hasActiveFocus()) << label(focused()).toStdString();
    EXPECT_TRUE(faults().isEmpty()) << faults().join(u'\n').toStdString();

    // The repeat choices open from their pill and hold every choice on Tab's way.
    QQuickItem* repeatPill = shown(u"repeatPill"_s).value(0);
    ASSERT_NE(repeatPill, nullptr);
    repeatPill->forceActiveFocus(Qt::TabFocusReason);
    settle();
    key(Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown(u"repeatPicker"_s).isEmpty(); }, 8000));
    settle();
    EXPECT_TRUE(faults().isEmpty()) << faults().join(u'\n').toStdString();
    {
        const TabWalk walk = tabThrough(controlsOf(composer));
        EXPECT_EQ(walk.reached, walk.expected);
        EXPECT_TRUE(walk.unringed.isEmpty()) << "no focus ring on: " << walk.unringed.join(u", ").toStdString();
    }

    // Escape on a choice closes the choices and gives the keyboard back to their pill.
    controlsOf(shown(u"repeatPicker"_s).first()).first()->forceActiveFocus(Qt::TabFocusReason);
    settle();
    key(Qt::Key_Escape);
    EXPECT_TRUE(shown(u"repeatPicker"_s).isEmpty());
    EXPECT_TRUE(repeatPill->hasActiveFocus()) << label(focused()).toStdString();
    ASSERT_FALSE(shown(u"reminderTitleField"_s).isEmpty()) << "Escape on the open choices closed the form";

    // The scope choices hold the cloud project, and close the same way.
    QQuickItem* scopePill = shown(u"scopePill"_s).value(0);
    ASSERT_NE(scopePill, nullptr);
    scopePill->forceActiveFocus(Qt::TabFocusReason);
    settle();
    key(Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown(u"scopePicker"_s).isEmpty(); }, 8000));
    settle();
    QStringList scopes;
    for (QQuickItem* choice : controlsOf(shown(u"scopePicker"_s).first()))
        scopes.append(choice->property("text").toString());
    EXPECT_EQ(scopes, (QStringList{u"Personal"_s, u"Harbour Launch"_s}));
    EXPECT_TRUE(faults().isEmpty()) << faults().join(u'\n').toStdString();
    controlsOf(shown(u"scopePicker"_s).first()).last()->forceActiveFocus(Qt::TabFocusReason);
    settle();
    key(Qt::Key_Escape);
    EXPECT_TRUE(shown(u"scopePicker"_s).isEmpty());
    EXPECT_TRUE(scopePill->hasActiveFocus()) << label(focused()).toStdString();
    repeatPill->forceActiveFocus(Qt::TabFocusReason);
    settle();

    // Weekly, picked with Return, opens the repeat rule.
    key(Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown(u"repeatPicker"_s).isEmpty(); }, 8000));
    settle();
    QList<QQuickItem*> choices = controlsOf(shown(u"repeatPicker"_s).first());
    const auto weekly = std::find_if(choices.begin(), choices.end(), [](QQuickItem* item) {
        return item->property("text").toString() == u"Weekly";
    });
    ASSERT_NE(weekly, choices.end());
    (*weekly)->forceActiveFocus(Qt::TabFocusReason);
    settle();
    key(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown(u"repeatWeekdays"_s).isEmpty(); }, 8000));
    settle();
    EXPECT_TRUE(shown(u"repeatPicker"_s).isEmpty());
    EXPECT_TRUE(repeatPill->hasActiveFocus()) << label(focused()).toStdString();
    EXPECT_TRUE(faults().isEmpty()) << faults().join(u'\n').toStdString();
    {
        const TabWalk walk = tabThrough(controlsOf(composer));
        EXPECT_EQ(walk.reached, walk.expected);
        EXPECT_TRUE(walk.unringed.isEmpty()) << "no focus ring on: " << walk.unringed.join(u", ").toStdString();
    }

    // A weekday says whether it is picked, and Space picks it. The weekday of the reminder's own day shows as
    // picked while no other is (the rule falls back to it): one that is not picked is taken.
    QQuickItem* unpicked = nullptr;
    for (int day = 0; day < 7 && !unpicked; ++day) {
        QQuickItem* weekday = shown(u"repeatWeekday-%1"_s.arg(day)).value(0);
        ASSERT_NE(weekday, nullptr) << day;
        if (!weekday->property("isOn").toBool())
            unpicked = weekday;
    }
    ASSERT_NE(unpicked, nullptr);
    const auto picked = [&] {
        const QAccessible::State state = QAccessible::queryAccessibleInterface(unpicked)->state();
        return state.checkable && state.checked;
    };
    const bool before = unpicked->property("isOn").toBool();
    EXPECT_EQ(picked(), before);
    unpicked->forceActiveFocus(Qt::TabFocusReason);
    settle();
    key(Qt::Key_Space);
    EXPECT_NE(unpicked->property("isOn").toBool(), before);
    EXPECT_EQ(picked(), !before);

    // Escape in the form closes it and gives the keyboard back to Quick Add, where it came from.
    shown(u"reminderTitleField"_s).first()->forceActiveFocus(Qt::TabFocusReason);
    settle();
    key(Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown(u"reminderTitleField"_s).isEmpty(); }, 8000));
    settle();
    EXPECT_TRUE(quickAdd->hasActiveFocus()) << label(focused()).toStdString();
    loader.expectClean();
}

// A reminder kept in the cloud, edited in All Tasks' inspector by keyboard: Return on its row opens its editor,
// whose fields, repeat choices and repeat rule are named, say which is picked, and are reached by Tab once each
// with their ring.
TEST_F(CloudKeyboardTest, AKeptRemindersEditorInTheInspectorIsNamedAndReachedByTab)
{
    const YOverviewItem reminder = keptReminder();
    overviewItems = QJsonArray{reminder.toJson()};
    ASSERT_NO_FATAL_FAILURE(startCloud());
    ASSERT_TRUE(shownAndReady());
    app().navigation()->setSelectedModule(u"allTasks"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown(u"tab-reminders"_s).isEmpty(); }, 8000));
    settle();
    shown(u"tab-reminders"_s).first()->forceActiveFocus(Qt::TabFocusReason);
    settle();
    key(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return rowTitled(u"allTasksRow"_s, u"Renew the lease"_s) != nullptr; }, 8000));
    settle();
    rowTitled(u"allTasksRow"_s, u"Renew the lease"_s)->forceActiveFocus(Qt::TabFocusReason);
    settle();
    key(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown(u"reminderEditor"_s).isEmpty(); }, 8000));
    settle();
    QQuickItem* editor = shown(u"reminderEditor"_s).first();
    EXPECT_TRUE(faults().isEmpty()) << faults().join(u'\n').toStdString();

    QList<QQuickItem*> choices = controlsOf(shown(u"reminderEditorRepeatChoices"_s).value(0));
    const auto weekly = std::find_if(choices.begin(), choices.end(), [](QQuickItem* item) {
        return item->property("text").toString() == u"Weekly";
    });
    ASSERT_NE(weekly, choices.end());
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(*weekly)->state().checked);
    (*weekly)->forceActiveFocus(Qt::TabFocusReason);
    settle();
    key(Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown(u"reminderEditorRepeat"_s).isEmpty(); }, 8000));
    settle();
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(*weekly)->state().checked);
    EXPECT_TRUE(faults().isEmpty()) << faults().join(u'\n').toStdString();
    const TabWalk walk = tabThrough(controlsOf(editor));
    EXPECT_EQ(walk.reached, walk.expected);
    EXPECT_TRUE(walk.unringed.isEmpty()) << "no focus ring on: " << walk.unringed.join(u", ").toStdString();

    // Escape in the editor closes the inspector and gives the keyboard back to the row.
    shown(u"reminderEditorTitle"_s).first()->forceActiveFocus(Qt::TabFocusReason);
    settle();
    key(Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown(u"reminderEditor"_s).isEmpty(); }, 8000));
    settle();
    QQuickItem* row = rowTitled(u"allTasksRow"_s, u"Renew the lease"_s);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->hasActiveFocus()) << label(focused()).toStdString();
    loader.expectClean();
}

// A cloud project's task by keyboard: Return on its row opens its panel, the Schedule tab is a tab on Tab's
// way, and the repeat choices and rule of the schedule are named and reached once each with their ring.
TEST_F(CloudKeyboardTest, ACloudTasksRepeatIsNamedAndReachedByTab)
{
    ASSERT_NO_FATAL_FAILURE(startCloud());
    ASSERT_TRUE(shownAndReady());
    ASSERT_NO_FATAL_FAILURE(openProject(u"Harbour Launch"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown(u"taskRow"_s).isEmpty(); }, 8000));
    settle();
    QQuickItem* row = shown(u"taskRow"_s).first();
    row->forceActiveFocus(Qt::TabFocusReason);
    settle();
    key(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown(u"detailPanelLoader"_s).isEmpty(); }, 8000));
    QTest::qWait(200);
    settle();
    QQuickItem* panel = shown(u"detailPanelLoader"_s).first();
    EXPECT_TRUE(faults().isEmpty()) << faults().join(u'\n').toStdString();

    QList<QQuickItem*> controls = controlsOf(panel);
    const auto scheduleTab = std::find_if(controls.begin(), controls.end(), [](QQuickItem* item) {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(item);
        return node->role() == QAccessible::PageTab && node->text(QAccessible::Name) == u"Schedule";
    });
    ASSERT_NE(scheduleTab, controls.end()) << "no Schedule tab in the panel";
    (*scheduleTab)->forceActiveFocus(Qt::TabFocusReason);
    settle();
    key(Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown(u"scheduleRepeatOptions"_s).isEmpty(); }, 8000));
    settle();
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(*scheduleTab)->state().selected);

    // Weekly opens the rule: interval steppers and weekdays.
    QList<QQuickItem*> options = controlsOf(shown(u"scheduleRepeatOptions"_s).first());
    const auto weekly = std::find_if(options.begin(), options.end(), [](QQuickItem* item) {
        return item->property("text").toString() == u"Weekly";
    });
    ASSERT_NE(weekly, options.end());
    (*weekly)->forceActiveFocus(Qt::TabFocusReason);
    settle();
    key(Qt::Key_Return);
    settle();
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(*weekly)->state().checked);
    EXPECT_TRUE(faults().isEmpty()) << faults().join(u'\n').toStdString();
    const TabWalk walk = tabThrough(controlsOf(panel));
    EXPECT_EQ(walk.reached, walk.expected);
    EXPECT_TRUE(walk.unringed.isEmpty()) << "no focus ring on: " << walk.unringed.join(u", ").toStdString();
    loader.expectClean();
}

// The company screens of a company's admin, opened from the sidebar's shortcut: each tab is named and walked by
// Tab once in reading order with its ring, a locked menu says why, a member row's menu opens by keyboard and
// closes by Escape with focus back on its button, and so does the removal question.
TEST_F(CloudKeyboardTest, TheCompanyScreensAreNamedWalkedByTabAndTheirMenusCloseByEscape)
{
    QQuickItem* section = openCompanyScreens(u"admin"_s);
    ASSERT_NE(section, nullptr);
    ASSERT_NO_FATAL_FAILURE(walkCompanyTabs(section));

    const QList<QQuickItem*> menuButtons = shown(u"rowMenuButton"_s);
    // A menu locked for this person (their own role) is on Tab's way, says why, and does not open.
    const auto locked = std::find_if(menuButtons.begin(), menuButtons.end(), [](QQuickItem* button) {
        return !button->parentItem()->property("lockText").toString().isEmpty();
    });
    ASSERT_NE(locked, menuButtons.end());
    EXPECT_TRUE((*locked)->activeFocusOnTab());
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(*locked)->text(QAccessible::Description).isEmpty());
    (*locked)->forceActiveFocus(Qt::TabFocusReason);
    settle();
    key(Qt::Key_Space);
    EXPECT_TRUE(shown(u"rowMenuItem"_s).isEmpty());

    // The first member menu not locked for this person.
    const auto open = std::find_if(menuButtons.begin(), menuButtons.end(), [](QQuickItem* button) {
        return button->parentItem()->property("lockText").toString().isEmpty();
    });
    ASSERT_NE(open, menuButtons.end());
    QQuickItem* menuButton = *open;
    menuButton->forceActiveFocus(Qt::TabFocusReason);
    settle();
    key(Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return highlightedEntry() != nullptr || !shown(u"rowMenuItem"_s).isEmpty(); }, 8000));
    settle();
    EXPECT_TRUE(faults().isEmpty()) << faults().join(u'\n').toStdString();
    key(Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown(u"rowMenuItem"_s).isEmpty(); }, 8000));
    settle();
    EXPECT_TRUE(menuButton->hasActiveFocus()) << label(focused()).toStdString();

    // Bob's removal asks first: the question takes the keyboard, and Escape drops it with focus back on the
    // button and Bob still there.
    const QList<QQuickItem*> removeButtons = shown(u"removeMemberButton"_s);
    const auto removable = std::find_if(removeButtons.begin(), removeButtons.end(), [](QQuickItem* b) { return b->isEnabled(); });
    ASSERT_NE(removable, removeButtons.end());
    QQuickItem* removeButton = *removable;
    removeButton->forceActiveFocus(Qt::TabFocusReason);
    settle();
    key(Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown(u"cancelRemovalButton"_s).isEmpty(); }, 8000));
    settle();
    EXPECT_TRUE(faults().isEmpty()) << faults().join(u'\n').toStdString();
    EXPECT_TRUE(shown(u"cancelRemovalButton"_s).first()->hasActiveFocus()) << label(focused()).toStdString();
    key(Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown(u"cancelRemovalButton"_s).isEmpty(); }, 8000));
    settle();
    EXPECT_TRUE(removeButton->hasActiveFocus()) << label(focused()).toStdString();
    EXPECT_EQ(requestsTo(u"DELETE"_s, u"enterprise/members/m2"_s), 0);
    loader.expectClean();
}

// The company screens in German, Russian and Japanese, in the glass and light looks, clicked through as a person
// does: each tab, the filters and row menus, the removal question, the policy form and the profile's fields.
// Every screen holds to the walks' rules: no text outside the language's tables but the company's own data,
// nothing cut or crowded at 1280x820, every click reachable by the keyboard, each fixed text fitting in every
// other language, and every text looked up having its row in all of them.
struct CloudLook {
    const char* name;
    const char* role;
    const char* language;
    const char* preset;
};
const CloudLook kCloudLooks[] = {
    {"admin_de_glass", "admin", "de", "yorvaneDarkGlassy"}, {"admin_de_light", "admin", "de", "lightCalm"},
    {"admin_ru_glass", "admin", "ru", "yorvaneDarkGlassy"}, {"admin_ja_light", "admin", "ja", "lightCalm"},
    {"member_ru_light", "member", "ru", "lightCalm"},        {"member_ja_glass", "member", "ja", "yorvaneDarkGlassy"},
};

class CloudLanguageWalk : public CloudKeyboardTest, public ::testing::WithParamInterface<CloudLook> {
public:
    QString language() const { return QString::fromLatin1(GetParam().language); }
    QString shownAs(const QString& text) const
    {
        const LookupMisses::Quiet walkersOwn;
        return AppLocalization::localized(text, language());
    }

    // The company's and the account's own texts, as the backend holds them.
    const QSet<QString> own{u"Northwind"_s,        u"Northwind Ltd"_s, u"ann@example.test"_s, u"bob@example.test"_s,
                            u"cy@example.test"_s, u"Bob"_s,           u"Ann"_s,              u"Ann's Desk"_s,
                            u"Harbour Launch"_s,  u"Book the venue"_s, u"Renew the lease"_s};

    void check(PersonWindow& person, const QString& step)
    {
        // Measured at rest, as the walks measure: a popup through its entrance, the backend's answer laid out.
        settleUntilStill(person.window(), [] { return asyncPool().activeThreadCount() > 0; });
        QStringList faults = windowFaults(&person.window());
        faults += clicksOutOfKeyboardReach(&person.window());
        faults += layoutFaults(person.window());
        faults += textsNotInLanguage(person.window(), language(), own + ownTexts);
        faults += cutInOtherLanguages(person.window(), language());
        faults += clippedLabels(person.window(), language());
        for (const QString& miss : misses.takeFaults())
            faults.append(u"no row: "_s + miss);
        for (const QString& fault : faults) {
            if (!reported.contains(fault)) {
                reported.insert(fault);
                if (!KnownFaults::contains(fault))
                    ADD_FAILURE() << "after " << step.toStdString() << ": " << fault.toStdString();
            }
        }
    }

    // Clicks what shows this text (or this object name), and, when that opened a popup, tries Escape on it
    // and opens it again.
    bool clickAndTryEscape(PersonWindow& person, const QString& text, bool byName = false)
    {
        QQuickItem* target = nullptr;
        const bool there = QTest::qWaitFor([&] {
            settleWindow(person.window());
            target = byName ? person.named(text) : person.withText(shownAs(text));
            return target != nullptr;
        }, 8000);
        if (!there || !target) {
            ADD_FAILURE() << "nothing to click: " << text.toStdString();
            return false;
        }
        const Overlays before = openOverlays(person.window());
        const QPointer<QQuickItem> focusBefore = person.window().activeFocusItem();
        if (!person.click(target, u"click "_s + text))
            return false;
        Overlays opened;
        for (const QPointer<QObject>& open : openOverlays(person.window())) {
            if (!before.contains(open))
                opened.append(open);
        }
        if (opened.isEmpty())
            return true;
        person.escape();
        bool closed = false;
        for (const QString& fault : escapeFaults(person.window(), opened, target, focusBefore, closed)) {
            if (!KnownFaults::contains(u"Escape after click "_s + text + u": "_s + fault))
                ADD_FAILURE() << "after click " << text.toStdString() << ", then Escape: " << fault.toStdString();
        }
        return !closed || person.click(target, u"click "_s + text + u" again"_s);
    }

    LookupMisses misses;
    QSet<QString> reported;
    // The texts of the data a test adds to what the backend holds.
    QSet<QString> ownTexts;
};

TEST_P(CloudLanguageWalk, TheCompanyScreensHoldToEveryRuleInTheLanguage)
{
    QQuickItem* section = openCompanyScreens(QString::fromLatin1(GetParam().role));
    ASSERT_NE(section, nullptr);
    app().preferences()->updateThemePreset(QString::fromLatin1(GetParam().preset));
    app().preferences()->updateLocale(language(), {}, {});
    PersonWindow person(*window(), &loader.engine());
    person.onEveryScreen([this](PersonWindow& walker, const QString& step) { check(walker, step); });
    person.show(PersonWindow::compact);

    const bool admin = QString::fromLatin1(GetParam().role) == u"admin";
    ASSERT_TRUE(clickAndTryEscape(person, u"Overview"_s));
    ASSERT_TRUE(clickAndTryEscape(person, u"Company Members"_s));
    for (const char* name : {"functionFilter", "linkedFilter"}) {
        if (person.named(QString::fromLatin1(name))) {
            EXPECT_TRUE(clickAndTryEscape(person, QString::fromLatin1(name), true));
            person.escape();
        }
    }
    if (admin) {
        EXPECT_TRUE(clickAndTryEscape(person, u"newMemberRolePicker"_s, true));
        person.escape();
        const QList<QQuickItem*> menus = shown(u"rowMenuButton"_s);
        const auto open = std::find_if(menus.begin(), menus.end(), [](QQuickItem* button) {
            return button->parentItem()->property("lockText").toString().isEmpty();
        });
        if (open != menus.end()) {
            EXPECT_TRUE(person.click(*open, u"click a member's menu"_s));
            person.escape();
        }
        const QList<QQuickItem*> removes = shown(u"removeMemberButton"_s);
        const auto removable = std::find_if(removes.begin(), removes.end(), [](QQuickItem* b) { return b->isEnabled(); });
        if (removable != removes.end()) {
            EXPECT_TRUE(person.click(*removable, u"click a member's removal"_s));
            person.escape();
        }
    }
    ASSERT_TRUE(clickAndTryEscape(person, u"Project Access"_s));
    if (admin) {
        for (const char* name : {"policyScopePicker", "policyRolePicker"}) {
            if (person.named(QString::fromLatin1(name))) {
                EXPECT_TRUE(clickAndTryEscape(person, QString::fromLatin1(name), true));
                person.escape();
            }
        }
    }
    ASSERT_TRUE(clickAndTryEscape(person, u"Company Profile"_s));
    EXPECT_FALSE(shown(u"profileField"_s).isEmpty()) << "the profile shows its fields";
    // The drawer opened over the company's screen, and put away by Escape and by its Close from the keyboard.
    ASSERT_TRUE(clickAndTryEscape(person, u"notificationButton"_s, true));
    person.escape();
    EXPECT_FALSE(person.showsNamed(u"notificationDrawer"_s));
    ASSERT_TRUE(person.clickNamed(u"notificationButton"_s));
    ASSERT_TRUE(person.waitForNamed(u"closeDrawer"_s));
    for (int press = 0; press < 40 && !person.named(u"closeDrawer"_s)->hasActiveFocus(); ++press)
        person.tab();
    ASSERT_TRUE(person.named(u"closeDrawer"_s)->hasActiveFocus()) << "Tab reaches the drawer's Close";
    person.press(Qt::Key_Space);
    EXPECT_TRUE(person.named(u"notificationButton"_s)->hasActiveFocus());

    // The account's own page, from the sidebar.
    ASSERT_TRUE(person.clickNamed(u"module_profile"_s));
    EXPECT_TRUE(person.waitForNamed(u"profileModule"_s, true, 8000));
    loader.expectClean();
}

// Quick Add's reminder with its repeat and the recurrence picker, and a kept reminder's editor in All Tasks'
// inspector, each in the language and look, clicked through as a person does.
TEST_P(CloudLanguageWalk, TheRemindersHoldToEveryRuleInTheLanguage)
{
    if (QString::fromLatin1(GetParam().role) != u"admin")
        GTEST_SKIP() << "the reminders are the same for every role";
    const YOverviewItem reminder = keptReminder();
    overviewItems = QJsonArray{reminder.toJson()};
    backend.on(u"GET"_s, u"reminders/"_s + reminder.sourceId,
               ScriptedReply::envelope(QJsonObject{
                   {u"reminder"_s, QJsonObject{{u"id"_s, reminder.sourceId}, {u"scope"_s, u"personal"_s},
                                               {u"title"_s, reminder.title}, {u"status"_s, u"active"_s},
                                               {u"dueAt"_s, u"2026-03-05T09:00:00.000Z"_s}}}}));
    ASSERT_NO_FATAL_FAILURE(startCloud());
    ASSERT_TRUE(shownAndReady());
    app().preferences()->updateThemePreset(QString::fromLatin1(GetParam().preset));
    app().preferences()->updateLocale(language(), {}, {});
    PersonWindow person(*window(), &loader.engine());
    person.onEveryScreen([this](PersonWindow& walker, const QString& step) { check(walker, step); });
    person.show(PersonWindow::compact);

    ASSERT_TRUE(clickAndTryEscape(person, u"quickAdd"_s, true));
    ASSERT_TRUE(clickAndTryEscape(person, u"quickAddReminder"_s, true));
    ASSERT_TRUE(clickAndTryEscape(person, u"repeatPill"_s, true));
    ASSERT_TRUE(clickAndTryEscape(person, u"Weekly"_s));
    EXPECT_TRUE(person.waitForNamed(u"repeatWeekdays"_s, true, 8000)) << "the repeat rule shows";
    person.escape();

    app().navigation()->setSelectedModule(u"allTasks"_s);
    ASSERT_TRUE(clickAndTryEscape(person, u"tab-reminders"_s, true));
    ASSERT_TRUE(clickAndTryEscape(person, u"Renew the lease"_s));
    ASSERT_TRUE(person.waitForNamed(u"reminderEditor"_s, true, 8000));
    QQuickItem* choices = person.named(u"reminderEditorRepeatChoices"_s);
    ASSERT_NE(choices, nullptr);
    QQuickItem* weekly = person.withText(shownAs(u"Weekly"_s), choices);
    ASSERT_NE(weekly, nullptr);
    EXPECT_TRUE(person.click(weekly, u"click Weekly in the reminder's editor"_s));
    EXPECT_TRUE(person.waitForNamed(u"reminderEditorRepeat"_s, true, 8000)) << "the kept reminder's repeat rule shows";
    loader.expectClean();
}

// Personal Finance as a cloud account holds it: the ledgers' composers and detail panels of a holding and a
// savings goal, and Payment History with its rows, each in the language and look, clicked through as a person
// does.
TEST_P(CloudLanguageWalk, TheLedgersAndPaymentHistoryHoldToEveryRuleInTheLanguage)
{
    if (QString::fromLatin1(GetParam().role) != u"admin")
        GTEST_SKIP() << "personal finance is the same for every role";
    const QString holding = ids::lower(QUuid::fromString(u"{6c000000-0000-4000-8000-00000000b001}"_s));
    const QString goal = ids::lower(QUuid::fromString(u"{6c000000-0000-4000-8000-00000000b002}"_s));
    backend.on(u"GET"_s, u"finance/investments/summary"_s,
               ScriptedReply::envelope(QJsonObject{
                   {u"total_cost"_s, u"1010"_s}, {u"total_current_value"_s, u"1200"_s},
                   {u"unrealized_gain_loss"_s, u"190"_s},
                   {u"holdings"_s, QJsonArray{QJsonObject{
                       {u"id"_s, holding}, {u"asset_name"_s, u"Acme Robotics"_s}, {u"asset_symbol"_s, u"ACME"_s},
                       {u"asset_class"_s, u"stock"_s}, {u"currency"_s, u"eur"_s}, {u"quantity"_s, u"10"_s},
                       {u"buy_price"_s, u"100"_s}, {u"fees"_s, u"10"_s}, {u"include_in_savings"_s, true},
                       {u"total_cost"_s, u"1010"_s}, {u"current_price"_s, u"120"_s}, {u"current_value"_s, u"1200"_s},
                       {u"unrealized_gain_loss"_s, u"190"_s}, {u"unrealized_gain_loss_percent"_s, 18.8}}}}}));
    backend.on(u"GET"_s, u"finance/investments/holdings/"_s + holding + u"/transactions"_s,
               ScriptedReply::envelope(QJsonObject{{u"transactions"_s, QJsonArray{QJsonObject{
                   {u"id"_s, ids::lower(QUuid::createUuid())}, {u"holding_id"_s, holding}, {u"type"_s, u"buy"_s},
                   {u"quantity"_s, u"10"_s}, {u"unit_price"_s, u"100"_s}, {u"fees"_s, u"10"_s},
                   {u"currency"_s, u"EUR"_s}, {u"occurred_at"_s, u"2026-01-02T10:00:00.000Z"_s}}}}}));
    backend.on(u"GET"_s, u"finance/savings/summary"_s,
               ScriptedReply::envelope(QJsonObject{
                   {u"cash_savings_total"_s, u"2100"_s}, {u"investment_savings_total"_s, u"1200"_s},
                   {u"total_savings"_s, u"3300"_s},
                   {u"goals"_s, QJsonArray{QJsonObject{{u"id"_s, goal}, {u"name"_s, u"Emergency fund"_s},
                                                       {u"current_amount"_s, u"2100"_s}, {u"target_amount"_s, u"8000"_s},
                                                       {u"currency"_s, u"eur"_s},
                                                       {u"target_date"_s, u"2026-12-31"_s}}}}}));
    backend.on(u"GET"_s, u"finance/savings/goals/"_s + goal + u"/transactions"_s,
               ScriptedReply::envelope(QJsonObject{{u"transactions"_s, QJsonArray{}}}));
    const auto entry = [](const char* id, const char* type, const char* title, const char* date, qint64 minor) {
        const QString day = QString::fromLatin1(date);
        return QJsonObject{{u"id"_s, QString::fromLatin1(id)}, {u"source"_s, u"finance_record"_s},
                           {u"entryType"_s, QString::fromLatin1(type)}, {u"itemKey"_s, QString::fromLatin1(id)},
                           {u"itemLabel"_s, QString::fromLatin1(title)}, {u"title"_s, QString::fromLatin1(title)},
                           {u"status"_s, u"paid"_s}, {u"date"_s, day}, {u"month"_s, day.left(7)},
                           {u"amountMinor"_s, minor}, {u"currency"_s, u"EUR"_s}, {u"referenceAmounts"_s, QJsonArray{}}};
    };
    const QJsonObject euros{{u"currency"_s, u"EUR"_s}, {u"incomeMinor"_s, 250000}, {u"expenseMinor"_s, 12900},
                            {u"subscriptionMinor"_s, 0}, {u"netMinor"_s, 237100}, {u"count"_s, 2}};
    backend.on(u"GET"_s, u"finance/payment-history"_s,
               ScriptedReply::envelope(QJsonObject{
                   {u"scope"_s, u"personal"_s}, {u"from"_s, u"2025-04-01"_s}, {u"to"_s, u"2026-03-31"_s},
                   {u"period"_s, u"12m"_s}, {u"entryType"_s, u"all"_s}, {u"baseCurrency"_s, u"eur"_s},
                   {u"referenceCurrencies"_s, QJsonArray{u"EUR"_s}}, {u"totalsByCurrency"_s, QJsonArray{euros}},
                   {u"referenceTotals"_s, QJsonArray{}},
                   {u"monthSummaries"_s, QJsonArray{QJsonObject{{u"month"_s, u"2026-02"_s},
                                                                {u"totalsByCurrency"_s, QJsonArray{euros}},
                                                                {u"referenceTotals"_s, QJsonArray{}},
                                                                {u"count"_s, 2}}}},
                   {u"itemSummaries"_s, QJsonArray{}},
                   {u"rows"_s, QJsonArray{entry("r1", "income", "Harbour invoice", "2026-02-03", 250000),
                                          entry("r2", "expense", "Train tickets", "2026-02-11", 12900)}}}));
    // The person's book itself is empty: the walk is about the ledgers and the history.
    const QJsonObject month{{u"from"_s, u"2026-03-01"_s}, {u"to"_s, u"2026-03-31"_s},
                            {u"totalsByCurrency"_s, QJsonArray{}}};
    backend.on(u"GET"_s, u"finance/overview"_s,
               ScriptedReply::envelope(QJsonObject{
                   {u"scope"_s, u"personal"_s}, {u"selectedMonths"_s, 6}, {u"currentMonth"_s, month},
                   {u"previousMonth"_s, QJsonObject{{u"from"_s, u"2026-02-01"_s}, {u"to"_s, u"2026-02-28"_s},
                                                    {u"totalsByCurrency"_s, QJsonArray{}}}},
                   {u"comparisonByCurrency"_s, QJsonArray{}}, {u"monthBuckets"_s, QJsonArray{}},
                   {u"topExpenses"_s, QJsonArray{}}, {u"recentExpenses"_s, QJsonArray{}},
                   {u"upcomingSubscriptionPayments"_s, QJsonArray{}},
                   {u"subscriptionMonthlyRunRateByCurrency"_s, QJsonArray{}},
                   {u"investments"_s, QJsonObject{{u"total_cost"_s, u"0"_s}, {u"total_current_value"_s, u"0"_s},
                                                  {u"unrealized_gain_loss"_s, u"0"_s}, {u"holdings"_s, QJsonArray{}}}},
                   {u"savings"_s, QJsonObject{{u"cashSavingsTotal"_s, u"0"_s}, {u"investmentSavingsTotal"_s, u"0"_s},
                                              {u"totalSavings"_s, u"0"_s}}}}));
    backend.on(u"GET"_s, u"finance/records"_s,
               ScriptedReply::envelope(QJsonObject{{u"records"_s, QJsonArray{}}, {u"totalsByCurrency"_s, QJsonArray{}}}));
    backend.on(u"GET"_s, u"finance/subscriptions"_s,
               ScriptedReply::envelope(
                   QJsonObject{{u"subscriptions"_s, QJsonArray{}}, {u"monthlyTotalsByCurrency"_s, QJsonArray{}}}));
    ASSERT_NO_FATAL_FAILURE(startCloud());
    ASSERT_TRUE(shownAndReady());
    app().preferences()->updateThemePreset(QString::fromLatin1(GetParam().preset));
    app().preferences()->updateLocale(language(), {}, {});
    PersonWindow person(*window(), &loader.engine());
    ownTexts = {u"Acme Robotics"_s, u"ACME"_s, u"Emergency fund"_s, u"Harbour invoice"_s, u"Train tickets"_s};
    person.onEveryScreen([this](PersonWindow& walker, const QString& step) { check(walker, step); });
    person.show(PersonWindow::compact);

    ASSERT_TRUE(clickAndTryEscape(person, u"module_personal"_s, true));
    ASSERT_TRUE(clickAndTryEscape(person, u"tab-finance"_s, true));
    ASSERT_TRUE(clickAndTryEscape(person, u"tab-investments"_s, true));
    // The holding's composer, then its detail and history.
    ASSERT_TRUE(clickAndTryEscape(person, u"composerToggle"_s, true));
    EXPECT_NE(person.named(u"composerFields"_s), nullptr) << "the holding composer opened";
    ASSERT_TRUE(clickAndTryEscape(person, u"Acme Robotics"_s));
    ASSERT_TRUE(person.waitForNamed(u"holdingDetail"_s, true, 8000));
    EXPECT_TRUE(clickAndTryEscape(person, u"History"_s));
    // The savings: the goal's composer, then its detail and a contribution.
    ASSERT_TRUE(clickAndTryEscape(person, u"Savings"_s));
    ASSERT_TRUE(clickAndTryEscape(person, u"goalComposerToggle"_s, true));
    EXPECT_NE(person.named(u"goalFields"_s), nullptr) << "the goal composer opened";
    ASSERT_TRUE(clickAndTryEscape(person, u"Emergency fund"_s));
    ASSERT_TRUE(person.waitForNamed(u"goalDetail"_s, true, 8000));
    EXPECT_TRUE(clickAndTryEscape(person, u"contributionToggle"_s, true));
    // Payment History with its rows.
    ASSERT_TRUE(clickAndTryEscape(person, u"tab-paymentHistory"_s, true));
    EXPECT_TRUE(QTest::qWaitFor([&] {
        settleWindow(*window());
        return person.withText(u"Train tickets"_s) != nullptr;
    }, 8000)) << "the history lists its rows";
    loader.expectClean();
}

INSTANTIATE_TEST_SUITE_P(Looks, CloudLanguageWalk, ::testing::ValuesIn(kCloudLooks),
                         [](const ::testing::TestParamInfo<CloudLook>& info) { return std::string(info.param.name); });

// A plain member sees the company screens read-only: still every control named and walked by Tab.
TEST_F(CloudKeyboardTest, AMembersCompanyScreensAreNamedAndWalkedByTab)
{
    QQuickItem* section = openCompanyScreens(u"member"_s);
    ASSERT_NE(section, nullptr);
    ASSERT_NO_FATAL_FAILURE(walkCompanyTabs(section));
    loader.expectClean();
}

// What the lookup found no row for while a test ran, as "<language>: <text>".
QStringList gLookupMisses;
void noteLookupMiss(const QString& key, const QString& language) { gLookupMisses.append(language + u": "_s + key); }

// Whether all of `inner` lies inside `outer` on screen (or only across, for a row a page may scroll to), with
// half a point of slack for rounding.
bool inside(const QQuickItem* inner, const QQuickItem* outer, bool acrossOnly = false)
{
    const QRectF box = inner->mapRectToScene(QRectF(0, 0, inner->width(), inner->height()));
    const QRectF frame = outer->mapRectToScene(QRectF(0, 0, outer->width(), outer->height())).adjusted(-0.5, -0.5, 0.5, 0.5);
    return acrossOnly ? box.left() >= frame.left() && box.right() <= frame.right() : frame.contains(box);
}

// The company section of an admin, in German at the size people meet it, over the loopback backend: every tab
// reads in German (the lookup misses nothing), each member row holds all its controls, a row menu offers its
// entries in German, an address already in the company is answered in sight and in words, and the filters a
// person chose still match the list after the language changes.
TEST_F(CloudKeyboardTest, TheCompanySectionReadsInGermanAndAnswersInSight)
{
    const QJsonObject unlinked{{u"id"_s, u"m4"_s}, {u"email"_s, u"new.person@northwind.example"_s},
                               {u"role"_s, u"member"_s}, {u"status"_s, u"invited"_s}, {u"job_function"_s, u"consultant"_s}};
    const QJsonObject bea{{u"id"_s, u"m5"_s}, {u"email"_s, u"bea@northwind.example"_s}, {u"name"_s, u"Bea Lindqvist"_s},
                          {u"role"_s, u"member"_s}, {u"status"_s, u"active"_s}, {u"job_function"_s, u"accountant"_s},
                          {u"user_id"_s, ids::lower(QUuid::createUuid())}};
    const QJsonObject ann{{u"id"_s, u"m1"_s}, {u"email"_s, u"ann@example.test"_s}, {u"role"_s, u"admin"_s},
                          {u"status"_s, u"active"_s}, {u"user_id"_s, kUserId}};
    QQuickItem* section = openCompanyScreens(u"admin"_s, [&] {
        backend.off(u"GET"_s, u"enterprise/members"_s);
        backend.handle(u"GET"_s, u"enterprise/members"_s, [=](const RecordedRequest& request) {
            const bool invited = QUrlQuery(request.rawQuery).queryItemValue(u"status"_s) == u"invited"_s;
            return ScriptedReply::envelope(QJsonObject{
                {u"members"_s, invited ? QJsonArray{unlinked} : QJsonArray{ann, bea, unlinked}}});
        });
        backend.on(u"POST"_s, u"enterprise/members"_s,
                   ScriptedReply::failure(409, u"enterprise_member_exists"_s, u"Member already exists for this account."_s));
    });
    ASSERT_NE(section, nullptr);
    gLookupMisses.clear();
    AppLocalization::setMissObserver(noteLookupMiss);
    app().preferences()->updateLocale(u"de"_s, QString(), u"DE"_s);
    QTest::qWait(100);
    settle();
    const QString picturesTo = qEnvironmentVariable("YORVANE_UI_RENDER_DIR");
    for (const QString& tab : {u"overview"_s, u"access"_s, u"profile"_s, u"members"_s}) {
        SCOPED_TRACE(tab.toStdString());
        ASSERT_NO_FATAL_FAILURE(pickCompanyTab(section, tab));
        QTest::qWait(100);
        settle();
        EXPECT_TRUE(faults().isEmpty()) << faults().join(u'\n').toStdString();
        if (!picturesTo.isEmpty())
            window()->grabWindow().save(picturesTo + u"/company-de-"_s + tab + u".png"_s);
        if (tab == u"profile"_s) {
            EXPECT_FALSE(findVisibleText(section, u"Rechtlicher Name"_s).isEmpty());
        }
    }

    // Each row keeps its pills, menus and trash button inside it, the row inside the window.
    const QList<QQuickItem*> rows = shown(u"memberRow"_s);
    ASSERT_EQ(rows.size(), 3);
    for (QQuickItem* row : rows) {
        EXPECT_TRUE(inside(row, window()->contentItem(), true)) << "a row past the window's edge";
        QList<QQuickItem*> controls;
        for (const QString& name : {u"rowMenuButton"_s, u"removeMemberButton"_s, u"statusPill"_s, u"pillLabel"_s})
            controls += findAllVisible(row, name);
        EXPECT_GE(controls.size(), 6);
        for (QQuickItem* control : controls)
            EXPECT_TRUE(inside(control, row)) << control->objectName().toStdString() << " past its row";
    }

    // The role menu of a member lists its roles in German.
    QQuickItem* unlinkedRow = *std::find_if(rows.begin(), rows.end(), [](QQuickItem* row) {
        return row->property("email").toString() == u"new.person@northwind.example"_s;
    });
    QQuickItem* roleMenu = findAllVisible(unlinkedRow, u"rowMenuButton"_s).first();
    roleMenu->forceActiveFocus(Qt::TabFocusReason);
    settle();
    key(Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown(u"rowMenuItem"_s).isEmpty(); }, 4000));
    settle();
    QStringList entries;
    for (QQuickItem* entry : shown(u"rowMenuItem"_s))
        entries.append(entry->property("text").toString());
    EXPECT_EQ(entries, (QStringList{u"Mitglied"_s, u"Personal"_s, u"Administration"_s}));
    key(Qt::Key_Escape);

    // An address already in the company: the answer stands under the form, in sight, in words.
    QQuickItem* emailField = find(u"newMemberEmailField"_s);
    ASSERT_NE(emailField, nullptr);
    emailField->forceActiveFocus(Qt::MouseFocusReason);
    for (const QChar c : u"bea@northwind.example"_s)
        QTest::keyClick(window(), c.toLatin1());
    key(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return app().enterprise()->membersMessage().has_value() && !app().enterprise()->activity().membersIsSaving;
    }, 4000));
    QTest::qWait(100);
    settle();
    EXPECT_EQ(requestsTo(u"POST"_s, u"enterprise/members"_s), 1);
    QQuickItem* answer = find(u"membersMessageRow"_s);
    ASSERT_NE(answer, nullptr);
    EXPECT_TRUE(answer->isVisible());
    EXPECT_TRUE(inside(answer, window()->contentItem())) << "the answer is out of sight";
    EXPECT_FALSE(findVisibleText(answer, AppLocalization::localized(
                                             u"This person is already in the company member list."_s, u"de"_s))
                     .isEmpty());
    EXPECT_TRUE(findVisibleText(window()->contentItem(), u"HTTP"_s).isEmpty());
    if (!picturesTo.isEmpty())
        window()->grabWindow().save(picturesTo + u"/company-de-answer.png"_s);

    // Filtered to the invited, then the language changes: the pickers still say what the list holds.
    QObject* sectionModel = section->property("sectionModel").value<QObject*>();
    ASSERT_NE(sectionModel, nullptr);
    sectionModel->setProperty("memberStatusFilter", u"invited"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown(u"memberRow"_s).size() == 1; }, 4000));
    app().preferences()->updateLocale(u"en"_s, QString(), u"DE"_s);
    QTest::qWait(100);
    settle();
    QQuickItem* statusFilter = find(u"statusFilter"_s);
    ASSERT_NE(statusFilter, nullptr);
    EXPECT_FALSE(findVisibleText(statusFilter, u"Invited"_s).isEmpty());
    EXPECT_EQ(shown(u"memberRow"_s).size(), 1);

    AppLocalization::setMissObserver(nullptr);
    EXPECT_TRUE(gLookupMisses.isEmpty()) << gLookupMisses.join(u'\n').toStdString();
    loader.expectClean();
}

} // namespace
} // namespace yorvane::test
