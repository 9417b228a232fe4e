/*
 * Pins down the marketing demo from its switch to its texts. The switch is read through a lookup
 * function and an argument list, so its cases run without touching the real environment. The
 * demo's scope key is compared with keys made from awkward account addresses. The content tests
 * build a snapshot for a given moment and check its ids, settings and storage figures. The last
 * tests hold the texts to example addresses and check the error for incomplete data.
 */
#include "core/days.h"
#include "demo/demo_texts.h"
#include "demo/marketing_demo_content.h"
#include "demo/marketing_demo_mode.h"
#include "model/user_profile.h"
#include "store/local/local_data_scope.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QRegularExpression>

namespace yorvane {
namespace {

// The environment holds only the variables that are set, so a missing key means unset, which
// differs from a key with an empty value.
struct SwitchCase {
    const char* name;
    QMap<QString, QString> environment;
    QStringList arguments;
    bool enabled;
};

TEST(MarketingDemoModeTest, SwitchReadsTheVariablesAndTheFlag)
{
    const QString flag = "--marketing-demo";
    // A first variable that is set decides alone: its 0 keeps the second from being read, though
    // the flag still turns the demo on. Values are compared without regard to case but with their
    // blanks, so " 1" fails. The flag has to be a whole argument in exact lower case.
    const SwitchCase cases[] = {
        {"nothing set", {}, {"yorvane"}, false},
        {"first variable 1", {{"YORVANE_MARKETING_DEMO", "1"}}, {}, true},
        {"first variable TRUE", {{"YORVANE_MARKETING_DEMO", "TRUE"}}, {}, true},
        {"first variable True", {{"YORVANE_MARKETING_DEMO", "True"}}, {}, true},
        {"first 0 hides the second", {{"YORVANE_MARKETING_DEMO", "0"}, {"YORVANE_DEMO_MODE", "1"}}, {}, false},
        {"first 0 with the flag", {{"YORVANE_MARKETING_DEMO", "0"}}, {"yorvane", flag}, true},
        {"second variable true", {{"YORVANE_DEMO_MODE", "true"}}, {}, true},
        {"empty value", {{"YORVANE_MARKETING_DEMO", ""}}, {}, false},
        {"blank around 1", {{"YORVANE_MARKETING_DEMO", " 1"}}, {}, false},
        {"yes is no switch", {{"YORVANE_DEMO_MODE", "yes"}}, {}, false},
        {"flag with a value", {}, {"yorvane", flag + "=1"}, false},
        {"flag in capitals", {}, {"yorvane", "--MARKETING-DEMO"}, false},
        {"flag anywhere", {}, {"yorvane", "--verbose", flag, "--x"}, true},
    };
    for (const SwitchCase& c : cases) {
        // QMap::value gives an empty string for a missing key, so the contains check is what keeps
        // unset apart from set but empty.
        const auto lookup = [&](const char* name) -> std::optional<QString> {
            const QString key = QString::fromLatin1(name);
            return c.environment.contains(key) ? std::optional<QString>(c.environment.value(key)) : std::nullopt;
        };
        EXPECT_EQ(MarketingDemoMode::isEnabled(lookup, c.arguments), c.enabled) << c.name;
    }
}

// No e-mail address and no account id can give a key that opens the demo's store, so starting the demo
// clears no real account's data.
TEST(MarketingDemoModeTest, NoAccountHasTheDemoScopeKey)
{
    const QString key = MarketingDemoMode::localScopeKey();
    // Normalizing must leave the key as it is, so code that normalizes it once more still ends at
    // the same store.
    EXPECT_EQ(LocalDataScope::normalizedScopeKey(key), key);
    EXPECT_NE(key, LocalDataScope::signedOutKey());
    const QString demoEmail = DemoTexts::shared().accountEmail;
    // Spellings close to the demo's name: bare, with one side of the @ missing, in other case with
    // blanks around it, and with a prefix in front.
    const QStringList emails = {demoEmail, "marketing-demo", "marketing-demo@", "@marketing-demo", " Marketing-Demo ",
                                "---", "", "email-marketing-demo"};
    for (const QString& email : emails) {
        UserProfile user;
        user.id = QUuid::createUuid();
        user.email = email;
        EXPECT_NE(LocalDataScope::scopeKey(user), key) << email.toStdString();
    }
}

TEST(MarketingDemoContentTest, ProjectIdsAreTheSixDemoProjects)
{
    const QSet<QUuid>& ids = MarketingDemoContent::projectIds();
    // A set drops duplicates, so a size of six also shows that no two projects share an id.
    EXPECT_EQ(ids.size(), 6);
    EXPECT_TRUE(ids.contains(MarketingDemoContent::primaryProjectId()));
    EXPECT_TRUE(ids.contains(MarketingDemoContent::financeOpsProjectId()));
    EXPECT_FALSE(ids.contains(MarketingDemoContent::userId()));
    EXPECT_FALSE(ids.contains(MarketingDemoContent::workspaceId()));
    EXPECT_EQ(MarketingDemoContent::projectIdsInOrder().first(),
              QUuid::fromString(QLatin1String("B1111111-1111-4111-8111-111111111111")));
    EXPECT_EQ(MarketingDemoContent::projectIdsInOrder().last(),
              QUuid::fromString(QLatin1String("B6666666-6666-4666-8666-666666666666")));
}

TEST(MarketingDemoContentTest, SnapshotIsTheDemoAccount)
{
    // The override outlives this test unless it is cleared. It is cleared before the first check,
    // because a failing ASSERT_EQ leaves the function at once and later tests would run in New
    // York time.
    DeviceTimeZone::setOverride(QTimeZone("America/New_York"));
    // 14:00 UTC is 10:00 in New York under summer time. Six months earlier the same 10:00 falls in
    // winter time, which is 15:00 UTC, so createdAt shifts by an hour in UTC.
    const QDateTime now = QDateTime::fromString("2026-08-31T14:00:00Z", Qt::ISODate);
    const AppDataSnapshot snapshot = MarketingDemoContent::snapshot(now);
    DeviceTimeZone::setOverride(std::nullopt);

    EXPECT_TRUE(snapshot.isAuthenticated);
    EXPECT_EQ(snapshot.user.id, MarketingDemoContent::userId());
    EXPECT_EQ(snapshot.user.email, DemoTexts::shared().accountEmail);
    EXPECT_EQ(snapshot.user.timezone, "America/New_York");
    EXPECT_EQ(snapshot.user.themeMode, AppThemeMode::dark);
    EXPECT_EQ(snapshot.user.locale.currency.rawValue(), "USD");
    EXPECT_EQ(snapshot.user.locale.timeFormat, TimeFormatStyle::h12);
    EXPECT_EQ(snapshot.user.locale.priceHistoryCurrencies(), QStringList({"USD", "EUR", "GBP"}));
    EXPECT_EQ(snapshot.user.privacy, (PrivacyPreferences{false, true, true}));
    EXPECT_EQ(snapshot.user.customColors.accent, "#4F8AFF");
    EXPECT_EQ(snapshot.workspace.id, MarketingDemoContent::workspaceId());
    EXPECT_EQ(snapshot.workspace.syncMode, SyncMode::yorvaneCloud);
    // Six calendar months back from 31 August is the last day of February.
    EXPECT_EQ(snapshot.workspace.createdAt, QDateTime::fromString("2026-02-28T15:00:00Z", Qt::ISODate));
    EXPECT_EQ(snapshot.storage.maxUploadBytes, 262144000);
    EXPECT_EQ(snapshot.storage.allowedMimeTypes.size(), 5);
    EXPECT_EQ(snapshot.storage.generatedAt, now);
    // Used and remaining bytes add up to 107374182400, which is 100 GiB.
    EXPECT_EQ(snapshot.cloudUsage.usedBytes, 73454845952);
    EXPECT_EQ(snapshot.cloudUsage.remainingBytes, 33919336448);
    // A fraction from 0 to 1 despite the name: 73454845952 / 107374182400 = 0.6841015625.
    EXPECT_DOUBLE_EQ(snapshot.cloudUsage.percentUsed, 0.6841015625);
    // Asserted rather than expected, since first() and last() must not be called on an empty list.
    ASSERT_EQ(snapshot.cloudUsage.sections.size(), 4);
    EXPECT_EQ(snapshot.cloudUsage.sections.first().key, "documents");
    EXPECT_EQ(snapshot.cloudUsage.sections.first().usedBytes, 47244640256);
    EXPECT_EQ(snapshot.cloudUsage.sections.last().usedBytes, 5368709120);
}

TEST(MarketingDemoContentTest, TwoSnapshotsDifferOnlyInTheirMoments)
{
    const QDateTime first = QDateTime::fromString("2026-03-01T10:00:00Z", Qt::ISODate);
    AppDataSnapshot a = MarketingDemoContent::snapshot(first);
    AppDataSnapshot b = MarketingDemoContent::snapshot(first.addSecs(90));
    // Shows that comparing snapshots notices the moments; otherwise the equality at the end would
    // prove little.
    EXPECT_NE(a, b);
    // Levels the three fields that follow the given moment. Another field taken from it would
    // break the last check until it is copied here as well.
    b.workspace.createdAt = a.workspace.createdAt;
    b.storage.generatedAt = a.storage.generatedAt;
    b.cloudUsage.generatedAt = a.cloudUsage.generatedAt;
    EXPECT_EQ(a, b);
}

// The demo names only places kept for examples: no web address or mailbox of the texts can reach anyone.
TEST(DemoTextsTest, AddressesUseTheExampleDomain)
{
    const DemoTexts& texts = DemoTexts::shared();
    QStringList addresses = {texts.accountEmail, texts.clientWebsiteUrl};
    // Each record's url is added without a condition, so an empty one fails the pattern below.
    for (const DemoTexts::Asset& asset : texts.fixedVaultRecords + texts.generatedVaultRecords) {
        addresses.append(asset.url);
        // Handles ("@studio.name") are no addresses.
        if (!asset.name.startsWith('@') && (asset.name.contains('@') || asset.name.contains('.')))
            addresses.append(asset.name);
    }
    const QRegularExpression host(R"(^(https://)?([a-z0-9.-]+@)?([a-z0-9-]+\.)+example(/.*)?$)");
    for (const QString& address : addresses)
        EXPECT_TRUE(host.match(address).hasMatch()) << address.toStdString();
}

TEST(DemoTextsTest, ABrokenDataFileNamesTheMissingKey)
{
    // The line after the call is reached only if nothing was thrown. The error names the bare key,
    // without the object it belongs to.
    try {
        DemoTexts::fromJson(R"({"account": {"email": "a@b.example"}, "client": {}})");
        ADD_FAILURE() << "no error";
    } catch (const DecodingError& error) {
        EXPECT_EQ(error.key(), "displayName");
    }
}

} // namespace
} // namespace yorvane
