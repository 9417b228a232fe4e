#pragma once

#include "app/production_setup.h"
#include "app/qml_plugins.h"
#include "app/state/app_state.h"
#include "app/state/preferences_state.h"
#include "backend/api_client.h"
#include "backend/http_session.h"
#include "core/async.h"
#include "language_checks.h"
#include "platform/in_memory_desktop_notifier.h"
#include "platform/in_memory_secret_store.h"
#include "store/local/local_demo_access.h"
#include "support/accessibility_checks.h"
#include "support/known_faults.h"
#include "support/layout_checks.h"
#include "support/person_window.h"
#include "support/popup_checks.h"
#include "support/qml_loader.h"
#include "support/visual_items.h"
#include "walk_texts.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QKeySequence>
#include <QPointer>
#include <QSet>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace yorvane::test {

// One thing a person does, and what they then see.
struct Step {
    enum class Kind { clickText, clickNamed, key, sees, seesNamed, misses, missesNamed, typeText };
    Kind kind;
    QString target;
    // Where to look: a visible item of this object name; the whole window when empty.
    QString scope = {};
    int key = 0;
};

inline Step click(const QString& text, const QString& scope = {}) { return {Step::Kind::clickText, text, scope}; }
inline Step clickNamed(const QString& name, const QString& scope = {}) { return {Step::Kind::clickNamed, name, scope}; }
inline Step press(int key) { return {Step::Kind::key, {}, {}, key}; }
inline Step sees(const QString& text, const QString& scope = {}) { return {Step::Kind::sees, text, scope}; }
inline Step seesNamed(const QString& name) { return {Step::Kind::seesNamed, name}; }
inline Step misses(const QString& text, const QString& scope = {}) { return {Step::Kind::misses, text, scope}; }
inline Step missesNamed(const QString& name) { return {Step::Kind::missesNamed, name}; }
// Types the text into the field that holds the keyboard; what a person types is their own text on every screen.
inline Step typeText(const QString& text) { return {Step::Kind::typeText, text}; }

// A way through the window: a name for the report and the steps, from the module's own page.
struct Path {
    const char* name;
    std::vector<Step> steps;
};

// How a walk looks: a glass preset at the smallest window, and a flat light one at a roomier size. A look in
// other languages names one or more, separated by spaces: the walk takes all its paths in each in turn, in one
// window whose language is switched between them as a person switches it in Settings.
struct Look {
    const char* name;
    const char* preset;
    QSize size;
    const char* languages = "en";
};
inline const Look kLooks[] = {
    {"glass", "yorvaneDarkGlassy", PersonWindow::compact},
    {"light", "lightCalm", PersonWindow::roomy},
};
// The walk again at the smallest window in German and Russian, the languages with the longest words, and in
// Japanese, the other script: every text has its row, in these and in every other language of the tables (the
// lookups of the screens are checked against all of them), and every label fits.
inline const Look kLanguageLooks[] = {
    {"de", "yorvaneDarkGlassy", PersonWindow::compact, "de"},
    {"ru", "lightCalm", PersonWindow::compact, "ru"},
    {"ja", "yorvaneDarkGlassy", PersonWindow::compact, "ja"},
};
// The other nine languages in one window, switched from one to the next as a person switches in Settings: each
// module's page in each of them, its labels fitting and none left in the language before.
inline const Look kOtherLanguagesLooks[] = {
    {"others", "lightCalm", PersonWindow::compact, "fr es it pt pl sv tr ko zh"},
};

// The application as it runs on the demo workspace: the production state, seeded into a throwaway data folder,
// under the real main window, driven by a person. Nothing reaches outside: no update feed, no desktop pop-ups, no
// browser.
class WalkTest : public ::testing::TestWithParam<Look> {
public:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) {
            saved.emplace_back(variable, qgetenv(variable));
            qputenv(variable, home.filePath(QString::fromLatin1(variable)).toLocal8Bit());
        }
        startState();
        if (HasFatalFailure())
            return;
        state->preferences()->updateThemePreset(QString::fromLatin1(GetParam().preset));
        current = languages().constFirst();
        if (current != u"en"_s)
            state->preferences()->updateLocale(current, {}, {});

        loader->setInitialProperties({{QStringLiteral("appState"), QVariant::fromValue(&*state)}});
        window = qobject_cast<QQuickWindow*>(loader->load(QUrl(QString::fromLatin1(mainWindowUrl))));
        ASSERT_NE(window, nullptr) << loader->warnings().join(u'\n').toStdString();
        person.emplace(*window, &loader->engine());
        // A walk that guards against holds: the step's own time (the click or key and the frames after it, not
        // the screen's checks) without a turn of the event loop is measured by a beat, and over a second fails.
        if (guardsHolds) {
            QObject::connect(&heartbeat, &QTimer::timeout, [this] { longestHold = std::max(longestHold, sinceBeat.restart()); });
            heartbeat.setInterval(20);
            person->onEveryScreen([this](PersonWindow&, const QString& step) {
                if (++checkDepth != 1)
                    return;
                heartbeat.stop();
                longestHold = std::max(longestHold, sinceBeat.elapsed());
                if (sinceBeat.isValid() && longestHold > 1000)
                    ADD_FAILURE() << "after " << step.toStdString() << ": the window was held " << longestHold << " ms";
            });
        }
        // Every screen the walk reaches names each control it shows and lets Tab reach it, and every place a
        // click acts on is a control the keyboard reaches too; a fault is told once, with the step that first
        // showed it.
        person->onEveryScreen([this](PersonWindow& person, const QString& step) {
                sinceReport.start();
            report(step, windowFaults(&person.window()));
            report(step, clicksOutOfKeyboardReach(&person.window()));
        });
        // Tab all the way round, the first time the walk reaches a screen: in English, as the keys do not
        // depend on the language.
        if (current == u"en"_s) {
            person->onEveryScreen([this](PersonWindow& person, const QString& step) {
                sinceReport.start();
                if (visitedScreens.contains(screenKey()) || tabbing)
                    return;
                visitedScreens.insert(screenKey());
                tabbing = true;
                report(step, tabRoundFaults(&person.window()));
                tabbing = false;
            });
        }
        // At the smallest window, nothing is cut or crowded, and each fixed text fits in every other language
        // too, measured in its item's font and confirmed in the layout that row would get.
        if (GetParam().size == PersonWindow::compact) {
            person->onEveryScreen([this](PersonWindow& person, const QString& step) {
                comeToRest(person.window());
                sinceReport.start();
                report(step, layoutFaults(person.window()));
                report(step, cutInOtherLanguages(person.window(), language()));
            });
        }
        if (current != u"en"_s) {
            person->onEveryScreen([this](PersonWindow& person, const QString& step) {
                if (GetParam().size != PersonWindow::compact)
                    comeToRest(person.window()); // else the layout rules' hook came to rest just before
                sinceReport.start();
                QStringList faults;
                for (const QString& clipped : clippedLabels(person.window(), language()))
                    faults.append(language() + u": "_s + clipped);
                for (const QString& miss : lookupMisses.takeFaults())
                    faults.append(u"no row: "_s + miss);
                report(step, faults);
                report(step, textsNotInLanguage(person.window(), language(), ownTexts));
            });
        }
        if (guardsHolds) {
            person->onEveryScreen([this](PersonWindow&, const QString&) {
                if (--checkDepth != 0)
                    return;
                longestHold = 0;
                sinceBeat.restart();
                heartbeat.start();
            });
        }
        person->show(GetParam().size);
        ASSERT_TRUE(person->waitForNamed(QStringLiteral("mainShell")));
    }

    // The state under the window, started and on the shell: the demo workspace's, as the program makes it. A walk
    // over another state (signed in over a backend) starts its own here, in the data folders SetUp made.
    virtual void startState()
    {
        saved.emplace_back("YORVANE_MARKETING_DEMO", qgetenv("YORVANE_MARKETING_DEMO"));
        qputenv("YORVANE_MARKETING_DEMO", "1");
        AppStateSetup setup = quietSetup();
        state.emplace(std::move(setup));
        state->start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return state->screen() == QStringLiteral("shell"); }, 10000))
            << state->screen().toStdString();
    }

    // The state over the backend `api` instead of the user's configuration, started and on the shell: its client
    // keeps its token in `keyring` and waits `patience` for an answer; no weather, the vault's keyring in memory.
    void startOnBackend(const APIConfiguration& api, const std::shared_ptr<SecretStore>& keyring,
                   std::chrono::milliseconds patience)
    {
        AppStateSetup setup = quietSetup();
        setup.client = std::make_shared<APIClient>(api, std::make_shared<HttpSession>(HttpSession::Options{patience}),
                                                   KeychainSessionTokenStore(keyring));
        setup.weather = {};
        setup.vaultKeyring = std::make_shared<InMemorySecretStore>();
        state.emplace(std::move(setup));
        state->start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return state->screen() == QStringLiteral("shell"); }, 10000))
            << state->screen().toStdString();
    }

    // The program's setup with nothing reaching outside: no update feed, no desktop pop-ups, no browser.
    AppStateSetup quietSetup()
    {
        AppStateSetup setup = productionSetup();
        setup.updates = nullptr;
        setup.browser = [](const QUrl&) { return true; };
        setup.desktopNotifier = std::make_shared<InMemoryDesktopNotifier>();
        setup.notificationServiceProbe = [] { return false; };
        setup.preferencesFile = home.filePath(QStringLiteral("preferences.ini"));
        setup.onboardingFlagsFile = home.filePath(QStringLiteral("onboarding.ini"));
        return setup;
    }

    void TearDown() override
    {
        // What the screens' checks cost the walk, for the suite's time on two cores.
        std::fprintf(stderr, "walk checks: %lld ms, waiting for rest: %lld ms\n", static_cast<long long>(checksMs),
                     static_cast<long long>(stillMs));
        for (const QString& miss : lookupMisses.takeFaults())
            if (!KnownFaults::contains(u"no row: "_s + miss))
                ADD_FAILURE() << "no row: " << miss.toStdString();
        heartbeat.stop();
        quit();
        // The demo's seeding marks its projects for the whole process, as the program runs the demo or not at all:
        // the next case starts without the mark, as a process does.
        LocalDemoAccess::clear();
        for (const auto& [variable, value] : saved) {
            if (value.isNull())
                qunsetenv(variable);
            else
                qputenv(variable, value);
        }
    }

    // The person closes the window and the program ends: what it ran meanwhile has ended, its store files are
    // closed.
    void quit()
    {
        person.reset();
        if (window)
            window->close();
        window = nullptr;
        loader.reset();
        asyncPool().waitForDone();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.reset();
        asyncPool().waitForDone();
    }

    // Set by a walk, before SetUp, whose steps must each give the event loop a turn within a second.
    bool guardsHolds = false;
    QTimer heartbeat;
    QElapsedTimer sinceBeat;
    qint64 longestHold = 0;
    int checkDepth = 0;

    // Set when the step just taken opened something, Escape closed it, and the step could not be taken again.
    bool notAgainAfterEscape = false;

    // Each fault once, with the step that first showed it: a listed one passes and is told, any other, of every
    // rule, fails the walk.
    void report(const QString& step, const QStringList& faults)
    {
        checksMs += sinceReport.restart();
        for (const QString& fault : faults) {
            if (!reportedFaults.contains(fault)) {
                reportedFaults.insert(fault);
                if (!KnownFaults::contains(fault))
                    ADD_FAILURE() << "after " << step.toStdString() << ": " << fault.toStdString();
            }
        }
    }

    // What the layout and language rules measure is measured at rest: a drawer slid all the way, a popup
    // through its entrance, a view scrolled to where the keyboard went, a screen's data in and laid out. Under a
    // loaded machine these take a varying number of frames, and a measure taken part way finds faults that come
    // and go. Mostly the step's own settling has left the window at rest, and this costs a frame's time.
    void comeToRest(QQuickWindow& shown)
    {
        QElapsedTimer waited;
        waited.start();
        const auto busy = [] { return asyncPool().activeThreadCount() > 0; };
        settleUntilStill(shown, busy);
        stillMs += waited.elapsed();
    }

    // What tells one screen from another: the module shown, its chosen tabs and sections, and what is open over it.
    QString screenKey() const
    {
        QStringList parts;
        std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
            if (!item->isVisible())
                return;
            const QString name = item->objectName();
            if (name.endsWith(u"Module"_s) || (name.startsWith(u"tab-"_s) && item->property("checked").toBool()))
                parts.append(name);
            for (QQuickItem* child : item->childItems())
                visit(child);
        };
        visit(window->contentItem());
        for (const QPointer<QObject>& open : openOverlays(*window))
            parts.append(open->objectName() + u':' + QString::fromLatin1(open->metaObject()->className()));
        return parts.join(u' ');
    }

    // The languages of the look, and the one the window shows now.
    QStringList languages() const { return QString::fromLatin1(GetParam().languages).split(u' '); }
    // A walk whose window shows another language on some screens (the sign-in screen's) says which.
    virtual QString language() const { return current; }

    // A step's text as the window shows it in the walk's language. A heading the view writes in capitals
    // ("GO TO") has the row of its sentence form ("Go to").
    QString shown(const QString& text) const
    {
        const LookupMisses::Quiet walkersOwn;
        const QString found = AppLocalization::localized(text, language());
        if (found != text || text.toUpper() != text || text.size() < 2)
            return found;
        return AppLocalization::localized(text.left(1) + text.mid(1).toLower(), language()).toUpper();
    }

    QQuickItem* scopeItem(const QString& name)
    {
        return name.isEmpty() ? nullptr : person->named(name);
    }

    // Switches the window's language, as a person does in Settings.
    void speak(const QString& language)
    {
        if (language == current)
            return;
        current = language;
        state->preferences()->updateLocale(current, {}, {});
        settleWindow(*window);
    }

    // Walks every path in each language of the look, each path from its module's page. A path stops at a step
    // that cannot be taken; the next one starts afresh from the sidebar.
    void walk(const QString& module, const std::vector<Path>& paths)
    {
        for (const QString& next : languages()) {
            SCOPED_TRACE(next.toStdString());
            speak(next);
            walkIn(module, paths);
        }
    }

    void walkIn(const QString& module, const std::vector<Path>& paths)
    {
        for (const Path& path : paths) {
            SCOPED_TRACE(path.name);
            const auto steps = {clickNamed(u"module_"_s + module, u"sidebar"_s)};
            for (const std::vector<Step>& part : {std::vector<Step>(steps), path.steps}) {
                bool taken = true;
                for (const Step& step : part) {
                    // Said before the step, so that a walk that crashes shows where.
                    std::fprintf(stderr, "walk: %s: %s: %s\n", qPrintable(current), path.name, describe(step).c_str());
                    taken = take(step);
                    // A step Escape left unreachable is a fault of the screen, told (and listed) as such; the
                    // path ends there.
                    if (!taken && !notAgainAfterEscape)
                        ADD_FAILURE() << "the step cannot be taken: " << describe(step);
                    notAgainAfterEscape = false;
                    if (!taken)
                        break;
                }
                if (!taken)
                    break;
            }
        }
    }

    static std::string describe(const Step& step)
    {
        static const char* const kinds[] = {"click", "click", "press", "sees", "sees", "misses", "misses", "type"};
        const QString target = step.kind == Step::Kind::key ? QKeySequence(step.key).toString() : step.target;
        return std::string(kinds[int(step.kind)]) + " " + target.toStdString()
               + (step.scope.isEmpty() ? std::string() : " in " + step.scope.toStdString());
    }

    // Settles the window until `holds` is true, for at most eight seconds: a step ends as soon as it holds, and a
    // machine running the whole suite on two cores can take a few seconds to make a sheet or a screen.
    template <class Predicate> bool waitUntil(const Predicate& holds)
    {
        return QTest::qWaitFor(
            [&] {
                settleWindow(*window);
                return holds();
            },
            8000);
    }

    // A step that opens a popup, menu, sheet, drawer, inspector or panel is tried with Escape, with the keyboard
    // where the step left it: what it opened closes, and the keyboard is back on the control that opened it.
    // Then the step is taken again (after the steps that led to it, when Escape took those away too), and the
    // walk goes on from where it was.
    bool take(const Step& step)
    {
        const bool opens = step.kind == Step::Kind::clickText || step.kind == Step::Kind::clickNamed
                           || (step.kind == Step::Kind::key && (step.key == Qt::Key_Return || step.key == Qt::Key_Space));
        if (!opens || replaying) {
            const bool taken = takeOnce(step);
            trackOpen(step);
            return taken;
        }
        const Overlays before = openOverlays(*window);
        const QPointer<QQuickItem> focusBefore = window->activeFocusItem();
        if (!takeOnce(step))
            return false;
        Overlays opened;
        Overlays stayed; // open before the step and still after it: what the step's popup sits in
        for (const QPointer<QObject>& open : openOverlays(*window)) {
            if (!before.contains(open))
                opened.append(open);
            else
                stayed.append(open);
        }
        if (opened.isEmpty()) {
            trackOpen(step);
            return true;
        }
        const QPointer<QQuickItem> clicked = lastClicked;
        QPointer<QQuickItem> opener = window->activeFocusItem();
        if (lastClicked && lastClicked->isVisible())
            opener = lastClicked;
        person->escape();
        // What Escape closed may still be on its way out (the drawer slides away), and a modal one takes the
        // next press as a press outside it: a person looks, and clicks again, once it has gone.
        comeToRest(*window);
        bool closed = false;
        const QStringList faults = escapeFaults(*window, opened, opener, focusBefore, closed);
        report(QString::fromStdString(describe(step)) + u", then Escape"_s, faults);
        if (!closed) {
            trackOpen(step);
            return true;
        }
        replaying = true;
        // The very item clicked, not another of the same text (Japanese names a menu's "Project" and the
        // sidebar's "Projects" alike).
        const bool stillThere = step.kind == Step::Kind::key || (clicked && clicked->isVisible());
        // Escape closes the topmost thing only: what was open before the step stays open.
        const Overlays still = openOverlays(*window);
        for (const QPointer<QObject>& earlier : stayed) {
            if (!earlier || !still.contains(earlier))
                report(QString::fromStdString(describe(step)) + u", then Escape"_s,
                       {u"Escape closed more than what the step opened: "_s
                        + (earlier ? earlier->objectName() + u" ("_s
                                         + QString::fromLatin1(earlier->metaObject()->className()).section(u'_', 0, 0)
                                         + u')'
                                   : u"what the step sat in"_s)});
        }
        // A click may change the text it was found by (the composer's "Date" shows the day it proposes): then
        // the very control clicked is clicked again.
        const bool textGone = step.kind == Step::Kind::clickText && clicked
                              && !person->withText(shown(step.target), scopeItem(step.scope));
        bool again = stillThere
                     && (textGone ? person->click(clicked, QString::fromStdString(describe(step))) : takeOnce(step));
        if (!again) {
            for (const Step& earlier : stepsOpen)
                takeOnce(earlier);
            again = takeOnce(step);
        }
        replaying = false;
        trackOpen(step);
        if (!again) {
            notAgainAfterEscape = true;
            report(QString::fromStdString(describe(step)) + u", then Escape"_s,
                   {u"after Escape the step cannot be taken again: "_s + QString::fromStdString(describe(step))});
        }
        return again;
    }

    // The steps taken since nothing was open: what opens again what a step sits in.
    void trackOpen(const Step& step)
    {
        if (openOverlays(*window).isEmpty())
            stepsOpen.clear();
        else if (step.kind == Step::Kind::clickText || step.kind == Step::Kind::clickNamed || step.kind == Step::Kind::key)
            stepsOpen.push_back(step);
    }

    bool takeOnce(const Step& step)
    {
        // The scope is looked up afresh each time: a step may replace it.
        const auto scope = [&] { return scopeItem(step.scope); };
        const auto inScope = [&](const auto& find) { return step.scope.isEmpty() || scope() ? find() : nullptr; };
        const QString text = shown(step.target);
        const auto textShown = [&] { return inScope([&] { return person->withText(text, scope()); }); };
        const auto nameShown = [&] { return inScope([&] { return person->named(step.target, scope()); }); };
        switch (step.kind) {
        case Step::Kind::clickText:
            return waitUntil(textShown) && (lastClicked = person->withText(text, scope())) && person->clickText(text, scope());
        case Step::Kind::clickNamed:
            return waitUntil(nameShown) && (lastClicked = person->named(step.target, scope()))
                   && person->clickNamed(step.target, scope());
        case Step::Kind::typeText:
            ownTexts.insert(step.target);
            person->type(step.target);
            return true;
        case Step::Kind::key:
            lastClicked = nullptr;
            person->press(step.key);
            return true;
        case Step::Kind::sees:
            return waitUntil(textShown);
        case Step::Kind::seesNamed:
            return waitUntil(nameShown);
        case Step::Kind::misses:
            return waitUntil([&] { return !textShown(); });
        case Step::Kind::missesNamed:
            return waitUntil([&] { return !nameShown(); });
        }
        return false;
    }

    LookupMisses lookupMisses;
    // What the person typed: their own text wherever it shows.
    QSet<QString> ownTexts;
    QSet<QString> visitedScreens;
    bool tabbing = false;
    bool replaying = false;
    QPointer<QQuickItem> lastClicked;
    QElapsedTimer sinceReport;
    qint64 checksMs = 0;
    qint64 stillMs = 0;
    std::vector<Step> stepsOpen;
    QString current;
    QTemporaryDir home;
    std::vector<std::pair<const char*, QByteArray>> saved;
    std::optional<AppState> state;
    std::optional<QmlLoader> loader{std::in_place};
    QQuickWindow* window = nullptr;
    std::optional<PersonWindow> person;
    QSet<QString> reportedFaults;
};

inline void PrintTo(const Look& look, std::ostream* out) { *out << look.name; }
inline std::string lookName(const ::testing::TestParamInfo<Look>& info) { return info.param.name; }

} // namespace yorvane::test
