#pragma once

#include "model/locale_preferences.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// The logic of the shared date picker: one month as a grid of days in the person's language, region and week
// start, month navigation, and picks that change only the calendar day of the selection (its hour and minute
// stay). The selection belongs to the caller; picks write it and announce selectionEdited, and "Off" asks the
// caller to clear and then to close. Dates are civil dates in the device time zone.
class ScheduleDatePopoverModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QDateTime selection READ selection WRITE setSelection NOTIFY selectionChanged)
    Q_PROPERTY(QDateTime visibleMonth READ visibleMonth NOTIFY visibleMonthChanged)
    Q_PROPERTY(QString languageCode READ languageCode WRITE setLanguageCode NOTIFY localeChanged)
    Q_PROPERTY(yorvane::LocalePreferences localePreferences READ localePreferences WRITE setLocalePreferences
                   NOTIFY localeChanged)
    Q_PROPERTY(QString monthTitle READ monthTitle NOTIFY gridChanged)
    Q_PROPERTY(QStringList weekdaySymbols READ weekdaySymbols NOTIFY gridChanged)
    // One entry per grid cell in reading order: {day: 1…31, or 0 for an empty cell; selected; today}.
    Q_PROPERTY(QVariantList cells READ cells NOTIFY gridChanged)

public:
    explicit ScheduleDatePopoverModel(QObject* parent = nullptr);

    QDateTime selection() const { return selection_; }
    // A write from outside: the month on show stays where it is.
    void setSelection(const QDateTime& selection);
    QDateTime visibleMonth() const { return visibleMonth_; }
    QString languageCode() const { return languageCode_; }
    void setLanguageCode(const QString& code);
    LocalePreferences localePreferences() const { return preferences_; }
    void setLocalePreferences(const LocalePreferences& preferences);

    QString monthTitle() const;
    QStringList weekdaySymbols() const;
    QVariantList cells() const;

    // The grid as dates (nullopt = empty cell); its length is a multiple of seven.
    QList<std::optional<QDate>> daysForVisibleMonth() const;
    // 1 = Sunday … 7 = Saturday, from the week start of the preferences.
    int firstWeekday() const;
    // 00:00 of the first day of the month of `instant` in the device time zone.
    static QDateTime monthStart(const QDateTime& instant);

    // The popover is being shown: the grid moves to the month of the selection.
    Q_INVOKABLE void show();
    Q_INVOKABLE void shiftMonth(int months);
    // Picks a day: the selection takes its year, month and day and keeps its hour and minute (seconds 0).
    Q_INVOKABLE void setDate(QDate picked);
    // Picks the day `dayOffset` days after today.
    Q_INVOKABLE void setDateOffset(int dayOffset);
    // Picks day `day` of the month on show (the grid's buttons).
    Q_INVOKABLE void pickDay(int day);
    // "Off": the caller clears, then closes.
    Q_INVOKABLE void clear();
    Q_INVOKABLE void close();

Q_SIGNALS:
    void selectionChanged();
    // The popover itself wrote the selection (a pick).
    void selectionEdited(const QDateTime& selection);
    void visibleMonthChanged();
    void localeChanged();
    void gridChanged();
    void clearRequested();
    void closeRequested();

private:
    void setVisibleMonth(const QDateTime& month);
    QString localeId() const;

    QDateTime selection_;
    QDateTime visibleMonth_;
    QString languageCode_;
    LocalePreferences preferences_;
};

} // namespace yorvane
