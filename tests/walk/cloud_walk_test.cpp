// The cloud's screens in the real main window, signed in over the loopback backend: the backend answers each
// screen's first load and first write with each way a call fails, one after another, and the person reaches
// each screen as they do (a refused sign-in, Settings › Calendar Integrations, the company's tabs as its admin,
// a cloud project's board and a tick of its task). Whatever the window then shows is read in the person's
// language: every text the program wrote is a row of that language, and none begins with "HTTP " or names a
// path of the API. The person's own texts (typed, or the backend's data) stand as they are.

#include "walk_fixture.h"

#include "app/state/app_state_fixture.h"
#include "backend/api_client.h"
#include "backend/http_session.h"
#include "core/ids.h"
#include "localization/app_localization.h"
#include "model/current_locale.h"
#include "platform/in_memory_secret_store.h"
#include "support/backend/failing_replies.h"

#include <QJsonArray>

namespace yorvane::test {
namespace {

const QUuid kProject = QUuid::fromString(u"{6c000000-0000-4000-8000-00000000c001}"_s);
const QUuid kTask = QUuid::fromString(u"{6c000000-0000-4000-8000-00000000c002}"_s);
// The backend's data are the demo workspace's texts: the person's own on every screen, to every check of the walks.
const QString kEmail = u"corin.ashdale@lumenworks.example"_s;
const QString kName = u"Corin Ashdale"_s;
const QString kCompany = u"Brightharbor Outfitters"_s;
const QString kProjectName = u"Lumen Mobile Beta"_s;
const QString kTaskTitle = u"Ship beta build to testers"_s;
const QString kPassword = u"correct horse"_s;
// How long the client waits for a silent backend: short, so that each time-out costs the walk little, and
// long beside what a loopback answer takes on a loaded machine.
constexpr std::chrono::milliseconds kPatience{1500};

class CloudWalk : public WalkTest {
public:
    void SetUp() override
    {
        WalkTest::SetUp();
        if (HasFatalFailure())
            return;
        // On every screen: no status line of HTTP and no path the backend was asked for; and where the window
        // reads in English (signed out), each text the program's own.
        person->onEveryScreen([this](PersonWindow&, const QString& step) {
            report(step, wireWordsShown());
            report(step, notProgramTexts());
        });
    }

    // Signed in to the backend's session at start; signed out, the sign-in screen set to the walk's language (as
    // the computer's person chose it before); then signed in again, to an account that belongs to a company as
    // its admin and holds one cloud project.
    void startState() override
    {
        // The account's own workspace, never the demo's, whatever the environment says.
        saved.emplace_back("YORVANE_MARKETING_DEMO", qgetenv("YORVANE_MARKETING_DEMO"));
        qunsetenv("YORVANE_MARKETING_DEMO");
        scriptAccount();
        startOnBackend({backend.baseURL(), backend.healthURL(), kOrigin}, secrets, kPatience);
        if (HasFatalFailure())
            return;
        state->session()->signOut();
        ASSERT_TRUE(QTest::qWaitFor([&] { return state->screen() == u"signIn"_s; }, 10000)) << state->screen().toStdString();
        state->preferences()->updateLocale(languages().constFirst(), {}, {});
        state->session()->signIn(kEmail, kPassword);
        ASSERT_TRUE(QTest::qWaitFor([&] { return state->screen() == u"shell"_s; }, 10000)) << state->screen().toStdString();
        // A returning person: the region setup is done, and its sheet does not cover the screens.
        state->preferences()->completeRegionSetup();
    }

    void scriptAccount()
    {
        const QString language = languages().constFirst();
        const QJsonObject user{{u"id"_s, kUserId}, {u"email"_s, kEmail}, {u"name"_s, kName}, {u"language"_s, language}};
        scriptSignedInBackend(backend, user, u"Lumenworks Studio"_s);
        serve(u"POST"_s, u"auth/sign-in/email"_s, ScriptedReply::json(QJsonObject{{u"token"_s, kToken}, {u"user"_s, user}}));
        backend.on(u"POST"_s, u"auth/sign-out"_s, ScriptedReply::json(QJsonObject{{u"success"_s, true}}));
        backend.on(u"GET"_s, u"profile"_s, ScriptedReply::envelope(QJsonObject{{u"profile"_s, user}}));
        backend.on(u"GET"_s, u"users/me/bootstrap"_s,
                   ScriptedReply::envelope(QJsonObject{{u"account"_s, QJsonObject{{u"enterpriseMembership"_s, QJsonObject{
                       {u"accountId"_s, u"acct-1"_s}, {u"companyName"_s, kCompany}, {u"role"_s, u"admin"_s},
                       {u"memberStatus"_s, u"active"_s}}}}}}));
        scriptCloudProject(backend, kProject, kProjectName, kTask, kTaskTitle);
        backend.on(u"GET"_s, u"task-categories"_s, ScriptedReply::envelope(QJsonObject{{u"categories"_s, QJsonArray{}}}));
        backend.on(u"GET"_s, u"projects/"_s + ids::lower(kProject) + u"/team"_s,
                   ScriptedReply::envelope(QJsonObject{{u"members"_s, QJsonArray{}}}));
        serve(u"GET"_s, u"calendar/connections"_s, ScriptedReply::envelope(QJsonObject{{u"connections"_s, QJsonArray{}}}));
        serve(u"GET"_s, u"enterprise/account"_s,
              ScriptedReply::envelope(QJsonObject{
                  {u"enterprise"_s, QJsonObject{{u"account_id"_s, u"acct-1"_s},
                                                {u"role"_s, u"admin"_s},
                                                {u"can_update_profile"_s, true},
                                                {u"company_profile"_s, QJsonObject{{u"display_name"_s, kCompany},
                                                                                   {u"legal_name"_s, kCompany}}},
                                                {u"active_member_count"_s, 2},
                                                {u"invited_member_count"_s, 0}}}}));
        const auto member = [](const char* id, const QString& email, const char* role, const QString& user) {
            return QJsonObject{{u"id"_s, QString::fromLatin1(id)}, {u"email"_s, email}, {u"role"_s, QString::fromLatin1(role)},
                               {u"status"_s, u"active"_s}, {u"user_id"_s, user}};
        };
        serve(u"GET"_s, u"enterprise/members"_s,
              ScriptedReply::envelope(QJsonObject{{u"members"_s, QJsonArray{
                  member("m1", kEmail, "admin", kUserId),
                  member("m2", u"tomas.berg@lumenworks.example"_s, "member", ids::lower(QUuid::createUuid()))}}}));
        serve(u"GET"_s, u"enterprise/project-access-policies"_s,
              ScriptedReply::envelope(QJsonObject{{u"policies"_s, QJsonArray{}}}));
    }

    // What the backend holds at a route: kept, so that a route that failed for a while answers it again.
    void serve(const QString& method, const QString& path, const ScriptedReply& reply)
    {
        held.insert(method + u' ' + path, reply);
        backend.on(method, path, reply);
    }

    // Every call of the route is answered with `failing` until answered() (the client may send a call again
    // once, after a dropped connection or with a fresh token), the first one of a screen included.
    void failsFor(const QString& method, const QString& path, const ScriptedReply& failing)
    {
        backend.on(method, path, failing);
    }
    void answered(const QString& method, const QString& path)
    {
        backend.off(method, path);
        const auto kept = held.constFind(method + u' ' + path);
        if (kept != held.cend())
            backend.on(method, path, *kept);
    }

    // The language the window reads in now: the person's, or signed out, the sign-in screen's.
    QString language() const override
    {
        return AppLocalization::languageCode(currentLocaleId().section(u'@', 0, 0).section(u'_', 0, 0));
    }

    // In English, the texts shown that are none of the program's (nor the person's, a value or a name).
    QStringList notProgramTexts()
    {
        QStringList faults;
        if (language() != u"en"_s)
            return faults;
        forEachVisibleText(*window, [&](QQuickItem* item, const QString& text) {
            if (keysShownAs(text.trimmed(), u"en"_s).isEmpty() && !belongsIn(text, u"en"_s, ownTexts))
                faults.append(u"none of the program's texts: \""_s + text + u"\" in "_s + itemPath(item));
        });
        return faults;
    }

    // The texts shown that begin with "HTTP " or name a path the backend was asked for.
    QStringList wireWordsShown()
    {
        QStringList paths{u"api/v1"_s};
        for (const RecordedRequest& request : backend.requests()) {
            const QString path = request.path.section(u"/api/v1/"_s, 1);
            // A path of one word ("tasks") is a word of English too: the language check tells that one.
            if (path.contains(u'/') && !paths.contains(path))
                paths.append(path);
        }
        QStringList faults;
        forEachVisibleText(*window, [&](QQuickItem* item, const QString& text) {
            if (text.trimmed().startsWith(u"HTTP "_s))
                faults.append(u"a status of HTTP: \""_s + text + u"\" in "_s + itemPath(item));
            for (const QString& path : paths) {
                if (text.contains(path))
                    faults.append(u"an API path: \""_s + text + u"\" in "_s + itemPath(item));
            }
        });
        return faults;
    }

    // Waits until the failure shows on its screen, `where` (once the call has ended, the window at rest), and
    // reads the window in the person's language. A refusal of the sign-in (a 401) signs the person out instead:
    // the sign-in screen's words are read. Whether the screen still stands.
    bool readsFailure(const QString& step, const std::function<bool()>& where)
    {
        const bool reached = waitUntil([&] { return asyncPool().activeThreadCount() == 0 && (where() || signedOut()); });
        comeToRest(*window);
        const QString read = step + u": the failure"_s;
        report(read, textsNotInLanguage(*window, language(), ownTexts));
        report(read, wireWordsShown());
        report(read, notProgramTexts());
        for (const QString& miss : lookupMisses.takeFaults())
            report(read, {u"no row: "_s + miss});
        if (!reached) {
            ADD_FAILURE() << step.toStdString() << ": the failure is not shown; the window shows: " << shownTexts();
            return false;
        }
        return !signedOut();
    }

    // Every text the window shows, for a failure to say where the walk stood.
    std::string shownTexts()
    {
        QStringList texts;
        forEachVisibleText(*window, [&](QQuickItem*, const QString& text) { texts.append(text); });
        return texts.join(u" | "_s).toStdString();
    }

    // Signed out by a refusal of the sign-in: the person signs in again, once the backend takes it.
    void backInIfSignedOut()
    {
        if (signedOut())
            signInAsPerson();
    }

    bool readsFailureNamed(const QString& step, const QString& name, const QString& scope = {})
    {
        return readsFailure(step, [&] { return person->named(name, scopeItem(scope)) != nullptr; });
    }

    bool signedOut() const { return state->screen() == u"signIn"_s; }

    // The step taken, or a failure that names it.
    bool step(const Step& next)
    {
        const bool taken = take(next);
        if (!taken)
            ADD_FAILURE() << "the step cannot be taken: " << describe(next) << "; the window shows: " << shownTexts();
        return taken;
    }

    // Types the address and the password into the sign-in screen as a person does, and signs in.
    bool signInAsPerson(bool shellExpected = true)
    {
        for (const auto& [field, text] : {std::pair{u"emailField"_s, kEmail}, std::pair{u"passwordField"_s, kPassword}}) {
            if (!step(clickNamed(u"input"_s, field)))
                return false;
            person->press(Qt::Key_A, Qt::ControlModifier);
            step(typeText(text));
        }
        if (!step(clickNamed(u"primaryButton"_s)))
            return false;
        if (!shellExpected)
            return true;
        const bool shell = waitUntil([&] { return state->screen() == u"shell"_s && person->named(u"mainShell"_s); });
        EXPECT_TRUE(shell) << "signed in again: " << state->screen().toStdString();
        return shell;
    }

    // A sign-in refused with the failure: the screen says why; then the person signs in.
    void refusedSignIn(const ScriptedReply& failing)
    {
        if (!signedOut()) {
            if (!step(clickNamed(u"avatarButton"_s)) || !step(clickNamed(u"signOut"_s)))
                return;
        }
        ASSERT_TRUE(waitUntil([&] { return signedOut() && person->named(u"emailField"_s); }));
        failsFor(u"POST"_s, u"auth/sign-in/email"_s, failing);
        if (signInAsPerson(false))
            readsFailure(u"a refused sign-in"_s, [&] { return signedOut() && person->named(u"statusText"_s); });
        answered(u"POST"_s, u"auth/sign-in/email"_s);
        backInIfSignedOut();
    }

    void calendarPage(const ScriptedReply& failing)
    {
        failsFor(u"GET"_s, u"calendar/connections"_s, failing);
        if (step(clickNamed(u"module_settings"_s, u"sidebar"_s)) && step(clickNamed(u"subSidebarRow_calendar"_s)))
            readsFailureNamed(u"the calendar page"_s, u"calendarErrorRow"_s);
        answered(u"GET"_s, u"calendar/connections"_s);
        backInIfSignedOut();
    }

    bool companyScreens()
    {
        return step(clickNamed(u"enterpriseShortcut"_s))
               && waitUntil([&] { return person->named(u"enterpriseTabPicker"_s) != nullptr; });
    }

    // The company's profile that does not load (at its first load, or later on the Profile tab's Refresh, as the
    // state keeps it once loaded), then loads on Refresh; each tab whose list does not load; and the profile's save.
    void companyTabs(const ScriptedReply& failing)
    {
        failsFor(u"GET"_s, u"enterprise/account"_s, failing);
        const qsizetype asked = backend.requests(u"GET"_s, u"enterprise/account"_s).size();
        const auto loadEnded = [&] {
            QQuickItem* refresh = person->named(u"refreshProfileButton"_s);
            return backend.requests(u"GET"_s, u"enterprise/account"_s).size() > asked && refresh && refresh->isEnabled();
        };
        if (step(clickNamed(u"enterpriseShortcut"_s))
            && waitUntil([&] { return person->named(u"enterpriseTabPicker"_s) || person->named(u"refreshMissingProfileButton"_s); })) {
            if (!person->named(u"enterpriseTabPicker"_s))
                readsFailureNamed(u"the company's profile"_s, u"refreshMissingProfileButton"_s);
            else if (step(click(u"Company Profile"_s, u"enterpriseTabPicker"_s)) && step(clickNamed(u"refreshProfileButton"_s)))
                readsFailure(u"the company's profile, refreshed"_s, loadEnded);
        }
        answered(u"GET"_s, u"enterprise/account"_s);
        backInIfSignedOut();
        if (person->named(u"refreshMissingProfileButton"_s))
            step(clickNamed(u"refreshMissingProfileButton"_s));

        // The tab's list asked for (and its call ended) and `where` shown.
        const auto tabFails = [&](const QString& tab, const QString& path, const QString& reload,
                                  const std::function<bool()>& where) {
            if (!companyScreens())
                return;
            failsFor(u"GET"_s, path, failing);
            const qsizetype before = backend.requests(u"GET"_s, path).size();
            const auto asked = [&] { return backend.requests(u"GET"_s, path).size() > before; };
            if (!step(click(tab, u"enterpriseTabPicker"_s))) {
                answered(u"GET"_s, path);
                return;
            }
            // A list the section loaded before (the members, with the company's profile) is loaded again as a
            // person asks for it.
            waitUntil([&] { return asyncPool().activeThreadCount() == 0; });
            if (!asked() && !reload.isEmpty())
                step(clickNamed(reload));
            readsFailure(tab, [&] { return asked() && where(); });
            answered(u"GET"_s, path);
            backInIfSignedOut();
        };
        tabFails(u"Company Members"_s, u"enterprise/members"_s, u"searchMembersButton"_s,
                 [&] { return person->named(u"membersMessageRow"_s) != nullptr; });
        tabFails(u"Project Access"_s, u"enterprise/project-access-policies"_s, QString(), [&] {
            QQuickItem* card = person->named(u"enterpriseAccessCard"_s);
            return card && !person->named(u"policiesLoadingRow"_s, card);
        });

        if (!companyScreens() || !step(click(u"Company Profile"_s, u"enterpriseTabPicker"_s))
            || !step(clickNamed(u"profileField"_s, u"profileFieldGrid"_s)))
            return;
        person->press(Qt::Key_End);
        step(typeText(u" West"_s));
        failsFor(u"PATCH"_s, u"enterprise/account"_s, failing);
        if (step(clickNamed(u"saveProfileButton"_s)))
            readsFailure(u"the company's profile saved"_s, [&] {
                QQuickItem* save = person->named(u"saveProfileButton"_s);
                return save && save->isEnabled();
            });
        answered(u"PATCH"_s, u"enterprise/account"_s);
        backInIfSignedOut();
    }

    // The round tick of the task's row on the board.
    QQuickItem* taskTick()
    {
        QQuickItem* row = person->named(u"taskRow"_s);
        if (!row)
            return nullptr;
        QQuickItem* found = nullptr;
        std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
            if (QString::fromLatin1(item->metaObject()->className()).startsWith(u"TaskCheckButton"_s))
                found = item;
            for (QQuickItem* child : item->childItems())
                visit(child);
        };
        visit(row);
        return found;
    }

    // The board of the cloud project that does not load, loads on Try Again, and a tick of its task refused.
    void taskBoard(const ScriptedReply& failing)
    {
        failsFor(u"GET"_s, u"tasks"_s, failing);
        const bool opened = step(clickNamed(u"module_projects"_s, u"sidebar"_s)) && step(click(kProjectName, u"listPane"_s));
        const bool read = opened && readsFailure(u"the project's board"_s, [&] {
            return person->withText(shown(u"Try Again"_s)) != nullptr;
        });
        answered(u"GET"_s, u"tasks"_s);
        backInIfSignedOut();
        if (!opened)
            return;
        if (read)
            step(click(u"Try Again"_s));
        else if (!step(clickNamed(u"module_projects"_s, u"sidebar"_s)) || !step(click(kProjectName, u"listPane"_s)))
            return;
        if (!waitUntil([&] { return taskTick() != nullptr; })) {
            ADD_FAILURE() << "the board shows no task";
            return;
        }
        const QString write = u"tasks/"_s + ids::lower(kTask);
        failsFor(u"PATCH"_s, write, failing);
        if (person->click(taskTick(), u"the task's tick"_s))
            readsFailureNamed(u"the task's tick"_s, u"errorBanner"_s);
        answered(u"PATCH"_s, write);
        backInIfSignedOut();
    }

    LoopbackBackend backend;
    QHash<QString, ScriptedReply> held;
    std::shared_ptr<InMemorySecretStore> secrets = std::make_shared<InMemorySecretStore>();
};

// One window per language: the failures one after another in it, as a person meets them over a day.
TEST_P(CloudWalk, EveryFailedCallReadsInThePersonsLanguage)
{
    QElapsedTimer took;
    took.start();
    for (const FailingReply& failure : failingReplies(kPatience)) {
        SCOPED_TRACE(failure.name);
        std::fprintf(stderr, "walk: %s: %s\n", qPrintable(language()), failure.name);
        refusedSignIn(failure.reply);
        calendarPage(failure.reply);
        companyTabs(failure.reply);
        taskBoard(failure.reply);
    }
    std::fprintf(stderr, "cloud walk in %s: %lld ms\n", qPrintable(language()), static_cast<long long>(took.elapsed()));
}

// The roomy window: the layout rules of the smallest one, with their measures in every other language, are the
// other walks' part; this one's is the words, and it keeps to a modest time.
const Look kCloudLooks[] = {
    {"de", "yorvaneDarkGlassy", PersonWindow::roomy, "de"},
    {"ru", "lightCalm", PersonWindow::roomy, "ru"},
    {"ja", "yorvaneDarkGlassy", PersonWindow::roomy, "ja"},
};
INSTANTIATE_TEST_SUITE_P(Languages, CloudWalk, ::testing::ValuesIn(kCloudLooks), lookName);

} // namespace
} // namespace yorvane::test
