// Names as long as a person gives them: a workspace and a company named in ninety-five characters, once in words
// and once as one German compound word, typed or pasted into their fields and saved. At the smallest window, in
// English and German, every screen that shows the name (Settings › Workspace, the sidebar, the company's tabs,
// Profile › Account), with the top bar over it, stays inside the window: a name that does not fit is cut at its
// end with an ellipsis, and hovered, its tip shows it whole.

#include "walk_fixture.h"

#include "app/state/app_state_fixture.h"
#include "app/state/enterprise_state.h"
#include "backend/api_client.h"
#include "backend/http_session.h"
#include "platform/in_memory_secret_store.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>

namespace yorvane::test {
namespace {

// Ninety-five characters each, what a company's registered name runs to: words a line can break between, and one
// word it cannot.
const QString kWordsName =
    u"Lumenworks Studios Gesellschaft für nachhaltige Produktentwicklung und Kommunikationsdesign mbH"_s;
const QString kCompoundName =
    u"Donaudampfschifffahrtselektrizitätenhauptbetriebswerkbauunterbeamtengesellschaftsvorstandsämter"_s;

// How the person puts a name into its field: types it key by key, or pastes it whole.
enum class Entry { typed, pasted };
struct LongName {
    const char* what;
    QString name;
    Entry entry;
};
const LongName kLongNames[] = {
    {"a name in words, typed", kWordsName, Entry::typed},
    {"one compound word, pasted", kCompoundName, Entry::pasted},
};

// Each text of the window that shows `name`: it ends inside the window, and one cut short is cut at its end with
// an ellipsis and has a tip that tells the name whole. Each fault names the item by its path.
QStringList longNameFaults(QQuickWindow& window, const QString& name, QList<QQuickItem*>* cut = nullptr)
{
    QStringList faults;
    forEachVisibleText(window, [&](QQuickItem* item, const QString& text) {
        if (!text.contains(name))
            return;
        const QString where = itemPath(item);
        const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        const auto elide = Qt::TextElideMode(item->property("elide").toInt());
        const bool wraps = item->property("wrapMode").toInt() != 0;
        // A text that neither elides nor wraps draws past its box what does not fit in it.
        const double drawn = elide == Qt::ElideNone && !wraps
                                 ? std::max(item->width(), item->property("contentWidth").toDouble())
                                 : item->width();
        if (box.left() + drawn > window.width() + 0.5)
            faults.append(u"past the window's right edge by %1 px: "_s.arg(qRound(box.left() + drawn - window.width()))
                          + where);
        else if (drawn > item->width() + 1.0)
            faults.append(u"runs out of its box by %1 px: "_s.arg(qRound(drawn - item->width())) + where);
        if (!item->property("truncated").toBool())
            return;
        if (elide != Qt::ElideRight)
            faults.append(u"cut short elsewhere than at its end: "_s + where);
        if (!hasTipWith(item, name))
            faults.append(u"cut short with no tip that tells it whole: "_s + where);
        else if (cut)
            cut->append(item);
    });
    return faults;
}

// The walk's part that changes a name and reads it back on the screens that show it, in each language of the
// look. Both walks below (the demo's workspace, a signed-in company) share it.
class LongValuesWalk : public WalkTest {
public:
    // Gives each long name in turn (`give` puts it in its field and saves it), in each language of the look, and
    // from then on checks every screen a step reaches for it.
    void withEachName(const std::function<void(const LongName&)>& give)
    {
        person->onEveryScreen([this](PersonWindow& shown, const QString& step) {
            if (!given.isEmpty())
                report(step, longNameFaults(shown.window(), given));
        });
        for (const QString& language : languages()) {
            SCOPED_TRACE(language.toStdString());
            speak(language);
            for (const LongName& name : kLongNames) {
                SCOPED_TRACE(name.what);
                give(name);
                if (HasFatalFailure())
                    return;
            }
        }
    }

    // Replaces what the field holds with `name`, as the person does: all of it selected, then typed or pasted.
    bool enter(QQuickItem* field, const LongName& name)
    {
        if (!field || !person->click(field, u"click the name's field"_s))
            return false;
        person->press(Qt::Key_A, Qt::ControlModifier);
        ownTexts.insert(name.name);
        if (name.entry == Entry::typed) {
            person->type(name.name);
        } else {
            QGuiApplication::clipboard()->setText(name.name);
            person->press(Qt::Key_V, Qt::ControlModifier);
        }
        return field->property("text").toString() == name.name;
    }

    // The name is shown in every one of `places` (object names of items that show it), and hovered, each text
    // that shows it cut short has its tip appear with the name whole.
    void readBack(const QString& name, const QStringList& places)
    {
        for (const QString& place : places) {
            ASSERT_TRUE(waitUntil([&] {
                QQuickItem* item = person->named(place);
                if (!item)
                    return false;
                bool shows = false;
                std::function<void(QQuickItem*)> visit = [&](QQuickItem* at) {
                    shows = shows || (at->isVisible() && at->property("text").toString().contains(name));
                    for (QQuickItem* child : at->childItems())
                        visit(child);
                };
                visit(item);
                return shows;
            })) << "the name shows in " << place.toStdString();
        }
        QList<QQuickItem*> cut;
        const QStringList faults = longNameFaults(*window, name, &cut);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
        // At this size the sidebar has no room for a name this long: somewhere it is cut, and tipped.
        EXPECT_FALSE(cut.isEmpty()) << "the name is cut short, with its tip, somewhere on the window";
        for (QQuickItem* item : cut) {
            ASSERT_TRUE(person->hover(item, u"hover "_s + itemPath(item)));
            EXPECT_TRUE(tipShowing(name, item))
                << "hovered, " << itemPath(item).toStdString() << " shows the name whole in its tip";
        }
        // The pointer off every text again, where the window shows nothing.
        QTest::mouseMove(window, QPoint(window->width() / 2, window->height() - 2));
        settleWindow(*window);
    }

    // Whether a tip on screen (an open popup's text) shows `name` whole, not `hovered` itself.
    bool tipShowing(const QString& name, QQuickItem* hovered)
    {
        bool showing = false;
        forEachVisibleText(*window, [&](QQuickItem* item, const QString& text) {
            if (item == hovered || !text.contains(name) || item->property("truncated").toBool())
                return;
            for (QQuickItem* at = item; at; at = at->parentItem()) {
                if (at->inherits("QQuickPopupItem"))
                    showing = true;
            }
        });
        return showing;
    }

    // Takes each step; where one cannot be taken, says which and stops.
    bool takeAll(const std::vector<Step>& steps)
    {
        for (const Step& step : steps) {
            if (!take(step)) {
                ADD_FAILURE() << "the step cannot be taken: " << describe(step);
                return false;
            }
        }
        return true;
    }

    // The name the walk gave last: every screen from then on is checked for it.
    QString given;
};

using DemoLongValuesWalk = LongValuesWalk;

// The demo's workspace renamed in Settings › Workspace, then read on its page, at the sidebar's foot and on
// Profile › Account; the name field, Save and the values beside them stay in reach.
TEST_P(DemoLongValuesWalk, AWorkspaceNameAsLongAsItsFieldTakesStaysInTheWindow)
{
    withEachName([this](const LongName& name) {
        ASSERT_TRUE(takeAll({clickNamed(u"module_settings"_s, u"sidebar"_s), clickNamed(u"subSidebarRow_workspace"_s),
                             seesNamed(u"workspaceNameField"_s)}));
        ASSERT_TRUE(enter(person->named(u"workspaceNameField"_s), name));
        given = name.name;
        ASSERT_TRUE(takeAll({clickNamed(u"saveButton"_s), sees(u"Workspace name saved."_s)}));
        EXPECT_EQ(state->workspace()->workspace().name, name.name);
        readBack(name.name, {u"settingsWorkspacePage"_s, u"workspaceFooter"_s});
        for (const QString& reached : {u"workspaceNameField"_s, u"saveButton"_s, u"syncPill"_s, u"createdRow"_s})
            EXPECT_TRUE(person->named(reached)) << reached.toStdString() << " is in the window";
        ASSERT_TRUE(takeAll({clickNamed(u"module_profile"_s, u"sidebar"_s), clickNamed(u"subSidebarRow_account"_s),
                             seesNamed(u"profileAccountPage"_s)}));
        readBack(name.name, {u"profileAccountPage"_s, u"workspaceFooter"_s});
    });
}

// Ann, signed in over the test's backend as the admin of a company, who renames the company in its profile: the
// backend keeps what she saved and answers with it.
class CompanyLongValuesWalk : public LongValuesWalk {
public:
    void startState() override
    {
        scriptAccount();
        secrets->save({KeychainSessionTokenStore::kService, KeychainSessionTokenStore::kAccount}, kToken);
        AppStateSetup setup = quietSetup();
        setup.client = std::make_shared<APIClient>(APIConfiguration{backend.baseURL(), backend.healthURL(), kOrigin},
                                                   std::make_shared<HttpSession>(), KeychainSessionTokenStore(secrets));
        setup.weather = {};
        setup.vaultKeyring = std::make_shared<InMemorySecretStore>();
        state.emplace(std::move(setup));
        state->start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return state->screen() == u"shell"_s; }, 10000)) << state->screen().toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return state->enterprise()->hasMembership(); }, 10000));
        // A returning person: the region setup is done, and its sheet does not cover the screens.
        state->preferences()->completeRegionSetup();
    }

    void scriptAccount()
    {
        scriptSignedInBackend(backend);
        backend.on(u"GET"_s, u"users/me/bootstrap"_s,
                   ScriptedReply::envelope(QJsonObject{{u"account"_s, QJsonObject{{u"enterpriseMembership"_s, QJsonObject{
                       {u"accountId"_s, u"acct-1"_s}, {u"companyName"_s, u"Northwind"_s}, {u"role"_s, u"admin"_s},
                       {u"memberStatus"_s, u"active"_s}}}}}}));
        backend.on(u"GET"_s, u"projects"_s, ScriptedReply::envelope(QJsonObject{{u"projects"_s, QJsonArray{}}}));
        backend.on(u"GET"_s, u"calendar/connections"_s,
                   ScriptedReply::envelope(QJsonObject{{u"connections"_s, QJsonArray{}}}));
        // The company as the backend holds it; a saved profile change is kept and answered.
        backend.handle(u"GET"_s, u"enterprise/account"_s, [this](const RecordedRequest&) { return company(); });
        backend.handle(u"PATCH"_s, u"enterprise/account"_s, [this](const RecordedRequest& request) {
            const QJsonObject change = request.json().toObject();
            for (auto [key, field] :
                 {std::pair{u"displayName"_s, u"display_name"_s}, std::pair{u"legalName"_s, u"legal_name"_s}}) {
                if (change.contains(key))
                    profile.insert(field, change.value(key));
            }
            return company();
        });
        const auto member = [](const char* id, const char* email, const char* role, const QString& user) {
            return QJsonObject{{u"id"_s, QString::fromLatin1(id)}, {u"email"_s, QString::fromLatin1(email)},
                               {u"role"_s, QString::fromLatin1(role)}, {u"status"_s, u"active"_s}, {u"user_id"_s, user}};
        };
        backend.on(u"GET"_s, u"enterprise/members"_s,
                   ScriptedReply::envelope(QJsonObject{{u"members"_s, QJsonArray{
                       member("m1", "ann@example.test", "admin", kUserId),
                       member("m2", "bob@example.test", "member", u"0b5e1f4c-6b7e-4d2a-9c3f-2a1b0c9d8e7f"_s)}}}));
        backend.on(u"GET"_s, u"enterprise/project-access-policies"_s,
                   ScriptedReply::envelope(QJsonObject{{u"policies"_s, QJsonArray{}}}));
        for (const QString& own : {u"Ann"_s, u"Ann's Desk"_s, u"Northwind"_s, u"Northwind Ltd"_s})
            ownTexts.insert(own);
    }

    // Called on the backend's thread, one request at a time.
    ScriptedReply company() const
    {
        return ScriptedReply::envelope(QJsonObject{
            {u"enterprise"_s, QJsonObject{{u"account_id"_s, u"acct-1"_s},
                                          {u"role"_s, u"admin"_s},
                                          {u"member_status"_s, u"active"_s},
                                          {u"can_update_profile"_s, true},
                                          {u"company_profile"_s, profile},
                                          {u"active_member_count"_s, 2},
                                          {u"invited_member_count"_s, 0}}}});
    }

    // The company profile's field that holds `value` now.
    QQuickItem* profileFieldHolding(const QString& value)
    {
        for (QQuickItem* field : findAllVisible(window->contentItem(), u"profileField"_s)) {
            if (field->property("text").toString() == value)
                return field;
        }
        return nullptr;
    }

    LoopbackBackend backend;
    std::shared_ptr<InMemorySecretStore> secrets = std::make_shared<InMemorySecretStore>();
    QJsonObject profile{{u"display_name"_s, u"Northwind"_s}, {u"legal_name"_s, u"Northwind Ltd"_s}};
};

// The company renamed in its profile, then read on each of its tabs, in the sidebar's shortcut and the top bar;
// every tab's values and controls stay in reach.
TEST_P(CompanyLongValuesWalk, ACompanyNameAsLongAsItsFieldTakesStaysInTheWindow)
{
    withEachName([this](const LongName& name) {
        ASSERT_TRUE(takeAll({clickNamed(u"enterpriseShortcut"_s, u"sidebar"_s), seesNamed(u"enterpriseTabPicker"_s),
                             click(u"Company Profile"_s, u"enterpriseTabPicker"_s), seesNamed(u"profileField"_s)}));
        ASSERT_TRUE(enter(profileFieldHolding(state->enterprise()->companyName()), name));
        given = name.name;
        ASSERT_TRUE(takeAll({clickNamed(u"saveProfileButton"_s)}));
        ASSERT_TRUE(waitUntil([&] { return state->enterprise()->companyName() == name.name; }));
        for (const char* tab : {"Overview", "Company Members", "Project Access", "Company Profile"}) {
            SCOPED_TRACE(tab);
            ASSERT_TRUE(takeAll({click(QString::fromLatin1(tab), u"enterpriseTabPicker"_s)}));
            readBack(name.name, {u"enterpriseShortcut"_s});
        }
        ASSERT_TRUE(takeAll({click(u"Overview"_s, u"enterpriseTabPicker"_s)}));
        readBack(name.name, {u"enterpriseOverviewCard"_s, u"enterpriseShortcut"_s});
    });
}

const Look kLongValueLooks[] = {
    {"glass", "yorvaneDarkGlassy", PersonWindow::compact, "en de"},
};
INSTANTIATE_TEST_SUITE_P(Looks, DemoLongValuesWalk, ::testing::ValuesIn(kLongValueLooks), lookName);
INSTANTIATE_TEST_SUITE_P(Looks, CompanyLongValuesWalk, ::testing::ValuesIn(kLongValueLooks), lookName);

} // namespace
} // namespace yorvane::test
