#pragma once

#include "model/locale_preferences.h"
#include "weather/home_weather_values.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimeZone>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// What the pills of the window's top bar show, worked out from the state they are given: the account
// button's name and initials, the clock, the weather read-out, the search field's hint and where the workspace keeps its data.
class TopBarPresentation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The display name's first word (words split at spaces only); the name itself when it has none.
    Q_INVOKABLE static QString firstName(const QString& displayName);
    // The upper-cased first letters of the name's first two words; empty for a blank name.
    Q_INVOKABLE static QString initials(const QString& name);

    // The clock pill's two lines: abbreviated weekday, day and month; hour and minute in the person's hour
    // cycle. Both in the person's language and country, in this computer's time zone.
    Q_INVOKABLE static QString dateLine(const QDateTime& now, const QString& languageCode,
                                        const yorvane::LocalePreferences& preferences);
    Q_INVOKABLE static QString timeLine(const QDateTime& now, const QString& languageCode,
                                        const yorvane::LocalePreferences& preferences);
    static QString dateLine(const QDateTime& now, const QString& localeId, const QTimeZone& zone);
    static QString timeLine(const QDateTime& now, const QString& localeId, const QTimeZone& zone);

    // The weather pill's lines, tint role ("info", "success" or "warning") and tooltip for a snapshot.
    static QString weatherHeadline(const HomeWeatherSnapshot& weather, const QString& languageCode);
    static QString weatherSubline(const HomeWeatherSnapshot& weather, const QString& languageCode);
    static QString weatherTint(const HomeWeatherSnapshot& weather);
    static QString weatherTooltip(const HomeWeatherSnapshot& weather, const QString& languageCode);

    // The hint beside the search field: its shortcut as this desktop names the keys in the language whose Qt
    // catalogue is loaded ("Ctrl K", "Strg K"). A binding passes the language so that it follows a change of it.
    Q_INVOKABLE static QString searchShortcutHint(const QString& languageCode);
    // A menu entry's shortcut ("Ctrl+Q", as the entry sets it) as the desktop names the keys
    // in that language ("Strg+Q"); nothing for none.
    Q_INVOKABLE static QString shortcutText(const QVariant& shortcut, const QString& languageCode);
    // How long from `now` until the clock's next minute begins (a few milliseconds into it, so that a timer
    // woken a little early still reads the new minute): the pill turns its minute on time.
    Q_INVOKABLE static int millisecondsToNextMinute(const QDateTime& now);

    // The sync pill for a workspace sync mode ("local" or "yorvaneCloud"): its label and symbol, and the
    // menu's detail line: the connection's message while there is one, else where the data lives.
    Q_INVOKABLE static QString syncLabel(const QString& syncMode);
    Q_INVOKABLE static QString syncSymbol(const QString& syncMode);
    Q_INVOKABLE static QString syncDetail(const QString& syncMode, const QString& connectionMessage);
};

} // namespace yorvane
