/*
 * Proposes a country, time zone, date and time format and weather city from the computer's region,
 * lets QML change them, and saves them on confirmation. Selection changes run through
 * tellSelection, which rebuilds the picker rows before signalling, because dateFormatTitle reads
 * its answer from those rows. A change of country or time zone first passes through
 * updateSuggestedCity, so the city text follows until the person types one. confirm saves the
 * choices, then either finishes at once or starts an asynchronous weather load whose result
 * returns to finishWeather, which decides whether the setup is complete. The resolving_ flag holds
 * off a second confirmation in between.
 */
#include "app/region_setup_model.h"

#include "core/icu_locale.h"
#include "localization/app_localization.h"
#include "localization/app_localized_format.h"
#include "model/app_timezone_catalog.h"

#include <QFile>
#include <QHash>
#include <QLocale>
#include <QTimeZone>

#include <array>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// The order here becomes each row's position. A style missing from this array would get no row,
// and dateFormatTitle would return an empty text for it.
constexpr std::array kRegionDateFormats{DateFormatStyle::dmy, DateFormatStyle::mdy, DateFormatStyle::ymd,
                                  DateFormatStyle::longDMY};

// The place a zone is named after: "America/Argentina/Buenos_Aires" → "Buenos Aires".
QString zoneCity(const QString& identifier)
{
    // Empty parts are skipped, so "UTC" gives "UTC", while "" and "///" have no piece left and
    // come back unchanged.
    const QStringList pieces = identifier.split(u'/', Qt::SkipEmptyParts);
    return pieces.isEmpty() ? identifier : QString(pieces.last()).replace(u'_', u' ');
}

PickerOption regionPickerOption(const QString& value, const QString& title, const QString& subtitle, int position)
{
    PickerOption option;
    option.value = value;
    option.title = title;
    option.subtitle = subtitle;
    option.position = position;
    return option;
}

// Compares the value alone, so an option still counts as the same one after its title is rewritten
// in another language.
bool sameOption(const PickerOption& shown, const PickerOption& next) { return shown.value == next.value; }

// The options whose title or subtitle holds the query, ignoring case and accents; all for a blank query. The
// texts are folded once when the list is made, so a keystroke costs one fold and one pass of plain comparisons.
QList<PickerOption> pickerMatches(const RegionPickerList& list, const QString& query)
{
    // The query is folded the same way as the stored texts; without that, a capital or accented
    // letter typed by the person would match nothing.
    const QString needle = icu::fold(query.trimmed());
    if (needle.isEmpty())
        return list.options;
    QList<PickerOption> out;
    // options and folded run in parallel: index i must mean the same option in both. A match keeps
    // the position it has in the full list, so the result's positions can have gaps.
    for (qsizetype i = 0; i < list.options.size(); ++i) {
        if (list.folded.at(i).contains(needle))
            out.append(list.options.at(i));
    }
    return out;
}

// The way to grow a RegionPickerList, since it keeps both lists the same length. The size is read
// before the append, so the first option gets position 0. Title and subtitle are folded as one
// text: "Germany" with "DE" is found by either.
void appendOption(RegionPickerList& list, const QString& value, const QString& title, const QString& subtitle)
{
    list.options.append(regionPickerOption(value, title, subtitle, int(list.options.size())));
    list.folded.append(icu::fold(title + u' ' + subtitle));
}

} // namespace

// Starts without preferences, so names are written in the fallback locale until setPreferences
// brings the account's own.
RegionSetupModel::RegionSetupModel(QObject* parent) : RegionSetupModel(nullptr, ComputerRegion::current(), parent) {}

RegionSetupModel::RegionSetupModel(PreferencesState* preferences, ComputerRegion computer, QObject* parent)
    : RegionSetupModel(preferences, std::move(computer), {}, std::make_unique<QtDebounceTimer>(), parent)
{
}

// weather_ is copied from the argument before cityInput_ takes it by move. That relies on weather_
// being declared first in the class, as members are initialised in declaration order. The input
// model is a child of this object, which therefore deletes it.
RegionSetupModel::RegionSetupModel(PreferencesState* preferences, ComputerRegion computer, WeatherServices weather,
                                   std::unique_ptr<DebounceTimer> suggestionTimer, QObject* parent)
    : QObject(parent),
      preferences_(preferences),
      computer_(std::move(computer)),
      weather_(weather),
      cityInput_(new WeatherCityInputModel(std::move(weather), std::move(suggestionTimer), this))
{
    connect(cityInput_, &WeatherCityInputModel::locationAccessChanged, this, &RegionSetupModel::locationAccessChanged);
    if (preferences_)
        connect(preferences_, &PreferencesState::userChanged, this, &RegionSetupModel::followLanguage);
    // Runs last because it uses the computer's region, the preferences and the weather services.
    // It also fills the rows, so the pickers have content from the start.
    propose();
}

// New preferences start the proposals afresh: country, zone, formats and city text are all
// overwritten, including choices already made. Passing the same pointer again changes nothing, and
// null is allowed.
void RegionSetupModel::setPreferences(PreferencesState* preferences)
{
    if (preferences_ == preferences)
        return;
    // Cuts every connection from the old preferences to this object; otherwise their user changes
    // would go on calling followLanguage.
    if (preferences_)
        disconnect(preferences_, nullptr, this, nullptr);
    preferences_ = preferences;
    if (preferences_)
        connect(preferences_, &PreferencesState::userChanged, this, &RegionSetupModel::followLanguage);
    propose();
    Q_EMIT preferencesChanged();
}

QString RegionSetupModel::listLocaleId() const
{
    return preferences_ ? preferences_->localizationLocaleId() : AppLocalization::defaultLocaleIdentifier(u"en"_s);
}

void RegionSetupModel::followLanguage()
{
    // userChanged does not say what changed, so the locale is compared with the one last written
    // in. An equal one ends here and spares rebuilding the rows.
    if (listLocaleId() == writtenIn_)
        return;
    writtenIn_ = listLocaleId();
    // Must be emptied before tellSelection, as countryList only rebuilds an empty list and would
    // otherwise hand out names in the earlier language.
    countries_ = {};
    if (!country_.code.isEmpty())
        country_ = AppCountryCatalog::option(country_.code, writtenIn_);
    tellSelection();
}

void RegionSetupModel::propose()
{
    writtenIn_ = listLocaleId();
    // An empty region leaves an empty country, and canConfirm then refuses until the person picks
    // one.
    const QString region = computer_.proposedCountry();
    country_ = region.isEmpty() ? CountryOption() : AppCountryCatalog::option(region, listLocaleId());
    timezone_ = computer_.timezone;
    dateFormat_ = proposedDateFormat(region);
    timeFormat_ = proposedTimeFormat(computer_.localeName);
    countries_ = {};
    // Comes after the country and time zone are set, because the suggestion is built from both:
    // Europe/Berlin with DE gives "Berlin, Germany".
    proposeCity();
    tellSelection();
}

void RegionSetupModel::setWeather(const WeatherServices& weather)
{
    if (weather == weather_)
        return;
    weather_ = weather;
    // The input model holds its own services, so it has to be given the new ones along with
    // weather_.
    cityInput_->setWeather(weather);
    proposeCity();
    Q_EMIT weatherServicesChanged();
}

QString RegionSetupModel::zoneCountryCode(const QString& timezone)
{
    // The system's table of zones, one country each ("DE\t+5230+01322\tEurope/Berlin"), read once.
    static const QHash<QString, QString> countries = [] {
        QHash<QString, QString> out;
        const QString folder = qEnvironmentVariableIsEmpty("TZDIR") ? u"/usr/share/zoneinfo"_s : qEnvironmentVariable("TZDIR");
        QFile file(folder + u"/zone.tab"_s);
        // Without the table the map stays empty for the life of the process and every zone's
        // country reads as empty.
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return out;
        while (!file.atEnd()) {
            const QByteArray line = file.readLine().trimmed();
            if (line.isEmpty() || line.startsWith('#'))
                continue;
            // For the sample line, field 0 is "DE" and field 2 is "Europe/Berlin"; the coordinates
            // between them are not used. Shorter lines are skipped, which keeps at(2) in range.
            const QList<QByteArray> fields = line.split('\t');
            if (fields.size() >= 3)
                out.insert(QString::fromLatin1(fields.at(2)), QString::fromLatin1(fields.at(0)));
        }
        return out;
    }();
    // An unlisted zone gives an empty text, which citySuggestion treats as a mismatch with any
    // country given.
    return countries.value(timezone);
}

QString RegionSetupModel::citySuggestion(const QString& timezone, const QString& countryCode, const QString& countryName)
{
    // "America/New_York" with "US" and "United States" gives "New York, United States". A zone
    // with a single piece, such as "UTC", names no place, so the country name is returned, which
    // may itself be empty.
    const QStringList pieces = timezone.split(u'/', Qt::SkipEmptyParts);
    // "Etc/UTC" and "Etc/GMT+3" are offsets, not places.
    const bool place = pieces.size() > 1 && pieces.constFirst() != u"Etc";
    const QString city = place ? QString(pieces.last()).replace(u'_', u' ').trimmed() : QString();
    if (city.isEmpty())
        return countryName;
    if (countryCode.isEmpty())
        return city;
    // A zone's city lies in one country: beside another ("Berlin, United States") it would send the weather to a
    // place that is not there, so nothing is proposed and the person names the city.
    if (zoneCountryCode(timezone).compare(countryCode, Qt::CaseInsensitive) != 0)
        return {};
    return countryName.isEmpty() ? city : city + u", "_s + countryName;
}

void RegionSetupModel::proposeCity()
{
    // Without a reader the city counts as not stored and is proposed instead. A stored text of
    // blanks is treated the same way.
    const QString stored = weather_.reader ? weather_.reader->manualLocation().trimmed() : QString();
    // A stored city counts as the person's own: a change of country or time zone never replaces it.
    manualCityWasEdited_ = !stored.isEmpty();
    // The field's first text, before it is shown: nothing to search for yet.
    manualCity_ = stored.isEmpty() ? citySuggestion(timezone_, country_.code, country_.name) : stored;
    Q_EMIT weatherChanged();
}

void RegionSetupModel::updateSuggestedCity()
{
    // Both conditions are needed: a field the person has cleared, or filled with blanks only, is
    // open to a proposal again.
    if (manualCityWasEdited_ && !manualCity_.trimmed().isEmpty())
        return;
    // The suggestion can be empty when zone and country disagree. The field is then cleared, and
    // with a typed city as the source canConfirm stays false until there is text.
    setManualCity(citySuggestion(timezone_, country_.code, country_.name));
    Q_EMIT weatherChanged();
}

// Every change of the field's text while the field is on show goes to the suggestions, whatever made it.
void RegionSetupModel::setManualCity(const QString& text)
{
    if (text == manualCity_)
        return;
    manualCity_ = text;
    if (weatherChoice_ == RegionWeatherChoice::manualCity) {
        // The locale goes in before the text, so the search for this text uses the country and
        // formats selected now.
        cityInput_->setLocale(languageCode(), selectedLocalePreferences());
        cityInput_->textChanged(text);
    }
}

void RegionSetupModel::editManualCity(const QString& text)
{
    // Set before the text is compared, so writing the same text again still marks the city as the
    // person's own.
    manualCityWasEdited_ = true;
    setManualCity(text);
    Q_EMIT weatherChanged();
}

void RegionSetupModel::pickCitySuggestion(int row)
{
    // An empty answer leaves the field untouched. A picked city goes through editManualCity and so
    // counts as typed: later changes of country or zone keep it.
    const QString value = cityInput_->pick(row, manualCity_);
    if (value.isEmpty())
        return;
    editManualCity(value);
}

void RegionSetupModel::selectWeatherChoice(const QString& choice)
{
    // An unknown wire name changes nothing.
    const auto chosen = fromWireString<RegionWeatherChoice>(choice);
    if (!chosen)
        return;
    // Tested before weatherChoice_ is overwritten, since it needs the source being left. Clicking
    // the city tile again leaves its running suggestions alone.
    if (*chosen != weatherChoice_ && weatherChoice_ == RegionWeatherChoice::manualCity) {
        // The field goes away, and with it what it was searching for.
        cityInput_->textChanged(QString());
    }
    weatherChoice_ = *chosen;
    weatherSnapshot_.reset();
    weatherMessage_.clear();
    Q_EMIT weatherChanged();
}

bool RegionSetupModel::canConfirm() const
{
    if (country_.code.isEmpty())
        return false;
    // Only the typed city needs more input; the other two sources need just the country.
    return weatherChoice_ != RegionWeatherChoice::manualCity || !manualCity_.trimmed().isEmpty();
}

QString RegionSetupModel::confirmTitle() const
{
    return weatherChoice_ == RegionWeatherChoice::currentLocation ? u"Confirm & ask permission"_s
                                                                  : u"Confirm setup"_s;
}

bool RegionSetupModel::locationAccessOff() const
{
    // Only an outright denial counts. With no location service, or any other authorization, the
    // answer is false.
    return weather_.location && weather_.location->authorization() == LocationAuthorization::denied;
}

bool RegionSetupModel::canOpenLocationSettings() const
{
    return weather_.locationSettings && weather_.locationSettings->canOpen();
}

void RegionSetupModel::openLocationSettings() { cityInput_->openLocationSettings(); }

// The two access properties ask the services on each read and cache nothing, so the signal alone
// makes QML fetch the present answer.
void RegionSetupModel::refreshLocationAccess() { Q_EMIT locationAccessChanged(); }

QString RegionSetupModel::languageCode() const
{
    return preferences_ ? preferences_->user().language : QString();
}

LocalePreferences RegionSetupModel::selectedLocalePreferences() const
{
    // Begins with the account's stored locale so that fields not chosen in this sheet keep their
    // values; the choices on show then replace theirs, saved or not.
    LocalePreferences out = preferences_ ? preferences_->user().locale : LocalePreferences();
    out.countryCode = country_.code;
    out.dateFormat = dateFormat_;
    out.timeFormat = timeFormat_;
    return out;
}

DateFormatStyle RegionSetupModel::proposedDateFormat(const QString& regionCode)
{
    // Case is levelled first, so "us" and "US" both give month first. An empty or unlisted region
    // falls through to longDMY.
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
    // The letter "j" asks ICU for the locale's preferred hour. en_US answers with a pattern like
    // "h a", whose "a" is the day period, hence h12; de_DE has an "HH" pattern without it, hence
    // h24.
    return icu::bestPattern(u"j"_s, localeName).contains(u'a', Qt::CaseInsensitive) ? TimeFormatStyle::h12
                                                                                   : TimeFormatStyle::h24;
}

QString RegionSetupModel::dateSample(DateFormatStyle style, const QString& languageValue, const QString& countryCode,
                                     TimeFormatStyle timeFormat)
{
    // A day above 12 keeps the samples apart: 15 can only be the day, whether it stands before or
    // after month 05.
    static const QDateTime sample(QDate(2026, 5, 15), QTime(13, 0), QTimeZone::utc());
    // Gregorian whatever calendar the country keeps, as every date of the program (icu_locale).
    const QString localeId = AppLocalization::localeIdentifier(languageValue, countryCode, timeFormat);
    return icu::formatPattern(sample, AppLocalizedFormat::datePattern(style, localeId), localeId, QTimeZone::utc());
}

void RegionSetupModel::setDateFormat(const QString& wireName)
{
    const auto style = fromWireString<DateFormatStyle>(wireName);
    // An unchanged style returns without a signal, so a binding that writes back the value it just
    // read does not loop.
    if (!style || *style == dateFormat_)
        return;
    dateFormat_ = *style;
    tellSelection();
}

void RegionSetupModel::setTimeFormat(const QString& wireName)
{
    const auto style = fromWireString<TimeFormatStyle>(wireName);
    if (!style || *style == timeFormat_)
        return;
    timeFormat_ = *style;
    // The date rows depend on this too: dateFormatOptions passes timeFormat_ into the samples'
    // locale.
    tellSelection();
}

QList<PickerOption> RegionSetupModel::dateFormatOptions() const
{
    const QString language = preferences_ ? preferences_->user().language : QString();
    QList<PickerOption> out;
    for (const DateFormatStyle style : kRegionDateFormats)
        out.append(regionPickerOption(wireString(style), dateSample(style, language, country_.code, timeFormat_),
                                      QString(), int(out.size())));
    return out;
}

QString RegionSetupModel::dateFormatTitle() const
{
    // Searches the published rows and writes no new sample, so it is only as fresh as the last
    // publishOptions.
    for (const PickerOption& option : dateFormatRows_.items())
        if (option.value == wireString(dateFormat_))
            return option.title;
    return {};
}

void RegionSetupModel::setCountryQuery(const QString& query)
{
    if (query == countryQuery_)
        return;
    countryQuery_ = query;
    // Only the country rows depend on this query, so the other two pickers are left as they are.
    countryRows_.setItemsKeepingRows(countryOptions(countryQuery_), sameOption);
    Q_EMIT queriesChanged();
}

void RegionSetupModel::setTimezoneQuery(const QString& query)
{
    if (query == timezoneQuery_)
        return;
    timezoneQuery_ = query;
    timezoneRows_.setItemsKeepingRows(timezoneOptions(timezoneQuery_), sameOption);
    Q_EMIT queriesChanged();
}

void RegionSetupModel::tellSelection()
{
    // The rows before the signal: a QML binding hears a signal before any connected slot runs, so a slot that
    // published them in answer would leave a title read from the rows before.
    publishOptions();
    Q_EMIT selectionChanged();
}

void RegionSetupModel::publishOptions()
{
    dateFormatRows_.setItemsKeepingRows(dateFormatOptions(), sameOption);
    countryRows_.setItemsKeepingRows(countryOptions(countryQuery_), sameOption);
    timezoneRows_.setItemsKeepingRows(timezoneOptions(timezoneQuery_), sameOption);
}

const RegionPickerList& RegionSetupModel::countryList() const
{
    // Built on first use and again after propose or followLanguage has emptied it. The returned
    // reference points at the member, so its content goes when either of them runs.
    if (countries_.options.isEmpty()) {
        for (const CountryOption& country : AppCountryCatalog::options(listLocaleId()))
            appendOption(countries_, country.code, country.name, country.code);
    }
    return countries_;
}

QList<PickerOption> RegionSetupModel::countryOptions(const QString& query) const
{
    return pickerMatches(countryList(), query);
}

QList<PickerOption> RegionSetupModel::timezoneOptions(const QString& query) const
{
    // Shared by all instances and built once: unlike the country names, these texts are made
    // without listLocaleId, so a change of language need not rebuild them.
    static const RegionPickerList options = [] {
        RegionPickerList all;
        for (const QString& identifier : commonTimezones())
            appendOption(all, identifier, identifier,
                         zoneCity(identifier) + u" · "_s + AppTimezoneCatalog::offsetText(identifier));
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
    // Follows the assignment because the suggestion reads country_. With an untouched "Berlin,
    // Germany", choosing the United States clears the city; choosing America/New_York next gives
    // "New York, United States".
    updateSuggestedCity();
    tellSelection();
    // The confirm button waits for a country on a computer that proposed none.
    Q_EMIT weatherChanged();
}

void RegionSetupModel::selectTimezone(const QString& identifier)
{
    // An empty identifier is refused, which also makes useComputerTimezone do nothing on a
    // computer that reports no zone.
    if (identifier.isEmpty() || identifier == timezone_)
        return;
    timezone_ = identifier;
    updateSuggestedCity();
    tellSelection();
}

void RegionSetupModel::useComputerTimezone() { selectTimezone(computer_.timezone); }

void RegionSetupModel::confirm()
{
    if (!preferences_ || resolving_)
        return;
    if (!canConfirm()) {
        // The country is asked for first. Once it is set, the only other reason canConfirm fails
        // is a blank city.
        weatherMessage_ = AppLocalization::localized(country_.code.isEmpty()
                                                         ? u"Choose a country from the list."_s
                                                         : u"Enter a city, or choose current location or skip."_s,
                                                     languageCode());
        Q_EMIT weatherChanged();
        return;
    }
    // Saved before any weather is loaded, so the region choices stand even when the load fails and
    // the sheet stays open.
    preferences_->updateRegionWeatherSetup(country_.code, country_.name, timezone_, wireString(dateFormat_),
                                           wireString(timeFormat_));
    // Copied because selectWeatherChoice can still change weatherChoice_ during the load; the
    // result must be judged by the source it was started for.
    const RegionWeatherChoice choice = weatherChoice_;
    if (choice == RegionWeatherChoice::skip) {
        weatherSnapshot_.reset();
        weatherMessage_.clear();
        Q_EMIT weatherChanged();
        preferences_->completeRegionSetup();
        return;
    }
    const bool here = choice == RegionWeatherChoice::currentLocation;
    // Set before the load starts; both the result and the failure path clear it through
    // finishWeather.
    resolving_ = true;
    if (here) {
        weatherMessage_ =
            AppLocalization::localized(u"Your desktop may ask for location permission now."_s, languageCode());
        weatherSnapshot_.reset();
    } else {
        // A result of an earlier attempt stays on show meanwhile.
        weatherMessage_.clear();
        // load is not handed the city, so the text has to be stored before it runs.
        if (weather_.reader)
            weather_.reader->saveManualLocation(manualCity_.trimmed());
    }
    Q_EMIT weatherChanged();
    // The work takes copies of the reader, language and locale and does not touch this object, so
    // edits made in the sheet meanwhile cannot alter a running load.
    runAsync(
        this,
        [reader = weather_.reader, here, language = languageCode(), preferences = selectedLocalePreferences()] {
            if (!reader)
                return HomeWeatherSnapshot::providerUnavailable(QString(), QString());
            return reader->load(here, here, language, preferences);
        },
        [this, choice](const HomeWeatherSnapshot& snapshot) { finishWeather(choice, snapshot); },
        // The reader answers every failure with a snapshot; anything else reads as a provider failure.
        [this, choice](const QString& message) {
            finishWeather(choice, HomeWeatherSnapshot::providerUnavailable(QString(), message));
        });
}

void RegionSetupModel::finishWeather(RegionWeatherChoice choice, const HomeWeatherSnapshot& snapshot)
{
    // Cleared before the signal, so a binding that reads resolving in answer already sees the
    // confirmation as ended.
    resolving_ = false;
    weatherSnapshot_ = snapshot;
    Q_EMIT weatherChanged();
    if (choice == RegionWeatherChoice::manualCity) {
        // A typed city finishes the setup even if its weather failed to load, as the city is
        // already stored. preferences_ is checked again because it can become null while the load
        // runs.
        if (snapshot.state != HomeWeatherState::locationPermissionNeeded && preferences_)
            preferences_->completeRegionSetup();
        return;
    }
    // Any state but ready keeps the sheet open with the snapshot on show and the stored city
    // untouched, so the person can retry or choose another source.
    if (snapshot.state != HomeWeatherState::ready)
        return;
    // Home follows this computer's position from now on.
    if (weather_.reader)
        weather_.reader->saveManualLocation(QString());
    if (preferences_)
        preferences_->completeRegionSetup();
}

} // namespace yorvane
