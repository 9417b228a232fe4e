/*
 * Turns plain values into the top bar's texts, tint names and symbol names and keeps no state of
 * its own. The date and time lines come in two layers: the overloads taking preferences build a
 * locale id, add the system's zone and pass both on to the overloads that format. TopBarClock
 * calls the latter directly, with the person's zone. The weather functions read a single snapshot,
 * some by its state and some by which optional values it holds.
 */
#include "app/top_bar_presentation.h"

#include "core/icu_locale.h"
#include "core/initials.h"
#include "localization/app_localization.h"

#include <QKeySequence>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace yorvane {
namespace {

// Runs of spaces and spaces at either end leave no empty words, so a blank name gives an empty
// list.
QStringList wordsOf(const QString& name)
{
    // Only the space separates words here: a tab belongs to the word it is in.
    return name.split(u' ', Qt::SkipEmptyParts);
}

// TopBarClock::refresh() makes its id with the same call, so both write dates alike for the same
// language and preferences.
QString topBarLocaleId(const QString& languageCode, const LocalePreferences& preferences)
{
    return AppLocalization::localeIdentifier(languageCode, preferences.countryCode, preferences.timeFormat);
}

} // namespace

QString TopBarPresentation::firstName(const QString& displayName)
{
    const QStringList words = wordsOf(displayName);
    return words.isEmpty() ? displayName : words.first();
}

QString TopBarPresentation::initials(const QString& name)
{
    // Only the space separates words here: a tab belongs to the word it is in.
    return yorvane::initials(name);
}

QString TopBarPresentation::dateLine(const QDateTime& now, const QString& languageCode, const LocalePreferences& preferences)
{
    return dateLine(now, topBarLocaleId(languageCode, preferences), QTimeZone::systemTimeZone());
}

QString TopBarPresentation::timeLine(const QDateTime& now, const QString& languageCode, const LocalePreferences& preferences)
{
    return timeLine(now, topBarLocaleId(languageCode, preferences), QTimeZone::systemTimeZone());
}

// At 10:15:42.300 this gives 60000 - 42300 + 20 = 17720. The result runs from 21 to 60020 and is
// never zero, so a timer set with it does not fire again at once.
int TopBarPresentation::millisecondsToNextMinute(const QDateTime& now)
{
    constexpr int kLate = 20;
    const int intoMinute = now.time().second() * 1000 + now.time().msec();
    return 60000 - intoMinute + kLate;
}

QString TopBarPresentation::dateLine(const QDateTime& now, const QString& localeId, const QTimeZone& zone)
{
    // The skeleton names only the fields; ICU chooses their order and punctuation for the locale.
    return icu::formatSkeleton(now, u"EEEdMMM"_s, localeId, zone);
}

QString TopBarPresentation::timeLine(const QDateTime& now, const QString& localeId, const QTimeZone& zone)
{
    // In a skeleton, "j" stands for the hour in the locale's preferred cycle, so the locale id
    // decides between 12 and 24 hours.
    return icu::formatSkeleton(now, u"jm"_s, localeId, zone);
}

QString TopBarPresentation::weatherHeadline(const HomeWeatherSnapshot& weather, const QString& languageCode)
{
    // The temperature alone decides, not the state: a snapshot that carries one shows it in any
    // state.
    return weather.temperature ? *weather.temperature : AppLocalization::localized(u"Weather"_s, languageCode);
}

QString TopBarPresentation::weatherSubline(const HomeWeatherSnapshot& weather, const QString& languageCode)
{
    // There is no default label, so a compiler that checks enum switches can report a state added
    // later. Loading leaves the switch and takes the text at the end.
    switch (weather.state) {
    case HomeWeatherState::ready:
        return weather.condition ? localizedWeatherText(weather, *weather.condition, languageCode) : weather.locationLabel;
    case HomeWeatherState::locationPermissionNeeded:
        return AppLocalization::localized(u"Set location"_s, languageCode);
    case HomeWeatherState::unavailable:
        return AppLocalization::localized(u"Unavailable"_s, languageCode);
    case HomeWeatherState::providerUnavailable:
        return AppLocalization::localized(u"Provider issue"_s, languageCode);
    case HomeWeatherState::loading:
        break;
    }
    return AppLocalization::localized(u"Checking"_s, languageCode);
}

QString TopBarPresentation::weatherTint(const HomeWeatherSnapshot& weather)
{
    switch (weather.state) {
    case HomeWeatherState::ready:
        return u"success"_s;
    case HomeWeatherState::loading:
        return u"info"_s;
    // A state added later would land here and show as a warning until it gets its own case.
    default:
        return u"warning"_s;
    }
}

QString TopBarPresentation::weatherTooltip(const HomeWeatherSnapshot& weather, const QString& languageCode)
{
    // The detail stands in when there is no condition, so the part after the dot does not depend
    // on the state.
    return weather.locationLabel + u" · "_s
        + localizedWeatherText(weather, weather.condition ? *weather.condition : weather.detail, languageCode);
}

QString TopBarPresentation::searchShortcutHint(const QString& languageCode)
{
    // The key sequence travels as a QVariant and takes the first branch of shortcutText(), with no
    // parsing.
    return shortcutText(QKeySequence(Qt::CTRL | Qt::Key_K), languageCode).replace(u'+', u' ');
}

QString TopBarPresentation::shortcutText(const QVariant& shortcut, const QString& /*languageCode*/)
{
    // Qt's catalogue of the person's language names the keys ("Strg"), so a translated screen shows its own
    // word for Ctrl. The language itself is already in force: the binding only hands it over to follow it.
    QKeySequence keys;
    // A shortcut may arrive as a key sequence or as text. Text is parsed in the portable form,
    // whose key names stay English in every language; an empty one ends as an empty string.
    if (shortcut.metaType() == QMetaType::fromType<QKeySequence>())
        keys = shortcut.value<QKeySequence>();
    else
        keys = QKeySequence::fromString(shortcut.toString(), QKeySequence::PortableText);
    return keys.toString(QKeySequence::NativeText);
}

QString TopBarPresentation::syncLabel(const QString& syncMode)
{
    // Any mode other than "local", an empty one included, counts as cloud. The symbol and the
    // detail line make the same test, so a new mode has to be added to all three.
    return syncMode == u"local"_s ? u"Local"_s : u"Cloud"_s;
}

QString TopBarPresentation::syncSymbol(const QString& syncMode)
{
    return syncMode == u"local"_s ? u"internaldrive"_s : u"icloud"_s;
}

QString TopBarPresentation::syncDetail(const QString& syncMode, const QString& connectionMessage)
{
    // A message wins in either mode, local included.
    if (!connectionMessage.isEmpty())
        return connectionMessage;
    return syncMode == u"local"_s ? u"This computer only"_s : u"Across devices"_s;
}

} // namespace yorvane
