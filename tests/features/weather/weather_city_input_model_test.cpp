// The manual city input's rules: when a search is scheduled, what a pick does, that a superseded search's
// answer is dropped, and when the location settings are offered.

#include "weather_input_fixture.h"

#include "support/printers.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

#include <future>

namespace yorvane::test {
namespace {

// Flattens the suggestion rows to their titles, in row order, so that content and order are
// compared in a single expectation.
QStringList titles(WeatherCityInputModel& model)
{
    QStringList out;
    for (const HomeWeatherLocationSuggestion& s : model.suggestions().items())
        out.append(s.title);
    return out;
}

TEST_F(WeatherInputTest, ShortTextClearsAtOnceAndLongerTextSearchesAfterTheDelay)
{
    InlineAsyncScope inlineAsync;
    const auto model = makeModel();
    // The tester stays attached for the whole test and re-checks the row model's consistency at
    // each change, so the inserts and clears below are covered too.
    QAbstractItemModelTester tester(model->suggestionRows());

    // The blanks are deliberate: the geocoder must be asked for "Lyon" without them, as the last
    // expectation of this part checks.
    model->textChanged(" Lyon ");
    EXPECT_TRUE(model->isSearching());
    EXPECT_TRUE(timer->armed());
    EXPECT_EQ(timer->lastWait, std::chrono::milliseconds(450));
    EXPECT_TRUE(geocoder->calls().isEmpty());
    // The expectations that follow need the answer to have been delivered by the time fire()
    // returns, which is why the test holds an InlineAsyncScope.
    timer->fire();
    EXPECT_FALSE(model->isSearching());
    EXPECT_EQ(titles(*model), (QStringList{"Lyon, France", "Lyon, United States"}));
    ASSERT_EQ(geocoder->calls().size(), 1);
    EXPECT_EQ(geocoder->calls()[0].first, "Lyon");

    const struct {
        const char* name;
        const char* text;
    } shortTexts[] = {{"one letter", "L"}, {"blanks", "   "}, {"one letter in blanks", " L \n"}, {"empty", ""}};
    // Each round arms the timer with "Lyo" first, so finding it disarmed is the work of the short
    // text. " L \n" counts as one letter because the blanks do not add to the length.
    for (const auto& c : shortTexts) {
        SCOPED_TRACE(c.name);
        model->textChanged("Lyo");
        EXPECT_TRUE(timer->armed());
        model->textChanged(c.text);
        EXPECT_FALSE(timer->armed());
        EXPECT_FALSE(model->isSearching());
        EXPECT_EQ(model->suggestions().count(), 0);
    }
    EXPECT_EQ(geocoder->calls().size(), 1);
}

TEST_F(WeatherInputTest, TypingQuicklyStartsOneSearchForTheLastText)
{
    InlineAsyncScope inlineAsync;
    const auto model = makeModel();
    for (const char* text : {"Ly", "Lyo", "Lyon"})
        model->textChanged(text);
    // Each of the three changes restarts the wait. A new start() replaces the stored callback, so
    // a single fire() can run only the last one.
    EXPECT_EQ(timer->starts, 3);
    timer->fire();
    ASSERT_EQ(geocoder->calls().size(), 1);
    EXPECT_EQ(geocoder->calls()[0].first, "Lyon");
    // The search language and region are the model's.
    EXPECT_TRUE(geocoder->calls()[0].second.startsWith("en_GB"));
}

TEST_F(WeatherInputTest, APickClosesTheListAndExemptsOnlyTheChangeItCauses)
{
    InlineAsyncScope inlineAsync;
    const auto model = makeModel();
    model->textChanged("Lyon");
    timer->fire();
    ASSERT_EQ(model->suggestions().count(), 2);

    EXPECT_EQ(model->pick(5, "Lyon"), "");
    EXPECT_EQ(model->suggestions().count(), 2) << "a row out of range picks nothing";

    // The second argument is the text the field holds now. It differs from the returned title, so
    // the model expects one textChanged() with that title and lets just that one pass without a
    // search.
    EXPECT_EQ(model->pick(1, "Lyon"), "Lyon, United States");
    EXPECT_EQ(model->suggestions().count(), 0);
    EXPECT_FALSE(model->isSearching());
    model->textChanged("Lyon, United States");
    EXPECT_FALSE(timer->armed()) << "writing the pick starts no search";
    model->textChanged("Lyon, United State");
    EXPECT_TRUE(timer->armed()) << "the person's next edit does";

    // Picking what the field already holds changes nothing, so the next edit is not swallowed.
    timer->fire();
    ASSERT_EQ(model->suggestions().count(), 0) << "no placemarks for that text";
    model->textChanged("Lyon");
    timer->fire();
    EXPECT_EQ(model->pick(0, "Lyon, France"), "Lyon, France");
    model->textChanged("Lyon, Franc");
    EXPECT_TRUE(timer->armed());
}

TEST_F(WeatherInputTest, ASupersededSearchsAnswerIsDropped)
{
    // There is no InlineAsyncScope here: the search has to run on the pool, where it can be held
    // up while this thread types on.
    const auto model = makeModel();
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic_bool entered = false;
    geocoder->duringSearch = [&] {
        entered = true;
        released.wait();
    };
    model->textChanged("Lyon");
    timer->fire();
    // Typing before the search has reached the geocoder would test a cancelled wait instead of a
    // late answer, so the test waits for `entered`.
    ASSERT_TRUE(QTest::qWaitFor([&] { return entered.load(); }, 5000));
    // The person types on while the first search runs.
    model->textChanged("L");
    EXPECT_FALSE(model->isSearching());
    release.set_value();
    // The order matters: the worker must finish first, then the events that could carry its answer
    // are delivered. Otherwise the empty list would prove only that the answer had not arrived
    // yet.
    asyncPool().waitForDone();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(model->suggestions().count(), 0);
    EXPECT_FALSE(model->isSearching());
}

TEST_F(WeatherInputTest, LocationSettingsAreOfferedOnlyAfterARefusalAndWhereTheyCanOpen)
{
    const auto model = makeModel();
    const struct {
        LocationAuthorization authorization;
        bool canOpen;
        bool shown;
    } cases[] = {
        {LocationAuthorization::notDetermined, true, false},
        {LocationAuthorization::authorized, true, false},
        {LocationAuthorization::denied, true, true},
        {LocationAuthorization::denied, false, false},
    };
    // The last two rows differ only in canOpen, so they show that a refusal alone is not enough.
    for (const auto& c : cases) {
        location->setAuthorization(c.authorization);
        settings->available = c.canOpen;
        EXPECT_EQ(model->showsLocationSettings(), c.shown);
    }
    // The last row left `available` at false, and the call still reaches open().
    model->openLocationSettings();
    EXPECT_EQ(settings->opened, 1);

    // With default services there is no settings page behind the model. The closing call has no
    // expectation: returning normally is the check.
    WeatherCityInputModel bare(WeatherServices{}, std::make_unique<ManualTimer>());
    EXPECT_FALSE(bare.showsLocationSettings());
    bare.openLocationSettings();
}

} // namespace
} // namespace yorvane::test
