// Social sign-in: reading the callback address, the coordinator's single waiting attempt, and the routing of
// the links the desktop hands the application.

#include "session/external_link_router.h"
#include "session/social_auth_callback.h"
#include "session/social_auth_coordinator.h"
#include "support/message_capture.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

namespace yorvane::test {
namespace {

// The outcome of parsing, as one comparable text.
QString outcome(const QString& url)
{
    try {
        const NativeSocialAuthResult r = SocialAuthCallback::parse(url);
        return "token=" + r.token + " provider=" + r.provider.value_or("<none>") + (r.newUser ? " new" : "");
    } catch (const SocialAuthCoordinatorError& error) {
        return "error: " + error.message();
    }
}

TEST(SocialAuthCallbackTest, CallbackAddressesAsTheyAreRead)
{
    const struct {
        // Items are read from the query and then from the fragment, and a later value replaces an
        // earlier one: token=q.q.q followed by #token=f.f.f gives f.f.f, and of two tokens in the
        // query the second counts. Percent codes are decoded but a plus sign stays a plus, so
        // a%2Bb becomes a+b and x+y is unchanged. Only the exact text true marks a new user; True
        // and 1 do not.
        const char* url;
        // A non-empty error wins over a token wherever it stands, while an empty one is ignored.
        // Scheme, host and path are compared as written, capitals included, so even a trailing
        // slash is refused.
        const char* outcome;
    } cases[] = {
        {"yorvane://auth/callback?token=a.b.c&provider=google&newUser=true", "token=a.b.c provider=google new"},
        {"yorvane://auth/callback?token=a.b.c", "token=a.b.c provider=<none>"},
        {"yorvane://auth/callback?token=a.b.c&provider=", "token=a.b.c provider="},
        {"yorvane://auth/callback?token=a%2Bb.c.d&newUser=True", "token=a+b.c.d provider=<none>"},
        {"yorvane://auth/callback?token=x+y.c.d&newUser=1", "token=x+y.c.d provider=<none>"},
        {"yorvane://auth/callback#token=f.r.ag&provider=apple", "token=f.r.ag provider=apple"},
        {"yorvane://auth/callback?token=q.q.q#token=f.f.f", "token=f.f.f provider=<none>"},
        {"yorvane://auth/callback?token=one.one.one&token=two.two.two", "token=two.two.two provider=<none>"},
        {"yorvane://auth/callback?token&token=a.b.c", "token=a.b.c provider=<none>"},
        {"yorvane://auth/callback?error=access_denied&token=a.b.c", "error: Sign-in failed: access_denied."},
        {"yorvane://auth/callback?error=Bad%20state", "error: Sign-in failed: Bad state."},
        {"yorvane://auth/callback?token=a.b.c#error=late", "error: Sign-in failed: late."},
        {"yorvane://auth/callback?error=&token=a.b.c", "token=a.b.c provider=<none>"},
        {"yorvane://auth/callback?provider=google", "error: Sign-in completed without an API token."},
        {"yorvane://auth/callback?token=", "error: Sign-in completed without an API token."},
        {"yorvane://auth/callback", "error: Sign-in completed without an API token."},
        {"yorvane://AUTH/callback?token=a.b.c", "error: The sign-in callback was not recognized."},
        {"yorvane://auth/callback/?token=a.b.c", "error: The sign-in callback was not recognized."},
        {"yorvane://auth/Callback?token=a.b.c", "error: The sign-in callback was not recognized."},
        {"yorvane://auth/callbacks?token=a.b.c", "error: The sign-in callback was not recognized."},
        {"YORVANE://auth/callback?token=a.b.c", "error: The sign-in callback was not recognized."},
        {"https://auth/callback?token=a.b.c", "error: The sign-in callback was not recognized."},
        {"yorvane://oauth/callback?token=a.b.c", "error: The sign-in callback was not recognized."},
        {"yorvane:auth/callback?token=a.b.c", "error: The sign-in callback was not recognized."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(outcome(c.url), c.outcome) << c.url;
}

// Stands in for the browser: the coordinator's opener records each address and reports whatever
// browserWorks says. A test opens an attempt, reads the one-time value back out of the recorded
// address and answers with it, as the backend would.
class CoordinatorTest : public ::testing::Test {
protected:
    struct Result {
        QString callback;
        QString error;
        // Counts both handlers together, so 1 means that the attempt ended exactly once, by
        // whichever way.
        int calls = 0;
    };

    SocialAuthCoordinator::OnCallback onCallback(Result& r)
    {
        // The handler holds a reference to r, so r has to be alive whenever the coordinator may
        // still call it.
        return [&r](const QString& url) { r.callback = url; ++r.calls; };
    }
    SocialAuthCoordinator::OnError onError(Result& r)
    {
        return [&r](const QString& message) { r.error = message; ++r.calls; };
    }

    // The one-time value that the last start address opened carries in its return address.
    QString attemptValue() const
    {
        // Two layers are undone here: the returnTo item of the start address is decoded into an
        // address of its own, and the value sits in that address's query. At least one address
        // must have been opened, since last() needs a non-empty list.
        const QUrl returnTo(QUrlQuery(opened.last()).queryItemValue("returnTo", QUrl::FullyDecoded));
        return QUrlQuery(returnTo).queryItemValue(SocialAuthCoordinator::kAttemptItem, QUrl::FullyDecoded);
    }
    // The waiting attempt's callback with these further items.
    QString callback(const QString& items) const
    {
        // The value comes from the last address opened, whether or not that attempt still waits.
        // This is how a test can build a correct answer that arrives too late.
        return "yorvane://auth/callback?attempt=" + attemptValue() + "&" + items;
    }

    // Declared before the coordinator, as is browserWorks, because its opener uses both; members
    // are destroyed in reverse order, so they outlive it.
    QList<QUrl> opened;
    bool browserWorks = true;
    SocialAuthCoordinator coordinator{[this](const QUrl& url) {
        opened.append(url);
        return browserWorks;
    }};
};

TEST_F(CoordinatorTest, ACallbackIsTakenOnlyWhileAnAttemptWaitsAndOnlyOnce)
{
    // Capturing must start before the delivery, whose log line is what the next checks read.
    MessageCapture capture(MessageCapture::category("yorvane.session.social"));
    EXPECT_FALSE(coordinator.deliverCallback("yorvane://auth/callback?token=a.b.c"));
    ASSERT_EQ(capture.messages().size(), 1);
    EXPECT_TRUE(capture.messages()[0].contains("no browser sign-in is waiting"));
    EXPECT_FALSE(capture.messages()[0].contains("a.b.c")) << "a token is never logged";

    Result r;
    // The spy is attached before the attempt opens so that it sees both changes, to waiting and
    // back. The refused deliveries before and after must not add a signal, hence 2 at the end.
    QSignalSpy pending(&coordinator, &SocialAuthCoordinator::pendingChanged);
    coordinator.openProviderURL(QUrl("https://api.example.test/start"), onCallback(r), onError(r));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(coordinator.isPending());
    // Opening the browser alone decides nothing; neither handler may run yet.
    EXPECT_EQ(r.calls, 0);

    // Kept in a variable because the very same address is delivered again below as a replay.
    const QString answer = callback("token=a.b.c");
    EXPECT_TRUE(coordinator.deliverCallback(answer));
    EXPECT_EQ(r.callback, answer);
    EXPECT_FALSE(coordinator.isPending());
    EXPECT_FALSE(coordinator.deliverCallback(answer)) << "a replayed callback";
    EXPECT_EQ(r.calls, 1);
    EXPECT_EQ(pending.size(), 2);
}

// Each attempt sends the browser off with a value of its own in the address the backend returns to; the rest
// of the start address stays as it was.
TEST_F(CoordinatorTest, EachAttemptCarriesAFreshValueInItsReturnAddress)
{
    Result r;
    const QUrl start("https://api.example.test/api/v1/auth-options/social/google/start"
                     "?mode=mac&returnTo=yorvane%3A%2F%2Fauth%2Fcallback&requestSignUp=true");
    QStringList values;
    for (int attempt = 0; attempt < 2; ++attempt) {
        // The second round opens while the first attempt still waits, so it also ends that one; r
        // takes the resulting error, which this test does not look at.
        coordinator.openProviderURL(start, onCallback(r), onError(r));
        const QUrl sent = opened.last();
        EXPECT_EQ(sent.adjusted(QUrl::RemoveQuery), start.adjusted(QUrl::RemoveQuery));
        const QString value = attemptValue();
        // These characters need no percent-encoding, so the value reads the same inside the nested
        // return address as on its own.
        EXPECT_TRUE(QRegularExpression("^[A-Za-z0-9_-]{43}$").match(value).hasMatch()) << value.toStdString();
        // The attempt item goes into the return address, not beside it, and the replaced returnTo
        // keeps its place between the other two items.
        EXPECT_EQ(QUrlQuery(sent).queryItems(QUrl::FullyDecoded),
                  (QList<std::pair<QString, QString>>{{"mode", "mac"},
                                                     {"returnTo", "yorvane://auth/callback?attempt=" + value},
                                                     {"requestSignUp", "true"}}));
        values.append(value);
    }
    EXPECT_NE(values[0], values[1]);

    coordinator.openProviderURL(QUrl("https://x.test/start"), onCallback(r), onError(r));
    EXPECT_EQ(QUrlQuery(opened.last()).queryItemValue("returnTo", QUrl::FullyDecoded),
              "yorvane://auth/callback?attempt=" + attemptValue())
        << "an address without a return address gets ours";
}

TEST_F(CoordinatorTest, AnAttemptEndsByCancelByANewerAttemptByTimeOutOrWhenNoBrowserStarts)
{
    Result first, second;
    coordinator.openProviderURL(QUrl("https://x.test/1"), onCallback(first), onError(first));
    // There is room for one waiting attempt, so opening the second ends the first with the same
    // message as a cancel.
    coordinator.openProviderURL(QUrl("https://x.test/2"), onCallback(second), onError(second));
    EXPECT_EQ(first.error, "Sign-in was cancelled.");
    EXPECT_TRUE(coordinator.isPending()) << "the newer attempt waits on";
    coordinator.deliverCallback(callback("token=a.b.c"));
    EXPECT_EQ(second.callback, callback("token=a.b.c"));
    // The answer to the second attempt must not reach the first, whose one call was the
    // cancellation.
    EXPECT_EQ(first.calls, 1);

    Result cancelled;
    coordinator.openProviderURL(QUrl("https://x.test/3"), onCallback(cancelled), onError(cancelled));
    coordinator.cancel();
    EXPECT_EQ(cancelled.error, "Sign-in was cancelled.");
    // With nothing waiting a cancel does nothing, so the count stays at 1.
    coordinator.cancel();
    EXPECT_EQ(cancelled.calls, 1);

    Result late;
    // Set before opening, so that the attempt below is the one that runs out.
    coordinator.setTimeout(std::chrono::milliseconds(20));
    coordinator.openProviderURL(QUrl("https://x.test/4"), onCallback(late), onError(late));
    // Waiting this way keeps the event loop running, which the time-out needs in order to fire.
    // The 2000 ms are only an upper bound; the wait ends with the first call.
    EXPECT_TRUE(QTest::qWaitFor([&] { return late.calls > 0; }, 2000));
    EXPECT_EQ(late.error, "The browser sign-in took too long and was stopped. Please try again.");
    // The value is the right one, but its attempt is over, so the answer is refused.
    EXPECT_FALSE(coordinator.deliverCallback(callback("token=a.b.c")));

    Result noBrowser;
    // The opener now returns false, which must end the attempt at once instead of leaving it to
    // wait for the time-out.
    browserWorks = false;
    coordinator.openProviderURL(QUrl("https://x.test/5"), onCallback(noBrowser), onError(noBrowser));
    EXPECT_EQ(noBrowser.error, "Could not open the sign-in browser.");
    EXPECT_FALSE(coordinator.isPending());
}

TEST_F(CoordinatorTest, LinksGoToTheOnePartThatMayReadThem)
{
    const struct {
        // A sign-in callback needs the right value even while an attempt waits: the second row
        // lacks it and is dropped. AUTH is accepted here although SocialAuthCallback::parse
        // refuses that spelling, so routing is the more lenient of the two.
        const char* url; // "{attempt}": the waiting attempt's value
        bool waiting;
        // A calendar item takes the callback address to the calendar, even during a waiting
        // sign-in or with a token beside it, but only on the exact path: auth/other is dropped
        // whatever it carries. Addresses outside the auth host go to the links.
        const char* destination; // "sign-in", "calendar", "links" or "" (dropped)
    } cases[] = {
        {"yorvane://auth/callback?attempt={attempt}&token=a.b.c", true, "sign-in"},
        {"yorvane://auth/callback?token=a.b.c", true, ""},
        {"yorvane://auth/callback?token=a.b.c", false, ""},
        {"yorvane://auth/callback?inviteToken=T&token=a.b.c", false, ""},
        {"yorvane://AUTH/callback?attempt={attempt}&token=a.b.c", true, "sign-in"},
        {"yorvane://auth/other?token=a.b.c", false, ""},
        {"yorvane://auth/callback?calendar=connected&provider=google", true, "calendar"},
        {"yorvane://auth/callback?calendar_error=denied&token=a.b.c", false, "calendar"},
        {"yorvane://auth/other?calendar=connected", false, ""},
        {"yorvane://invite/T?kind=project", true, "links"},
        {"yorvane://projects/invites/T", false, "links"},
        {"https://app.yorvane.test/invite/T", false, "links"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        QStringList calendar, links;
        Result signIn;
        ExternalLinkRouter router(
            coordinator, [&](const QString& url) { calendar.append(url); }, [&](const QString& url) { links.append(url); });
        QString url = c.url;
        if (c.waiting) {
            coordinator.openProviderURL(QUrl("https://x.test"), onCallback(signIn), onError(signIn));
            // The value exists only once the attempt is open, so the placeholder is filled in
            // after that.
            url.replace("{attempt}", attemptValue());
        }
        router.route(url);
        const QString destination = !signIn.callback.isEmpty() ? "sign-in"
                                    : !calendar.isEmpty()      ? "calendar"
                                    : !links.isEmpty()         ? "links"
                                                               : "";
        EXPECT_EQ(destination, c.destination);
        // The choice above stops at the first receiver that got something; this sum also catches a
        // link handed to two of them or twice to one.
        EXPECT_EQ(int(!signIn.callback.isEmpty()) + calendar.size() + links.size(), destination.isEmpty() ? 0 : 1);
        // Ends an attempt that was not answered while signIn is still alive, so the next row
        // starts with none waiting.
        coordinator.cancel();
    }
}

} // namespace
} // namespace yorvane::test
