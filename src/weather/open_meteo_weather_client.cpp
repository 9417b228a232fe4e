/*
 * Fetches the forecast for a position and turns it into a ready snapshot with labels for display.
 * load() builds the address, checks the status, decodes the JSON strictly and hands the plain
 * values to snapshot(), which picks words, symbols and units. Current conditions and hourly points
 * go through the same condition(), nightSymbol() and temperatureLabel(), so both follow the same
 * rules. Failures leave load() as exceptions, and no partly filled snapshot is returned. The
 * client keeps nothing from one load to the next.
 */
#include "weather/open_meteo_weather_client.h"

#include "core/icu_locale.h"
#include "core/json.h"
#include "localization/app_localization.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTimeZone>

#include <unicode/measunit.h>
#include <unicode/numberformatter.h>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// Requested for both the current and the hourly block. The two decoders read the same three keys
// as required, so a name removed here makes decoding fail.
const QString kFields = u"temperature_2m,weather_code,is_day"_s;

OpenMeteoWeatherClient::Hourly decodeHourly(const QJsonObject& object)
{
    // The four lists run in parallel: index i in each belongs to the same hour. Their lengths are
    // not compared here; forecastPoints() stops at the shortest.
    OpenMeteoWeatherClient::Hourly hourly;
    try {
        hourly.time = json::required<QStringList>(object, u"time"_s);
        hourly.temperature = json::required<QList<double>>(object, u"temperature_2m"_s);
        hourly.weatherCode = json::required<QList<int>>(object, u"weather_code"_s);
        hourly.isDay = json::required<QList<int>>(object, u"is_day"_s);
    } catch (const DecodingError& inner) {
        // Both blocks use the same field names, so the prefix tells a bad "is_day" of the hours
        // from one of the current conditions.
        throw DecodingError(u"hourly."_s + inner.key(), inner.message());
    }
    return hourly;
}

// Whole decimal numbers only, as the service writes hours and minutes ("07", "14").
std::optional<qint64> wholeNumber(const QString& text)
{
    static const QRegularExpression digits(u"^[+-]?[0-9]+$"_s);
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    // The pattern lets through digits of any length; `ok` turns false when they do not fit 64
    // bits, and that also counts as no number.
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

} // namespace

WeatherForecaster::~WeatherForecaster() = default;

WeatherServiceError::WeatherServiceError(int status)
    : Error(u"The weather service answered with status %1."_s.arg(status)), status_(status)
{
}

const QByteArray OpenMeteoWeatherClient::userAgent = "Yorvane Linux App";

OpenMeteoWeatherClient::OpenMeteoWeatherClient(std::shared_ptr<const WebFetcher> fetcher, Settings settings)
    : fetcher_(std::move(fetcher)), settings_(std::move(settings))
{
}

// Coordinates are written with five decimals: -0.1278 becomes "-0.12780". The %3 marker is used
// twice, so one field list serves both blocks.
QUrl OpenMeteoWeatherClient::requestURL(const QUrl& serviceURL, const GeoCoordinate& position)
{
    QUrl url = serviceURL;
    QString path = url.path();
    while (path.endsWith(u'/'))
        path.chop(1);
    url.setPath(path + u"/v1/forecast"_s);
    // asprintf writes in the C locale whatever the process's locale: a dot, and a minus for south and west.
    // No value holds a character that needs encoding (the commas are allowed in a query).
    url.setQuery(u"latitude=%1&longitude=%2&current=%3&hourly=%3&forecast_hours=8&timezone=auto"_s.arg(
                     QString::asprintf("%.5f", position.latitude), QString::asprintf("%.5f", position.longitude),
                     kFields),
                 QUrl::StrictMode);
    return url;
}

HomeWeatherSnapshot OpenMeteoWeatherClient::load(const GeoCoordinate& position, const QString& locationLabel,
                                                 const QString& languageCode, const LocalePreferences& preferences,
                                                 const CancellationToken& cancel) const
{
    const WebResponse response =
        fetcher_->get({requestURL(settings_.serviceURL, position), {{"User-Agent", userAgent}}}, cancel);
    // Comes before decoding, so a refused request is reported by its status, whatever its body
    // holds.
    if (response.status < 200 || response.status > 299)
        throw WeatherServiceError(response.status);
    // This one id drives both the unit of the temperatures and the writing of the hours, so the
    // two agree on the region.
    const QString localeId =
        AppLocalization::localeIdentifier(languageCode, preferences.countryCode, preferences.timeFormat);
    return snapshot(decode(response.body), locationLabel, localeId, preferences.timeFormat);
}

OpenMeteoWeatherClient::Response OpenMeteoWeatherClient::decode(const QByteArray& body)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        throw DecodingError(u"The weather service's answer is not a JSON object."_s);
    const QJsonObject root = document.object();
    // Current conditions are required, and an answer without them is refused as a whole.
    const QJsonObject current = json::required<QJsonObject>(root, u"current"_s);
    Response response;
    try {
        response.current.temperature = json::required<double>(current, u"temperature_2m"_s);
        response.current.weatherCode = json::required<int>(current, u"weather_code"_s);
        response.current.isDay = json::required<int>(current, u"is_day"_s);
    } catch (const DecodingError& inner) {
        throw DecodingError(u"current."_s + inner.key(), inner.message());
    }
    // The hourly block may be absent, which leaves the forecast empty. Once present it must be
    // complete: a missing list throws and the current conditions are lost with it.
    if (const std::optional<QJsonObject> hourly = json::optional<QJsonObject>(root, u"hourly"_s))
        response.hourly = decodeHourly(*hourly);
    return response;
}

HomeWeatherSnapshot OpenMeteoWeatherClient::snapshot(const Response& response, const QString& locationLabel,
                                                     const QString& localeId, TimeFormatStyle timeFormat) const
{
    const Condition c = condition(response.current.weatherCode);
    const QString temperature = temperatureLabel(response.current.temperature, localeId);
    // Only 1 counts as day; another number is treated as night.
    const bool day = response.current.isDay == 1;
    // The English word followed by a space must stay in front: localizedWeatherText() looks for
    // exactly that start when it swaps the word. The same text serves as detail and as condition.
    const QString detail = c.label + u" \u00B7 "_s + settings_.serviceName;
    // The clock is read once so that updatedLabel and updatedAt tell the same instant.
    const QDateTime now = settings_.now();

    HomeWeatherSnapshot snapshot;
    snapshot.state = HomeWeatherState::ready;
    snapshot.systemImage = day ? c.symbol : nightSymbol(c.symbol);
    snapshot.headline = temperature;
    snapshot.detail = detail;
    snapshot.temperature = temperature;
    snapshot.condition = detail;
    snapshot.locationLabel = locationLabel;
    snapshot.updatedLabel = settings_.timeLabel(now);
    snapshot.updatedAt = now;
    snapshot.visualKind = c.visualKind;
    snapshot.isDay = day;
    snapshot.forecast = forecastPoints(response.hourly, localeId, timeFormat);
    return snapshot;
}

// Word, symbol and kind are chosen together and must agree, because the word is later translated
// by way of the kind. Several codes share a sky: 63 and 81 both give "Rain". Symbols are the
// daytime ones; callers pass them through nightSymbol().
OpenMeteoWeatherClient::Condition OpenMeteoWeatherClient::condition(int weatherCode)
{
    using Kind = HomeWeatherVisualKind;
    // The English word of the sky: the views put it in the person's language.
    switch (weatherCode) {
    case 0:
        return {weatherConditionWord(Kind::clear, u"en"_s), u"sun.max"_s, Kind::clear};
    case 1:
    case 2:
        return {weatherConditionWord(Kind::partlyCloudy, u"en"_s), u"cloud.sun"_s, Kind::partlyCloudy};
    case 3:
        return {weatherConditionWord(Kind::cloudy, u"en"_s), u"cloud"_s, Kind::cloudy};
    case 45:
    case 48:
        return {weatherConditionWord(Kind::fog, u"en"_s), u"cloud.fog"_s, Kind::fog};
    case 51:
    case 53:
    case 55:
    case 56:
    case 57:
        return {weatherConditionWord(Kind::drizzle, u"en"_s), u"cloud.drizzle"_s, Kind::drizzle};
    case 61:
    case 63:
    case 65:
    case 66:
    case 67:
    case 80:
    case 81:
    case 82:
        return {weatherConditionWord(Kind::rain, u"en"_s), u"cloud.rain"_s, Kind::rain};
    case 71:
    case 73:
    case 75:
    case 77:
    case 85:
    case 86:
        return {weatherConditionWord(Kind::snow, u"en"_s), u"cloud.snow"_s, Kind::snow};
    case 95:
    case 96:
    case 99:
        return {weatherConditionWord(Kind::thunderstorm, u"en"_s), u"cloud.bolt.rain"_s, Kind::thunderstorm};
    // A code not listed, such as 4, is no error: it gives "Conditions" with an unknown sky, and at
    // night its symbol becomes "cloud.moon".
    default:
        return {weatherConditionWord(Kind::unknown, u"en"_s), u"cloud.sun"_s, Kind::unknown};
    }
}

QString OpenMeteoWeatherClient::nightSymbol(const QString& symbol)
{
    // Only these two symbols change at night; "cloud.rain" and the others stay. The names must
    // match those condition() returns, or the daytime picture is shown at night.
    if (symbol == u"sun.max")
        return u"moon.stars"_s;
    if (symbol == u"cloud.sun")
        return u"cloud.moon"_s;
    return symbol;
}

// Takes degrees Celsius whatever the region. The unit is converted before rounding, so 20 becomes
// 68 degrees in the United States. Halves go to the even number: 20.5 shows as 20 and 21.5 as 22.
QString OpenMeteoWeatherClient::temperatureLabel(double celsius, const QString& localeId)
{
    // ICU calls do nothing once the status holds a failure, so the single test after both calls
    // covers formatting and text alike.
    UErrorCode status = U_ZERO_ERROR;
    // The "weather" usage lets the region choose the unit (degrees Fahrenheit in the United States and the few
    // others that use them); the explicit precision keeps whole degrees whatever the usage would pick.
    const ::icu::number::LocalizedNumberFormatter formatter =
        ::icu::number::NumberFormatter::withLocale(::icu::Locale(localeId.toUtf8().constData()))
            .unit(::icu::MeasureUnit::getCelsius())
            .usage("weather")
            .unitWidth(UNUM_UNIT_WIDTH_SHORT)
            .precision(::icu::number::Precision::integer())
            .roundingMode(UNUM_ROUND_HALFEVEN);
    const ::icu::number::FormattedNumber formatted = formatter.formatDouble(celsius, status);
    const ::icu::UnicodeString text = formatted.toString(status);
    // The fallback is in Celsius for all regions.
    if (U_FAILURE(status))
        return QString::number(qRound(celsius)) + u"\u00B0C"_s;
    // Copies the characters, as the buffer belongs to `text` and ends with it. The length is
    // passed because the buffer need not end in a zero.
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

QList<HomeWeatherForecastPoint> OpenMeteoWeatherClient::forecastPoints(const std::optional<Hourly>& hourly,
                                                                       const QString& localeId,
                                                                       TimeFormatStyle timeFormat)
{
    if (!hourly)
        return {};
    // The shortest list sets the count, so at() stays in range. Eight hours give points 1 to 4,
    // three hours give 1 and 2, and empty lists give none because the signed n - 1 is -1.
    const qsizetype n = std::min({hourly->time.size(), hourly->temperature.size(), hourly->weatherCode.size(),
                                  hourly->isDay.size()});
    QList<HomeWeatherForecastPoint> points;
    // Hour 0 is the current hour, already shown as the current conditions.
    for (qsizetype i = 1; i <= std::min<qsizetype>(n - 1, 4); ++i) {
        const Condition c = condition(hourly->weatherCode.at(i));
        const bool day = hourly->isDay.at(i) == 1;
        HomeWeatherForecastPoint point;
        // Made from the hour's own text, so the same hour keeps its id from one load to the next.
        point.id = u"open-meteo-"_s + hourly->time.at(i);
        point.timeLabel = hourLabel(hourly->time.at(i), localeId, timeFormat);
        point.temperature = temperatureLabel(hourly->temperature.at(i), localeId);
        point.systemImage = day ? c.symbol : nightSymbol(c.symbol);
        point.visualKind = c.visualKind;
        point.isDay = day;
        points.append(std::move(point));
    }
    return points;
}

// Shows the clock part after the last "T"; a text that cannot be read is shortened and never an
// error. "T14:00" is read as hour 14 and minute 0. "T23:75" is 87300 seconds, 900 past midnight,
// and so shows a quarter past twelve at night.
QString OpenMeteoWeatherClient::hourLabel(const QString& time, const QString& localeId, TimeFormatStyle timeFormat)
{
    const QStringList pieces = time.split(u'T', Qt::SkipEmptyParts);
    if (pieces.isEmpty())
        return time;
    const QString timePart = pieces.last();
    // Used when the time cannot be read as numbers: the first five characters, so "14:xx:30" shows
    // as "14:xx".
    const QString shortened = timePart.left(5);
    const QStringList parts = timePart.split(u':', Qt::SkipEmptyParts);
    // Only hour and minute are read; seconds are ignored.
    if (parts.size() < 2)
        return shortened;
    const std::optional<qint64> hour = wholeNumber(parts.at(0));
    const std::optional<qint64> minute = wholeNumber(parts.at(1));
    // Beyond a few years of hours the calendar cannot carry the value over.
    constexpr qint64 limit = 1'000'000;
    // The minute limit covers the same span as the hour limit. Testing before the multiplication
    // keeps the seconds far inside 64 bits.
    if (!hour || !minute || std::abs(*hour) > limit || std::abs(*minute) > limit * 60)
        return shortened;
    // Values past 23 or 59 carry over into the next hour or day, as a calendar does.
    const QDateTime instant =
        QDateTime(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc()).addSecs(*hour * 3600 + *minute * 60);
    const QString pattern = icu::clockPattern(timeFormat == TimeFormatStyle::h12, localeId);
    // Formatted in the zone the instant was built in, so the hour the service wrote is not shifted
    // by this computer's time zone.
    return icu::formatPattern(instant, pattern, localeId, QTimeZone::utc());
}

} // namespace yorvane
