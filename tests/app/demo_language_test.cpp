// The demo started as the program starts it keeps the language the person chose in it: the choice lands in
// the local preferences under the user's configuration folder and the next demo start reads it back.

#include "app/production_setup.h"
#include "app/state/preferences_state.h"
#include "demo/marketing_demo_content.h"
#include "model/app_language_catalog.h"
#include "model/current_locale.h"
#include "store/local/local_demo_access.h"
#include "store/local/local_demo_team.h"
#include "store/local/local_preferences_store.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <QTest>

#include <memory>

namespace yorvane::test {
namespace {

class DemoLanguageTest : public TempDirTest {
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        qputenv("YORVANE_MARKETING_DEMO", "1");
    }
    void TearDown() override
    {
        state.reset();
        setCurrentLocaleId(QStringLiteral("C"));
        qunsetenv("YORVANE_MARKETING_DEMO");
        LocalDemoAccess::clear();
        LocalDemoTeam::resetAccount();
    }

    // A start of the program on the demo, up to its seeded account.
    void start()
    {
        state = std::make_unique<AppState>(productionSetup());
        state->start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return state->isAuthenticated(); }, 10000));
    }

    // The program's quit: the state goes with whatever waited to be written.
    void quit()
    {
        state->preferences()->savePending();
        state.reset();
        setCurrentLocaleId(QStringLiteral("C"));
    }

    std::unique_ptr<AppState> state;
};

TEST_F(DemoLanguageTest, ALanguageChosenInTheDemoHoldsAtItsNextStart)
{
    start();
    ASSERT_EQ(AppLanguageCatalog::supportedCode(state->preferences()->user().language), "en");
    state->preferences()->updateLocale(QStringLiteral("de"), QString(), QStringLiteral("DE"));
    ASSERT_EQ(AppLanguageCatalog::supportedCode(state->preferences()->user().language), "de");
    quit();

    // What the next start finds on disk is the person's choice.
    const std::optional<LocalUserPreferences> stored =
        LocalPreferencesStore().load(MarketingDemoContent::snapshot().user);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(AppLanguageCatalog::supportedCode(stored->language), "de");

    start();
    const UserProfile& user = state->preferences()->user();
    EXPECT_EQ(AppLanguageCatalog::supportedCode(user.language), "de");
    EXPECT_EQ(user.locale.countryCode, "DE");
    EXPECT_TRUE(state->preferences()->localizationLocaleId().startsWith(QStringLiteral("de")))
        << state->preferences()->localizationLocaleId().toStdString();
    EXPECT_TRUE(currentLocaleId().startsWith(QStringLiteral("de_DE"))) << currentLocaleId().toStdString();
    // The rest of the profile is still the demo's own.
    EXPECT_EQ(user.displayName, MarketingDemoContent::snapshot().user.displayName);
}

} // namespace
} // namespace yorvane::test
