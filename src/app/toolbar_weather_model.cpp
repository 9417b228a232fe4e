#include "app/toolbar_weather_model.h"

#include "app/top_bar_presentation.h"
#include "weather/home_weather_reader.h"

using namespace Qt::StringLiterals;

namespace yorvane {

void ToolbarWeatherModel::setWeather(const WeatherServices& weather)
{
    if (weather == services_)
        return;
    services_ = weather;
    Q_EMIT weatherChanged();
    inputChanged();
}

void ToolbarWeatherModel::setLanguageCode(const QString& code)
{
    if (code == languageCode_)
        return;
    languageCode_ = code;
    // The fixed words follow the language at once, before the new read is back.
    Q_EMIT inputsChanged();
    Q_EMIT changed();
    inputChanged();
}

void ToolbarWeatherModel::setPreferences(const LocalePreferences& preferences)
{
    if (preferences == preferences_)
        return;
    preferences_ = preferences;
    Q_EMIT inputsChanged();
    inputChanged();
}

void ToolbarWeatherModel::setSetupRevision(int revision)
{
    if (revision == setupRevision_)
        return;
    setupRevision_ = revision;
    Q_EMIT inputsChanged();
    inputChanged();
}

QString ToolbarWeatherModel::headline() const { return TopBarPresentation::weatherHeadline(snapshot_, languageCode_); }
QString ToolbarWeatherModel::subline() const { return TopBarPresentation::weatherSubline(snapshot_, languageCode_); }
QString ToolbarWeatherModel::tint() const { return TopBarPresentation::weatherTint(snapshot_); }
QString ToolbarWeatherModel::tooltip() const { return TopBarPresentation::weatherTooltip(snapshot_, languageCode_); }

void ToolbarWeatherModel::componentComplete() { load(); }

void ToolbarWeatherModel::inputChanged()
{
    if (shown_)
        load();
}

void ToolbarWeatherModel::load()
{
    shown_ = true;
    if (!services_.reader)
        return;
    // The reading on show stays until the new one is back; only the newest read is shown.
    const Generation::Ticket ticket = loads_.next();
    runAsync(
        this,
        [reader = services_.reader, language = languageCode_, preferences = preferences_] {
            // Never the desktop's location prompt from the top bar, and a city the person saved wins.
            return reader->load(false, false, language, preferences);
        },
        [this, ticket](const HomeWeatherSnapshot& snapshot) {
            if (!loads_.isCurrent(ticket))
                return;
            snapshot_ = snapshot;
            Q_EMIT changed();
        },
        [this, ticket](const QString& message) {
            if (!loads_.isCurrent(ticket))
                return;
            snapshot_ = HomeWeatherSnapshot::providerUnavailable(snapshot_.locationLabel, message);
            Q_EMIT changed();
        });
}

} // namespace yorvane
