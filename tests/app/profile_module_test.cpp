// The Profile module and the first-run setup in the main window, over the application state with its local
// store and the loopback backend: the display-name sheet opens for real and its name reaches the account, the
// pages open Settings and read the account again, the page chosen elsewhere is the one shown, and the setup's
// choices reach the account before the shell replaces it.

#include "app/qml_plugins.h"
#include "app/region_setup_steps.h"
#include "app/state/app_state_fixture.h"
#include "features/auth/auth_flow_model.h"
#include "support/person_window.h"
#include "support/qml_loader.h"

#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace yorvane::test {
namespace {

class ProfileModuleTest : public AppStateTest {
public:
    QQuickWindow* window()
    {
        if (!window_) {
            loader.setInitialProperties({{QStringLiteral("appState"), QVariant::fromValue(&app())}});
            window_ = qobject_cast<QQuickWindow*>(loader.load(QUrl(QString::fromLatin1(mainWindowUrl))));
            if (window_) {
                person_ = std::make_unique<PersonWindow>(*window_, &loader.engine());
                person_->show(PersonWindow::compact);
                window_->requestActivate();
                EXPECT_TRUE(QTest::qWaitForWindowActive(window_));
            }
        }
        return window_;
    }

    // A visible item of that name, popups' items included; a screen a loader dropped does not count.
    QQuickItem* find(const QString& name)
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return window() ? findIn(window()->contentItem(), name) : nullptr;
    }
    static QQuickItem* findIn(QQuickItem* item, const QString& name)
    {
        if (!item->isVisible())
            return nullptr;
        if (item->objectName() == name)
            return item;
        for (QQuickItem* child : item->childItems()) {
            if (QQuickItem* found = findIn(child, name))
                return found;
        }
        return nullptr;
    }
    bool appears(const QString& name)
    {
        return QTest::qWaitFor([&] { return find(name) != nullptr; }, 3000);
    }
    // A click at the middle of what is drawn; a disabled or covered control takes none.
    void click(const QString& name)
    {
        QQuickItem* item = find(name);
        ASSERT_NE(item, nullptr) << name.toStdString();
        ASSERT_TRUE(item->isEnabled()) << name.toStdString();
        ASSERT_NO_FATAL_FAILURE(leaveRegionSetup(*person_, app()));
        ASSERT_TRUE(person_->click(item, QStringLiteral("click ") + name));
    }
    // Types into the field as the person does: a click into it, all of it chosen, and typed over.
    void type(QQuickItem* field, const QString& text)
    {
        ASSERT_NE(field, nullptr);
        ASSERT_TRUE(person_->click(field, QStringLiteral("click the field ") + field->objectName()));
        ASSERT_TRUE(field->hasActiveFocus()) << field->objectName().toStdString() << " takes the keyboard";
        person_->press(Qt::Key_A, Qt::ControlModifier);
        person_->type(text);
    }
    void type(const QString& field, const QString& text) { type(find(field), text); }

    void openProfile()
    {
        ASSERT_NE(window(), nullptr);
        app().navigation()->setSelectedModule(QStringLiteral("profile"));
        ASSERT_TRUE(appears(QStringLiteral("profileModule")));
    }

    QmlLoader loader;

private:
    QQuickWindow* window_ = nullptr;
    std::unique_ptr<PersonWindow> person_;
};

const QJsonObject kSavedProfile{{"id", kUserId}, {"email", "ann@example.test"}, {"name", "Bea Stone"}};

TEST_F(ProfileModuleTest, TheNameSheetOpensFromTheAccountPageAndItsNameReachesTheAccount)
{
    startSignedIn();
    backend.on("PATCH", "profile", ScriptedReply::envelope(QJsonObject{{"profile", kSavedProfile}}));
    openProfile();
    ASSERT_TRUE(appears(QStringLiteral("profileAccountPage")));
    EXPECT_EQ(find(QStringLiteral("displayName"))->property("text").toString(), "Ann");

    click(QStringLiteral("editNameButton"));
    ASSERT_TRUE(appears(QStringLiteral("nameField")));
    EXPECT_EQ(find(QStringLiteral("nameField"))->property("text").toString(), "Ann");
    type(QStringLiteral("nameField"), QStringLiteral("  Bea Stone  "));
    click(QStringLiteral("saveSheet"));

    EXPECT_TRUE(QTest::qWaitFor([&] { return find(QStringLiteral("nameField")) == nullptr; }, 2000));
    const auto sent = backend.requests("PATCH", "profile");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().json(), QJsonValue(QJsonObject{{"name", "Bea Stone"}}));
    EXPECT_EQ(app().preferences()->user().displayName, "Bea Stone");
    EXPECT_EQ(find(QStringLiteral("displayName"))->property("text").toString(), "Bea Stone");

    // A blank name cannot be saved; leaving changes nothing.
    click(QStringLiteral("editNameButton"));
    ASSERT_TRUE(appears(QStringLiteral("nameField")));
    type(QStringLiteral("nameField"), QStringLiteral("   "));
    EXPECT_FALSE(find(QStringLiteral("saveSheet"))->isEnabled());
    QTest::keyClick(window(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return find(QStringLiteral("nameField")) == nullptr; }, 2000));
    EXPECT_EQ(backend.requests("PATCH", "profile").size(), 1);
    EXPECT_EQ(app().preferences()->user().displayName, "Bea Stone");
    loader.expectClean();
}

TEST_F(ProfileModuleTest, ThePagesOpenTheSettingsPageTheyNameAndReadTheAccountAgain)
{
    startSignedIn();
    app().navigation()->setSettingsPage(QStringLiteral("notifications"));
    openProfile();
    ASSERT_TRUE(appears(QStringLiteral("editInSettings")));
    click(QStringLiteral("editInSettings"));
    EXPECT_EQ(app().navigation()->selectedModule(), "settings");
    EXPECT_EQ(app().navigation()->settingsPage(), "locale");

    app().navigation()->setProfilePage(QStringLiteral("preferences"));
    openProfile();
    ASSERT_TRUE(appears(QStringLiteral("profilePreferencesPage")));
    click(QStringLiteral("linkCurrency"));
    EXPECT_EQ(app().navigation()->selectedModule(), "settings");
    EXPECT_EQ(app().navigation()->settingsPage(), "currency");

    // Chosen while another module shows, the page is the one the module opens on.
    app().navigation()->setProfilePage(QStringLiteral("security"));
    openProfile();
    ASSERT_TRUE(appears(QStringLiteral("profileSecurityPage")));
    const int loads = requestsTo("GET", "workspaces/current");
    click(QStringLiteral("refreshButton"));
    EXPECT_EQ(requestsTo("GET", "workspaces/current"), loads + 1);
    EXPECT_TRUE(app().isAuthenticated());
    EXPECT_EQ(find(QStringLiteral("refreshButton"))->property("text").toString(), "Refresh");

    // A page the module does not list gives way to the account page.
    app().navigation()->setProfilePage(QStringLiteral("billing"));
    EXPECT_TRUE(appears(QStringLiteral("profileAccountPage")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return app().navigation()->profilePage() == "account"; }, 2000));
    loader.expectClean();
}

TEST_F(ProfileModuleTest, TheSetupsChoicesReachTheAccountBeforeTheShellReplacesIt)
{
    startSignedIn();
    app().session()->setAuthRoute(AuthRoute::setupWizard());
    ASSERT_NE(window(), nullptr);
    ASSERT_TRUE(appears(QStringLiteral("setupWizardView")));
    backend.on("PATCH", "profile", ScriptedReply::envelope(QJsonObject{{"profile", kSavedProfile}}));

    click(QStringLiteral("language_Deutsch"));
    click(QStringLiteral("wizardPrimary"));
    ASSERT_TRUE(appears(QStringLiteral("countryStep")));
    type(QStringLiteral("input"), QStringLiteral("Swit"));
    click(QStringLiteral("suggestion_Switzerland"));
    QQuickItem* zone = find(QStringLiteral("timezoneField"))->findChild<QQuickItem*>(QStringLiteral("input"));
    ASSERT_NE(zone, nullptr);
    type(zone, QStringLiteral("Mars/Olympus"));
    click(QStringLiteral("wizardPrimary"));
    click(QStringLiteral("preset_sepia"));
    click(QStringLiteral("wizardPrimary"));

    // The state refuses a zone that names none; nothing is kept or sent.
    EXPECT_EQ(find(QStringLiteral("wizardMessage"))->property("text").toString(), "Choose a valid timezone identifier.");
    EXPECT_TRUE(backend.requests("PATCH", "profile").isEmpty());

    click(QStringLiteral("wizardBack"));
    zone = find(QStringLiteral("timezoneField"))->findChild<QQuickItem*>(QStringLiteral("input"));
    type(zone, QStringLiteral(" Europe/Zurich "));
    click(QStringLiteral("wizardPrimary"));
    click(QStringLiteral("wizardPrimary"));

    const auto sent = backend.requests("PATCH", "profile");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().json(),
              QJsonValue(QJsonObject{{"language", "de"}, {"timezone", "Europe/Zurich"}, {"country", "CH"}}));
    EXPECT_EQ(app().preferences()->user().locale.countryCode, "CH");
    EXPECT_EQ(app().preferences()->user().themePresetText(), "sepia");
    EXPECT_EQ(app().screen(), "shell");
    EXPECT_TRUE(appears(QStringLiteral("mainShell")));
    loader.expectClean();
}

// Signed out, the sign-in screen and an invite's sign-in panel show the setup in their frame while it is the
// route.
TEST_F(ProfileModuleTest, TheSignInAndTheInvitesPanelShowTheSetupWhileItIsTheRoute)
{
    backend.on("GET", "projects/invites/P1",
               ScriptedReply::envelope(QJsonObject{{"inviteeEmail", "ann@example.test"},
                                                   {"status", "pending"},
                                                   {"projectName", "Roof"}}));
    app().start();
    ASSERT_NE(window(), nullptr);
    app().session()->setAuthRoute(AuthRoute::setupWizard());
    ASSERT_TRUE(appears(QStringLiteral("signIn")));
    EXPECT_TRUE(appears(QStringLiteral("setupWizardView")));

    // Opening the invite shows its own sign-in route first.
    app().handleExternalURL(QStringLiteral("yorvane://projects/invites/P1"));
    ASSERT_TRUE(appears(QStringLiteral("inviteAuthPanel")));
    app().session()->setAuthRoute(AuthRoute::setupWizard());
    EXPECT_TRUE(appears(QStringLiteral("setupWizardView")));
    EXPECT_EQ(find(QStringLiteral("signIn")), nullptr);

    // Finishing while nobody is signed in keeps nothing and says why. (The machine running the test may
    // name no country, and the wizard would ask for one first.)
    click(QStringLiteral("wizardPrimary"));
    QQuickItem* country = find(QStringLiteral("countryField"));
    ASSERT_NE(country, nullptr);
    type(country->findChild<QQuickItem*>(QStringLiteral("input")), QStringLiteral("Germany"));
    click(QStringLiteral("wizardPrimary"));
    click(QStringLiteral("wizardPrimary"));
    EXPECT_EQ(find(QStringLiteral("wizardMessage"))->property("text").toString(), "Sign in before saving account setup.");
    EXPECT_TRUE(backend.requests("PATCH", "profile").isEmpty());
    loader.expectClean();
}

} // namespace
} // namespace yorvane::test
