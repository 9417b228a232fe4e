#pragma once

#include "core/clock_alarm.h"
#include "model/locale_preferences.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// The top bar's clock: the person's date and time, as every screen counts its days, in their language,
// country and hour cycle. Where their zone's clock reads otherwise than this computer's, the date line names
// the zone's city and the tooltip gives both times. It turns its minute on the application's clock as the
// minute begins, and reads the zones again at once when the new-day notice tells of a change.
class TopBarClock : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString languageCode READ languageCode WRITE setLanguageCode NOTIFY changed)
    Q_PROPERTY(yorvane::LocalePreferences localePreferences READ localePreferences WRITE setLocalePreferences
                   NOTIFY changed)
    // Off while the pill is hidden: no minute is turned for no one.
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY changed)
    Q_PROPERTY(QString dateLine READ dateLine NOTIFY changed)
    Q_PROPERTY(QString timeLine READ timeLine NOTIFY changed)
    // The person's zone's city where its clock differs from this computer's; empty otherwise.
    Q_PROPERTY(QString zoneCity READ zoneCity NOTIFY changed)
    Q_PROPERTY(QString tooltip READ tooltip NOTIFY changed)

public:
    explicit TopBarClock(QObject* parent = nullptr);

    QString languageCode() const { return languageCode_; }
    void setLanguageCode(const QString& code);
    LocalePreferences localePreferences() const { return preferences_; }
    void setLocalePreferences(const LocalePreferences& preferences);
    bool running() const { return running_; }
    void setRunning(bool on);

    QString dateLine() const { return dateLine_; }
    QString timeLine() const { return timeLine_; }
    QString zoneCity() const { return zoneCity_; }
    QString tooltip() const { return tooltip_; }

    // The place a zone is named after: "America/Argentina/Buenos_Aires" → "Buenos Aires".
    static QString cityOf(const QByteArray& zoneId);

Q_SIGNALS:
    void changed();

private:
    void refresh();

    ClockAlarm minute_;
    QString languageCode_ = QStringLiteral("en");
    LocalePreferences preferences_;
    bool running_ = true;
    QString dateLine_;
    QString timeLine_;
    QString zoneCity_;
    QString tooltip_;
};

} // namespace yorvane
