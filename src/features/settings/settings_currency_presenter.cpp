/*
 * Derives the currency page's texts and picker list from the person's profile. Titles and list
 * entries are named in the locale of the profile's language and country, while the example amount
 * uses the interface language, which is set separately. The list is kept until that naming locale
 * changes. The methods that apply a choice return new preferences and leave the held profile
 * alone, so the change shows once the owner passes it back through setUser.
 */
#include "features/settings/settings_currency_presenter.h"

#include "features/settings/settings_rules.h"
#include "model/app_language_catalog.h"

namespace yorvane {

SettingsCurrencyPresenter::SettingsCurrencyPresenter(QObject* parent)
    : QObject(parent)
    , user_(UserProfile::empty())
{
    refreshOptions();
}

void SettingsCurrencyPresenter::setUser(const UserProfile& user)
{
    if (user_ == user)
        return;
    user_ = user;
    // Runs before the signal, so that the list is already named in the new locale when the titles
    // are read again.
    refreshOptions();
    Q_EMIT changed();
}

void SettingsCurrencyPresenter::setLanguageCode(const QString& code)
{
    if (languageCode_ == code)
        return;
    languageCode_ = code;
    // No refresh of the list is needed: this code feeds the example amount, and the list is named
    // by the profile's language.
    Q_EMIT changed();
}

QString SettingsCurrencyPresenter::localeId() const
{
    return AppLanguageCatalog::localeIdentifier(user_.language, user_.locale.countryCode);
}

void SettingsCurrencyPresenter::refreshOptions()
{
    const QString id = localeId();
    // A profile that differs only in its currency keeps the list, while a new language or country
    // rebuilds it. The test for an empty list lets the first call fill it whatever the locale is.
    if (id == optionsLocaleId_ && !options_.items().isEmpty())
        return;
    optionsLocaleId_ = id;
    // Matching by value treats a currency as the same row when only its name changes with the
    // language.
    options_.setItemsKeepingRows(settings::currencyOptions(id),
                                 [](const PickerOption& a, const PickerOption& b) { return a.value == b.value; });
}

QString SettingsCurrencyPresenter::primaryTitle() const { return settings::currencyTitle(primary(), localeId()); }
// Places count from zero, so 1 is the second comparison currency and 2 the third, the same indexes
// that withComparison takes.
QString SettingsCurrencyPresenter::secondComparison() const { return settings::comparisonCurrency(user_.locale, 1); }
QString SettingsCurrencyPresenter::secondComparisonTitle() const
{
    return settings::currencyTitle(secondComparison(), localeId());
}
QString SettingsCurrencyPresenter::thirdComparison() const { return settings::comparisonCurrency(user_.locale, 2); }
QString SettingsCurrencyPresenter::thirdComparisonTitle() const
{
    return settings::currencyTitle(thirdComparison(), localeId());
}
QString SettingsCurrencyPresenter::exampleAmount() const { return settings::exampleAmount(user_.locale, languageCode_); }

LocalePreferences SettingsCurrencyPresenter::withPrimary(const QString& code) const
{
    return settings::withPrimaryCurrency(user_.locale, code);
}

LocalePreferences SettingsCurrencyPresenter::withComparison(int index, const QString& code) const
{
    return settings::withComparisonCurrency(user_.locale, index, code);
}

} // namespace yorvane
