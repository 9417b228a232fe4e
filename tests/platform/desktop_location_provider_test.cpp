// The desktop location provider over a stand-in position source: the recent fix, the "not determined"
// setting, one request at a time, the time-out and the source's errors; and the blocking call from a worker.

#include "platform/desktop_location_provider.h"
#include "platform/in_memory_location_provider.h"
#include "platform/in_memory_user_defaults.h"

#include <gtest/gtest.h>

#include <QGeoPositionInfoSource>
#include <QTest>
#include <QTimeZone>

#include <thread>

namespace yorvane::test {
namespace {

using Reason = LocationError::Reason;
using Result = DesktopLocationProvider::Result;

// The provider gets this fixed time as its clock, so the age of a fix does not depend on when the
// tests run.
const QDateTime kNow(QDate(2026, 5, 15), QTime(12, 0), QTimeZone::utc());

QGeoPositionInfo positionAt(double latitude, double longitude, const QDateTime& when)
{
    return QGeoPositionInfo(QGeoCoordinate(latitude, longitude), when);
}

// Answers only when the test says so.
class StandInSource : public QGeoPositionInfoSource {
public:
    explicit StandInSource(QObject* parent)
        : QGeoPositionInfoSource(parent)
    {
    }

    QGeoPositionInfo lastKnownPosition(bool = false) const override { return last; }
    PositioningMethods supportedPositioningMethods() const override { return AllPositioningMethods; }
    int minimumUpdateInterval() const override { return 0; }
    Error error() const override { return NoError; }
    void startUpdates() override {}
    void stopUpdates() override {}
    // Counts the request and leaves it open. The time limit passed in is ignored, so an unanswered
    // request ends by the provider's own time-out.
    void requestUpdate(int) override { ++requests; }

    // The fix is stored before the signal goes out, so whoever asks for the last known position
    // from then on gets this one.
    void deliver(const QGeoPositionInfo& info)
    {
        last = info;
        Q_EMIT positionUpdated(info);
    }
    // The signal alone carries the error; error() goes on returning NoError.
    void fail(Error error) { Q_EMIT errorOccurred(error); }

    QGeoPositionInfo last;
    int requests = 0;
};

class DesktopLocationProviderTest : public ::testing::Test {
protected:
    // Set cached before calling this, because the factory copies it into the source it makes. The
    // defaults are shared by the providers of one test, so what one of them records there is seen
    // by the next.
    std::unique_ptr<DesktopLocationProvider> make(bool withSource = true,
                                                  std::chrono::milliseconds timeout = std::chrono::seconds(12))
    {
        DesktopLocationProvider::Options options;
        options.timeout = timeout;
        options.now = [] { return kNow; };
        // A null source plays a computer without a location service. Otherwise the source belongs
        // to the parent it is given, and the fixture's plain pointer refers to the one made last.
        options.makeSource = [this, withSource](QObject* parent) -> QGeoPositionInfoSource* {
            if (!withSource)
                return nullptr;
            source = new StandInSource(parent);
            source->last = cached;
            return source;
        };
        return std::make_unique<DesktopLocationProvider>(defaults, options);
    }

    // The result of one request, once it came.
    std::optional<Result> ask(DesktopLocationProvider& provider, bool requestsAuthorization)
    {
        // The callback may run long after ask has returned, so the result lives in shared storage
        // held by both the callback and the results list. An empty return value means the request
        // is still open; its later answer is read from the list.
        auto result = std::make_shared<std::optional<Result>>();
        provider.request(requestsAuthorization, [result](Result r) { *result = std::move(r); });
        results.append(result);
        return *result;
    }

    // Empty both when no answer has come and when the answer is a fix, so a comparison with a
    // reason fails in either case.
    static std::optional<Reason> reasonOf(const std::optional<Result>& result)
    {
        if (!result)
            return std::nullopt;
        if (const auto* error = std::get_if<LocationError>(&*result))
            return error->reason();
        return std::nullopt;
    }

    std::shared_ptr<InMemoryUserDefaults> defaults = std::make_shared<InMemoryUserDefaults>();
    StandInSource* source = nullptr;
    QGeoPositionInfo cached;
    QList<std::shared_ptr<std::optional<Result>>> results;
};

TEST_F(DesktopLocationProviderTest, AFixYoungerThanHalfAnHourIsReusedWithoutAsking)
{
    // The value is the fix's age in minutes. 20 is reused, and so is -20, a fix stamped 20 minutes
    // ahead of the clock; 31 is past the half hour, and since asking is not allowed it ends as
    // permissionNotRequested.
    for (int minutes : {20, -20, 31}) {
        SCOPED_TRACE(minutes);
        cached = positionAt(48.85, 2.35, kNow.addSecs(-minutes * 60));
        // Never asked, and asking not allowed: only a recent fix can answer.
        const auto provider = make();
        const std::optional<Result> result = ask(*provider, false);
        ASSERT_TRUE(result.has_value());
        if (std::abs(minutes) < 30) {
            ASSERT_TRUE(std::holds_alternative<GeoFix>(*result));
            EXPECT_EQ(std::get<GeoFix>(*result).latitude, 48.85);
        } else {
            EXPECT_EQ(reasonOf(result), Reason::permissionNotRequested);
        }
        EXPECT_EQ(source->requests, 0);
    }
}

TEST_F(DesktopLocationProviderTest, WithoutALocationServiceOrPermissionNoRequestStarts)
{
    EXPECT_EQ(reasonOf(ask(*make(false), true)), Reason::servicesDisabled);
    // An attempt without a location service does not count as having asked, so the flag stays
    // unset.
    EXPECT_FALSE(defaults->flag(DesktopLocationProvider::requestedKey));

    const auto provider = make();
    EXPECT_EQ(provider->authorization(), LocationAuthorization::notDetermined);
    EXPECT_EQ(reasonOf(ask(*provider, false)), Reason::permissionNotRequested);
    EXPECT_EQ(source->requests, 0);
    EXPECT_FALSE(defaults->flag(DesktopLocationProvider::requestedKey));
}

TEST_F(DesktopLocationProviderTest, AnAllowedRequestRecordsItAndServesOneCallerAtATime)
{
    const auto provider = make();
    // No value yet means the request was started and waits for the source.
    EXPECT_FALSE(ask(*provider, true).has_value());
    EXPECT_TRUE(defaults->flag(DesktopLocationProvider::requestedKey));
    EXPECT_EQ(source->requests, 1);
    // The second caller is turned away; the first still gets its answer.
    EXPECT_EQ(reasonOf(ask(*provider, true)), Reason::requestInFlight);
    // An hour-old fix is accepted as the answer to a request, since the half-hour limit concerns
    // reuse without asking. Its age also keeps it from answering the next caller, whose request
    // therefore reaches the source as number 2.
    source->deliver(positionAt(1, 2, kNow.addSecs(-3600)));
    ASSERT_TRUE(results.first()->has_value());
    EXPECT_EQ(std::get<GeoFix>(**results.first()), (GeoFix{1, 2, kNow.addSecs(-3600)}));
    EXPECT_EQ(provider->authorization(), LocationAuthorization::authorized);

    // Once asked, a later caller needs no permission to ask again.
    EXPECT_FALSE(ask(*provider, false).has_value());
    EXPECT_EQ(source->requests, 2);
}

TEST_F(DesktopLocationProviderTest, TheSourcesErrorsBecomeReasons)
{
    // With the flag already set, ask may pass false and still get as far as the source.
    defaults->setFlag(DesktopLocationProvider::requestedKey, true);
    const struct {
        QGeoPositionInfoSource::Error error;
        Reason reason;
        LocationAuthorization afterwards;
    } cases[] = {
        {QGeoPositionInfoSource::AccessError, Reason::permissionDenied, LocationAuthorization::denied},
        {QGeoPositionInfoSource::ClosedError, Reason::servicesDisabled, LocationAuthorization::authorized},
        {QGeoPositionInfoSource::UpdateTimeoutError, Reason::unavailable, LocationAuthorization::authorized},
        {QGeoPositionInfoSource::UnknownSourceError, Reason::failed, LocationAuthorization::authorized},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.error));
        // Each error meets a new provider over the same defaults. After the denied case the next
        // row expects authorized, so a denial stays with the provider that met it and is not
        // written to the defaults.
        const auto provider = make();
        EXPECT_FALSE(ask(*provider, false).has_value());
        source->fail(c.error);
        EXPECT_EQ(reasonOf(*results.last()), c.reason);
        EXPECT_EQ(provider->authorization(), c.afterwards);
        // An error without a reason of its own keeps the source's domain and code, so that it can
        // still be told apart.
        if (c.reason == Reason::failed) {
            const auto& error = std::get<LocationError>(**results.last());
            EXPECT_EQ(error.domain(), "QGeoPositionInfoSource");
            EXPECT_EQ(error.code(), int(QGeoPositionInfoSource::UnknownSourceError));
        }
    }
}

TEST_F(DesktopLocationProviderTest, NoFixInTimeIsUnavailableAndALateOneIsDropped)
{
    defaults->setFlag(DesktopLocationProvider::requestedKey, true);
    const auto provider = make(true, std::chrono::milliseconds(50));
    EXPECT_FALSE(ask(*provider, false).has_value());
    const auto first = results.first();
    ASSERT_TRUE(QTest::qWaitFor([&] { return first->has_value(); }, 5000));
    EXPECT_EQ(reasonOf(*first), Reason::unavailable);
    // The late fix must not replace the answer already given. Being an hour old, it also cannot
    // serve the next caller from the source's last position, so that request stays open until the
    // fix at 3, 4 arrives.
    source->deliver(positionAt(1, 2, kNow.addSecs(-3600)));
    EXPECT_EQ(reasonOf(*first), Reason::unavailable);
    // The provider is free for the next caller.
    EXPECT_FALSE(ask(*provider, false).has_value());
    source->deliver(positionAt(3, 4, kNow.addSecs(-3600)));
    EXPECT_TRUE(std::holds_alternative<GeoFix>(**results.last()));
}

TEST_F(DesktopLocationProviderTest, AWorkerWaitsForTheAnswerOfTheProvidersThread)
{
    defaults->setFlag(DesktopLocationProvider::requestedKey, true);
    const auto provider = make();
    // The answer is delivered on the provider's thread, so waiting there would hold up the very
    // thing waited for. The call throws at once.
    EXPECT_THROW(provider->currentLocation(false), LocationError) << "the provider's own thread never waits";

    std::optional<GeoFix> fix;
    std::thread worker([&] { fix = provider->currentLocation(false); });
    // Running the event loop here lets the worker's request reach the provider. The count of 1
    // shows that the source was asked, so a fix delivered now has a caller waiting for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return source && source->requests == 1; }, 5000));
    source->deliver(positionAt(5, 6, kNow));
    // Joining comes after the delivery, as this thread has to supply the answer, and before fix is
    // read, as the worker writes it.
    worker.join();
    EXPECT_EQ(fix, (GeoFix{5, 6, kNow}));
}

TEST(InMemoryLocationProvider, AnswersAndRecordsTheFlag)
{
    InMemoryLocationProvider provider;
    EXPECT_THROW(provider.currentLocation(true), LocationError);
    provider.setAnswer(GeoFix{1, 2, {}});
    EXPECT_EQ(provider.currentLocation(false), (GeoFix{1, 2, {}}));
    // The first call is recorded although it threw.
    EXPECT_EQ(provider.calls(), (QList<bool>{true, false}));
}

} // namespace
} // namespace yorvane::test
