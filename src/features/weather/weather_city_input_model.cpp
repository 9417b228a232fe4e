/*
 * Turns edits of the city text into place suggestions. An edit runs through textChanged(), the
 * debounce timer, search(), an asynchronous call and finishSearch(); cancelSearch() and the
 * generation ticket keep answers to older text out of the list. pick() leaves a flag that the next
 * textChanged() consumes. Location access stands apart from this: it is worked out when read, and
 * a signal tells the view to read it again.
 */
#include "features/weather/weather_city_input_model.h"

#include "core/icu_locale.h"
#include "localization/app_localization.h"

namespace yorvane {

// Starts without services, so until setWeather() brings a geocoder a search answers with an empty
// list.
WeatherCityInputModel::WeatherCityInputModel(QObject* parent)
    : WeatherCityInputModel({}, std::make_unique<QtDebounceTimer>(), parent)
{
}

WeatherCityInputModel::WeatherCityInputModel(WeatherServices weather, std::unique_ptr<DebounceTimer> timer,
                                             QObject* parent)
    : QObject(parent), weather_(std::move(weather)), timer_(std::move(timer))
{
}

// Leaving the view drops a waiting search; a running one is cancelled and its answer never arrives here.
WeatherCityInputModel::~WeatherCityInputModel() { cancelSearch(); }

void WeatherCityInputModel::setWeather(const WeatherServices& weather)
{
    if (weather == weather_)
        return;
    cancelSearch();
    weather_ = weather;
    Q_EMIT weatherChanged();
    // showsLocationSettings() is computed from weather_, so its readers must be told as well.
    Q_EMIT locationAccessChanged();
}

// A search under way keeps the locale identifier it started with; the new values count from the
// next search().
void WeatherCityInputModel::setLocale(const QString& languageCode, const LocalePreferences& preferences)
{
    if (languageCode == languageCode_ && preferences == localePreferences_)
        return;
    languageCode_ = languageCode;
    localePreferences_ = preferences;
    Q_EMIT localeChanged();
}

bool WeatherCityInputModel::showsLocationSettings() const
{
    // The null checks come first because the later terms call both services.
    return weather_.location && weather_.locationSettings
        && weather_.location->authorization() == LocationAuthorization::denied && weather_.locationSettings->canOpen();
}

void WeatherCityInputModel::refreshLocationAccess() { Q_EMIT locationAccessChanged(); }

void WeatherCityInputModel::openLocationSettings()
{
    if (weather_.locationSettings)
        weather_.locationSettings->open();
}

void WeatherCityInputModel::cancelSearch()
{
    timer_->stop();
    running_.cancel();
    // Moving the generation on makes earlier tickets stale, so finishSearch() refuses an answer
    // that was already on its way when the token was cancelled.
    generation_.next();
}

void WeatherCityInputModel::setSearching(bool searching)
{
    if (searching_ == searching)
        return;
    searching_ = searching;
    Q_EMIT searchingChanged();
}

void WeatherCityInputModel::textChanged(const QString& text)
{
    // The flag is cleared as it is read, so one pick exempts one change and the next keystroke
    // searches again.
    if (std::exchange(didSelectSuggestion_, false))
        return;
    cancelSearch();
    const QString query = text.trimmed();
    // Graphemes are counted so that a letter with a combining accent is one character, too short
    // on its own.
    if (icu::graphemeCount(query) < 2) {
        suggestions_.setItems({});
        setSearching(false);
        return;
    }
    // The earlier suggestions stay until the search answers; the view shows the spinner meanwhile.
    setSearching(true);
    timer_->start(searchDelay, [this, query] { search(query); });
}

void WeatherCityInputModel::search(const QString& query)
{
    const Generation::Ticket ticket = generation_.next();
    // The previous token may have been cancelled, so the new work needs one of its own.
    running_ = CancellationToken();
    const QString localeId =
        AppLocalization::localeIdentifier(languageCode_, localePreferences_.countryCode, localePreferences_.timeFormat);
    // The work captures copies and not this, so later changes to the services or the locale do not
    // reach it. A failure ends as an empty list, which looks like no match and stops the spinner.
    runAsync(
        this, running_,
        [geocoder = weather_.geocoder, query, localeId, cancel = running_] {
            if (!geocoder)
                return QList<HomeWeatherLocationSuggestion>();
            return HomeWeatherLocationSuggestion::search(*geocoder, query, localeId, cancel);
        },
        [this, ticket](QList<HomeWeatherLocationSuggestion> found) { finishSearch(ticket, std::move(found)); },
        [this, ticket](const QString&) { finishSearch(ticket, {}); });
}

void WeatherCityInputModel::finishSearch(Generation::Ticket ticket, QList<HomeWeatherLocationSuggestion> found)
{
    if (!generation_.isCurrent(ticket))
        return;
    suggestions_.setItems(std::move(found));
    setSearching(false);
}

QString WeatherCityInputModel::pick(int row, const QString& currentText)
{
    if (row < 0 || row >= suggestions_.items().size())
        return {};
    // Copied before the list is cleared below, since the row is gone after that.
    const QString value = suggestions_.at(row).searchValue;
    // Writing the same text changes nothing, so there is no change to exempt.
    didSelectSuggestion_ = value != currentText;
    suggestions_.setItems({});
    setSearching(false);
    cancelSearch();
    return value;
}

} // namespace yorvane
