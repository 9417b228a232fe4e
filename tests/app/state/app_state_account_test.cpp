/*
 * Runs the whole app state against a scripted backend and checks what reaches the account, what
 * stays on this computer and what the person is told. Replies are scripted before the action that
 * needs them, and the requests recorded by the backend are then counted and read. Clearing the
 * requests drops the traffic of signing in but leaves the scripted replies in place. Resetting
 * `state` drops the app, and the next `app()` call builds another over the same local files, which
 * is how the tests imitate a restart. The demo flags, the token and the keyring belong to the
 * fixture and have to be set before the app starts.
 */
#include "app_state_fixture.h"

#include "features/auth/auth_flow_model.h"
#include "localization/app_localization.h"
#include "features/vault/vault_password_store.h"
#include "platform/in_memory_secret_store.h"
#include "store/local/local_data_scope.h"
#include "ui/y_theme.h"

#include <QFile>
#include <QFileInfo>

namespace yorvane::test {
namespace {

TEST_F(AppStateTest, TheDemoWorkspaceRunsWithoutAnyCallToTheBackend)
{
    demo = true;
    demoTimeZone = QStringLiteral("America/New_York");
    // A real sign-in lies ready on this computer, so the test can show that the demo neither uses
    // it nor erases it.
    storeToken(kToken);

    app().start();
    app().notifications()->toggleDrawer();
    app().workspace()->saveName("Demo Studio");
    app().preferences()->updateDisplayName("Demo Person");
    app().preferences()->updateLocale("de", "Europe/Berlin", "DE");
    app().handleExternalURL("yorvane://projects/invites/P1");
    app().refreshAccountSnapshotIfStale(120);

    // The text after `<<` is evaluated only when the check fails, so `first()` is not called on an
    // empty list.
    EXPECT_TRUE(backend.requests().isEmpty()) << backend.requests().first().path.toStdString();
    // One seed comes from the start and one from the move to Europe/Berlin. The changes of
    // workspace and display name must not add a third.
    EXPECT_EQ(demoSeeds, 2);
    // The records are written for the days of the zone the person sees them in: first the demo account's own
    // (not yet applied while it is written), then the one the person chose.
    EXPECT_EQ(demoSeedZones, (QList<QByteArray>{"America/New_York", "Europe/Berlin"}));
    EXPECT_EQ(app().screen(), "shell");
    // The first scope opened is already the demo's, so the stored token does not cause the real
    // account's data to be opened beforehand.
    EXPECT_EQ(scopes.first(), "marketing-demo");
    EXPECT_EQ(app().notifications()->status(), "unavailable");
    EXPECT_EQ(app().notifications()->message(), "Notifications require the live Yorvane backend.");
    // Kept on this computer.
    EXPECT_EQ(app().workspace()->name(), "Demo Studio");
    EXPECT_EQ(app().preferences()->user().displayName, "Demo Person");
    EXPECT_EQ(app().preferences()->user().locale.countryCode, "DE");
    // The person's own sign-in is untouched by the demo.
    EXPECT_EQ(storedToken(), kToken);

    // Leaving the demo account is as local as the rest of it.
    app().session()->signOut();
    EXPECT_FALSE(app().isAuthenticated());
    EXPECT_EQ(app().screen(), "invite"); // the link opened above still waits
    EXPECT_TRUE(backend.requests().isEmpty()) << backend.requests().first().path.toStdString();
    EXPECT_EQ(storedToken(), kToken);
}

// Builds an `AppState` by hand instead of using `app()`, because the seed has to throw. The client
// and the preferences file are still the fixture's, so requests would show up in `backend`.
TEST_F(AppStateTest, AFailedDemoSeedReportsItAndLeavesTheRealSignInAlone)
{
    demo = true;
    storeToken(kToken);
    app();
    state.reset();
    AppStateSetup setup;
    setup.client = client;
    setup.demo.isEnabled = [] { return true; };
    // The thrown text has to reach the person: it is expected below after the prefix "Marketing
    // demo could not be loaded: ".
    setup.demo.seed = [](const QTimeZone&) { throw Error(QStringLiteral("The demo folder is read-only.")); };
    setup.preferencesFile = path(QStringLiteral("preferences.ini"));
    AppState failing(std::move(setup));

    failing.start();

    // A failed demo ends at the sign-in screen. It does not fall back to the stored token, which
    // the empty request list confirms.
    EXPECT_EQ(failing.screen(), "signIn");
    EXPECT_EQ(failing.session()->lastBackendError(), "Marketing demo could not be loaded: The demo folder is read-only.");
    EXPECT_EQ(storedToken(), kToken);
    EXPECT_TRUE(backend.requests().isEmpty());
}

// The country may arrive as a name or as a code in either case: "Germany" and "de" both have to
// leave as "DE". The body must not carry a name, since this change did not touch it.
TEST_F(AppStateTest, TheAccountReceivesTheCountryCodeWhateverTheCountryWasChosenBy)
{
    startSignedIn();
    backend.on("PATCH", "profile",
               ScriptedReply::envelope(QJsonObject{{"profile", QJsonObject{{"id", kUserId}, {"email", "ann@example.test"},
                                                                           {"country", "DE"}}}}));
    for (const char* chosen : {"Germany", "de"}) {
        SCOPED_TRACE(chosen);
        // Without this the second pass would count the first pass's request as well. That pass
        // still expects one request, although the account already answered "DE".
        backend.clearRequests();

        app().preferences()->updateLocale({}, {}, QString::fromUtf8(chosen));

        const auto sent = backend.requests("PATCH", "profile");
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent.first().json()["country"].toString(), "DE");
        EXPECT_FALSE(sent.first().json().toObject().contains("name"));
    }
}

// One change with its expected fate when the account refuses it. `change` is run twice per case,
// first against a failure and then against a reply that works, so it must be repeatable.
struct ProfileChangeCase {
    const char* name;
    std::function<void(PreferencesState&)> change;
    // The keys of the body the account receives.
    QStringList sentKeys;
    // The change stays on this computer and waits to be sent again, rather than being taken back.
    bool keptHere;
};

TEST_F(AppStateTest, AFailedProfileChangeIsKeptHereOrTakenBackAndTheNextThatWorksClearsItsText)
{
    const ProfileChangeCase cases[] = {
        // A name the account did not take is not the name: it goes back.
        {"displayName", [](PreferencesState& p) { p.updateDisplayName("  Someone Else "); }, {"name"}, false},
        // The locale page changes one of the three; the account always gets all three. The person's choice holds
        // on this computer whatever the account says.
        {"language", [](PreferencesState& p) { p.updateLocale("de", {}, {}); }, {"country", "language", "timezone"},
         true},
    };
    for (const ProfileChangeCase& row : cases) {
        SCOPED_TRACE(row.name);
        // Each case needs a fresh app: the previous one ends with an accepted change and its local
        // state would leak into `before`.
        state.reset();
        startSignedIn();
        // Pending preferences are written out before the snapshot, so that the file and `before`
        // describe the same state.
        app().preferences()->flush();
        const UserProfile before = app().preferences()->user();
        // A second store over the app's own preferences file. It shows what reached the disk,
        // which the app's in-memory profile could not prove.
        const LocalPreferencesStore kept(path(QStringLiteral("preferences.ini")));
        backend.on("PATCH", "profile", ScriptedReply::failure(500, "INTERNAL", "boom"));
        backend.clearRequests();

        row.change(*app().preferences());

        const auto sent = backend.requests("PATCH", "profile");
        ASSERT_EQ(sent.size(), 1);
        const QJsonObject body = sent.first().json().toObject();
        // `QJsonObject::keys()` returns the keys sorted, so `sentKeys` has to be listed
        // alphabetically. Comparing the whole list also catches a field that should not have been
        // sent.
        EXPECT_EQ(body.keys(), row.sentKeys);
        if (body.contains("name")) {
            EXPECT_EQ(body["name"].toString(), "Someone Else");
        }
        if (body.contains("language")) {
            EXPECT_EQ(body["language"].toString(), "de");
        }
        ASSERT_TRUE(kept.load(before).has_value());
        if (row.keptHere) {
            // The wire carries the code "de" while the profile holds the language's display name,
            // so the two are compared with different texts.
            EXPECT_EQ(app().preferences()->user().language, "Deutsch");
            EXPECT_EQ(kept.load(before)->language, "Deutsch");
            EXPECT_TRUE(app().preferences()->profileUnsynced());
            EXPECT_EQ(app().preferences()->profileSyncError(), "The cloud ran into a problem. Try again later.");
        } else {
            // The whole profile is compared, not just the name, so taking the change back must
            // leave no other field altered.
            EXPECT_EQ(app().preferences()->user(), before);
            EXPECT_EQ(kept.load(before)->language, before.language);
            EXPECT_FALSE(app().preferences()->profileUnsynced());
        }
        // A server error must not sign the person out; it only marks the connection as offline and
        // leaves a text.
        EXPECT_TRUE(app().isAuthenticated());
        EXPECT_EQ(app().session()->connectionState().kind, BackendConnectionState::Kind::offline);
        // In the language the person reads once the change holds here.
        EXPECT_EQ(app().session()->lastBackendError(),
                  AppLocalization::localized("The cloud ran into a problem. Try again later.", app().preferences()->user().language));

        backend.on("PATCH", "profile",
                   ScriptedReply::envelope(QJsonObject{{"profile", QJsonObject{{"id", kUserId}, {"email", "ann@example.test"},
                                                                               {"name", "Someone Else"},
                                                                               {"language", "de"}}}}));
        // Repeats the same change now that the account accepts it. Success has to clear both the
        // error text and the unsynced mark left by the first attempt.
        row.change(*app().preferences());
        EXPECT_EQ(app().session()->lastBackendError(), std::nullopt);
        EXPECT_FALSE(app().preferences()->profileUnsynced());
    }
}

TEST_F(AppStateTest, ALanguageTheAccountDidNotTakeIsSentAgainWhenTheBackendAnswers)
{
    startSignedIn();
    backend.on("PATCH", "profile", ScriptedReply::failure(500, "INTERNAL", "boom"));
    backend.clearRequests();
    app().preferences()->updateLocale("de", {}, {});
    ASSERT_TRUE(app().preferences()->profileUnsynced());
    // The running count carries the test: one request for the language, a second for the time
    // zone, and a third when both are sent again together.
    ASSERT_EQ(backend.requests("PATCH", "profile").size(), 1);
    // Meanwhile the person picks a time zone too: that one is refused as well.
    app().preferences()->updateLocale({}, "Europe/Vienna", {});
    ASSERT_EQ(backend.requests("PATCH", "profile").size(), 2);
    EXPECT_EQ(app().preferences()->user().language, "Deutsch");

    backend.on("PATCH", "profile",
               ScriptedReply::envelope(QJsonObject{{"profile", QJsonObject{{"id", kUserId}, {"email", "ann@example.test"},
                                                                           {"language", "de"},
                                                                           {"timezone", "Europe/Vienna"}}}}));
    // The account's next load answers: what waited goes once more, as it stands now.
    app().refreshAccountSnapshotIfStale(0);
    const auto sent = backend.requests("PATCH", "profile");
    // Two refused changes lead to one further request, not two. Its body is built from the profile
    // as it stands, which is why it holds the language and the zone at once.
    ASSERT_EQ(sent.size(), 3);
    const QJsonObject body = sent.last().json().toObject();
    EXPECT_EQ(body["language"].toString(), "de");
    EXPECT_EQ(body["timezone"].toString(), "Europe/Vienna");
    EXPECT_FALSE(app().preferences()->profileUnsynced());
    EXPECT_EQ(app().preferences()->user().language, "Deutsch");
    EXPECT_EQ(app().session()->connectionState().kind, BackendConnectionState::Kind::online);

    // Once taken, nothing more goes.
    app().refreshAccountSnapshotIfStale(0);
    // Another account load sends nothing more, so the third request must have cleared what was
    // waiting.
    EXPECT_EQ(backend.requests("PATCH", "profile").size(), 3);
}

// `name` is the text typed into the rename field as well as the label of the case, so its blanks
// are part of the input.
struct RenameCase {
    const char* name;
    bool signedIn;
    QString message;
    QString workspaceName;
};

// Covers the refusals that need no backend. Names are trimmed first: "   " becomes empty and is
// refused as missing, and " Ann's Desk " becomes the current name and is refused as unchanged. A
// signed-out rename must leave the default name in place.
TEST_F(AppStateTest, WorkspaceRenameIsRefusedBeforeAnyRequestWhenItCannotApply)
{
    // Signed out first: the backend learns the account in the first signed-in case and keeps it.
    const RenameCase cases[] = {
        {"Elsewhere", false, "Workspace rename requires Yorvane Cloud. No local rename was saved.", "Yorvane Workspace"},
        {"   ", true, "Workspace name is required.", "Ann's Desk"},
        {" Ann's Desk ", true, "Workspace name is already current.", "Ann's Desk"},
    };
    for (const RenameCase& row : cases) {
        SCOPED_TRACE(row.name);
        state.reset();
        scopes.clear();
        backend.clearRequests();
        if (row.signedIn)
            startSignedIn();
        else
            app().start();
        // Starting the app may itself send requests; they are dropped here so that what is left
        // belongs to the rename.
        backend.clearRequests();

        app().workspace()->saveName(QString::fromUtf8(row.name));

        EXPECT_EQ(app().workspace()->actionMessage(), row.message);
        EXPECT_EQ(app().workspace()->name(), row.workspaceName);
        EXPECT_TRUE(backend.requests("PATCH", "workspaces/current").isEmpty());
    }
}

// One reply to a rename and the state it must lead to. `lastError` also decides the expected
// connection: with a text it is offline, without one online.
struct RenameReplyCase {
    const char* name;
    ScriptedReply reply;
    QString workspaceName;
    QString dataMode;
    QString message;
    // The text left for the sign-in screen: none once a rename went through.
    std::optional<QString> lastError;
};

TEST_F(AppStateTest, ARenameShowsTheWorkspaceTheBackendAnsweredOrPutsThePreviousOneBack)
{
    const QString id = QStringLiteral("5b0e6c4e-3f1d-4c55-9c1a-0b7f0d7e8a11");
    // Wraps a workspace record as the endpoint sends it; the "noWorkspace" row skips this helper
    // to get a successful envelope without the record.
    const auto answer = [](const QJsonObject& workspace) {
        return ScriptedReply::envelope(QJsonObject{{"workspace", workspace}});
    };
    // The mode can come under "sync_mode" or, as in the setup rename below, under
    // "workspace_mode". "noWorkspace" is a successful HTTP reply that still counts as a failure:
    // the name goes back to "Local Desk" and the text is reported like that of the 500.
    const RenameReplyCase cases[] = {
        // A reply that names no mode leaves the workspace where it keeps its data.
        {"noMode", answer({{"id", id}, {"name", "Studio"}}), "Studio", "local", "Workspace name saved.", std::nullopt},
        {"cloudMode", answer({{"id", id}, {"name", "Studio"}, {"sync_mode", "cloud_sync"}}), "Studio", "yorvaneCloud",
         "Workspace name saved.", std::nullopt},
        {"noWorkspace", ScriptedReply::envelope(QJsonObject{}), "Local Desk", "local",
         "Workspace response did not include a workspace.", "Workspace response did not include a workspace."},
        {"failed", ScriptedReply::failure(500, "INTERNAL", "boom"), "Local Desk", "local",
         "The cloud ran into a problem. Try again later.", "The cloud ran into a problem. Try again later."},
    };
    for (const RenameReplyCase& row : cases) {
        SCOPED_TRACE(row.name);
        state.reset();
        startSignedIn();
        // An earlier rename moved the workspace's data to this computer.
        backend.on("PATCH", "workspaces/current",
                   answer({{"id", id}, {"name", "Local Desk"}, {"workspace_mode", "local_only"}}));
        app().workspace()->saveName("Local Desk");
        // The starting mode has to be "local" before the second rename. Otherwise the "noMode" row
        // could not tell a kept mode from a default one.
        ASSERT_EQ(app().workspace()->dataModeText(), "local");
        // Plants an old error, so that a working rename has to clear it and a failing one has to
        // replace it. With no text beforehand, the success rows would pass even if nothing were
        // cleared.
        app().session()->setLastBackendError(QStringLiteral("An earlier failure."));
        backend.on("PATCH", "workspaces/current", row.reply);

        app().workspace()->saveName(" Studio ");

        // `last()` is needed because the setup rename to "Local Desk" recorded a PATCH too.
        // Comparing the complete body shows that the name is sent trimmed and that nothing else
        // goes with it.
        EXPECT_EQ(backend.requests("PATCH", "workspaces/current").last().json(), QJsonValue(QJsonObject{{"name", "Studio"}}));
        EXPECT_EQ(app().workspace()->name(), row.workspaceName);
        EXPECT_EQ(app().workspace()->dataModeText(), row.dataMode);
        EXPECT_EQ(app().workspace()->actionMessage(), row.message);
        EXPECT_FALSE(app().workspace()->actionIsLoading());
        EXPECT_EQ(app().session()->lastBackendError(), row.lastError);
        // The connection follows the outcome of the rename, not just whether the backend was
        // reached: a reply without a workspace also reads as offline.
        EXPECT_EQ(app().session()->connectionState().kind, row.lastError ? BackendConnectionState::Kind::offline
                                                                         : BackendConnectionState::Kind::online);
        EXPECT_TRUE(app().isAuthenticated());
    }
}

} // namespace
} // namespace yorvane::test

namespace yorvane::test {
namespace {

// Runs the same steps with and without a notification service on the system, and checks that
// status and messages follow what the probe reports.
TEST_F(AppStateTest, LocalNotificationsFollowWhetherTheSystemRunsANotificationService)
{
    for (const bool runs : {true, false}) {
        SCOPED_TRACE(runs);
        state.reset();
        notificationServiceRuns = runs;
        // The counter lives in the fixture and outlasts the app, so it is set to zero before each
        // start.
        notificationProbes = 0;
        app().start();
        EXPECT_EQ(app().localNotifications()->status(), runs ? "available" : "unavailable");

        // Read again on every activation, also while signed out.
        app().handleAppBecameActive();
        // Two probes by now: one from starting the app and one from the activation. The count is
        // read before `request()`, so it says nothing about whether asking for permission probes
        // again.
        EXPECT_EQ(notificationProbes, 2);

        app().localNotifications()->request();
        EXPECT_FALSE(app().localNotifications()->isLoading());
        // The two messages exclude each other: the text starts with the success sentence when a
        // service runs, and mentions the system when none does.
        EXPECT_EQ(app().localNotifications()->message().startsWith("Notifications enabled."), runs);
        EXPECT_EQ(app().localNotifications()->message().contains("The system"), !runs);
    }
}

} // namespace
} // namespace yorvane::test

namespace yorvane::test {
namespace {

// One way of finishing the wizard. `message` and `formMessage` are beginnings of the expected
// texts rather than whole texts, and an empty one demands that no text is shown.
struct SetupCase {
    const char* name;
    QString timezone;
    // The profile write's reply; nothing when no request may go out.
    std::optional<ScriptedReply> reply;
    // The screen after finishing: "shell" once the account took the choices, "setupWizard" when
    // they were refused by the backend or by the form.
    QString screen;
    // The start of the text under the wizard, empty for none.
    QString message;
    // What the wizard's own form says.
    QString formMessage;
};

// The wizard may close only after a successful profile write. A backend failure keeps it open and
// tells the person the choices are stored here, while an unknown time zone is stopped by the form
// before a request goes out.
TEST_F(AppStateTest, FinishingSetupLeavesTheWizardOnlyOnceTheAccountKeptTheChoices)
{
    const SetupCase cases[] = {
        {"saved", "Europe/Berlin",
         ScriptedReply::envelope(QJsonObject{{"profile", QJsonObject{{"id", kUserId}, {"email", "ann@example.test"}}}}),
         "shell", "", ""},
        {"backendFails", "Europe/Berlin", ScriptedReply::failure(500, "INTERNAL", "boom"), "setupWizard",
         "Setup was saved on this computer, but Cloud sync failed: ", "Setup was saved on this computer"},
        {"unknownZone", "Mars/Olympus", std::nullopt, "setupWizard", "", "Choose a valid timezone identifier."},
    };
    // The person signs in once and the cases share that app, so the loop itself has to undo what
    // the case before it left behind.
    startSignedIn();
    for (const SetupCase& row : cases) {
        SCOPED_TRACE(row.name);
        // The "saved" case leaves for the shell, so the next one has to be put back into the
        // wizard. The error text is cleared for the same reason.
        app().session()->setAuthRoute(AuthRoute::setupWizard());
        app().session()->setLastBackendError(std::nullopt);
        if (row.reply)
            backend.on("PATCH", "profile", *row.reply);
        backend.clearRequests();

        app().preferences()->finishSetup("de", "Germany", row.timezone, "yorvaneDarkGlassy");

        EXPECT_EQ(app().screen(), row.screen);
        EXPECT_FALSE(app().preferences()->setupIsSaving());
        const auto sent = backend.requests("PATCH", "profile");
        // An ASSERT, since `first()` below needs a request to exist. For "unknownZone" the
        // expected count is 0, which shows that the zone was rejected locally.
        ASSERT_EQ(sent.size(), row.reply ? 1 : 0);
        if (row.reply) {
            // The wizard is given "Germany" and the account must receive "DE", the same conversion
            // as in a plain locale change.
            EXPECT_EQ(sent.first().json()["country"].toString(), "DE");
            EXPECT_EQ(sent.first().json()["timezone"].toString(), row.timezone);
        }
        const QString underWizard = app().session()->lastBackendError().value_or(QString());
        // Compares only as much as the expected beginning is long. For an empty expectation
        // `left(0)` is empty and matches whatever is shown, so the next line checks emptiness
        // separately.
        EXPECT_EQ(underWizard.left(row.message.size()), row.message);
        EXPECT_EQ(underWizard.isEmpty(), row.message.isEmpty()) << underWizard.toStdString();
        const QString form = app().preferences()->message();
        EXPECT_EQ(form.left(row.formMessage.size()), row.formMessage);
        EXPECT_EQ(form.isEmpty(), row.formMessage.isEmpty()) << form.toStdString();
    }
}

} // namespace
} // namespace yorvane::test

namespace yorvane::test {
namespace {

// The sheet is offered after a first sign-in, stays away once completed even after a restart, and
// is not offered in the demo.
TEST_F(AppStateTest, TheRegionSheetShowsOncePerAccountAndNeverInTheDemo)
{
    startSignedIn();
    EXPECT_TRUE(app().preferences()->regionSheetPresented());

    app().preferences()->completeRegionSetup();
    EXPECT_FALSE(app().preferences()->regionSheetPresented());
    // Completing the sheet also raises this revision from its start, so views that depend on it
    // can notice the change.
    EXPECT_EQ(app().preferences()->weatherSetupRevision(), 1);

    // Another start of the same account on this computer.
    state.reset();
    app().start();
    EXPECT_TRUE(app().isAuthenticated());
    // The app was built anew after the reset, so the sheet can stay closed only because its
    // completion was kept on this computer.
    EXPECT_FALSE(app().preferences()->regionSheetPresented());

    state.reset();
    demo = true;
    app().start();
    EXPECT_FALSE(app().preferences()->regionSheetPresented());
}

TEST(RegionOnboardingKeyTest, NamesTheAccountByItsAddressOrElseItsId)
{
    UserProfile user;
    user.id = QUuid("{7D444840-9DC0-11D1-B245-5FFDCE74FAD2}");
    user.email = "  Ann@Example.TEST ";
    EXPECT_EQ(PreferencesState::regionOnboardingKey(user), "yorvane.regionWeatherOnboarding.completed.email.ann@example.test");
    user.email.clear();
    EXPECT_EQ(PreferencesState::regionOnboardingKey(user),
              "yorvane.regionWeatherOnboarding.completed.id.7d444840-9dc0-11d1-b245-5ffdce74fad2");
}

} // namespace
} // namespace yorvane::test

namespace yorvane::test {
namespace {

TEST_F(AppStateTest, OnlyADifferentThemePresetRebuildsTheThemedViews)
{
    startSignedIn();
    // Later checks are relative to this value, because signing in may already have raised the
    // version.
    const int version = app().preferences()->themeVersion();

    app().preferences()->updateDisplayName("Ann B.");
    // Saving the profile must not be enough to raise the version; a changed display name does not
    // affect the theme.
    EXPECT_EQ(app().preferences()->themeVersion(), version);

    app().preferences()->updateThemePreset("lightCalm");
    EXPECT_EQ(app().preferences()->themeVersion(), version + 1);
    // The profile and the process-wide theme must change together, so the static preset is checked
    // as well.
    EXPECT_EQ(YTheme::currentPreset(), ThemePreset::lightCalm);

    app().preferences()->updateThemePreset("lightCalm");
    // Choosing the preset already in use must not raise the version a second time: it stays at the
    // starting value plus one.
    EXPECT_EQ(app().preferences()->themeVersion(), version + 1);

    // Kept on this computer for the next start of the account.
    state.reset();
    app().start();
    EXPECT_EQ(app().preferences()->user().themePreset, ThemePreset::lightCalm);
    // The preset is static and outlives this test's app, so it is put back here; otherwise tests
    // run later in the process would start with lightCalm.
    YTheme::setCurrentPreset(ThemePreset::yorvaneDarkGlassy);
}

// An account whose key changed with the update finds what an older build kept under the key it shared with
// look-alike e-mails: the folder (its projects and reminder plan), its vault passwords and its documents' caches
// now go by its own key, and the store it opens is that folder.
TEST_F(AppStateTest, AnAccountFindsItsOlderFolderAndPasswordsUnderItsOwnKeyAtSignIn)
{
    const QString olderKey = QStringLiteral("email-a-b@x.test");
    const QString users = path(QStringLiteral("xdg_data_home")) + QStringLiteral("/Yorvane/Users/");
    {
        // The inner block destroys this store before the app starts, so the older folder is no
        // longer in use when sign-in takes it over.
        LocalProjectDataStore older(olderKey);
        older.createProject(QUuid::createUuid(), QStringLiteral("Older project"), ProjectMode::local);
    }
    // An older build recorded no account in its folders.
    QFile::remove(LocalDataScope::ownerFilePath(users + olderKey));
    // Shared with the fixture and set before the app starts, so the app moves the entries of this
    // very keyring and the stores opened at the end can see the outcome.
    vaultKeyring = std::make_shared<InMemorySecretStore>();
    const QUuid record = QUuid::createUuid();
    VaultPasswordStore(vaultKeyring, olderKey).save(QStringLiteral("older password"), record);

    storeToken(kToken);
    signedInBackend();
    const QJsonObject user{{"id", kUserId}, {"email", "A+B@x.test"}, {"name", "Ann"}};
    // Comes after `signedInBackend()` so that this reply replaces the usual session. Its address
    // has capitals, while the key expected below is built from the lower-case form; both must lead
    // to the same scope.
    backend.on("GET", "auth/get-session", ScriptedReply::json(QJsonObject{{"user", user}}));
    app().start();
    ASSERT_TRUE(app().isAuthenticated());

    UserProfile plus;
    plus.id = QUuid::fromString(kUserId);
    plus.email = QStringLiteral("a+b@x.test");
    const QString key = LocalDataScope::scopeKey(plus);
    // If the two keys were equal, finding the data under the account's own key would not show that
    // anything had moved.
    ASSERT_NE(key, olderKey);
    // `value()` gives an empty string for index -1, so a run that opened no scope fails this
    // comparison instead of reading outside the list.
    EXPECT_EQ(scopes.value(scopes.size() - 1), key);
    // The older folder must be gone, not copied; otherwise another account with the same older key
    // could still pick it up.
    EXPECT_FALSE(QFileInfo::exists(users + olderKey));
    QStringList names;
    LocalProjectDataStore own(key);
    for (const YProject& project : own.listProjects())
        names.append(project.name);
    // Comparing the whole list shows that the project arrived and that no other project was added
    // beside it.
    EXPECT_EQ(names, QStringList{QStringLiteral("Older project")});
    EXPECT_EQ(VaultPasswordStore(vaultKeyring, key).load(record), QStringLiteral("older password"));
    // The password must leave the older key as well as appear under the new one, just like the
    // folder.
    EXPECT_EQ(VaultPasswordStore(vaultKeyring, olderKey).load(record), std::nullopt);
    // Exactly one move of the document caches is expected, from the older key to the new one; a
    // repeated or reversed move would fail here.
    EXPECT_EQ(movedCaches, (QList<std::pair<QString, QString>>{{olderKey, key}}));
}

} // namespace
} // namespace yorvane::test
