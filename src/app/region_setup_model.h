#pragma once

#include "app/state/preferences_state.h"
#include "core/async.h"
#include "core/gadget_list_model.h"
#include "features/weather/debounce_timer.h"
#include "features/weather/weather_city_input_model.h"
#include "model/app_country_catalog.h"
#include "model/locale_preferences.h"
#include "model/wire_enum.h"
#include "platform/computer_region.h"
#include "ui/picker_option.h"
#include "weather/home_weather_values.h"
#include "weather/weather_services.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// Where the home weather comes from after the sheet: a typed city, this computer's position, or nothing yet.
// Never stored; only its effects are.
enum class RegionWeatherChoice { manualCity, currentLocation, skip };

template <> struct WireStrings<RegionWeatherChoice> {
    static constexpr std::array table{std::pair{RegionWeatherChoice::manualCity, u"manualCity"},
                                      std::pair{RegionWeatherChoice::currentLocation, u"currentLocation"},
                                      std::pair{RegionWeatherChoice::skip, u"skip"}};
    static constexpr const char* name = "a weather source";
};

// A picker's options with their searchable texts folded once.
struct RegionPickerList {
    QList<PickerOption> options;
    QStringList folded;
};

// The one-time region sheet of a signed-in account: the country, time zone, date format and time format it
// proposes from this computer, the source of the home weather (a city, proposed from the time zone unless one
// is stored, with live suggestions; this computer's position; or none), the option lists its pickers show and
// the confirmation that saves the choices, applies the weather source and marks the setup done.
class RegionSetupModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The application state's preferences, set once by the sheet; the proposals are made from this computer when
    // they arrive. Typed loosely for QML, which does not know the state's types.
    Q_PROPERTY(QObject* preferences READ preferencesObject WRITE setPreferencesObject NOTIFY preferencesChanged)
    Q_PROPERTY(QString countryCode READ countryCode NOTIFY selectionChanged)
    Q_PROPERTY(QString countryName READ countryName NOTIFY selectionChanged)
    Q_PROPERTY(QString timezone READ timezone NOTIFY selectionChanged)
    // Wire names: "dmy", "mdy", "ymd", "longDMY"; "h24", "h12".
    Q_PROPERTY(QString dateFormat READ dateFormat WRITE setDateFormat NOTIFY selectionChanged)
    Q_PROPERTY(QString timeFormat READ timeFormat WRITE setTimeFormat NOTIFY selectionChanged)
    // The four date formats in menu order (PickerOption rows: value and title, the sample day written that
    // way), and the chosen one's title.
    Q_PROPERTY(QAbstractListModel* dateFormatOptions READ dateFormatRows CONSTANT)
    Q_PROPERTY(QString dateFormatTitle READ dateFormatTitle NOTIFY selectionChanged)
    // The countries and time zones the pickers list (PickerOption rows, see countryOptions and
    // timezoneOptions) for the text typed into their search fields.
    Q_PROPERTY(QAbstractListModel* countryOptions READ countryRows CONSTANT)
    Q_PROPERTY(QString countryQuery READ countryQuery WRITE setCountryQuery NOTIFY queriesChanged)
    Q_PROPERTY(QAbstractListModel* timezoneOptions READ timezoneRows CONSTANT)
    Q_PROPERTY(QString timezoneQuery READ timezoneQuery WRITE setTimezoneQuery NOTIFY queriesChanged)
    Q_PROPERTY(QString computerTimezone READ computerTimezone CONSTANT)
    // The weather's services, set once by the sheet; the stored city is read when they arrive.
    Q_PROPERTY(yorvane::WeatherServices weather READ weather WRITE setWeather NOTIFY weatherServicesChanged)
    // "manualCity", "currentLocation" or "skip".
    Q_PROPERTY(QString weatherChoice READ weatherChoice NOTIFY weatherChanged)
    // The city field's text; writing it is the person's edit.
    Q_PROPERTY(QString manualCity READ manualCity WRITE editManualCity NOTIFY weatherChanged)
    // The suggestions under the city field and their spinner.
    Q_PROPERTY(yorvane::WeatherCityInputModel* cityInput READ cityInput CONSTANT)
    // Every choice is made: a country (none is proposed on a computer that names none) and a weather source.
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY weatherChanged)
    Q_PROPERTY(bool resolving READ isResolving NOTIFY weatherChanged)
    // The English source text of the confirm button.
    Q_PROPERTY(QString confirmTitle READ confirmTitle NOTIFY weatherChanged)
    // The result of the last confirmation that loaded weather, while it is on show.
    Q_PROPERTY(bool hasWeatherSnapshot READ hasWeatherSnapshot NOTIFY weatherChanged)
    Q_PROPERTY(yorvane::HomeWeatherSnapshot weatherSnapshot READ weatherSnapshot NOTIFY weatherChanged)
    // A notice under the weather sources (translated); empty when there is none.
    Q_PROPERTY(QString weatherMessage READ weatherMessage NOTIFY weatherChanged)
    // While the desktop refused us location access; the settings button only where a settings page is known.
    Q_PROPERTY(bool locationAccessOff READ locationAccessOff NOTIFY locationAccessChanged)
    Q_PROPERTY(bool canOpenLocationSettings READ canOpenLocationSettings NOTIFY locationAccessChanged)

public:
    explicit RegionSetupModel(QObject* parent = nullptr);
    RegionSetupModel(PreferencesState* preferences, ComputerRegion computer, QObject* parent = nullptr);
    // For tests: the weather's services and the suggestions' debounce.
    RegionSetupModel(PreferencesState* preferences, ComputerRegion computer, WeatherServices weather,
                     std::unique_ptr<DebounceTimer> suggestionTimer, QObject* parent = nullptr);

    PreferencesState* preferences() const { return preferences_; }
    void setPreferences(PreferencesState* preferences);
    QObject* preferencesObject() const { return preferences_; }
    void setPreferencesObject(QObject* preferences) { setPreferences(qobject_cast<PreferencesState*>(preferences)); }

    QString countryCode() const { return country_.code; }
    QString countryName() const { return country_.name; }
    QString timezone() const { return timezone_; }
    QString dateFormat() const { return wireString(dateFormat_); }
    void setDateFormat(const QString& wireName);
    QString timeFormat() const { return wireString(timeFormat_); }
    void setTimeFormat(const QString& wireName);
    QList<PickerOption> dateFormatOptions() const;
    GadgetListModel<PickerOption>* dateFormatRows() { return &dateFormatRows_; }
    QString dateFormatTitle() const;
    GadgetListModel<PickerOption>* countryRows() { return &countryRows_; }
    QString countryQuery() const { return countryQuery_; }
    void setCountryQuery(const QString& query);
    GadgetListModel<PickerOption>* timezoneRows() { return &timezoneRows_; }
    QString timezoneQuery() const { return timezoneQuery_; }
    void setTimezoneQuery(const QString& query);
    QString computerTimezone() const { return computer_.timezone; }

    const WeatherServices& weather() const { return weather_; }
    void setWeather(const WeatherServices& weather);
    QString weatherChoice() const { return wireString(weatherChoice_); }
    QString manualCity() const { return manualCity_; }
    void editManualCity(const QString& text);
    bool manualCityWasEdited() const { return manualCityWasEdited_; }
    WeatherCityInputModel* cityInput() { return cityInput_; }
    bool canConfirm() const;
    bool isResolving() const { return resolving_; }
    QString confirmTitle() const;
    bool hasWeatherSnapshot() const { return weatherSnapshot_.has_value(); }
    HomeWeatherSnapshot weatherSnapshot() const { return weatherSnapshot_.value_or(HomeWeatherSnapshot()); }
    QString weatherMessage() const { return weatherMessage_; }
    bool locationAccessOff() const;
    bool canOpenLocationSettings() const;

    // The countries whose name or code holds the query, each {value (the code), title (the name), subtitle
    // (the code)}; all of them for a blank query.
    QList<PickerOption> countryOptions(const QString& query) const;
    // The time zones whose identifier, city or offset holds the query, each {value, title (the identifier),
    // subtitle (the city, " · " and the offset from GMT)}; all of them for a blank query.
    QList<PickerOption> timezoneOptions(const QString& query) const;

    Q_INVOKABLE void selectCountry(const QString& code);
    Q_INVOKABLE void selectTimezone(const QString& identifier);
    Q_INVOKABLE void useComputerTimezone();
    // A tile click: the source changes and the last result and notice go.
    Q_INVOKABLE void selectWeatherChoice(const QString& choice);
    // Writes the suggestion's city into the field (an edit that starts no search) and closes the list.
    Q_INVOKABLE void pickCitySuggestion(int row);
    Q_INVOKABLE void openLocationSettings();
    // Reads the desktop's answer on location access again.
    Q_INVOKABLE void refreshLocationAccess();
    // Saves the four choices, then applies the weather source: a city is stored and its weather loaded, and
    // the sheet closes unless that weather needs a location permission; this computer's position closes the
    // sheet (and forgets the stored city) only when weather came; skipping closes it at once. One at a time:
    // a confirmation while one runs does nothing, and a running one ends with the source it started with.
    Q_INVOKABLE void confirm();

    // What this computer's locale proposes: month first in two regions, year first in five, else day, short
    // month name and year; twelve hours where its preferred hour pattern has a day period.
    static DateFormatStyle proposedDateFormat(const QString& regionCode);
    static TimeFormatStyle proposedTimeFormat(const QString& localeName);
    // The fixed sample day 2026-05-15 13:00 UTC in a style, written for a language and country; in UTC, so
    // that it is the 15th wherever this computer is.
    static QString dateSample(DateFormatStyle style, const QString& languageValue, const QString& countryCode,
                              TimeFormatStyle timeFormat);
    // The city proposed for a time zone and country: "Berlin, Germany" for Europe/Berlin in Germany, "Berlin"
    // without a country; nothing when the zone lies in another country (Europe/Berlin in the United States); the
    // country alone when the zone names no city of its own ("UTC", "Etc/UTC", "", "///").
    static QString citySuggestion(const QString& timezone, const QString& countryCode, const QString& countryName);
    // The country a zone lies in by the system's zone table ("DE" for Europe/Berlin), empty for none.
    static QString zoneCountryCode(const QString& timezone);

Q_SIGNALS:
    void preferencesChanged();
    void selectionChanged();
    void queriesChanged();
    void weatherServicesChanged();
    void weatherChanged();
    void locationAccessChanged();

private:
    void propose();
    // The person chose another language (or region) while the sheet is up: its names and samples are written
    // again in it, the choices kept.
    void followLanguage();
    // Publishes the pickers' rows, then tells of the new selection.
    void tellSelection();
    // The pickers' rows for the selection and queries as they are now; a row whose text is unchanged keeps its
    // delegate.
    void publishOptions();
    QString listLocaleId() const;
    const RegionPickerList& countryList() const;
    // Reads the stored city, else proposes one from the time zone and country.
    void proposeCity();
    // After a change of country or time zone: a proposed (or emptied) city follows it, a typed one stays.
    void updateSuggestedCity();
    void setManualCity(const QString& text);
    QString languageCode() const;
    LocalePreferences selectedLocalePreferences() const;
    void finishWeather(RegionWeatherChoice choice, const HomeWeatherSnapshot& snapshot);

    QPointer<PreferencesState> preferences_;
    ComputerRegion computer_;
    CountryOption country_;
    // The locale the names and samples were last written in.
    QString writtenIn_;
    QString timezone_;
    DateFormatStyle dateFormat_ = DateFormatStyle::longDMY;
    TimeFormatStyle timeFormat_ = TimeFormatStyle::h24;
    // Built once per sheet, in the language of its first list.
    mutable RegionPickerList countries_;
    QString countryQuery_;
    QString timezoneQuery_;
    GadgetListModel<PickerOption> dateFormatRows_;
    GadgetListModel<PickerOption> countryRows_;
    GadgetListModel<PickerOption> timezoneRows_;

    WeatherServices weather_;
    WeatherCityInputModel* cityInput_;
    RegionWeatherChoice weatherChoice_ = RegionWeatherChoice::manualCity;
    QString manualCity_;
    bool manualCityWasEdited_ = false;
    bool resolving_ = false;
    std::optional<HomeWeatherSnapshot> weatherSnapshot_;
    QString weatherMessage_;
};

} // namespace yorvane
