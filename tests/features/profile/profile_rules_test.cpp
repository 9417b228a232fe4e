// The profile pages' rules: the initials every avatar shows, the country and currency as the pages name them,
// the page the module shows, what the pages derive from the profile, and the display-name sheet's form.

#include "features/profile/profile_module_presenter.h"
#include "features/profile/profile_name_sheet_model.h"
#include "features/profile/profile_presentation.h"
#include "features/profile/profile_rules.h"
#include "features/profile/profile_summary.h"
#include "model/app_country_catalog.h"
#include "model/user_profile.h"
#include "support/printers.h"
#include "ui/module_sub_page.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

// Words are split on the space character alone and empty pieces are skipped, so "   ada   lovelace
// " still gives two words, while "ada\tlovelace" counts as one and yields just "A". A third word
// is ignored: "Mary Ann Smith" gives "MA".
TEST(ProfileInitials, FirstGraphemeOfTheFirstTwoSpaceSeparatedWordsUpperCased)
{
    const struct {
        const char* name;
        const char* expected;
    } cases[] = {
        {"ada lovelace", "AL"},
        {"   ada   lovelace  ", "AL"},
        {"Mary Ann Smith", "MA"},
        {"Ada", "A"},
        {"\u00e9lodie durand", "\u00c9D"},
        // A decomposed accent stays with its letter.
        {"e\u0301lodie durand", "E\u0301D"},
        {"ada\tlovelace", "A"},
        {"", ""},
        {"    ", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProfilePresentation::initials(QString::fromUtf8(c.name)), QString::fromUtf8(c.expected)) << c.name;
}

// The region code of the formats wins over the country in the profile: "DE" with "France" reads
// "Germany". The code is trimmed and matched in any case, and a blank one counts as absent. The
// profile's country may be a code ("FR") or a name ("France").
TEST(ProfileDisplayCountry, NamesTheFormatsRegionElseTheProfilesCountry)
{
    // Read from the catalogue so that the expectation follows its order. constFirst() needs a list
    // that is not empty.
    const QString firstCountry = AppCountryCatalog::options(u"en_US"_s).constFirst().name;
    const struct {
        const char* name;
        QString localeCode;
        QString country;
        QString expected;
    } cases[] = {
        {"regionCode", u"DE"_s, u"France"_s, u"Germany"_s},
        {"regionCodeAnyCase", u" de "_s, {}, u"Germany"_s},
        {"profileCountryWhenNoRegion", {}, u"FR"_s, u"France"_s},
        {"profileCountryByName", u"  "_s, u"France"_s, u"France"_s},
        {"unknownCodeShownTrimmed", u" ZZ "_s, {}, u"ZZ"_s},
        {"nothingNamesTheFirstCountry", {}, {}, firstCountry},
    };
    for (const auto& c : cases)
        EXPECT_EQ(profile::displayCountry(c.localeCode, c.country, u"en_US"_s), c.expected) << c.name;
    // The same code under another locale: the third argument decides the language of the name, not
    // which country is chosen.
    EXPECT_EQ(profile::displayCountry(u"DE"_s, {}, u"de_DE"_s), u"Deutschland"_s);
}

// The pattern is code, dash, name, symbol in brackets. A lower-case "eur" comes out as "EUR", and
// TRY is the case where the code shown differs from the code passed in. An empty code leaves the
// bare pattern, with two spaces after the dash and empty brackets.
TEST(ProfileDisplayCurrency, CodeNameAndSymbolAsTheCurrencyPageNamesThem)
{
    const struct {
        const char* name;
        QString code;
        QString localeId;
        QString expected;
    } cases[] = {
        {"euroInEnglish", u"EUR"_s, u"en_US"_s, u"EUR \u2014 Euro (\u20ac)"_s},
        {"euroInGerman", u"eur"_s, u"de_DE"_s, u"EUR \u2014 Euro (\u20ac)"_s},
        {"liraShowsAsTL", u"TRY"_s, u"en_US"_s, u"TL \u2014 Turkish Lira (\u20ba)"_s},
        // ICU knows no such currency: its bare code is its name.
        {"unknownCode", u"XQZ"_s, u"en_US"_s, u"XQZ \u2014 XQZ (XQZ)"_s},
        {"empty", {}, u"en_US"_s, u" \u2014  ()"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(profile::displayCurrency(c.code, c.localeId), c.expected) << c.name;
}

TEST(ProfileModulePresenter, ListsEveryPageAndMovesAnUnlistedSelectionToTheAccountPage)
{
    ProfileModulePresenter presenter;
    // Attached before the first setter call, so the total at the end covers the whole test.
    QSignalSpy changed(&presenter, &ProfileModulePresenter::changed);
    ASSERT_EQ(presenter.pages().count(), 3);
    EXPECT_EQ(presenter.pages().at(0).id, u"account"_s);
    EXPECT_EQ(presenter.pages().at(2).title, u"Security"_s);
    EXPECT_EQ(presenter.pages().at(1).systemImage, u"slider.horizontal.3"_s);

    // With every page listed no selection of the catalogue moves.
    for (const QString& page : profile::allPages()) {
        presenter.setSelection(page);
        EXPECT_EQ(presenter.shownPage(), page);
    }

    // A subset that leaves the selection out: the account page, even when it is not first.
    presenter.setVisiblePages({u"security"_s, u"preferences"_s});
    // An id that the subset does list is kept, although "account" is missing from that subset.
    presenter.setSelection(u"security"_s);
    EXPECT_EQ(presenter.shownPage(), u"security"_s);
    presenter.setSelection(u"account"_s);
    EXPECT_EQ(presenter.shownPage(), u"account"_s);
    // Ids are compared with their case: "Security" is the title and "security" the id, so this
    // selection counts as unlisted and falls back to the account page.
    presenter.setSelection(u"Security"_s);
    EXPECT_EQ(presenter.shownPage(), u"account"_s);
    // The fallback does not add the account page to the list: shownPage() answers "account" while
    // pages() still holds the two pages of the subset.
    EXPECT_EQ(presenter.pages().count(), 2);
    // Covers the loop, the setVisiblePages call and the three later selections, so a further page
    // in the catalogue shifts this number too.
    EXPECT_EQ(changed.count(), 6);
}

// Sets the region code but no country name, so the "Germany" that the summary test expects has to
// come from "DE".
UserProfile ann()
{
    UserProfile user = UserProfile::empty();
    user.displayName = u"Ann Lee"_s;
    user.email = u"ann@example.test"_s;
    user.language = u"English"_s;
    user.locale.countryCode = u"DE"_s;
    // The result is dereferenced directly, so the raw value has to be one that fromRawValue
    // accepts.
    user.locale.currency = *CurrencyCode::fromRawValue(u"EUR");
    user.signupProvider = u"email"_s;
    user.emailVerified = false;
    user.themePreset = ThemePreset::lightCalm;
    return user;
}

TEST(ProfileSummary, DerivesWhatThePagesShowAndReportsOncePerChange)
{
    ProfileSummary summary;
    QSignalSpy changed(&summary, &ProfileSummary::changed);
    UserProfile user = ann();
    summary.setUser(user);
    // An equal profile is no change and must not be reported a second time.
    summary.setUser(user);
    EXPECT_EQ(changed.count(), 1);

    EXPECT_EQ(summary.country(), u"Germany"_s);
    // The language "English" and the region "DE" combine to the locale "en_DE". The expected text
    // comes from displayCurrency itself, so this checks which arguments the summary passes on, not
    // the wording.
    EXPECT_EQ(summary.currency(), profile::displayCurrency(u"EUR"_s, u"en_DE"_s));
    EXPECT_EQ(summary.appearance(), u"Light Calm"_s);
    EXPECT_EQ(summary.emailStatus(), u"Unverified"_s);
    EXPECT_FALSE(summary.isCloud());
    EXPECT_EQ(summary.syncModeLabel(), u"Local"_s);
    EXPECT_EQ(summary.syncPill(), u"This computer only"_s);

    user.emailVerified = true;
    summary.setUser(user);
    summary.setSyncMode(u"yorvaneCloud"_s);
    EXPECT_EQ(summary.emailStatus(), u"Verified"_s);
    EXPECT_TRUE(summary.isCloud());
    EXPECT_EQ(summary.syncModeLabel(), u"Yorvane Cloud"_s);
    EXPECT_EQ(summary.syncPill(), u"Across devices"_s);
    // One report for the first profile, one for the verified address and one for the sync mode.
    EXPECT_EQ(changed.count(), 3);
}

TEST(ProfileNameSheet, StartsFromTheStoredNameAndSavesOnlyANameThatIsMoreThanBlanks)
{
    ProfileNameSheetModel form;
    form.setStoredName(u"Ann Lee"_s);
    EXPECT_EQ(form.name(), u"Ann Lee"_s);
    // An unchanged name can be saved as well; canSave() does not ask for a difference from the
    // stored one.
    EXPECT_TRUE(form.canSave());

    // What is typed leads the avatar; an emptied field shows the stored name's initials again.
    form.setName(u"Bea"_s);
    EXPECT_EQ(form.avatarName(), u"Bea"_s);
    form.setName({});
    EXPECT_EQ(form.avatarName(), u"Ann Lee"_s);
    EXPECT_FALSE(form.canSave());

    const struct {
        const char* typed;
        bool canSave;
    } cases[] = {{"   ", false}, {"\t\n", false}, {"  Bea  ", true}, {"B", true}};
    // The stored name stays "Ann Lee" throughout, so the answer depends on the typed text alone.
    // Tabs and line breaks count as blanks, and one letter is enough.
    for (const auto& c : cases) {
        form.setName(QString::fromUtf8(c.typed));
        EXPECT_EQ(form.canSave(), c.canSave) << c.typed;
    }

    // The account saving in the background does not overwrite what is being typed.
    form.setName(u"Bea"_s);
    // The stored name is updated all the same, so the two values now differ: "Bea" is being typed
    // while "Ann B." is stored.
    form.setStoredName(u"Ann B."_s);
    EXPECT_EQ(form.name(), u"Bea"_s);
    EXPECT_EQ(form.storedName(), u"Ann B."_s);
}

} // namespace
} // namespace yorvane::test
