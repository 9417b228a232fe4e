#include "features/settings/settings_currency_presenter.h"

#include "features/settings/settings_rules.h"
#include "model/app_language_catalog.h"

namespace yorvane {

SettingsCurrencyPresenter::SettingsCurrencyPresenter(QObject* parent)
    : QObject(parent)
    , user_(UserProfile::empty())
{
}

void SettingsCurrencyPresenter::setUser(const UserProfile& user)
{
    if (user_ == user)
        return;
    user_ = user;
    Q_EMIT changed();
}

void SettingsCurrencyPresenter::setLanguageCode(const QString& code)
{
    if (languageCode_ == code)
        return;
    languageCode_ = code;
    Q_EMIT changed();
}

QString SettingsCurrencyPresenter::localeId() const
{
    return AppLanguageCatalog::localeIdentifier(user_.language, user_.locale.countryCode);
}

QVariantList SettingsCurrencyPresenter::currencyOptions() const
{
    const QString id = localeId();
    if (id != optionsLocaleId_ || options_.isEmpty()) {
        optionsLocaleId_ = id;
        options_ = settings::pickerVariants(settings::currencyOptions(id));
    }
    return options_;
}

QString SettingsCurrencyPresenter::primaryTitle() const { return settings::currencyTitle(primary(), localeId()); }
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
