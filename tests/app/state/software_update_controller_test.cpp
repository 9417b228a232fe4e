// The update controller over the engine fake: which probes run when, what the preflight's outcomes publish,
// the derived texts, and the states a check, a found update and a download pass through.

#include "app/state/software_update_controller.h"
#include "platform/in_memory_update_engine.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace yorvane::test {
namespace {

using Controller = SoftwareUpdateController;

// A fixed instant in UTC, so the waiting times below depend on neither the machine's clock nor its
// time zone.
const QDateTime kStart(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);

// With automaticDownload on, a probe that finds an update goes on to fetch it. Tests that need the
// update to stay merely offered pass false.
UpdateSetup configuredSetup(bool automaticDownload = true)
{
    return {UpdateConfiguration{QUrl("https://updates.example.test/feed.json"), QByteArray(32, 'k'),
                                automaticDownload},
            {}};
}

// The display version and the build differ by default, so the texts show both, as in "0.2.0 (42)".
UpdateItem item(const QString& displayVersion = "0.2.0", const QString& build = "42")
{
    return {"Yorvane 0.2", displayVersion, build, QUrl("https://updates.example.test/b.tar.gz"), {}, 1234,
            QByteArray(32, 's')};
}

// One published state, as the views read it.
struct Seen {
    bool checking, downloading, installing, ready, visible;
    QString title;
    QString detail;
    QString message;

    // Compares member by member, which lets a whole QList of states be checked against an expected
    // list in one go.
    bool operator==(const Seen&) const = default;
    // A friend defined inside the struct is still found by GoogleTest through the argument's type.
    // It prints the texts readably when two lists of states differ.
    friend void PrintTo(const Seen& s, std::ostream* out)
    {
        *out << "{checking " << s.checking << " downloading " << s.downloading << " installing " << s.installing
             << " ready " << s.ready << " visible " << s.visible << " '" << s.title.toStdString() << "' '"
             << s.detail.toStdString() << "' '" << s.message.toStdString() << "'}";
    }
};

// The values are matched to the members of Seen by position. The first five are all bool, so a
// swapped pair would still compile and be compared under the wrong name; keep both orders the
// same.
Seen seen(const Controller& c)
{
    return {c.isCheckingForUpdateInformation(), c.isDownloadingUpdate(), c.isInstallingUpdate(),
            c.isReadyToInstallOnQuit(), c.isUpdateActionVisible(), c.updateActionTitle(), c.updateActionDetail(),
            c.lastCheckMessage()};
}

class UpdateControllerTest : public ::testing::Test {
protected:
    // Declared first, so it is set up before the engine and taken down after it. The tests read
    // most outcomes straight after a call, without running the event loop.
    InlineAsyncScope inlineAsync;
    // The controller asks for the time through a lambda that reads this member, so assigning to it
    // moves the clock of a controller that already exists.
    QDateTime now = kStart;
    std::shared_ptr<InMemoryUpdateEngine> engine = std::make_shared<InMemoryUpdateEngine>(configuredSetup());

    std::unique_ptr<Controller> make(std::shared_ptr<InMemoryUpdateEngine> with = {})
    {
        // The given engine replaces the fixture's, so preflights() counts the calls of the latest
        // one passed in.
        if (with)
            engine = with;
        // The clock lambda holds the fixture's this pointer, so the controller must not outlive
        // the test. The lookup is handed over here as well, which is why a test sets translate
        // before calling make.
        auto controller = std::make_unique<Controller>(
            Controller::Options{engine, [this] { return now; }, RunningBuild{"0.1.0", "7"}, translate});
        // Takes a snapshot at each changed signal. The lambda keeps the raw pointer because the
        // unique_ptr is a local that is gone after the return. The controller is also the context
        // object, so the connection ends with it. Signals sent during construction come too early
        // to be recorded.
        QObject::connect(controller.get(), &Controller::changed, controller.get(),
                         [this, c = controller.get()] { states.append(seen(*c)); });
        return controller;
    }

    qsizetype preflights() const { return engine->calls().count("preflight"); }

    // Grows across the controllers made in one test; clear it to look at a single step.
    QList<Seen> states;
    // Empty unless a test sets it, and the texts are then expected in English.
    std::function<QString(const QString&)> translate;
};

TEST_F(UpdateControllerTest, WithoutConfigurationNothingCanBeChecked)
{
    const auto controller = make(std::make_shared<InMemoryUpdateEngine>(UpdateSetup::off("no feed")));
    EXPECT_FALSE(controller->isConfigured());
    EXPECT_FALSE(controller->canCheckForUpdates());
    EXPECT_EQ(controller->notConfiguredReason(), "no feed");
    EXPECT_EQ(controller->updateActionDetail(), "Update configuration is incomplete for this build.");
    controller->checkForUpdates();
    controller->downloadAvailableUpdate();
    controller->refreshUpdateAvailabilityIfStale(true);
    // Neither the two user actions nor a forced probe gets as far as the engine.
    EXPECT_TRUE(engine->calls().isEmpty());
    EXPECT_FALSE(controller->isUpdateActionVisible());
    // With default options there is no engine to give a reason, so the controller has a text of
    // its own.
    EXPECT_EQ(Controller(Controller::Options{}).notConfiguredReason(), "Update configuration has not been checked yet.");
}

TEST_F(UpdateControllerTest, ProbesAtMostEveryNineHundredSecondsUnlessForced)
{
    const auto controller = make();
    EXPECT_TRUE(controller->canCheckForUpdates());
    EXPECT_EQ(controller->currentBuildLabel(), "0.1.0 (7)");
    // The first unforced probe runs, as there is no earlier one to wait for. It sets the mark at
    // kStart from which the next times are counted. No events are processed in this test, so the
    // counts come from the direct calls alone.
    controller->refreshUpdateAvailabilityIfStale(false);
    EXPECT_EQ(preflights(), 1);

    // 899 seconds after the probe is one short of the limit.
    now = kStart.addSecs(899);
    controller->refreshUpdateAvailabilityIfStale(false);
    EXPECT_EQ(preflights(), 1);
    // The elapsed time is now minus 60 seconds, which does not count as stale.
    now = kStart.addSecs(-60); // a clock set back
    controller->refreshUpdateAvailabilityIfStale(false);
    EXPECT_EQ(preflights(), 1);
    // The limit is inclusive: exactly 900 seconds are enough.
    now = kStart.addSecs(900);
    controller->refreshUpdateAvailabilityIfStale(false);
    EXPECT_EQ(preflights(), 2);
    // One second after the last probe, far inside the wait, so the third preflight is due to force
    // alone.
    now = kStart.addSecs(901);
    controller->refreshUpdateAvailabilityIfStale(true);
    EXPECT_EQ(preflights(), 3);

    // Once an update is known, only a forced probe asks again.
    auto manual = std::make_shared<InMemoryUpdateEngine>(configuredSetup(false));
    manual->answerCheck(std::optional<UpdateItem>(item()));
    const auto offered = make(manual);
    offered->refreshUpdateAvailabilityIfStale(true);
    ASSERT_TRUE(offered->hasAvailableUpdate());
    // 5000 seconds are well past the 900, so age cannot be what holds the next probe back.
    now = now.addSecs(5000);
    offered->refreshUpdateAvailabilityIfStale(false);
    EXPECT_EQ(preflights(), 1);
    offered->refreshUpdateAvailabilityIfStale(true);
    EXPECT_EQ(preflights(), 2);
}

TEST_F(UpdateControllerTest, APreflightThatFailsIsReportedInItsOwnWords)
{
    // The feed's answer, a status and an error text, beside the message expected from it. A null
    // message marks the answer that lets the check go ahead. Status 0 without a text reads as an
    // invalid response, while a text with it is appended to the sentence about not reaching the
    // server.
    const struct {
        const char* name;
        FeedPreflight answer;
        const char* message;
    } cases[] = {
        {"200", {200, {}}, nullptr},
        {"404", {404, {}}, "The update server returned HTTP 404."},
        {"503", {503, {}}, "The update server returned HTTP 503."},
        {"no HTTP answer", {0, {}}, "The update server did not return a valid response."},
        {"unreachable", {0, "The server could not be reached: refused"},
         "Yorvane could not reach the update server. The server could not be reached: refused"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto fake = std::make_shared<InMemoryUpdateEngine>(configuredSetup());
        fake->answerPreflight(c.answer);
        const auto controller = make(fake);
        // Attached before the first call, so an alert raised by the quiet probe would be counted
        // as well.
        QSignalSpy alerts(controller.get(), &Controller::feedUnavailable);

        controller->refreshUpdateAvailabilityIfStale(true);
        EXPECT_FALSE(controller->isCheckingForUpdateInformation());
        EXPECT_EQ(alerts.count(), 0); // a probe fails quietly
        if (!c.message) {
            EXPECT_TRUE(controller->lastCheckMessage().isEmpty());
            // The check follows the preflight; for the failing answers the list below ends with
            // the preflight, so the feed is not asked any further.
            EXPECT_EQ(fake->calls(), QStringList({"preflight", "check"}));
            continue;
        }
        EXPECT_EQ(controller->lastCheckMessage(), c.message);
        EXPECT_EQ(fake->calls(), QStringList({"preflight"}));

        // The same failure met by a user's check leaves the same message but also raises one alert
        // carrying it. Afterwards the download phase is over and another check is possible.
        controller->checkForUpdates();
        EXPECT_EQ(controller->lastCheckMessage(), c.message);
        ASSERT_EQ(alerts.count(), 1);
        EXPECT_EQ(alerts.at(0).at(0).toString(), c.message);
        EXPECT_FALSE(controller->isDownloadingUpdate());
        EXPECT_TRUE(controller->canCheckForUpdates());
    }
}

TEST_F(UpdateControllerTest, DerivedTextsFollowThePhase)
{
    const auto controller = make();
    // Before anything is found the title already reads Download Update, and the detail repeats the
    // configuration text.
    EXPECT_EQ(controller->updateActionTitle(), "Download Update");
    EXPECT_EQ(controller->updateActionDetail(), "Automatic updates are configured for the selected release channel.");
    EXPECT_EQ(controller->configurationText(), "Automatic updates are configured for the selected release channel.");

    // One engine serves the rounds below, its check answer replaced each time, while every round
    // makes a new controller that knows of no update yet.
    auto manual = std::make_shared<InMemoryUpdateEngine>(configuredSetup(false));
    // When display version and build are the same, the number is written once: "42" and "42" give
    // "Yorvane 42", not "42 (42)".
    for (const auto& [display, build, detail] :
         {std::tuple{"0.2.0", "42", "Yorvane 0.2.0 (42) is available."}, std::tuple{"42", "42", "Yorvane 42 is available."}}) {
        SCOPED_TRACE(detail);
        manual->answerCheck(std::optional<UpdateItem>(item(display, build)));
        const auto offered = make(manual);
        offered->refreshUpdateAvailabilityIfStale(true);
        EXPECT_EQ(offered->updateActionDetail(), detail);
        EXPECT_EQ(offered->updateActionTitle(), "Download Update");
        EXPECT_TRUE(offered->isUpdateActionVisible());
        EXPECT_TRUE(offered->canStartUpdateDownload());
        EXPECT_EQ(offered->availableUpdate()->title, "Yorvane 0.2");
        EXPECT_EQ(offered->availableUpdate()->contentLength, 1234u);
    }

    // The version line goes through the lookup whole, then takes the version: word order is the language's.
    translate = [](const QString& text) {
        // Matches the text with its %1 still in place. Were the version filled in before the
        // lookup, nothing would match and the line would stay English.
        return text == "Yorvane %1 is available." ? QString("Доступна версия Yorvane %1.") : text;
    };
    manual->answerCheck(std::optional<UpdateItem>(item("0.2.0", "42")));
    const auto russian = make(manual);
    russian->refreshUpdateAvailabilityIfStale(true);
    EXPECT_EQ(russian->updateActionDetail(), "Доступна версия Yorvane 0.2.0 (42).");
}

TEST_F(UpdateControllerTest, AUserCheckFindsDownloadsAndStagesForQuit)
{
    engine->answerCheck(std::optional<UpdateItem>(item()));
    const auto controller = make();
    // The fixture's engine has automatic download on, and this one call runs through to the staged
    // build.
    controller->checkForUpdates();

    const QString configured = "Automatic updates are configured for the selected release channel.";
    // Each entry is one changed signal. The checking flag stays false throughout, because a user's
    // check is shown as a download. The two equal entries are separate signals with the same
    // visible fields; the comparison includes the length, so a signal lost or added fails the test
    // too. The final message appears together with the ready state, not before.
    const QList<Seen> expected = {
        {false, false, false, false, false, "Download Update", configured, ""}, // preflight under way
        {false, true, false, false, true, "Downloading", "Downloading the update in the background.", ""},
        {false, true, false, false, true, "Downloading", "Downloading the update in the background.", ""},
        {false, false, true, false, true, "Preparing", "Preparing the downloaded update for the next app launch.", ""},
        {false, false, false, true, true, "Ready on Quit", "The update will install after you quit Yorvane normally.",
         "Update downloaded. It will install after you quit Yorvane."},
    };
    EXPECT_EQ(states, expected);
    EXPECT_EQ(engine->calls(), QStringList({"preflight", "check", "download", "stage"}));
    EXPECT_FALSE(controller->canStartUpdateDownload());
    EXPECT_FALSE(controller->canCheckForUpdates());

    // Ready on quit: neither a download nor a probe starts again; quitting switches the staged build in.
    controller->downloadAvailableUpdate();
    controller->refreshUpdateAvailabilityIfStale(true);
    // Still the four calls from before, even though the probe was forced.
    EXPECT_EQ(engine->calls().size(), 4);
    // Staging alone installs nothing; that is left to finishOnQuit.
    EXPECT_TRUE(engine->installed().isEmpty());
    controller->finishOnQuit();
    EXPECT_EQ(engine->installed(), "/data/versions/42");
}

TEST_F(UpdateControllerTest, AUserCheckWithNothingNewerSaysSo)
{
    // No answer is scripted for the check, and the fake then reports nothing newer.
    const auto controller = make();
    controller->checkForUpdates();
    EXPECT_EQ(controller->lastCheckMessage(), "You already have the latest signed Yorvane build.");
    EXPECT_FALSE(controller->isUpdateActionVisible());
    EXPECT_FALSE(controller->isDownloadingUpdate());
    // While the check ran, the row showed the download phase, as the check fetches what it finds.
    ASSERT_GE(states.size(), 2);
    EXPECT_TRUE(states.at(1).downloading);
}

TEST_F(UpdateControllerTest, AProbeOffersTheUpdateAndThePillFetchesIt)
{
    auto manual = std::make_shared<InMemoryUpdateEngine>(configuredSetup(false));
    manual->answerCheck(std::optional<UpdateItem>(item()));
    const auto controller = make(manual);
    controller->refreshUpdateAvailabilityIfStale(true);
    // The calls stop after the check, since automatic download is off.
    EXPECT_EQ(manual->calls(), QStringList({"preflight", "check"}));
    EXPECT_TRUE(controller->hasAvailableUpdate());
    EXPECT_FALSE(controller->isDownloadingUpdate());
    EXPECT_TRUE(controller->lastCheckMessage().isEmpty());

    // Forgets the probe's states, so first() below is the first one after the download was asked
    // for.
    states.clear();
    controller->downloadAvailableUpdate();
    ASSERT_FALSE(states.isEmpty());
    EXPECT_EQ(states.first().title, "Downloading");
    EXPECT_TRUE(controller->isReadyToInstallOnQuit());
    // The download does not rely on the earlier probe: it runs preflight and check again before
    // fetching, so the calls of the probe appear twice.
    EXPECT_EQ(manual->calls(), QStringList({"preflight", "check", "preflight", "check", "download", "stage"}));
}

TEST_F(UpdateControllerTest, AProbeDownloadsOnItsOwnWhenAutomaticDownloadIsOn)
{
    engine->answerCheck(std::optional<UpdateItem>(item()));
    const auto controller = make();
    controller->refreshUpdateAvailabilityIfStale(true);
    EXPECT_TRUE(controller->isReadyToInstallOnQuit());
    // The same four calls as a user's check makes, here started by a probe.
    EXPECT_EQ(engine->calls(), QStringList({"preflight", "check", "download", "stage"}));
}

TEST_F(UpdateControllerTest, FailuresClearThePhaseAndAskToTryAgain)
{
    // The cases fail one step later each time: at the check, at the download and at the staging.
    // The script is a function because each case has to set different answers on the fake.
    const struct {
        const char* name;
        std::function<void(InMemoryUpdateEngine&)> script;
    } cases[] = {
        {"bad signature",
         [](InMemoryUpdateEngine& e) { e.answerCheck(UpdateError(UpdateError::Kind::badSignature, "unsigned")); }},
        {"archive mismatch",
         [](InMemoryUpdateEngine& e) {
             e.answerCheck(std::optional<UpdateItem>(item()));
             e.answerDownload(UpdateError(UpdateError::Kind::artifactMismatch, "hash"));
         }},
        {"unsafe archive",
         [](InMemoryUpdateEngine& e) {
             e.answerCheck(std::optional<UpdateItem>(item()));
             e.answerStage(UpdateError(UpdateError::Kind::unsafeArchive, "../x"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto fake = std::make_shared<InMemoryUpdateEngine>(configuredSetup());
        c.script(*fake);
        const auto controller = make(fake);
        controller->checkForUpdates();
        // The engine's own words, such as "hash" or "../x", do not reach the message; the three
        // failures read alike.
        EXPECT_EQ(controller->lastCheckMessage(), "Update check failed. Please try again.");
        EXPECT_FALSE(controller->isDownloadingUpdate());
        EXPECT_FALSE(controller->isInstallingUpdate());
        EXPECT_FALSE(controller->isReadyToInstallOnQuit());
        EXPECT_TRUE(controller->canCheckForUpdates());
        // Quitting after a failure must switch nothing in, even when the archive was already
        // downloaded and only its staging failed.
        controller->finishOnQuit();
        EXPECT_TRUE(fake->installed().isEmpty());
    }
}

TEST_F(UpdateControllerTest, CheckingBecomingPossibleProbesOnTheNextTurn)
{
    const auto controller = make();
    controller->checkForUpdates();
    // The follow-up probe is queued, not run inside the call, so the count is still the check's
    // own preflight.
    EXPECT_EQ(preflights(), 1);
    QCoreApplication::processEvents();
    // The check's end made checking possible again: the first background probe follows.
    EXPECT_EQ(preflights(), 2);
    // A further turn adds nothing: the end of a background probe does not set off the next one,
    // which would otherwise repeat without end.
    QCoreApplication::processEvents();
    EXPECT_EQ(preflights(), 2);
}

} // namespace
} // namespace yorvane::test
