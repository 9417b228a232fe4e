#pragma once

#include "core/gadget_list_model.h"
#include "ui/locale_aware_model.h"
#include "ui/schedule_day_cell.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace yorvane {

// One month as a grid of days in the person's language, region and week start, with month navigation: what
// every date picker shows (`YMonthCalendar`). A picker says which day is selected and what a picked day does;
// the month on show is the start of its first day in the person's time zone.
class MonthCalendarModel : public yorvane::LocaleAwareModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A date picker's model makes its month calendar.")

    Q_PROPERTY(QDateTime visibleMonth READ visibleMonth NOTIFY visibleMonthChanged FINAL)
    Q_PROPERTY(QString monthTitle READ monthTitle NOTIFY gridChanged FINAL)
    Q_PROPERTY(QStringList weekdaySymbols READ weekdaySymbols NOTIFY gridChanged FINAL)
    // ScheduleDayCell rows, one per grid cell in reading order.
    Q_PROPERTY(QAbstractListModel* cells READ cellModel CONSTANT FINAL)

public:
    QDateTime visibleMonth() const { return visibleMonth_; }
    QString monthTitle() const;
    QStringList weekdaySymbols() const;
    const QList<ScheduleDayCell>& cells() const { return cells_.items(); }
    QAbstractListModel* cellModel() { return &cells_; }

    // The grid as dates (nullopt = empty cell); its length is a multiple of seven.
    QList<std::optional<QDate>> daysForVisibleMonth() const;
    // 1 = Sunday … 7 = Saturday, from the week start of the preferences.
    int firstWeekday() const;
    // 00:00 of the first day of the month of `instant` in the person's time zone.
    static QDateTime monthStart(const QDateTime& instant);

    Q_INVOKABLE void shiftMonth(int months);
    // Picks day `day` of the month on show (the grid's buttons).
    Q_INVOKABLE void pickDay(int day);
    // The close button: the picker's host closes it.
    Q_INVOKABLE void close();

Q_SIGNALS:
    void visibleMonthChanged();
    void gridChanged();
    void closeRequested();

protected:
    // A picker calls refreshCells() once it is made, and again when its selected day changes.
    MonthCalendarModel(const QDateTime& visibleMonth, QObject* parent);

    void setVisibleMonth(const QDateTime& month);
    void refreshCells();

    // The day drawn selected; invalid for none.
    virtual QDate selectedDay() const = 0;
    // A day of the grid was picked.
    virtual void pickDate(QDate day) = 0;

private:
    QDateTime visibleMonth_;
    GadgetListModel<ScheduleDayCell> cells_;
};

} // namespace yorvane
