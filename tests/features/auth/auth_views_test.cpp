// The signed-out screens: each loads without a QML warning and renders in a light and a dark preset (pictures
// go to YORVANE_UI_RENDER_DIR when it is set), and the login screen drives a sign-in against the loopback
// backend.

#include "auth_flow_fixture.h"

#include "support/person_window.h"
#include "support/qml_loader.h"
#include "ui/y_theme.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtTest/QTest>
#include <QtQml/qqmlextensionplugin.h>

// Statically linked QML modules have to be referenced from the executable, or the linker may drop
// them and the import in the test's QML would fail. The macros declare symbols at global scope, so
// they must stay outside the namespaces below.
Q_IMPORT_QML_PLUGIN(Yorvane_AuthPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_UIPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_LocalizationPlugin)

namespace yorvane::test {
namespace {

// Puts the fixture's flow behind a real window. A test calls show first and then uses find and
// click on the root it returns; the loader and the window belong to the test and have to outlive
// that root's use.
class AuthViewsTest : public AuthFlowTest {
protected:
    // The graphics API must be chosen before the first QQuickWindow is created, hence once for the
    // suite and not in each test. The software renderer needs no GPU, so pictures can be taken on
    // a machine without one.
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    // The flow view in a window of the design's minimum size.
    QQuickItem* show(QmlLoader& loader, QQuickWindow& window)
    {
        // Passed as an initial property so that the flow is already set when the view's bindings
        // first run, instead of being null for a moment.
        loader.setInitialProperties({{"flow", QVariant::fromValue<QObject*>(flow.get())}});
        auto* root = qobject_cast<QQuickItem*>(loader.loadInline(R"(
            import QtQuick
            import Yorvane.Auth
            Item {
                width: 1280; height: 820
                property AuthFlowModel flow
                AuthFlowView { anchors.fill: parent; flow: parent.flow }
            })"));
        // Null means that the QML did not load or that its root is no Item. Callers assert on this
        // and print the loader's warnings, which hold the reason.
        if (!root)
            return nullptr;
        window.resize(1280, 820);
        // This sets the visual parent only, which makes the item part of the window's scene; it
        // does not change which object owns it.
        root->setParentItem(window.contentItem());
        window.show();
        QCoreApplication::processEvents();
        return root;
    }

    // The item of that name on the screen now shown: the screen a route change replaced is gone first.
    QObject* find(QQuickItem* root, const char* name)
    {
        // Screens share object names, such as emailField on login and reset, so a replaced screen
        // still waiting for its deferred deletion could be found instead of the new one. For the
        // same reason, a pointer from here must not be kept across a route change. The result is
        // null when no item has the name.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return root->findChild<QObject*>(QString::fromLatin1(name));
    }
    // A click at the middle of what is drawn, with frames after it, as a person makes it.
    bool click(QmlLoader& loader, QQuickWindow& window, QQuickItem* root, const char* name)
    {
        // An EXPECT and not an ASSERT, because the fatal form returns without a value and cannot
        // be used in a function that returns bool.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        PersonWindow person(window, &loader.engine());
        return person.click(qobject_cast<QQuickItem*>(find(root, name)), QStringLiteral("click ") + QLatin1String(name));
    }
};

// Every scene is built anew for each preset, so eight scenes in two presets give sixteen
// renderings, and a warning is reported under the scene and preset that caused it.
TEST_F(AuthViewsTest, EveryScreenLoadsCleanAndRendersInALightAndADarkPreset)
{
    // A scene's preparation runs before its QML is loaded, so the view is built from that state
    // rather than changed into it. The name also becomes part of the picture's file name.
    const struct {
        const char* name;
        std::function<void(AuthFlowTest&)> prepare;
    } scenes[] = {
        {"login", [](AuthFlowTest&) {}},
        {"login-error-loading",
         [](AuthFlowTest& t) {
             // A running call and a message of two sentences are shown together, so the layout has
             // to hold both at once and wrap the long text.
             t.flow->setConnectionState(BackendConnectionState::loading("Signing in..."));
             t.flow->setLastBackendError(
                 "The e-mail address or password is not correct. The account may be locked after several failed "
                 "attempts; use the reset link to choose a new password.");
         }},
        {"login-browser-waiting", [](AuthFlowTest& t) { t.flow->signInWithSocialProvider("Google"); }},
        {"login-browser-callback-refused",
         [](AuthFlowTest& t) {
             t.flow->signInWithSocialProvider("Google");
             // The link carries a token but not the one-time value of the waiting sign-in, so it
             // is refused while the sign-in goes on waiting, and the scene shows both.
             t.coordinator.deliverCallback("yorvane://auth/callback?token=x.y.z");
         }},
        {"signup", [](AuthFlowTest& t) { t.flow->setAuthRoute(AuthRoute::signup()); }},
        {"forgot-password",
         [](AuthFlowTest& t) {
             t.flow->setAuthRoute(AuthRoute::forgotPassword());
             t.flow->setLastBackendError("If this email exists in our system, check your email for the reset link.");
         }},
        {"email-verification",
         [](AuthFlowTest& t) { t.flow->setAuthRoute(AuthRoute::emailVerification("new@example.test")); }},
        {"email-verification-sending",
         [](AuthFlowTest& t) {
             t.flow->setAuthRoute(AuthRoute::emailVerification("new@example.test"));
             t.flow->setConnectionState(BackendConnectionState::loading("Sending verification email..."));
         }},
    };
    const QString dir = qEnvironmentVariable("YORVANE_UI_RENDER_DIR");
    // The preset is static and so shared with tests that run later in the same process; it is
    // remembered here and put back after the loops.
    const ThemePreset previous = YTheme::currentPreset();
    for (ThemePreset preset : {ThemePreset::lightCalm, ThemePreset::yorvaneDarkGlassy}) {
        YTheme::setCurrentPreset(preset);
        for (const auto& scene : scenes) {
            SCOPED_TRACE(std::string(scene.name) + " in " + wireString(preset).toStdString());
            // The browser scenes leave a sign-in waiting in the coordinator, which outlives each
            // flow. It is cancelled while the flow that started it still exists, before that flow
            // is replaced.
            coordinator.cancel();
            flow = std::make_unique<AuthFlowModel>(std::make_shared<SessionService>(client), &coordinator);
            scene.prepare(*this);
            QmlLoader loader;
            QQuickWindow window;
            QQuickItem* root = show(loader, window);
            ASSERT_NE(root, nullptr) << loader.warnings().join('\n').toStdString();
            // The picture is taken even when no directory is set, because drawing the screen is
            // part of the test; only saving it is optional.
            const QImage image = window.grabWindow();
            ASSERT_FALSE(image.isNull());
            if (!dir.isEmpty()) {
                QDir().mkpath(dir);
                image.save(dir + "/auth-" + scene.name + '-' + wireString(preset) + ".png");
            }
            // The screen is taken out of the window before the warnings are checked, so that any
            // caused by drawing or by detaching it are counted too.
            root->setParentItem(nullptr);
            loader.expectClean();
        }
    }
    YTheme::setCurrentPreset(previous);
}

// A callback that is not the waiting sign-in's is refused under the waiting line, which stays.
TEST_F(AuthViewsTest, ARefusedCallbackIsSaidWhileTheBrowserSignInWaitsOn)
{
    QmlLoader loader;
    QQuickWindow window;
    QQuickItem* root = show(loader, window);
    ASSERT_NE(root, nullptr) << loader.warnings().join('\n').toStdString();
    acceptSignIn();
    flow->signInWithSocialProvider("Google");
    // Held for the whole test, which works because the login screen stays in place: neither
    // callback changes the route.
    auto* refused = find(root, "refusedCallbackText");
    ASSERT_NE(refused, nullptr);
    EXPECT_FALSE(refused->property("visible").toBool());

    // The token has the right three-part form, so what is refused here is a callback without the
    // waiting sign-in's one-time value. The cancel button still being visible shows that the
    // attempt goes on.
    coordinator.deliverCallback("yorvane://auth/callback?token=foreign.api.token");
    EXPECT_TRUE(refused->property("visible").toBool());
    EXPECT_EQ(refused->property("text"), "The sign-in callback was not recognized.");
    EXPECT_TRUE(find(root, "cancelBrowserSignIn")->property("visible").toBool());

    // The genuine callback still succeeds, so the foreign one did not use up the attempt, and the
    // notice disappears with it.
    coordinator.deliverCallback(callback("token=social.api.token"));
    EXPECT_TRUE(flow->isAuthenticated());
    EXPECT_FALSE(refused->property("visible").toBool());
    loader.expectClean();
}

// Runs one login screen through a refused attempt, a successful one and a change of connection
// state, so each step also checks that the traces of the one before are gone.
TEST_F(AuthViewsTest, APersonSignsInFromTheLoginScreen)
{
    QmlLoader loader;
    QQuickWindow window;
    QQuickItem* root = show(loader, window);
    ASSERT_NE(root, nullptr) << loader.warnings().join('\n').toStdString();
    auto* button = find(root, "primaryButton");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->property("text"), "Sign in");

    // Wrong password first: the exact text under the button, the fields kept.
    backend.on("POST", "auth/sign-in/email", ScriptedReply::failure(401, "INVALID_EMAIL_OR_PASSWORD", "Invalid email or password"));
    find(root, "emailField")->setProperty("text", "ann@example.test");
    find(root, "passwordField")->setProperty("text", "wrong");
    ASSERT_TRUE(click(loader, window, root, "primaryButton"));
    auto* status = find(root, "statusText");
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->property("text"), "The e-mail address or password is not correct.");
    EXPECT_TRUE(status->property("visible").toBool());

    acceptSignIn();
    // Only the password is entered again. The sign-in gets through only if the address survived
    // the failed attempt, since an empty one would be refused before any call.
    find(root, "passwordField")->setProperty("text", "right password");
    ASSERT_TRUE(click(loader, window, root, "primaryButton"));
    // The last request is read, because the first one carried the wrong password.
    EXPECT_EQ(backend.requests("POST", "auth/sign-in/email").last().json()["password"], "right password");
    EXPECT_TRUE(flow->isAuthenticated());
    EXPECT_FALSE(status->property("visible").toBool());

    // The state is set by hand to see how the buttons follow it. While loading, the main button is
    // locked, but the Google button stays usable, since a new browser sign-in may take the place
    // of a waiting one.
    flow->setConnectionState(BackendConnectionState::loading("Opening Google sign-in..."));
    EXPECT_EQ(button->property("text"), "Connecting...");
    EXPECT_FALSE(button->property("enabled").toBool());
    EXPECT_TRUE(find(root, "googleButton")->property("enabled").toBool());
    flow->setConnectionState(BackendConnectionState::offline("x"));
    EXPECT_EQ(button->property("text"), "Sign in");
    EXPECT_TRUE(button->property("enabled").toBool());
    loader.expectClean();
}

// Return in a field of a sign-in screen runs the screen's main action while that can be pressed: on the login
// screen it signs in, on the reset screen it sends the link, and while a call runs it does nothing.
TEST_F(AuthViewsTest, ReturnInAFieldRunsTheScreensMainAction)
{
    QmlLoader loader;
    QQuickWindow window;
    QQuickItem* root = show(loader, window);
    ASSERT_NE(root, nullptr) << loader.warnings().join('\n').toStdString();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The named field is a wrapper, and the item that takes keys is its child "input". Key events
    // go to the window and from there to whatever has focus, so the focus has to be forced first.
    // Characters pass through toLatin1, which limits the text to Latin-1.
    const auto typeInto = [&](const char* field, const QString& text) {
        auto* input = qobject_cast<QQuickItem*>(find(root, field)->findChild<QObject*>("input"));
        input->forceActiveFocus();
        for (const QChar c : text)
            QTest::keyClick(&window, c.toLatin1());
        QCoreApplication::processEvents();
    };
    const auto pressReturn = [&] {
        QTest::keyClick(&window, Qt::Key_Return);
        QCoreApplication::processEvents();
    };

    acceptSignIn();
    // Only the address is filled in, so the first Return reaches the flow's own check and is
    // refused without a call.
    typeInto("emailField", "ann@example.test");
    pressReturn();
    EXPECT_EQ(find(root, "statusText")->property("text"), "Email and password are required.");
    EXPECT_TRUE(backend.requests("POST", "auth/sign-in/email").isEmpty());
    typeInto("passwordField", "right password");
    // Both fields are filled by now, so the running call is the only thing that can hold Return
    // back. After the state returns to idle, the same key press sends exactly one request.
    flow->setConnectionState(BackendConnectionState::loading("Opening Google sign-in..."));
    pressReturn();
    EXPECT_TRUE(backend.requests("POST", "auth/sign-in/email").isEmpty()) << "nothing while a call runs";
    flow->setConnectionState(BackendConnectionState::idle());
    pressReturn();
    ASSERT_EQ(backend.requests("POST", "auth/sign-in/email").size(), 1);
    EXPECT_EQ(backend.requests("POST", "auth/sign-in/email").last().json()["password"], "right password");
    EXPECT_TRUE(flow->isAuthenticated());

    // The route is changed directly; typeInto then looks the field up again and so types into the
    // reset screen's emailField, not into the one of the login screen.
    flow->setAuthRoute(AuthRoute::forgotPassword());
    backend.on("POST", "auth/request-password-reset", ScriptedReply::json(QJsonObject{{"status", true}}));
    typeInto("emailField", "ann@example.test");
    pressReturn();
    EXPECT_EQ(backend.requests("POST", "auth/request-password-reset").size(), 1);
    loader.expectClean();
}

// Moves through the screens by their links and checks that each one starts with empty fields, then
// tries the password field's reveal button.
TEST_F(AuthViewsTest, LinksChangeScreenAndLeavingAScreenDropsWhatWasTyped)
{
    QmlLoader loader;
    QQuickWindow window;
    QQuickItem* root = show(loader, window);
    ASSERT_NE(root, nullptr) << loader.warnings().join('\n').toStdString();
    // Text is put in first, so that a field carried over to the next screen, or restored on the
    // way back, would be noticed.
    find(root, "emailField")->setProperty("text", "typed@example.test");

    ASSERT_TRUE(click(loader, window, root, "forgotPasswordLink"));
    EXPECT_EQ(flow->authRoute(), AuthRoute::forgotPassword());
    EXPECT_EQ(find(root, "emailField")->property("text"), "") << "the reset screen takes nothing over";
    EXPECT_EQ(find(root, "primaryButton")->property("text"), "Send reset link");

    ASSERT_TRUE(click(loader, window, root, "signinLink"));
    EXPECT_EQ(flow->authRoute(), AuthRoute::login());
    EXPECT_EQ(find(root, "emailField")->property("text"), "");

    ASSERT_TRUE(click(loader, window, root, "signupLink"));
    EXPECT_EQ(flow->authRoute(), AuthRoute::signup());
    EXPECT_NE(find(root, "nameField"), nullptr);

    // The route is set by hand, since no sign-up takes place here. The main button of this screen
    // completes the verification, which changes the route and sets a hint that the login screen
    // then shows, unlike the links, which leave the old message behind.
    flow->setAuthRoute(AuthRoute::emailVerification("new@example.test"));
    ASSERT_TRUE(click(loader, window, root, "primaryButton"));
    EXPECT_EQ(flow->authRoute(), AuthRoute::login());
    EXPECT_EQ(find(root, "statusText")->property("text"),
              "After verifying new@example.test, sign in with your email and password.");

    // The password field masks until revealed, and keeps its text either way.
    auto* password = find(root, "passwordField");
    auto* input = password->findChild<QObject*>("input");
    // The text is set on the outer field and read from the inner input, which shows that the two
    // are connected.
    password->setProperty("text", "secret");
    EXPECT_EQ(input->property("echoMode").toInt(), 2 /* Password */);
    // The toggle is searched for within the password field and not by name over the whole screen,
    // so click() is not used here.
    PersonWindow person(window, &loader.engine());
    ASSERT_TRUE(person.click(qobject_cast<QQuickItem*>(password->findChild<QObject*>("revealToggle")),
                             QStringLiteral("click Show password")));
    EXPECT_EQ(input->property("echoMode").toInt(), 0 /* Normal */);
    EXPECT_EQ(input->property("text"), "secret");
    loader.expectClean();
}

} // namespace
} // namespace yorvane::test
