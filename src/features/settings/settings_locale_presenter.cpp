#include "features/settings/settings_locale_presenter.h"

#include "features/settings/settings_rules.h"
#include "model/app_country_catalog.h"
#include "model/app_language_catalog.h"

namespace yorvane {

namespace {

template <WireEnum E> LocalePreferences withField(LocalePreferences preferences, E LocalePreferences::*field,
                                                  const QString& wireName)
{
    if (const std::optional<E> value = fromWireString<E>(wireName))
        preferences.*field = *value;
    return preferences;
}

} // namespace

SettingsLocalePresenter::SettingsLocalePresenter(QObject* parent)
    : QObject(parent)
    , user_(UserProfile::empty())
{
}

void SettingsLocalePresenter::setUser(const UserProfile& user)
{
    if (user_ == user)
        return;
    user_ = user;
    Q_EMIT userChanged();
}

QString SettingsLocalePresenter::localeId() const
{
    return AppLanguageCatalog::localeIdentifier(user_.language, user_.locale.countryCode);
}

QVariantList SettingsLocalePresenter::languageOptions() const { return settings::pickerVariants(settings::languageOptions()); }

QString SettingsLocalePresenter::languageTitle() const { return AppLanguageCatalog::displayName(user_.language); }

QVariantList SettingsLocalePresenter::countryOptions() const
{
    // The list is built afresh by the catalog, so it is kept while the naming locale stays.
    const QString id = localeId();
    if (id != countryLocaleId_ || countryOptions_.isEmpty()) {
        countryLocaleId_ = id;
        countryOptions_ = settings::pickerVariants(settings::countryOptions(id));
    }
    return countryOptions_;
}

QString SettingsLocalePresenter::countryValue() const
{
    return AppCountryCatalog::option(user_.locale.countryCode, localeId()).code;
}

QString SettingsLocalePresenter::countryTitle() const
{
    return AppCountryCatalog::option(user_.locale.countryCode, localeId()).name;
}

QVariantList SettingsLocalePresenter::timezoneOptions() const
{
    static const QVariantList options = settings::pickerVariants(settings::timezoneOptions());
    return options;
}

QVariantList SettingsLocalePresenter::dateFormatOptions() const
{
    return settings::pickerVariants(settings::dateFormatOptions(user_.language, user_.locale.countryCode, user_.locale.timeFormat));
}

QString SettingsLocalePresenter::dateFormatTitle() const
{
    return settings::dateSample(user_.locale.dateFormat, user_.language, user_.locale.countryCode,
                                user_.locale.timeFormat);
}

QVariantList SettingsLocalePresenter::timeFormatOptions() const { return settings::pickerVariants(settings::timeFormatOptions()); }
QVariantList SettingsLocalePresenter::weekStartOptions() const
{
    return settings::pickerVariants(settings::weekStartOptions(user_.language, user_.locale));
}
QString SettingsLocalePresenter::weekStartTitle() const
{
    return settings::weekStartTitle(user_.locale.weekStart, user_.language, user_.locale);
}
QVariantList SettingsLocalePresenter::numberFormatOptions() const { return settings::pickerVariants(settings::numberFormatOptions()); }
QString SettingsLocalePresenter::numberFormatTitle() const
{
    return settings::numberFormatTitle(user_.locale.numberFormat);
}

LocalePreferences SettingsLocalePresenter::withDateFormat(const QString& wireName) const
{
    return withField(user_.locale, &LocalePreferences::dateFormat, wireName);
}

LocalePreferences SettingsLocalePresenter::withTimeFormat(const QString& wireName) const
{
    return withField(user_.locale, &LocalePreferences::timeFormat, wireName);
}

LocalePreferences SettingsLocalePresenter::withWeekStart(const QString& wireName) const
{
    return withField(user_.locale, &LocalePreferences::weekStart, wireName);
}

LocalePreferences SettingsLocalePresenter::withNumberFormat(const QString& wireName) const
{
    return withField(user_.locale, &LocalePreferences::numberFormat, wireName);
}

} // namespace yorvane
