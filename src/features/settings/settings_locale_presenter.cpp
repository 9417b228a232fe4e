/*
 * Supplies the option lists of a language and region page, the title each picker shows, and the
 * preferences that result from a choice. Four lists are filled once at construction; countries,
 * date formats and week starts depend on the profile and are refreshed by setUser before it
 * signals. A format choice returns a changed copy of the preferences, which takes effect here when
 * the owner sets the profile again.
 */
#include "features/settings/settings_locale_presenter.h"

#include "features/settings/settings_rules.h"
#include "model/app_country_catalog.h"
#include "model/app_language_catalog.h"

namespace yorvane {

namespace {

// The preferences are taken by value, so the change is made on a copy and the caller's profile
// stays untouched. The member pointer fixes the enum type E, and with it the set of wire names
// that are accepted. A name that is not in that set leaves the copy equal to the original.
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
    // These four calls take nothing from the profile, so their lists need no refresh later.
    languageRows_.setItems(settings::languageOptions());
    timezoneRows_.setItems(settings::timezoneOptions());
    timeFormatRows_.setItems(settings::timeFormatOptions());
    numberFormatRows_.setItems(settings::numberFormatOptions());
    refreshOptions();
}

void SettingsLocalePresenter::setUser(const UserProfile& user)
{
    // An equal profile stops here, so setting it again neither rebuilds lists nor makes bindings
    // run again.
    if (user_ == user)
        return;
    user_ = user;
    refreshOptions();
    Q_EMIT userChanged();
}

void SettingsLocalePresenter::refreshOptions()
{
    const auto sameValue = [](const PickerOption& a, const PickerOption& b) { return a.value == b.value; };
    // The catalog builds the country list afresh: it is built again only for another naming locale.
    const QString id = localeId();
    // Changing just the date format leaves the locale id, and so the country list, as it was. The
    // test for an empty list makes the first call fill it whatever the id is.
    if (id != countryLocaleId_ || countryRows_.items().isEmpty()) {
        countryLocaleId_ = id;
        countryRows_.setItemsKeepingRows(settings::countryOptions(id), sameValue);
    }
    // The date formats also depend on the time format, which the locale id leaves out, so they are
    // rebuilt for each changed profile. Rows are matched by value, as their titles can change with
    // the language.
    dateFormatRows_.setItemsKeepingRows(
        settings::dateFormatOptions(user_.language, user_.locale.countryCode, user_.locale.timeFormat), sameValue);
    // The days are named in the person's language.
    weekStartRows_.setItemsKeepingRows(settings::weekStartOptions(user_.language, user_.locale), sameValue);
}

QString SettingsLocalePresenter::localeId() const
{
    return AppLanguageCatalog::localeIdentifier(user_.language, user_.locale.countryCode);
}

QString SettingsLocalePresenter::languageTitle() const { return AppLanguageCatalog::displayName(user_.language); }

// Uses the same lookup as countryTitle, so the selected code and the title shown come from one
// catalog entry.
QString SettingsLocalePresenter::countryValue() const
{
    return AppCountryCatalog::option(user_.locale.countryCode, localeId()).code;
}

QString SettingsLocalePresenter::countryTitle() const
{
    return AppCountryCatalog::option(user_.locale.countryCode, localeId()).name;
}

// Takes the same language, country and time format as the list in refreshOptions, so the title is
// made from the same inputs as the rows.
QString SettingsLocalePresenter::dateFormatTitle() const
{
    return settings::dateSample(user_.locale.dateFormat, user_.language, user_.locale.countryCode,
                                user_.locale.timeFormat);
}

QString SettingsLocalePresenter::weekStartTitle() const
{
    return settings::weekStartTitle(user_.locale.weekStart, user_.language, user_.locale);
}
QString SettingsLocalePresenter::numberFormatTitle() const
{
    return settings::numberFormatTitle(user_.locale.numberFormat);
}

LocalePreferences SettingsLocalePresenter::withDateFormat(const QString& wireName) const
{
    return withField(user_.locale, &LocalePreferences::dateFormat, wireName);
}

// Once the owner sets the result, the date format and week start rows are rebuilt too, since both
// are given the locale's time format or the whole locale.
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
