#include "app/region_setup_model.h"

#include "core/icu_locale.h"
#include "localization/app_localization.h"
#include "model/app_timezone_catalog.h"

#include <QLocale>
#include <QTimeZone>

#include <array>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

constexpr std::array kRegionDateFormats{DateFormatStyle::dmy, DateFormatStyle::mdy, DateFormatStyle::ymd,
                                  DateFormatStyle::longDMY};

QString sampleDatePattern(DateFormatStyle style)
{
    switch (style) {
    case DateFormatStyle::dmy:
        return u"dd/MM/yyyy"_s;
    case DateFormatStyle::mdy:
        return u"MM/dd/yyyy"_s;
    case DateFormatStyle::ymd:
        return u"yyyy-MM-dd"_s;
    case DateFormatStyle::longDMY:
        break;
    }
    return u"d MMM yyyy"_s;
}

// The place a zone is named after: "America/Argentina/Buenos_Aires" → "Buenos Aires".
QString zoneCity(const QString& identifier)
{
    const QStringList pieces = identifier.split(u'/', Qt::SkipEmptyParts);
    return pieces.isEmpty() ? identifier : QString(pieces.last()).replace(u'_', u' ');
}

QVariantMap regionPickerOption(const QString& value, const QString& title, const QString& subtitle)
{
    return {{u"value"_s, value}, {u"title"_s, title}, {u"subtitle"_s, subtitle}};
}

// The options whose title or subtitle holds the query, ignoring case and accents; all for a blank query.
QVariantList pickerMatches(const QVariantList& options, const QString& query)
{
    const QString needle = icu::fold(query.trimmed());
    if (needle.isEmpty())
        return options;
    QVariantList out;
    for (const QVariant& option : options) {
        const QVariantMap fields = option.toMap();
        if (icu::fold(fields.value(u"title"_s).toString() + u' ' + fields.value(u"subtitle"_s).toString())
                .contains(needle))
            out.append(option);
    }
    return out;
}

} // namespace

QString ComputerRegion::regionCode() const
{
    // "de_DE.UTF-8@euro" → "DE"; "C" and "en" have none.
    QString name = localeName.section(u'.', 0, 0).section(u'@', 0, 0);
    name.replace(u'-', u'_');
    const QStringList parts = name.split(u'_', Qt::SkipEmptyParts);
    return parts.size() < 2 ? QString() : parts.last().toUpper();
}

ComputerRegion ComputerRegion::current()
{
    return {QLocale::system().name(), QString::fromUtf8(QTimeZone::systemTimeZoneId())};
}

RegionSetupModel::RegionSetupModel(QObject* parent) : RegionSetupModel(nullptr, ComputerRegion::current(), parent) {}

RegionSetupModel::RegionSetupModel(PreferencesState* preferences, ComputerRegion computer, QObject* parent)
    : QObject(parent), preferences_(preferences), computer_(std::move(computer))
{
    propose();
}

void RegionSetupModel::setPreferences(PreferencesState* preferences)
{
    if (preferences_ == preferences)
        return;
    preferences_ = preferences;
    propose();
    Q_EMIT preferencesChanged();
}

QString RegionSetupModel::listLocaleId() const
{
    return preferences_ ? preferences_->localizationLocaleId() : AppLocalization::defaultLocaleIdentifier(u"en"_s);
}

void RegionSetupModel::propose()
{
    const QString region = computer_.regionCode();
    country_ = AppCountryCatalog::option(region.isEmpty() ? std::nullopt : std::optional(region), listLocaleId());
    timezone_ = computer_.timezone;
    dateFormat_ = proposedDateFormat(region);
    timeFormat_ = proposedTimeFormat(computer_.localeName);
    Q_EMIT selectionChanged();
}

DateFormatStyle RegionSetupModel::proposedDateFormat(const QString& regionCode)
{
    const QString region = regionCode.toUpper();
    if (region == u"US" || region == u"PH")
        return DateFormatStyle::mdy;
    if (QStringList{u"CN"_s, u"JP"_s, u"KR"_s, u"HU"_s, u"LT"_s}.contains(region))
        return DateFormatStyle::ymd;
    return DateFormatStyle::longDMY;
}

TimeFormatStyle RegionSetupModel::proposedTimeFormat(const QString& localeName)
{
    // The C locale keeps a 24-hour clock; ICU would read it as American English. ICU reads POSIX names
    // ("en_US.UTF-8") as well as its own.
    if (localeName.isEmpty() || localeName == u"C" || localeName == u"POSIX")
        return TimeFormatStyle::h24;
    return icu::bestPattern(u"j"_s, localeName).contains(u'a', Qt::CaseInsensitive) ? TimeFormatStyle::h12
                                                                                   : TimeFormatStyle::h24;
}

QString RegionSetupModel::dateSample(DateFormatStyle style, const QString& languageValue, const QString& countryCode,
                                     TimeFormatStyle timeFormat)
{
    static const QDateTime sample(QDate(2026, 5, 15), QTime(13, 0), QTimeZone::utc());
    // The styles are Gregorian whatever calendar the country keeps (Afghanistan's would write 25 Ordibehesht).
    QString localeId = AppLocalization::localeIdentifier(languageValue, countryCode, timeFormat);
    localeId += localeId.contains(u'@') ? u";calendar=gregorian"_s : u"@calendar=gregorian"_s;
    return icu::formatPattern(sample, sampleDatePattern(style), localeId, QTimeZone::utc());
}

void RegionSetupModel::setDateFormat(const QString& wireName)
{
    const auto style = fromWireString<DateFormatStyle>(wireName);
    if (!style || *style == dateFormat_)
        return;
    dateFormat_ = *style;
    Q_EMIT selectionChanged();
}

void RegionSetupModel::setTimeFormat(const QString& wireName)
{
    const auto style = fromWireString<TimeFormatStyle>(wireName);
    if (!style || *style == timeFormat_)
        return;
    timeFormat_ = *style;
    Q_EMIT selectionChanged();
}

QVariantList RegionSetupModel::dateFormatOptions() const
{
    const QString language = preferences_ ? preferences_->user().language : QString();
    QVariantList out;
    for (const DateFormatStyle style : kRegionDateFormats) {
        out.append(QVariantMap{{u"value"_s, wireString(style)},
                               {u"title"_s, dateSample(style, language, country_.code, timeFormat_)}});
    }
    return out;
}

QVariantList RegionSetupModel::countryOptions(const QString& query) const
{
    QVariantList options;
    for (const CountryOption& country : AppCountryCatalog::options(listLocaleId()))
        options.append(regionPickerOption(country.code, country.name, country.code));
    return pickerMatches(options, query);
}

QVariantList RegionSetupModel::timezoneOptions(const QString& query) const
{
    static const QVariantList options = [] {
        QVariantList all;
        for (const QString& identifier : commonTimezones()) {
            all.append(regionPickerOption(identifier, identifier,
                                    zoneCity(identifier) + u" · "_s + AppTimezoneCatalog::offsetText(identifier)));
        }
        return all;
    }();
    return pickerMatches(options, query);
}

void RegionSetupModel::selectCountry(const QString& code)
{
    const CountryOption chosen = AppCountryCatalog::option(code, listLocaleId());
    if (chosen == country_)
        return;
    country_ = chosen;
    Q_EMIT selectionChanged();
}

void RegionSetupModel::selectTimezone(const QString& identifier)
{
    if (identifier.isEmpty() || identifier == timezone_)
        return;
    timezone_ = identifier;
    Q_EMIT selectionChanged();
}

void RegionSetupModel::useComputerTimezone() { selectTimezone(computer_.timezone); }

void RegionSetupModel::confirm()
{
    if (!preferences_)
        return;
    preferences_->updateRegionWeatherSetup(country_.code, country_.name, timezone_, wireString(dateFormat_),
                                           wireString(timeFormat_));
    preferences_->completeRegionSetup();
}

} // namespace yorvane
