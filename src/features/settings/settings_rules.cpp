/*
 * Works out what the settings pages list, show and write, as functions that keep no state beyond a
 * few fixed tables. Option lists are built by walking an enum or catalog and passing its entries
 * through pickerOption(). The functions that change preferences or colours take a copy and return
 * it, so the caller has to store the result for a change to take effect. Bad input is not
 * reported: a function answers with a fallback or with the copy unchanged.
 */
#include "features/settings/settings_rules.h"

#include "core/decimal.h"
#include "core/icu_locale.h"
#include "localization/app_localization.h"
#include "localization/app_localized_format.h"
#include "model/app_country_catalog.h"
#include "model/app_language_catalog.h"
#include "model/app_timezone_catalog.h"
#include "model/currency_code.h"
#include "model/finance/money_format.h"
#include "ui/color_hex.h"
#include "ui/theme_palette.h"

#include <QDateTime>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace yorvane::settings {

namespace {

// Built during static initialization, so the titles that use it must not be asked for from another
// file's static initializers.
const QString kMiddleDot = u" \u00B7 "_s;

// The value is what a picker hands back, and the title is what it shows. The trailing texts
// default to empty, so a caller that wants a symbol but no subtitle passes {} for the ones
// between.
PickerOption pickerOption(const QString& value, const QString& title, const QString& subtitle = {},
                          const QString& searchText = {}, const QString& symbol = {})
{
    PickerOption option;
    option.value = value;
    option.title = title;
    option.subtitle = subtitle;
    option.searchText = searchText;
    option.symbol = symbol;
    return option;
}

// Finds the field a key stands for as a pointer to member, so that paletteColor() and
// withPaletteColor() share one table for reading and writing. The match is exact and
// case-sensitive: "accent" gives &CustomColorSet::accent, "Accent" gives null, and callers must
// test for null before using the pointer.
QString CustomColorSet::* paletteMember(const QString& key)
{
    static const QList<std::pair<QString, QString CustomColorSet::*>> members{
        {u"background"_s, &CustomColorSet::background},
        {u"surface"_s, &CustomColorSet::surface},
        {u"surfaceRaised"_s, &CustomColorSet::surfaceRaised},
        {u"primaryText"_s, &CustomColorSet::primaryText},
        {u"secondaryText"_s, &CustomColorSet::secondaryText},
        {u"accent"_s, &CustomColorSet::accent},
        {u"border"_s, &CustomColorSet::border},
        {u"success"_s, &CustomColorSet::success},
        {u"warning"_s, &CustomColorSet::warning},
        {u"danger"_s, &CustomColorSet::danger},
    };
    for (const auto& [name, member] : members) {
        if (name == key)
            return member;
    }
    return nullptr;
}

} // namespace

// Wraps the options one by one, since QML reads a QVariantList as an array but does not know a
// QList of this type by itself.
QVariantList pickerVariants(const QList<PickerOption>& options)
{
    QVariantList out;
    out.reserve(options.size());
    for (const PickerOption& option : options)
        out.append(QVariant::fromValue(option));
    return out;
}

// ---- Module ----

QList<SettingsSubPage> visiblePages(bool hasMembership, bool hasCompanyAccount)
{
    QList<SettingsSubPage> out;
    for (SettingsSubPage page : allCases<SettingsSubPage>()) {
        // Either flag alone is enough to keep the page; it is skipped only when both are false.
        if (page == SettingsSubPage::enterprise && !hasMembership && !hasCompanyAccount)
            continue;
        out.append(page);
    }
    return out;
}

SettingsSubPage normalizedSelection(const QString& selection, const QList<SettingsSubPage>& visible)
{
    // Text that names no page and a page that is not in the list end the same way, at the
    // workspace page. That page is returned without being looked up, so the result is usable even
    // for an empty list.
    const std::optional<SettingsSubPage> page = fromWireString<SettingsSubPage>(selection);
    if (page && visible.contains(*page))
        return *page;
    return SettingsSubPage::workspace;
}

bool showsCompanySection(bool hasMembership, bool hasCompanyAccount, bool companyAccountLoading)
{
    // Loading counts here but not in visiblePages(): while only the loading flag is set, this
    // answers true although the enterprise page is not listed yet.
    return hasMembership || hasCompanyAccount || companyAccountLoading;
}

// ---- Language & Region ----

QString dateSample(DateFormatStyle style, const QString& languageValue, const QString& countryCode,
                   TimeFormatStyle timeFormat)
{
    // Day 15 cannot be mistaken for a month, so the order of day and month is plain in the sample.
    static const QDateTime sample(QDate(2026, 5, 15), QTime(13, 0), QTimeZone::utc());
    // Gregorian whatever calendar the country keeps, as every date of the program (icu_locale).
    const QString localeId = AppLocalization::localeIdentifier(languageValue, countryCode, timeFormat);
    // UTC is given here as well as in the sample; another zone could move 13:00 to a different
    // day.
    return icu::formatPattern(sample, AppLocalizedFormat::datePattern(style, localeId), localeId, QTimeZone::utc());
}

QString timezoneCity(const QString& identifier)
{
    // Takes the last piece, so "America/Argentina/Buenos_Aires" gives "Buenos Aires". Empty pieces
    // are skipped, and an identifier made of nothing else, such as "/", comes back as it is
    // instead of reaching last() on an empty list.
    const QStringList pieces = identifier.split(u'/', Qt::SkipEmptyParts);
    return pieces.isEmpty() ? identifier : QString(pieces.last()).replace(u'_', u' ');
}

QList<PickerOption> timezoneOptions()
{
    QList<PickerOption> out;
    out.reserve(commonTimezones().size());
    for (const QString& identifier : commonTimezones()) {
        const QString city = timezoneCity(identifier);
        const QString offset = AppTimezoneCatalog::offsetText(identifier);
        // The search text holds the identifier and the city because they can differ in spelling:
        // "New York" is not found in "America/New_York", but it is in the city added after it.
        out.append(pickerOption(identifier, identifier, city + kMiddleDot + offset,
                                identifier + u' ' + city + u' ' + offset));
    }
    return out;
}

QList<PickerOption> countryOptions(const QString& localeId)
{
    QList<PickerOption> out;
    for (const CountryOption& country : AppCountryCatalog::options(localeId))
        out.append(pickerOption(country.code, country.name, {}, country.name + u' ' + country.code));
    return out;
}

QList<PickerOption> languageOptions()
{
    QList<PickerOption> out;
    // The label is the value as well as the title, so rewording a label also changes what the
    // picker hands back.
    for (const QString& label : appLanguages())
        out.append(pickerOption(label, label));
    return out;
}

QList<PickerOption> dateFormatOptions(const QString& languageValue, const QString& countryCode,
                                      TimeFormatStyle timeFormat)
{
    QList<PickerOption> out;
    // The titles are samples, not names, so the list has to be built again when the language,
    // country or hour cycle changes.
    for (DateFormatStyle style : allCases<DateFormatStyle>())
        out.append(pickerOption(wireString(style), dateSample(style, languageValue, countryCode, timeFormat)));
    return out;
}

QString weekStartTitle(WeekStart start)
{
    QString title = wireString(start);
    if (!title.isEmpty())
        title[0] = title[0].toUpper();
    return title;
}

QList<PickerOption> weekStartOptions()
{
    QList<PickerOption> out;
    for (WeekStart start : allCases<WeekStart>())
        out.append(pickerOption(wireString(start), weekStartTitle(start)));
    return out;
}

QString numberFormatTitle(NumberFormatStyle style)
{
    switch (style) {
    case NumberFormatStyle::commaDot:
        return u"1,234.56"_s;
    case NumberFormatStyle::dotComma:
        return u"1.234,56"_s;
    case NumberFormatStyle::spaceComma:
        // Leaves the switch for the return below it, which also gives a value outside the enum a
        // title.
        break;
    }
    return u"1 234,56"_s;
}

QList<PickerOption> numberFormatOptions()
{
    QList<PickerOption> out;
    for (NumberFormatStyle style : allCases<NumberFormatStyle>())
        out.append(pickerOption(wireString(style), numberFormatTitle(style)));
    return out;
}

QList<PickerOption> timeFormatOptions()
{
    // The values are written out here, not taken from wireString() as in the number and date
    // lists, so nothing ties them to the enum if its texts change.
    return {pickerOption(u"h24"_s, u"24h"_s, {}, {}, u"clock"_s), pickerOption(u"h12"_s, u"12h"_s, {}, {}, u"clock"_s)};
}

// ---- Currency ----

QString currencyTitle(const QString& code, const QString& localeId)
{
    const std::optional<CurrencyCode> currency = CurrencyCode::fromRawValue(code);
    // A code that is not known is shown as it stands, so the title does not go blank.
    if (!currency)
        return code;
    return currency->displayCode() + kMiddleDot + currency->localizedName(localeId);
}

QList<PickerOption> currencyOptions(const QString& localeId)
{
    QList<PickerOption> out;
    const QList<CurrencyCode> all = CurrencyCode::allCases();
    out.reserve(all.size());
    for (const CurrencyCode& code : all) {
        const QString name = code.localizedName(localeId);
        const QString symbol = code.symbol();
        // The value is the raw code, which fromRawValue() reads back; the display code can differ
        // from it and is for the eye and the search.
        out.append(pickerOption(code.rawValue(), code.displayCode() + kMiddleDot + name, symbol,
                                code.displayCode() + u' ' + code.rawValue() + u' ' + name + u' ' + symbol));
    }
    return out;
}

QString comparisonCurrency(const LocalePreferences& preferences, int index)
{
    const QStringList list = LocalePreferences::normalizedPriceHistoryCurrencies(preferences.priceHistoryCurrencies());
    // The range test keeps list.at() from being called outside the list. Such an index goes on as
    // an empty code and meets the same validity test as a listed one.
    const QString code = index >= 0 && index < list.size() ? list.at(index) : QString();
    const std::optional<CurrencyCode> valid = CurrencyCode::fromRawValue(code);
    return valid ? valid->rawValue() : u"USD"_s;
}

LocalePreferences withPrimaryCurrency(LocalePreferences preferences, const QString& code)
{
    const std::optional<CurrencyCode> chosen = CurrencyCode::fromRawValue(code);
    if (!chosen)
        return preferences;
    // The list is cleaned first, then loses the chosen code, then gets it at the front. From USD,
    // EUR, GBP, choosing EUR leaves USD, GBP and passes EUR, USD, GBP on. Without the removal EUR
    // would be passed twice.
    QStringList rest = LocalePreferences::normalizedPriceHistoryCurrencies(preferences.priceHistoryCurrencies());
    rest.removeAll(chosen->rawValue());
    // The currency and the head of the list are set together so that they name the same code.
    preferences.currency = *chosen;
    preferences.setPriceHistoryCurrencies(QStringList{chosen->rawValue()} + rest);
    return preferences;
}

LocalePreferences withComparisonCurrency(LocalePreferences preferences, int index, const QString& code)
{
    const std::optional<CurrencyCode> chosen = CurrencyCode::fromRawValue(code);
    QStringList list = LocalePreferences::normalizedPriceHistoryCurrencies(preferences.priceHistoryCurrencies());
    // The index is checked against the cleaned list, which may differ in length from the stored
    // one. Index 0 is the primary currency's place and passes this test, so callers should use
    // withPrimaryCurrency() for it, which also sets the currency itself.
    if (!chosen || index < 0 || index >= list.size())
        return preferences;
    list[index] = chosen->rawValue();
    preferences.setPriceHistoryCurrencies(list);
    return preferences;
}

QString exampleAmount(const LocalePreferences& preferences, const QString& languageCode)
{
    const QString language = AppLocalization::languageCode(languageCode);
    // Trimmed before its length is tested, so " de " counts as two letters and gives "de_DE" for
    // the language "de"; an empty country takes the language's default locale.
    const QString country = preferences.countryCode.trimmed().toUpper();
    const QString localeId = country.size() == 2 ? language + u'_' + country
                                                 : AppLocalization::defaultLocaleIdentifier(language);
    // The dereference relies on the literal being a valid number. Its thousands and its fraction
    // let both separators show.
    const Decimal amount = *Decimal::fromString(u"1234.5");
    return MoneyFormat::displayMajor(amount, preferences.currency.rawValue(), localeId, preferences.numberFormat);
}

// ---- Appearance ----

const QList<PaletteField>& paletteFields()
{
    // The keys must match those in paletteMember(). A key found only here would list a row whose
    // colour reads as empty and whose edits are dropped. The list is static, so the returned
    // reference stays valid between calls.
    static const QList<PaletteField> fields{
        {u"background"_s, u"Background"_s},       {u"surface"_s, u"Surface"_s},
        {u"surfaceRaised"_s, u"Raised surface"_s}, {u"primaryText"_s, u"Primary text"_s},
        {u"secondaryText"_s, u"Secondary text"_s}, {u"accent"_s, u"Accent"_s},
        {u"border"_s, u"Border"_s},               {u"success"_s, u"Success"_s},
        {u"warning"_s, u"Warning"_s},             {u"danger"_s, u"Danger"_s},
    };
    return fields;
}

QString paletteColor(const CustomColorSet& colors, const QString& key)
{
    // An unknown key gives an empty text, and so does a field that is itself empty; the result
    // alone does not tell the two apart.
    const auto member = paletteMember(key);
    return member ? colors.*member : QString();
}

CustomColorSet withPaletteColor(CustomColorSet colors, const QString& key, const QString& hex)
{
    // The text is stored as given, with no check here that it is a colour.
    if (const auto member = paletteMember(key))
        colors.*member = hex;
    return colors;
}

CustomColorSet presetColors(ThemePreset preset)
{
    // The names swap their word order between the two types: primaryText is filled from
    // textPrimary, and secondaryText from textSecondary.
    const ThemePalette p = paletteOf(preset);
    CustomColorSet colors;
    colors.background = hexString(p.background);
    colors.surface = hexString(p.surface);
    colors.surfaceRaised = hexString(p.surfaceRaised);
    colors.primaryText = hexString(p.textPrimary);
    colors.secondaryText = hexString(p.textSecondary);
    colors.accent = hexString(p.accent);
    colors.border = hexString(p.border);
    colors.success = hexString(p.success);
    colors.warning = hexString(p.warning);
    colors.danger = hexString(p.danger);
    return colors;
}

QString paletteMessage(bool reset, bool signedIn)
{
    // Tested first, so a reset made while signed out also gets the session text and the reset flag
    // has no say.
    if (!signedIn)
        return u"Palette applied for this session. Sign in to keep it."_s;
    return reset ? u"Palette reset to the selected preset and saved locally."_s : u"Palette saved on this computer."_s;
}

// ---- Notifications ----

NotificationStatusView notificationStatusView(const QString& status, bool loading)
{
    NotificationStatusView view;
    // The braces fill the view by position: pill, tint, icon, detail, button label, enabled,
    // granted. The first five are all strings, so reordering the struct's fields would compile and
    // put texts in the wrong places.
    if (status == u"notDetermined") {
        view = {u"Not requested"_s, u"warning"_s, u"bell"_s,
                u"Home, Agenda and All Tasks will not schedule local notifications until you enable them."_s,
                u"Enable Notifications"_s, true, false};
    } else if (status == u"available") {
        view = {u"Enabled"_s, u"success"_s, u"bell.badge"_s,
                u"Yorvane can schedule desktop notifications from overview data."_s, u"Enabled"_s, false, true};
    } else if (status == u"unavailable") {
        view = {u"Unavailable"_s, u"danger"_s, u"bell.slash"_s,
                u"No notification service is running on this desktop."_s, u"Unavailable"_s, false, false};
    } else {
        // The button stays off for an unknown status; notDetermined is the one status that enables
        // it.
        view = {u"Unknown"_s, u"textTertiary"_s, u"questionmark.circle"_s,
                u"Yorvane could not read the current notification authorization state."_s, u"Unavailable"_s, false,
                false};
    }
    // Comes after the table because it overrides two of its fields and keeps the rest. For
    // "notDetermined" while loading, the pill still says "Not requested", but the button reads
    // "Requesting" and cannot be pressed, which holds back a second request.
    if (loading) {
        view.buttonLabel = u"Requesting"_s;
        view.buttonEnabled = false;
    }
    return view;
}

} // namespace yorvane::settings
