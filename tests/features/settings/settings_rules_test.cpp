// The settings pages' rules: which pages the module lists, the date samples, the pickers' option lists, the
// currency writes and example amount, the palette reset and the notification status table.

#include "features/settings/settings_appearance_presenter.h"
#include "features/settings/settings_currency_presenter.h"
#include "features/settings/settings_locale_presenter.h"
#include "features/settings/settings_module_presenter.h"
#include "features/settings/settings_rules.h"
#include "ui/search_picker_model.h"
#include "model/app_country_catalog.h"
#include "ui/theme_palette.h"

#include "support/printers.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>

using namespace Qt::StringLiterals;

namespace yorvane {
namespace {

using namespace settings;

// Turns the typed pages into their wire strings, in the order given, so a failed comparison prints
// readable names and also catches a wrong order.
QStringList ids(const QList<SettingsSubPage>& pages)
{
    QStringList out;
    for (SettingsSubPage page : pages)
        out.append(wireString(page));
    return out;
}

// Runs each case twice: through the free functions, then through a presenter fed the same values,
// so the two cannot drift apart unnoticed. Either a membership or an account is enough to list the
// enterprise page.
TEST(SettingsModuleRules, TheEnterprisePageIsListedOnlyForAKnownCompanyAndAnUnlistedSelectionFallsBack)
{
    const QStringList seven{u"workspace"_s, u"calendar"_s, u"appearance"_s, u"locale"_s, u"currency"_s,
                            u"notifications"_s, u"updates"_s};
    QStringList eight = seven;
    // Index 1 puts enterprise right after workspace. The place matters, because the lists are
    // compared element by element.
    eight.insert(1, u"enterprise"_s);
    struct Case {
        const char* name;
        bool membership;
        bool account;
        QString selection;
        QStringList pages;
        QString shown;
    };
    // Selections are matched by exact spelling: "Appearance" differs from the listed "appearance"
    // only in its capital, yet it counts as unknown and ends at workspace. The enterprise row
    // without a company shows the other way to fall back, a real page that is not visible at the
    // moment.
    const Case cases[] = {
        {"neither: seven pages", false, false, u"appearance"_s, seven, u"appearance"_s},
        {"a membership alone is enough", true, false, u"enterprise"_s, eight, u"enterprise"_s},
        {"an account alone is enough", false, true, u"enterprise"_s, eight, u"enterprise"_s},
        {"both", true, true, u"currency"_s, eight, u"currency"_s},
        {"enterprise without a company goes to workspace", false, false, u"enterprise"_s, seven, u"workspace"_s},
        {"an unknown page goes to workspace", true, false, u"Appearance"_s, eight, u"workspace"_s},
        {"a page of another module's catalog", false, false, u"updates"_s, seven, u"updates"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<SettingsSubPage> visible = visiblePages(c.membership, c.account);
        EXPECT_EQ(ids(visible), c.pages);
        EXPECT_EQ(wireString(normalizedSelection(c.selection, visible)), c.shown);

        // A new presenter for each case keeps the flags and selection of the previous row out of
        // this one. Comparing the page count is enough here, since the names and their order were
        // checked above.
        SettingsModulePresenter presenter;
        presenter.setHasMembership(c.membership);
        presenter.setHasCompanyAccount(c.account);
        presenter.setSelection(c.selection);
        EXPECT_EQ(presenter.pages().size(), c.pages.size());
        EXPECT_EQ(presenter.shownPage(), c.shown);
    }
}

// Any one of the three flags brings up the company screens, and with none set they stay hidden.
// Each flag is tried alone, so swapping one for another inside an "or" would not show here, but
// dropping one would.
TEST(SettingsModuleRules, TheEnterprisePageShowsTheCompanyScreensWhileACompanyIsKnownOrLoading)
{
    EXPECT_FALSE(showsCompanySection(false, false, false));
    EXPECT_TRUE(showsCompanySection(false, false, true));
    EXPECT_TRUE(showsCompanySection(true, false, false));
    EXPECT_TRUE(showsCompanySection(false, true, false));
}

// Day 15 cannot be read as a month, so 15/05 and 05/15 tell the day-first and month-first styles
// apart. Only the written-out style changes with the language: "15 May 2026" becomes "15. Mai
// 2026", while the three numeric samples stay equal.
TEST(SettingsLocaleRules, DateSamplesAreTheFifteenthOfMayInEveryStyle)
{
    struct Case {
        const char* name;
        QString language;
        QString country;
        QStringList expected;
    };
    const Case cases[] = {
        {"English", u"English"_s, u"GB"_s, {u"15/05/2026"_s, u"05/15/2026"_s, u"2026-05-15"_s, u"15 May 2026"_s}},
        {"German", u"Deutsch"_s, u"DE"_s, {u"15/05/2026"_s, u"05/15/2026"_s, u"2026-05-15"_s, u"15. Mai 2026"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList samples;
        // The expected lists follow the order of allCases. Adding or reordering a style therefore
        // fails both rows until their lists are brought into line.
        for (DateFormatStyle style : allCases<DateFormatStyle>())
            samples.append(dateSample(style, c.language, c.country, TimeFormatStyle::h24));
        EXPECT_EQ(samples, c.expected);
    }
}

// The option order is part of the check: Monday, Sunday, Saturday, and for numbers the comma-dot,
// dot-comma and space-comma samples. timezoneCity keeps what follows the slash and turns the
// underscore into a space, so America/New_York gives "New York"; a zone without a slash, such as
// UTC, comes back whole.
TEST(SettingsLocaleRules, TheFixedTitlesStayInEveryLanguage)
{
    QStringList weekdays, numbers;
    for (const PickerOption& option : weekStartOptions())
        weekdays.append(option.title);
    for (const PickerOption& option : numberFormatOptions())
        numbers.append(option.title);
    EXPECT_EQ(weekdays, (QStringList{u"Monday"_s, u"Sunday"_s, u"Saturday"_s}));
    EXPECT_EQ(numbers, (QStringList{u"1,234.56"_s, u"1.234,56"_s, u"1 234,56"_s}));
    EXPECT_EQ(timezoneCity(u"America/New_York"_s), u"New York"_s);
    EXPECT_EQ(timezoneCity(u"UTC"_s), u"UTC"_s);
}

TEST(SettingsLocaleRules, TheTimeZonePickerFindsACityAndAnOffset)
{
    // The searchable texts are built in the same order as the zones, because searchMatches answers
    // with positions in the text list and those positions are then used to index the zones.
    const QList<PickerOption> zones = timezoneOptions();
    QStringList searchable;
    for (const PickerOption& zone : zones)
        searchable.append(searchableText(zone));
    // Returns zone identifiers, not titles, so the checks below do not depend on how an option is
    // worded.
    const auto found = [&](const QString& query) {
        QStringList out;
        for (int i : searchMatches(searchable, query))
            out.append(zones[i].value);
        return out;
    };
    EXPECT_TRUE(found(u"new york"_s).contains(u"America/New_York"_s));
    // Tokyo keeps GMT+9 all year and London is never near it, so both checks hold on whatever day
    // the test runs.
    const QStringList atNine = found(u"GMT+09:00"_s);
    EXPECT_TRUE(atNine.contains(u"Asia/Tokyo"_s));
    EXPECT_FALSE(atNine.contains(u"Europe/London"_s));
    // Berlin moves between GMT+1 and GMT+2 with summer time, so only the start of its subtitle is
    // compared. The assertion before it stops the test if the zone is absent, since the end
    // iterator must not be dereferenced.
    const auto berlin = std::find_if(zones.begin(), zones.end(), [](const PickerOption& o) { return o.value == u"Europe/Berlin"_s; });
    ASSERT_NE(berlin, zones.end());
    EXPECT_TRUE(berlin->subtitle.startsWith(u"Berlin \u00B7 GMT+"_s));
}

// The with... calls return changed preferences and leave the presenter as it was. The last of them
// shows it: after four format changes, an unknown name still gives back exactly the locale that
// setUser received.
TEST(SettingsLocaleRules, APresenterShowsTheProfileAndMakesFormatChanges)
{
    UserProfile user = UserProfile::empty();
    user.language = u"English"_s;
    user.locale.countryCode = QString();
    user.locale.dateFormat = DateFormatStyle::dmy;
    SettingsLocalePresenter presenter;
    presenter.setUser(user);
    // The expected code is read from the catalog, so the check follows the catalog's own order and
    // no particular country is fixed here.
    EXPECT_EQ(presenter.countryValue(), AppCountryCatalog::options(u"en_GB"_s).first().code)
        << "an empty country shows the first of the list";
    EXPECT_EQ(presenter.dateFormatTitle(), u"15/05/2026"_s);
    EXPECT_EQ(presenter.withDateFormat(u"ymd"_s).dateFormat, DateFormatStyle::ymd);
    EXPECT_EQ(presenter.withTimeFormat(u"h12"_s).timeFormat, TimeFormatStyle::h12);
    EXPECT_EQ(presenter.withWeekStart(u"sunday"_s).weekStart, WeekStart::sunday);
    EXPECT_EQ(presenter.withNumberFormat(u"spaceComma"_s).numberFormat, NumberFormatStyle::spaceComma);
    EXPECT_EQ(presenter.withDateFormat(u"nonsense"_s), user.locale) << "an unknown name changes nothing";

    // Three letters do not form a two-letter country code, so the catalog has no name to show. The
    // edited profile has to be handed over again with setUser before the presenter is asked.
    user.locale.countryCode = u"ZZZ"_s;
    presenter.setUser(user);
    EXPECT_EQ(presenter.countryTitle(), u"ZZZ"_s) << "an unknown code shows as itself";
}

// Builds preferences from a list and a primary currency given separately, so a test can make the
// two disagree. The primary must be a code that fromRawValue accepts, because its result is
// dereferenced at once; the list may be untidy.
LocalePreferences withList(const QStringList& list, const QString& primary = u"USD"_s)
{
    LocalePreferences preferences;
    preferences.currency = *CurrencyCode::fromRawValue(primary);
    preferences.setPriceHistoryCurrencies(list);
    return preferences;
}

// After each write the list holds three different codes with the primary first. A new primary is
// put in front and the others move back: JPY on USD, EUR, GBP gives JPY, USD, EUR, and GBP falls
// off the end.
TEST(SettingsCurrencyRules, EveryWriteCleansTheComparisonListAgain)
{
    const QStringList usdEurGbp{u"USD"_s, u"EUR"_s, u"GBP"_s};
    struct Case {
        const char* name;
        QStringList stored;
        int position; // 0 the primary currency, 1 or 2 a comparison place
        QString code;
        QStringList expected;
    };
    // A comparison write replaces a place; it does not swap two. In "second USD" the write makes
    // USD, USD, GBP, then the repeat goes, GBP moves up to the second place and EUR fills the
    // third. "second GBP" ends in the same list by way of USD, GBP, GBP.
    const Case cases[] = {
        {"primary EUR", usdEurGbp, 0, u"EUR"_s, {u"EUR"_s, u"USD"_s, u"GBP"_s}},
        {"primary JPY", usdEurGbp, 0, u"JPY"_s, {u"JPY"_s, u"USD"_s, u"EUR"_s}},
        {"primary USD back in front", {u"EUR"_s, u"USD"_s, u"GBP"_s}, 0, u"USD"_s, usdEurGbp},
        {"second GBP", usdEurGbp, 1, u"GBP"_s, {u"USD"_s, u"GBP"_s, u"EUR"_s}},
        {"second USD", usdEurGbp, 1, u"USD"_s, {u"USD"_s, u"GBP"_s, u"EUR"_s}},
        {"third CHF", usdEurGbp, 2, u"CHF"_s, {u"USD"_s, u"EUR"_s, u"CHF"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LocalePreferences before = withList(c.stored);
        // The position is also the index in the list: 0 is the primary and has its own function,
        // while 1 and 2 go to withComparisonCurrency unchanged.
        const LocalePreferences after = c.position == 0 ? withPrimaryCurrency(before, c.code)
                                                        : withComparisonCurrency(before, c.position, c.code);
        EXPECT_EQ(after.priceHistoryCurrencies(), c.expected);
        // A comparison write must leave the primary currency alone, which is USD here because
        // withList uses it by default.
        EXPECT_EQ(after.currency.rawValue(), c.position == 0 ? c.code : u"USD"_s);
    }
}

TEST(SettingsCurrencyRules, AStoredListIsShownCleanedAndThePickersShowItsSecondAndThirdPlaces)
{
    // Each entry is tidied on its own: "usd" gets capitals, " eur " also loses its spaces, and
    // "gbpx" is cut to its first three letters, so the places read USD, EUR, GBP.
    const LocalePreferences messy = withList({u"usd"_s, u" eur "_s, u"gbpx"_s});
    EXPECT_EQ(comparisonCurrency(messy, 1), u"EUR"_s);
    EXPECT_EQ(comparisonCurrency(messy, 2), u"GBP"_s);
    // A primary currency set elsewhere that the list does not start with.
    const LocalePreferences chf = withList({u"USD"_s, u"EUR"_s, u"GBP"_s}, u"CHF"_s);
    // The primary is not worked into the list for display. If CHF were put in front first, the
    // list would be CHF, USD, EUR and the second place would show USD instead of EUR.
    EXPECT_EQ(comparisonCurrency(chf, 1), u"EUR"_s);
    EXPECT_EQ(comparisonCurrency(chf, 2), u"GBP"_s);
}

TEST(SettingsCurrencyRules, TheListStartsWithThePreferredCodesAndFindsTheLiraByNameSymbolOrCode)
{
    const QList<PickerOption> options = currencyOptions(u"en_GB"_s);
    QStringList firstEleven;
    // The size test in the loop lets a list shorter than eleven fail in the comparison below
    // instead of reading past its end.
    for (qsizetype i = 0; i < 11 && i < options.size(); ++i)
        firstEleven.append(options[i].value);
    EXPECT_EQ(firstEleven, CurrencyCode::preferredCodes());
    QSet<QString> seen;
    for (const PickerOption& option : options)
        EXPECT_FALSE(Q_UNLIKELY(seen.contains(option.value))) << option.value.toStdString() << " listed twice";
    EXPECT_EQ(options[0].title, u"USD \u00B7 US Dollar"_s);
    EXPECT_EQ(options[0].subtitle, u"$"_s);

    QStringList searchable;
    for (const PickerOption& option : options)
        searchable.append(searchableText(option));
    // The three queries reach the same currency by its name, its sign and its code in small
    // letters. Other currencies may match as well, so the check only asks that TRY is among the
    // results.
    for (const QString& query : {u"lira"_s, u"\u20BA"_s, u"try"_s}) {
        SCOPED_TRACE(query.toStdString());
        bool lira = false;
        for (int i : searchMatches(searchable, query))
            lira = lira || options[i].value == u"TRY"_s;
        EXPECT_TRUE(lira);
    }
    // The title shows TL in place of the code, although the option's value stays TRY. Code that
    // stores or compares a currency must use the value, not the title.
    EXPECT_TRUE(currencyTitle(u"TRY"_s, u"en_GB"_s).startsWith(u"TL \u00B7 "_s));
}

// The currency decides how many decimals appear and the number format decides the separators. The
// same amount, 1234.5, shows two decimals in dollars, none in yen and three in Kuwaiti dinars,
// where the code and a no-break space stand in for a symbol.
TEST(SettingsCurrencyRules, TheExampleAmountTakesTheCurrencysDigitsAndTheNumberFormatsSeparators)
{
    struct Case {
        const char* currency;
        NumberFormatStyle format;
        const char* expected;
    };
    const Case cases[] = {
        {"USD", NumberFormatStyle::commaDot, "US$1,234.50"},
        {"USD", NumberFormatStyle::dotComma, "US$1.234,50"},
        {"USD", NumberFormatStyle::spaceComma, "US$1 234,50"},
        // The money format rounds half to even: 1234.5 yen are 1,234.
        {"JPY", NumberFormatStyle::commaDot, "JP\u00A51,234"},
        {"KWD", NumberFormatStyle::commaDot, "KWD\u00A01,234.500"},
        {"KWD", NumberFormatStyle::dotComma, "KWD\u00A01.234,500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.currency) + " " + wireString(c.format).toStdString());
        // The comparison list is left empty because only the primary currency matters for the
        // example. The expected text is read as UTF-8, unlike the plain code here, since it can
        // hold a yen sign or a no-break space.
        LocalePreferences preferences = withList({}, QString::fromLatin1(c.currency));
        preferences.countryCode = u" gb "_s;
        preferences.numberFormat = c.format;
        EXPECT_EQ(exampleAmount(preferences, u"en"_s), QString::fromUtf8(c.expected));
    }
}

// Places 0, 1 and 2 of the list appear as primary, second and third comparison. The last write
// still starts from USD and EUR, although withPrimary was called with EUR just before, so a
// write's result takes effect only once it is set on the presenter.
TEST(SettingsCurrencyRules, APresenterShowsThePlacesAndMakesTheWrites)
{
    UserProfile user = UserProfile::empty();
    user.locale = withList({u"USD"_s, u"EUR"_s, u"GBP"_s});
    SettingsCurrencyPresenter presenter;
    presenter.setUser(user);
    EXPECT_EQ(presenter.primary(), u"USD"_s);
    EXPECT_EQ(presenter.secondComparison(), u"EUR"_s);
    EXPECT_EQ(presenter.thirdComparison(), u"GBP"_s);
    EXPECT_EQ(presenter.withPrimary(u"EUR"_s).priceHistoryCurrencies(), (QStringList{u"EUR"_s, u"USD"_s, u"GBP"_s}));
    EXPECT_EQ(presenter.withComparison(2, u"CHF"_s).priceHistoryCurrencies(), (QStringList{u"USD"_s, u"EUR"_s, u"CHF"_s}));
}

TEST(SettingsAppearanceRules, AResetFromDarkGlassyFillsEveryFieldFromItsPalette)
{
    const CustomColorSet colors = presetColors(ThemePreset::yorvaneDarkGlassy);
    // Opacity is dropped: the surfaces of this preset are translucent.
    const QStringList expected{u"#34383A"_s, u"#3B4043"_s, u"#444A4D"_s, u"#E9E3DA"_s, u"#C7C0B7"_s,
                               u"#A4AFB8"_s, u"#687073"_s, u"#58D68D"_s, u"#E7A341"_s, u"#F07167"_s};
    QStringList actual;
    // Colours are fetched by each field's key in the order of paletteFields, so a key that leads
    // to the wrong colour shows up as a wrong entry in the list.
    for (const PaletteField& field : paletteFields())
        actual.append(paletteColor(colors, field.key));
    EXPECT_EQ(actual, expected);
}

TEST(SettingsAppearanceRules, PaletteRowsEditsAndMessages)
{
    QStringList labels;
    for (const PaletteField& field : paletteFields())
        labels.append(field.label);
    EXPECT_EQ(labels, (QStringList{u"Background"_s, u"Surface"_s, u"Raised surface"_s, u"Primary text"_s,
                                   u"Secondary text"_s, u"Accent"_s, u"Border"_s, u"Success"_s, u"Warning"_s,
                                   u"Danger"_s}));
    // A known key changes its colour; an unknown key gives back an equal set, so a mistyped key
    // has no effect and raises no error here.
    const CustomColorSet defaults;
    EXPECT_EQ(withPaletteColor(defaults, u"danger"_s, u"#010203"_s).danger, u"#010203"_s);
    EXPECT_EQ(withPaletteColor(defaults, u"nonsense"_s, u"#010203"_s), defaults);

    // The first argument says whether this was a reset, the second whether the palette was saved.
    // Without saving, the first makes no difference: both calls give the sign-in sentence.
    EXPECT_EQ(paletteMessage(false, true), u"Palette saved on this computer."_s);
    EXPECT_EQ(paletteMessage(true, true), u"Palette reset to the selected preset and saved locally."_s);
    EXPECT_EQ(paletteMessage(false, false), u"Palette applied for this session. Sign in to keep it."_s);
    EXPECT_EQ(paletteMessage(true, false), u"Palette applied for this session. Sign in to keep it."_s);
}

TEST(SettingsAppearanceRules, ThePresenterMarksThePersonsPresetAmongTheNineSelectableOnes)
{
    SettingsAppearancePresenter presenter;
    // The tester watches the card model from before the first setUser, so a change the model
    // announces wrongly stops the run at once. It is declared after the presenter and is therefore
    // destroyed before the model it watches.
    QAbstractItemModelTester tester(presenter.presetCards(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    UserProfile user = UserProfile::empty();
    user.themePreset = ThemePreset::midnight;
    presenter.setUser(user);
    ASSERT_EQ(presenter.cards().size(), 9);
    // Counting the marked cards catches a second one left selected, which the check of index 4
    // alone would miss.
    int selected = 0;
    for (const SettingsPresetCard& card : presenter.cards())
        selected += card.selected ? 1 : 0;
    EXPECT_EQ(selected, 1);
    EXPECT_TRUE(presenter.cards()[4].selected);
    EXPECT_EQ(presenter.rows().size(), 10);

    // A profile may hold a preset that has no card. Then no card is marked, yet the subtitle and
    // the reset colours still come from that preset, not from a default.
    user.themePreset = ThemePreset::glassy; // not offered
    presenter.setUser(user);
    for (const SettingsPresetCard& card : presenter.cards())
        EXPECT_FALSE(card.selected);
    EXPECT_EQ(presenter.presetSubtitle(), presetSubtitle(ThemePreset::glassy));
    EXPECT_EQ(presenter.resetColors(), presetColors(ThemePreset::glassy));
}

// The status string alone picks the row, and loading is tried only with notDetermined, where it
// changes the button to "Requesting" and disables it. A string outside the three known ones, here
// "denied", falls to the Unknown view with a disabled button.
TEST(SettingsNotificationRules, TheStatusDecidesPillTintSymbolSentenceAndButton)
{
    struct Case {
        QString status;
        bool loading;
        NotificationStatusView expected;
    };
    const QString notYet = u"Home, Agenda and All Tasks will not schedule local notifications until you enable them."_s;
    const Case cases[] = {
        {u"notDetermined"_s, false, {u"Not requested"_s, u"warning"_s, u"bell"_s, notYet, u"Enable Notifications"_s, true, false}},
        {u"notDetermined"_s, true, {u"Not requested"_s, u"warning"_s, u"bell"_s, notYet, u"Requesting"_s, false, false}},
        {u"available"_s, false, {u"Enabled"_s, u"success"_s, u"bell.badge"_s,
                                 u"Yorvane can schedule desktop notifications from overview data."_s, u"Enabled"_s, false, true}},
        {u"unavailable"_s, false, {u"Unavailable"_s, u"danger"_s, u"bell.slash"_s,
                                   u"No notification service is running on this desktop."_s, u"Unavailable"_s, false, false}},
        {u"denied"_s, false, {u"Unknown"_s, u"textTertiary"_s, u"questionmark.circle"_s,
                              u"Yorvane could not read the current notification authorization state."_s, u"Unavailable"_s,
                              false, false}},
    };
    for (const Case& c : cases) {
        // Two rows share the status notDetermined, so the trace adds " loading" to tell them
        // apart.
        SCOPED_TRACE(c.status.toStdString() + (c.loading ? " loading" : ""));
        EXPECT_EQ(notificationStatusView(c.status, c.loading), c.expected);
    }
}

} // namespace
} // namespace yorvane
