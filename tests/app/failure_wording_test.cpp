// Every screen that shows a failed call to the cloud, or a keyring that could not keep the sign-in, reads it as
// the application's own sentence in the person's language. In German, Russian and Japanese, with every lookup
// that finds no row counted, each screen meets the loopback backend answering its call with each failure in turn:
// what it shows begins with no "HTTP ", names no API path and is no English.
#include "app/state/app_state_fixture.h"
#include "app/state/enterprise_state.h"
#include "core/ids.h"
#include "features/calendar/calendar_integrations_model.h"
#include "features/tasks/task_board_model.h"
#include "localization/app_localization.h"
#include "model/current_locale.h"
#include "store/cloud_failure.h"
#include "store/cloud/cloud_project_data_store.h"
#include "support/backend/failing_replies.h"
#include "walk/language_checks.h"

#include <QJsonArray>
#include <QRegularExpression>

#include <mutex>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

const QUuid kProject = QUuid::fromString(u"{6c000000-0000-4000-8000-00000000b001}"_s);
const QUuid kTask = QUuid::fromString(u"{6c000000-0000-4000-8000-00000000b002}"_s);

std::mutex gMissesMutex;
QStringList gMisses;

void noteMiss(const QString& key, const QString& languageCode)
{
    const std::lock_guard lock(gMissesMutex);
    gMisses.append(languageCode + u": "_s + key);
}

// How long the client waits for a backend that keeps silent: short, so that such a call ends soon.
constexpr std::chrono::milliseconds kPatience{400};

// The languages the screens are read in: the longest words, and another script.
const QString kLanguages[] = {u"de"_s, u"ru"_s, u"ja"_s};

// What is wrong with a text a screen in `language` shows, or nothing.
QString faultOf(const QString& shown, const QString& language)
{
    static const QRegularExpression apiPath(uR"((?:^|[\s"'(])/?(?:api/v1/)?[a-z][a-z-]*/[a-z0-9*-]+)"_s);
    if (shown.trimmed().isEmpty())
        return u"nothing is shown"_s;
    if (shown.startsWith(u"HTTP "_s))
        return u"begins with \"HTTP \""_s;
    if (apiPath.match(shown).hasMatch())
        return u"names an API path"_s;
    // A text in the language is the row of some key; an English text of the backend's or the client's is not.
    bool inLanguage = false;
    for (const QString& key : keysShownAs(shown, language))
        inLanguage = inLanguage || key != shown || language == u"en"_s;
    if (!inLanguage)
        return language == u"en"_s ? u"is none of the program's texts"_s : u"is English"_s;
    return {};
}

// The language the application words its texts in now: the person's.
QString shownLanguage()
{
    return AppLocalization::languageCode(currentLocaleId().section(u'@', 0, 0).section(u'_', 0, 0));
}

class FailureWordingTest : public AppStateTest {
public:
    using BackendTest::secrets;
    using BackendTest::session;
    void SetUp() override
    {
        AppStateTest::SetUp();
        // A short patience, so that a backend that keeps silent ends the call soon.
        session = std::make_shared<HttpSession>(HttpSession::Options{kPatience});
        gMisses.clear();
        AppLocalization::setMissObserver(noteMiss);
    }

    void TearDown() override
    {
        AppLocalization::setMissObserver(nullptr);
        state.reset();
        setCurrentLocale(QString(), std::nullopt);
        AppStateTest::TearDown();
    }

    // The language the person reads, in which each screen is set up.
    QString language = u"de"_s;

    // The backend knows the person as one who reads `language`.
    void profileInLanguage()
    {
        signedInBackend();
        const QJsonObject user{{u"id"_s, kUserId}, {u"email"_s, u"ann@example.test"_s}, {u"name"_s, u"Ann"_s},
                               {u"language"_s, language}};
        backend.on(u"GET"_s, u"auth/get-session"_s, ScriptedReply::json(QJsonObject{{u"user"_s, user}}));
        backend.on(u"GET"_s, u"profile"_s, ScriptedReply::envelope(QJsonObject{{u"profile"_s, user}}));
    }

    // The person reads `language`, as the views tell the screens they make.
    void inLanguage()
    {
        app().preferences()->updateLocale(language, QString(), QString());
        app().session()->setLanguageCode(language);
        backend.clearRequests();
    }

    void signedInInLanguage()
    {
        storeToken(kToken);
        profileInLanguage();
        app().start();
        ASSERT_TRUE(app().isAuthenticated());
        inLanguage();
    }

    // What the screen shows, or once a refused sign-in signed the person out, what the sign-in screen shows.
    QString shownOr(const QString& onScreen)
    {
        return app().isAuthenticated() ? onScreen : app().session()->lastBackendError().value_or(QString());
    }

    // The company screens of an admin of Acme, nothing loaded yet.
    EnterpriseState& companyOfAnAdmin()
    {
        signedInInLanguage();
        EnterpriseBillingSummary summary;
        summary.accountId = u"acct-1"_s;
        summary.companyName = u"Acme"_s;
        summary.role = u"admin"_s;
        app().enterprise()->applyMembership(summary);
        return *app().enterprise();
    }

    // What the company section shows of a message: its row looks the text up (STInfoRow).
    QString sectionShows(const std::optional<EnterpriseMessage>& message) const
    {
        return message ? AppLocalization::localized(message->text, language) : QString();
    }
};

struct Screen {
    const char* name;
    // Sets the screen up in the person's language with `failing` answering its call, acts as a person would, and returns the
    // text the screen shows.
    std::function<QString(FailureWordingTest&, const ScriptedReply& failing)> run;
};

TEST_F(FailureWordingTest, EveryScreenWordsEveryFailedCallInThePersonsLanguage)
{
    const Screen screens[] = {
        {"sign-in",
         [](FailureWordingTest& t, const ScriptedReply& failing) {
             t.app().start();
             t.inLanguage();
             t.backend.on(u"POST"_s, u"auth/sign-in/email"_s, failing);
             t.app().session()->signIn(u"ann@example.test"_s, u"correct horse"_s);
             return t.app().session()->lastBackendError().value_or(QString());
         }},
        {"drawer after a refresh",
         [](FailureWordingTest& t, const ScriptedReply& failing) {
             t.signedInInLanguage();
             t.backend.on(u"GET"_s, u"/health"_s, failing);
             t.app().loadInitialData(false);
             return t.app().session()->lastBackendError().value_or(QString());
         }},
        {"calendar page",
         [](FailureWordingTest& t, const ScriptedReply& failing) {
             t.signedInInLanguage();
             t.backend.on(u"GET"_s, u"calendar/connections"_s, failing);
             CalendarIntegrationsModel page(t.app().calendar(), nullptr, [&t] { return t.now; }, QTimeZone::utc());
             page.setLanguageCode(t.language);
             page.reloadConnections();
             return t.shownOr(page.errorMessageText());
         }},
        {"company members",
         [](FailureWordingTest& t, const ScriptedReply& failing) {
             EnterpriseState& company = t.companyOfAnAdmin();
             t.backend.on(u"GET"_s, u"enterprise/members"_s, failing);
             company.loadMembers({}, false);
             return t.shownOr(t.sectionShows(company.membersMessage()));
         }},
        {"company access",
         [](FailureWordingTest& t, const ScriptedReply& failing) {
             EnterpriseState& company = t.companyOfAnAdmin();
             t.backend.on(u"GET"_s, u"enterprise/project-access-policies"_s, failing);
             company.loadPolicies();
             return t.shownOr(t.sectionShows(company.policiesMessage()));
         }},
        {"company profile",
         [](FailureWordingTest& t, const ScriptedReply& failing) {
             EnterpriseState& company = t.companyOfAnAdmin();
             t.backend.on(u"GET"_s, u"enterprise/account"_s, failing);
             company.loadAccountProfile(true, false);
             return t.shownOr(t.sectionShows(company.accountMessage()));
         }},
        {"cloud task save",
         [](FailureWordingTest& t, const ScriptedReply& failing) {
             t.signedInInLanguage();
             const QJsonObject task{{u"id"_s, ids::lower(kTask)},          {u"scope"_s, u"project"_s},
                                    {u"projectId"_s, ids::lower(kProject)}, {u"title"_s, u"Book the venue"_s},
                                    {u"status"_s, u"todo"_s},               {u"position"_s, 0}};
             t.backend.on(u"GET"_s, u"tasks"_s, ScriptedReply::envelope(QJsonObject{{u"tasks"_s, QJsonArray{task}}}));
             t.backend.on(u"GET"_s, u"task-categories"_s, ScriptedReply::envelope(QJsonObject{{u"categories"_s, QJsonArray{}}}));
             t.backend.on(u"GET"_s, u"projects/"_s + ids::lower(kProject) + u"/team"_s,
                          ScriptedReply::envelope(QJsonObject{{u"members"_s, QJsonArray{}}}));
             t.backend.on(u"PATCH"_s, u"tasks/"_s + ids::lower(kTask), failing);
             const auto cloud = std::make_shared<CloudProjectDataStore>(t.client);
             TaskBoardModel board(TaskListContext::project(kProject), cloud, cloud);
             board.load();
             if (board.tasks().isEmpty())
                 return u"<the board did not load: "_s + board.errorMessageText() + u'>';
             board.setStatus(ids::lower(kTask), u"done"_s);
             return t.shownOr(board.errorMessageText());
         }},
    };
    for (const QString& reads : kLanguages) {
        language = reads;
        for (const Screen& screen : screens) {
            for (const FailingReply& failure : failingReplies(kPatience)) {
                SCOPED_TRACE(language.toStdString() + " / " + screen.name + " / " + failure.name);
                state.reset();
                backend.off(u"GET"_s, u"/health"_s);
                const QString shown = screen.run(*this, failure.reply);
                // A refused sign-in signs the person out; the sign-in screen then reads in the signed-out language.
                if (app().isAuthenticated()) {
                    EXPECT_EQ(shownLanguage(), language);
                }
                const QString fault = faultOf(shown, shownLanguage());
                EXPECT_TRUE(fault.isEmpty()) << fault.toStdString() << ": " << shown.toStdString();
            }
        }
    }
    const std::lock_guard lock(gMissesMutex);
    EXPECT_TRUE(gMisses.isEmpty()) << gMisses.join(u'\n').toStdString();
}

TEST_F(FailureWordingTest, AKeyringThatIsLockedIsToldInThePersonsLanguage)
{
    const struct {
        const char* name;
        std::function<QString(FailureWordingTest&)> run;
    } screens[] = {
        {"sign-in",
         [](FailureWordingTest& t) {
             t.app().start();
             t.inLanguage();
             t.profileInLanguage();
             t.backend.on(u"POST"_s, u"auth/sign-in/email"_s,
                          ScriptedReply::json(QJsonObject{{u"token"_s, kToken}, {u"user"_s, QJsonObject{{u"id"_s, kUserId}}}}));
             t.secrets->setUnavailable(SecretStoreError::Reason::locked);
             t.app().session()->signIn(u"ann@example.test"_s, u"correct horse"_s);
             return t.app().session()->lastBackendError().value_or(QString());
         }},
        {"drawer at start",
         [](FailureWordingTest& t) {
             t.signedInInLanguage();
             t.secrets->setUnavailable(SecretStoreError::Reason::locked);
             t.app().loadInitialData(false);
             return t.app().session()->lastBackendError().value_or(QString());
         }},
    };
    for (const QString& reads : kLanguages) {
        language = reads;
        for (const auto& screen : screens) {
            SCOPED_TRACE(language.toStdString() + " / " + screen.name);
            state.reset();
            secrets->setUnavailable(std::nullopt);
            const QString shown = screen.run(*this);
            EXPECT_EQ(shown, AppLocalization::localized(keyringProblemSentence(KeyringProblem::locked), language));
            const QString fault = faultOf(shown, language);
            EXPECT_TRUE(fault.isEmpty()) << fault.toStdString() << ": " << shown.toStdString();
            EXPECT_FALSE(shown.contains(u"(The system keyring is locked.)"_s));
        }
    }
    const std::lock_guard lock(gMissesMutex);
    EXPECT_TRUE(gMisses.isEmpty()) << gMisses.join(u'\n').toStdString();
}

TEST_F(FailureWordingTest, ARefusedSignInSaysTheAddressOrPasswordIsWrong)
{
    app().start();
    inLanguage();
    backend.on(u"POST"_s, u"auth/sign-in/email"_s,
               ScriptedReply::failure(401, u"invalid_email_or_password"_s, u"Invalid email or password"_s));
    app().session()->signIn(u"ann@example.test"_s, u"wrong"_s);
    EXPECT_EQ(app().session()->lastBackendError(), u"Die E-Mail-Adresse oder das Passwort ist nicht korrekt."_s);
}

} // namespace
} // namespace yorvane::test
