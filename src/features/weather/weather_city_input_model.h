#pragma once

#include "core/async.h"
#include "core/gadget_list_model.h"
#include "features/weather/debounce_timer.h"
#include "model/locale_preferences.h"
#include "weather/home_weather_location_suggestion.h"
#include "weather/weather_services.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace yorvane {

// The state of the manual city input: live suggestions for what the person types (one search 450 ms after
// the last keystroke, at least two characters), the spinner while one waits or runs, and whether the
// desktop's location settings are offered. The city text itself belongs to the view's owner; the view tells
// the model of each change and of each pick.
class WeatherCityInputModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(yorvane::WeatherServices weather READ weather WRITE setWeather NOTIFY weatherChanged)
    // The search language and region; the view binds them to the person's preferences.
    Q_PROPERTY(QString languageCode MEMBER languageCode_ NOTIFY localeChanged)
    Q_PROPERTY(yorvane::LocalePreferences localePreferences MEMBER localePreferences_ NOTIFY localeChanged)
    // HomeWeatherLocationSuggestion rows.
    Q_PROPERTY(QAbstractListModel* suggestions READ suggestionRows CONSTANT)
    Q_PROPERTY(bool searching READ isSearching NOTIFY searchingChanged)
    Q_PROPERTY(bool showsLocationSettings READ showsLocationSettings NOTIFY locationAccessChanged)

public:
    static constexpr std::chrono::milliseconds searchDelay{450};

    explicit WeatherCityInputModel(QObject* parent = nullptr);
    WeatherCityInputModel(WeatherServices weather, std::unique_ptr<DebounceTimer> timer, QObject* parent = nullptr);
    ~WeatherCityInputModel() override;

    // Each change of the city text after the view is shown (not its first value).
    Q_INVOKABLE void textChanged(const QString& text);
    // Picks a suggestion: the list closes, a waiting search is dropped, and the text to write into the field
    // comes back (empty for a row out of range). The change that writing it causes starts no search.
    Q_INVOKABLE QString pick(int row, const QString& currentText);
    Q_INVOKABLE void openLocationSettings();
    // Reads the desktop's answer on location access again.
    Q_INVOKABLE void refreshLocationAccess();

    // The language and region later searches name their places in.
    void setLocale(const QString& languageCode, const LocalePreferences& preferences);

    const WeatherServices& weather() const { return weather_; }
    void setWeather(const WeatherServices& weather);
    GadgetListModel<HomeWeatherLocationSuggestion>& suggestions() { return suggestions_; }
    QAbstractListModel* suggestionRows() { return &suggestions_; }
    bool isSearching() const { return searching_; }
    // While the desktop refused us location access and its settings page can be opened.
    bool showsLocationSettings() const;

Q_SIGNALS:
    void weatherChanged();
    void localeChanged();
    void searchingChanged();
    void locationAccessChanged();

private:
    void cancelSearch();
    void search(const QString& query);
    void setSearching(bool searching);
    void finishSearch(Generation::Ticket ticket, QList<HomeWeatherLocationSuggestion> found);

    WeatherServices weather_;
    std::unique_ptr<DebounceTimer> timer_;
    QString languageCode_ = QStringLiteral("en");
    LocalePreferences localePreferences_;
    GadgetListModel<HomeWeatherLocationSuggestion> suggestions_;
    bool searching_ = false;
    bool didSelectSuggestion_ = false;
    Generation generation_;
    CancellationToken running_;
};

} // namespace yorvane
