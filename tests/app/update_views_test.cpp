// The update controller in the window, over the engine fake: the Help menu's command, the top bar's pill in
// each phase, the Updates page of Settings and the alert of an unreachable server, in a glass and a light
// preset. Pictures go to YORVANE_UI_RENDER_DIR when it is set.

#include "app/qml_plugins.h"
#include "app/region_setup_steps.h"
#include "app/state/app_state_fixture.h"
#include "platform/in_memory_update_engine.h"
#include "support/person_window.h"
#include "support/qml_loader.h"
#include "support/visual_items.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace yorvane::test {
namespace {

UpdateSetup configured(bool automaticDownload)
{
    return {UpdateConfiguration{QUrl("https://updates.example.test/feed.json"), QByteArray(32, 'k'),
                                automaticDownload},
            {}};
}

class UpdateViewsTest : public AppStateTest {
protected:
    std::shared_ptr<InMemoryUpdateEngine> engine;

    void useEngine(UpdateSetup setup)
    {
        engine = std::make_shared<InMemoryUpdateEngine>(std::move(setup));
        updates = engine;
    }

    QQuickWindow* window()
    {
        if (!window_) {
            loader.setInitialProperties({{QStringLiteral("appState"), QVariant::fromValue(&app())}});
            window_ = qobject_cast<QQuickWindow*>(loader.load(QUrl(QString::fromLatin1(mainWindowUrl))));
            if (window_)
                window_->resize(1280, 820);
        }
        return window_;
    }

    // The window as a person drives it, shown at the smallest size the first time a step needs it.
    PersonWindow& person()
    {
        if (!person_) {
            person_ = std::make_unique<PersonWindow>(*window(), &loader.engine());
            person_->show(PersonWindow::compact);
        }
        return *person_;
    }
    // A click at the middle of what is drawn; a disabled or covered control takes none.
    void click(QObject* control, const QString& step)
    {
        auto* item = qobject_cast<QQuickItem*>(control);
        ASSERT_NE(item, nullptr) << step.toStdString();
        ASSERT_NO_FATAL_FAILURE(leaveRegionSetup(person(), app()));
        ASSERT_TRUE(person().click(item, step));
    }

    QObject* find(const QString& name)
    {
        if (QObject* found = window()->findChild<QObject*>(name))
            return found;
        return findItem(window()->contentItem(), name);
    }
    static QObject* findItem(QQuickItem* item, const QString& name)
    {
        for (QQuickItem* child : item->childItems()) {
            if (child->objectName() == name)
                return child;
            if (QObject* found = findItem(child, name))
                return found;
            if (QObject* found = child->findChild<QObject*>(name))
                return found;
        }
        return nullptr;
    }
    // The first probe runs 1.5 s after the start; later ones wait 900 s on the fixture's fixed clock.
    void settle()
    {
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                settleWindow(*window());
                return !engine->calls().isEmpty() && app().updates()->canCheckForUpdates();
            },
            5000));
    }

    bool pillShows(const QString& title)
    {
        return QTest::qWaitFor(
            [&] {
                auto* pill = qobject_cast<QQuickItem*>(find("updatePill"));
                auto* label = find("updatePillTitle");
                return pill && pill->isVisible() && label && label->property("text").toString() == title;
            },
            3000);
    }
    void save(const QString& name)
    {
        QCoreApplication::processEvents();
        const QImage frame = window()->grabWindow();
        EXPECT_FALSE(frame.isNull());
        const QString dir = qEnvironmentVariable("YORVANE_UI_RENDER_DIR");
        if (!dir.isEmpty()) {
            QDir().mkpath(dir);
            frame.save(QDir(dir).filePath(name + ".png"));
        }
    }

    QmlLoader loader;

private:
    QQuickWindow* window_ = nullptr;
    std::unique_ptr<PersonWindow> person_;
};

TEST_F(UpdateViewsTest, WithoutConfigurationTheCommandIsOffAndNoPillShows)
{
    startSignedIn();
    ASSERT_NE(window(), nullptr);
    QObject* command = find("checkForUpdates");
    ASSERT_NE(command, nullptr);
    EXPECT_FALSE(command->property("enabled").toBool());
    // Nothing to act on: the pill is not even made.
    EXPECT_EQ(find("updatePill"), nullptr);
    loader.expectClean();
}

// The demo keeps to this computer: even with a feed configured, it never asks it and offers no check.
TEST_F(UpdateViewsTest, TheDemoLooksForNoUpdates)
{
    useEngine(configured(false));
    demo = true;
    app().start();
    ASSERT_NE(window(), nullptr);
    QTest::qWait(SoftwareUpdateController::kFirstProbeDelayMs + 300);
    QObject* command = find("checkForUpdates");
    ASSERT_NE(command, nullptr);
    EXPECT_FALSE(command->property("enabled").toBool());
    app().updates()->checkForUpdates();
    EXPECT_EQ(find("updatePill"), nullptr);
    EXPECT_TRUE(engine->calls().isEmpty()) << engine->calls().join(", ").toStdString();
    loader.expectClean();
}

TEST_F(UpdateViewsTest, ThePillOffersAFoundUpdateAndFollowsItToReadyOnQuit)
{
    // The engine's steps are held in the middle, so they must run on the worker pool, not inline on this thread.
    inlineAsync.reset();

    useEngine(configured(false));
    engine->answerCheck(std::optional<UpdateItem>(UpdateItem{"Yorvane 0.2", "0.2.0", "42",
                                                             QUrl("https://updates.example.test/b.tar.gz"), {}, 10,
                                                             QByteArray(32, 's')}));
    // Signed in on the worker pool too.
    storeToken(kToken);
    signedInBackend();
    app().start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return app().isAuthenticated(); }, 5000));
    ASSERT_NE(window(), nullptr);
    QObject* command = find("checkForUpdates");
    ASSERT_NE(command, nullptr);
    // The first probe may still run on the worker pool, which work of an earlier case can hold up for a moment.
    EXPECT_TRUE(QTest::qWaitFor([&] { return command->property("enabled").toBool(); }, 5000));

    for (const char* preset : {"yorvaneDarkGlassy", "lightCalm"}) {
        SCOPED_TRACE(preset);
        app().preferences()->updateThemePreset(QString::fromLatin1(preset));
        if (QByteArray(preset) == "yorvaneDarkGlassy") {
            // Found by the probe a moment after the start.
            ASSERT_TRUE(pillShows("Download Update"));
            settle();
        }
        auto* pill = qobject_cast<QQuickItem*>(find("updatePill"));
        if (!app().updates()->isReadyToInstallOnQuit()) {
            EXPECT_TRUE(pill->isEnabled());
            save(QStringLiteral("update-pill-available-%1").arg(preset));

            engine->holdAt("download");
            click(pill, QStringLiteral("click the pill \"Download Update\""));
            ASSERT_TRUE(pillShows("Downloading"));
            EXPECT_FALSE(pill->isEnabled());
            save(QStringLiteral("update-pill-downloading-%1").arg(preset));
            engine->holdAt("stage");
            ASSERT_TRUE(pillShows("Preparing"));
            EXPECT_EQ(find("updatePillIcon")->property("name").toString(), "arrow.triangle.2.circlepath.circle.fill");
            save(QStringLiteral("update-pill-preparing-%1").arg(preset));
            engine->release();
        }
        ASSERT_TRUE(pillShows("Ready on Quit"));
        EXPECT_FALSE(pill->isEnabled());
        EXPECT_FALSE(command->property("enabled").toBool());
        save(QStringLiteral("update-pill-ready-%1").arg(preset));
    }
    loader.expectClean();
}

TEST_F(UpdateViewsTest, TheUpdatesPageOfSettingsShowsTheControllerAndChecks)
{
    useEngine(configured(true));
    startSignedIn();
    ASSERT_NE(window(), nullptr);
    settle();
    app().navigation()->setSettingsPage(QStringLiteral("updates"));
    app().navigation()->setSelectedModule(QStringLiteral("settings"));
    // As a person waits for the page to be made.
    ASSERT_TRUE(QTest::qWaitFor([&] { return find("settingsUpdatesPage") != nullptr; }, 8000));
    waitForLoaders(*window());
    QObject* button = find("updateButton");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->property("text").toString(), "Check for Updates");
    for (const char* preset : {"yorvaneDarkGlassy", "lightCalm"}) {
        app().preferences()->updateThemePreset(QString::fromLatin1(preset));
        save(QStringLiteral("update-page-idle-%1").arg(preset));
    }

    click(button, QStringLiteral("click \"Check for Updates\""));
    ASSERT_TRUE(QTest::qWaitFor([&] { return find("updateMessage") != nullptr; }, 3000));
    EXPECT_EQ(find("updateMessage")->property("text").toString(), "You already have the latest signed Yorvane build.");
    EXPECT_EQ(find("updateMessage")->property("icon").toString(), "checkmark.circle");
    EXPECT_TRUE(engine->calls().contains("check"));
    save("update-page-latest-lightCalm");

    // An unreachable server: the message on the page and the alert over the window, which does not block it.
    engine->answerPreflight({0, "The server could not be reached: refused"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return button->property("enabled").toBool(); }, 3000));
    click(button, QStringLiteral("click \"Check for Updates\" again"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return find("updateServerAlert")->property("opened").toBool(); }, 3000));
    EXPECT_FALSE(find("updateServerAlert")->property("modal").toBool());
    EXPECT_EQ(find("updateServerAlertText")->property("text").toString(),
              "Yorvane could not reach the update server. The server could not be reached: refused");
    EXPECT_EQ(find("updateServerAlertAdvice")->property("text").toString(),
              "This does not affect local app data. Try again after the update service is reachable.");
    save("update-page-unreachable-lightCalm");
    loader.expectClean();
}

} // namespace
} // namespace yorvane::test
