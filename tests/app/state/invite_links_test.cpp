/*
 * Follows a link from its text to what the person sees. InviteLinks::route is tested alone with a
 * table of links; the fixture tests then pass links to handleExternalURL and look at the requests,
 * the screen, the drawer and the calendar settings that result. Invite links and calendar
 * callbacks enter by that same call. The fixture tests here store no token, so the app starts
 * signed out, and one of them signs in later.
 */
#include "app_state_fixture.h"

#include "app/state/invite_links.h"

namespace yorvane::test {
namespace {

struct LinkCase {
    const char* link;
    // Nothing when the link is not an invite link or its token is refused.
    std::optional<YInviteRoute> route;
};

std::optional<YInviteRoute> route(YInviteTargetKind kind, const char* token)
{
    return YInviteRoute{kind, QString::fromUtf8(token)};
}

TEST(InviteLinksTest, RecognisesEachFormOfInviteLinkAndRefusesTokensThatWalkOutOfTheirSegment)
{
    using K = YInviteTargetKind;
    // Hosts and path words match in any case, while the token keeps its own ("AbC"). Of two token
    // parameters the last wins. A "kind" is used before "type", even when it is not recognised:
    // kind=team with type=project gives unknown. The inviteToken parameter counts in the https
    // form but not in the yorvane one. Tokens are decoded before they are judged, so %2E%2E is
    // refused as ".." while a%2Fb passes as "a/b".
    const LinkCase cases[] = {
        {"yorvane://enterprise/invites/T1", route(K::enterprise, "T1")},
        {"yorvane://projects/Invites/AbC", route(K::project, "AbC")},
        {"yorvane://invite/T2?kind=project_invite", route(K::project, "T2")},
        {"yorvane://INVITE/T3", route(K::unknown, "T3")},
        {"yorvane://invite?token=T4&type=workspace", route(K::enterprise, "T4")},
        {"yorvane://invite?token=first&token=second", route(K::unknown, "second")},
        {"yorvane://invite?inviteToken=T5", std::nullopt},
        {"yorvane://invite/T6?kind=team&type=project", route(K::unknown, "T6")},
        {"yorvane://invite/T7?kind=%20Enterprise%20", route(K::enterprise, "T7")},
        {"https://app.yorvane.test/enterprise/invites/T8", route(K::enterprise, "T8")},
        {"https://app.yorvane.test/projects/invites/T9", route(K::project, "T9")},
        {"https://app.yorvane.test/invite/T10", route(K::unknown, "T10")},
        {"https://app.yorvane.test/welcome?inviteToken=T11&kind=company", route(K::enterprise, "T11")},
        {"https://app.yorvane.test/invites/T12", std::nullopt},
        {"yorvane://auth/callback?calendar=connected", std::nullopt},
        // A token is one path segment: the two that name a folder would move the request elsewhere.
        {"yorvane://enterprise/invites/..", std::nullopt},
        {"yorvane://projects/invites/.", std::nullopt},
        {"yorvane://invite?token=..", std::nullopt},
        {"https://app.yorvane.test/welcome?inviteToken=%2E%2E", std::nullopt},
        {"yorvane://invite?token=a%2Fb", route(K::unknown, "a/b")},
        {"yorvane://enterprise/invites/a%2Fb", route(K::enterprise, "a/b")},
    };
    for (const LinkCase& row : cases) {
        SCOPED_TRACE(row.link);
        EXPECT_EQ(InviteLinks::route(QUrl(QString::fromUtf8(row.link))), row.route);
    }
}

TEST_F(AppStateTest, AnInviteTokenGoesIntoTheRequestAsOneEncodedSegment)
{
    app().start();

    // The token decodes to "a/b?c". Put into the path as it is, the slash would start a new
    // segment and the question mark a query, so it has to be encoded again for the request.
    app().handleExternalURL("yorvane://enterprise/invites/a%2Fb%3Fc");

    ASSERT_TRUE(app().invite()->isOpen());
    EXPECT_EQ(requestsTo("GET", "/api/v1/enterprise/invites/a%2Fb%3Fc"), 1);
}

TEST_F(AppStateTest, AnInviteOpensItsScreenWhileSignedOutAndTheDrawerWhileSignedIn)
{
    backend.on("GET", "projects/invites/P1",
               ScriptedReply::envelope(QJsonObject{{"invite", QJsonObject{{"inviteeEmail", "ann@example.test"},
                                                                          {"status", "pending"},
                                                                          {"projectName", "Roof"}}}}));
    app().start();

    app().handleExternalURL("yorvane://projects/invites/P1");

    EXPECT_EQ(app().screen(), "invite");
    EXPECT_EQ(app().invite()->title(), "Roof");
    EXPECT_FALSE(app().notifications()->isDrawerPresented());

    // The link is not handled a second time: the invite that is already open has to move from its
    // own screen to the drawer once the session loads.
    signedInBackend();
    app().loadInitialData(false);

    EXPECT_EQ(app().screen(), "shell");
    EXPECT_TRUE(app().notifications()->isDrawerPresented());
}

TEST_F(AppStateTest, ASignedOutInvitePreviewRefusalAsksToSignInWithoutSigningAnythingOut)
{
    // The link in this test names no kind, so the refusal is scripted under both the enterprise
    // and the project path.
    backend.on("GET", "enterprise/invites/E1", ScriptedReply::failure(401, "UNAUTHORIZED", "no session"));
    backend.on("GET", "projects/invites/E1", ScriptedReply::failure(401, "UNAUTHORIZED", "no session"));
    app().start();

    app().handleExternalURL("https://app.yorvane.test/invite/E1");

    // A 401 usually means a lost session, but nobody is signed in here, so the invite screen stays
    // and explains what to do.
    EXPECT_EQ(app().screen(), "invite");
    EXPECT_EQ(app().invite()->message(), "Sign in or create an account with the invited email to view this invite.");
}

struct CalendarCase {
    const char* link;
    // Nothing when the link is ignored.
    std::optional<QString> message;
};

TEST_F(AppStateTest, CalendarCallbacksOpenTheCalendarSettingsWithTheirMessage)
{
    // An empty calendar_error is no error and reads as connected. "calendar=" counts although it
    // is empty, but "calendar" without the equals sign does not. Without a provider the message
    // says just "Calendar", and a host other than auth is ignored.
    const CalendarCase cases[] = {
        {"yorvane://auth/callback?calendar=connected&provider=google",
         "Google Calendar connected. Reloading calendar connections."},
        {"yorvane://auth/callback?calendar_error=access_denied&provider=google",
         "Calendar connection could not be completed: access_denied."},
        {"yorvane://auth/callback?calendar_error=&provider=google",
         "Google Calendar connected. Reloading calendar connections."},
        {"yorvane://auth/callback?calendar=", "Calendar connected. Reloading calendar connections."},
        {"yorvane://auth/callback?calendar", std::nullopt},
        {"yorvane://oauth/callback?calendar=connected", std::nullopt},
    };
    app().start();
    for (const CalendarCase& row : cases) {
        SCOPED_TRACE(row.link);
        // The rows share one running app, so each starts from home; otherwise the settings opened
        // by the row before would hide a callback that did nothing.
        app().navigation()->setSelectedModule("home");
        // The revision grows over the rows, so it is compared with its value just before the link,
        // not with a fixed number.
        const int revision = app().calendarCallbackRevision();

        app().handleExternalURL(QString::fromUtf8(row.link));

        if (row.message) {
            EXPECT_EQ(app().calendarCallbackRevision(), revision + 1);
            EXPECT_EQ(app().calendarCallbackMessage(), *row.message);
            EXPECT_EQ(app().navigation()->selectedModule(), "settings");
            EXPECT_EQ(app().navigation()->settingsPage(), "calendar");
        } else {
            EXPECT_EQ(app().calendarCallbackRevision(), revision);
            EXPECT_EQ(app().navigation()->selectedModule(), "home");
        }
    }
}

} // namespace
} // namespace yorvane::test
