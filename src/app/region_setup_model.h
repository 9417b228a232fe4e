#pragma once

#include "app/state/preferences_state.h"
#include "model/app_country_catalog.h"
#include "model/locale_preferences.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// What this computer says about where it is: the region of its locale and its time zone. The sheet proposes
// these, never the account's saved choices.
struct ComputerRegion {
    // The system locale's name ("en_US", "es_419", "C").
    QString localeName;
    QString timezone;

    // The region part of the locale name, upper-cased; empty when it has none.
    QString regionCode() const;

    static ComputerRegion current();
};

// The one-time region sheet of a signed-in account: the country, time zone, date format and time format it
// proposes from this computer, the choices the person makes, the option lists its pickers show and the
// confirmation that saves them and marks the setup done.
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
    // The four date formats in menu order, each {value, title}: the sample day written that way.
    Q_PROPERTY(QVariantList dateFormatOptions READ dateFormatOptions NOTIFY selectionChanged)
    Q_PROPERTY(QString computerTimezone READ computerTimezone CONSTANT)

public:
    explicit RegionSetupModel(QObject* parent = nullptr);
    RegionSetupModel(PreferencesState* preferences, ComputerRegion computer, QObject* parent = nullptr);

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
    QVariantList dateFormatOptions() const;
    QString computerTimezone() const { return computer_.timezone; }

    // The countries whose name or code holds the query, each {value (the code), title (the name), subtitle
    // (the code)}; all of them for a blank query.
    Q_INVOKABLE QVariantList countryOptions(const QString& query) const;
    // The time zones whose identifier, city or offset holds the query, each {value, title (the identifier),
    // subtitle (the city, " · " and the offset from GMT)}; all of them for a blank query.
    Q_INVOKABLE QVariantList timezoneOptions(const QString& query) const;

    Q_INVOKABLE void selectCountry(const QString& code);
    Q_INVOKABLE void selectTimezone(const QString& identifier);
    Q_INVOKABLE void useComputerTimezone();
    // Saves the four choices and marks the setup done for the account, which closes the sheet.
    Q_INVOKABLE void confirm();

    // What this computer's locale proposes: month first in two regions, year first in five, else day, short
    // month name and year; twelve hours where its preferred hour pattern has a day period.
    static DateFormatStyle proposedDateFormat(const QString& regionCode);
    static TimeFormatStyle proposedTimeFormat(const QString& localeName);
    // The fixed sample day 2026-05-15 13:00 UTC in a style, written for a language and country; in UTC, so
    // that it is the 15th wherever this computer is.
    static QString dateSample(DateFormatStyle style, const QString& languageValue, const QString& countryCode,
                              TimeFormatStyle timeFormat);

Q_SIGNALS:
    void preferencesChanged();
    void selectionChanged();

private:
    void propose();
    QString listLocaleId() const;

    QPointer<PreferencesState> preferences_;
    ComputerRegion computer_;
    CountryOption country_;
    QString timezone_;
    DateFormatStyle dateFormat_ = DateFormatStyle::longDMY;
    TimeFormatStyle timeFormat_ = TimeFormatStyle::h24;
};

} // namespace yorvane
