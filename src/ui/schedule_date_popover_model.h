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

// The logic of the shared date picker: one month as a grid of days in the person's language, region and week
// start, month navigation, and picks that change only the calendar day of the selection (its hour and minute
// stay). The selection belongs to the caller; picks write it and announce selectionEdited, and "Off" asks the
// caller to clear and then to close. Dates are civil dates in the device time zone.
class ScheduleDatePopoverModel : public yorvane::LocaleAwareModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QDateTime selection READ selection WRITE setSelection NOTIFY selectionChanged)
    Q_PROPERTY(QDateTime visibleMonth READ visibleMonth NOTIFY visibleMonthChanged)
    Q_PROPERTY(QString monthTitle READ monthTitle NOTIFY gridChanged)
    Q_PROPERTY(QStringList weekdaySymbols READ weekdaySymbols NOTIFY gridChanged)
    // ScheduleDayCell rows, one per grid cell in reading order.
    Q_PROPERTY(QAbstractListModel* cells READ cellModel CONSTANT)

public:
    explicit ScheduleDatePopoverModel(QObject* parent = nullptr);

    QDateTime selection() const { return selection_; }
    // A write from outside: the month on show stays where it is.
    void setSelection(const QDateTime& selection);
    QDateTime visibleMonth() const { return visibleMonth_; }

    QString monthTitle() const;
    QStringList weekdaySymbols() const;
    const QList<ScheduleDayCell>& cells() const { return cells_.items(); }
    QAbstractListModel* cellModel() { return &cells_; }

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
    void gridChanged();
    void clearRequested();
    void closeRequested();

private:
    void setVisibleMonth(const QDateTime& month);
    void refreshCells();

    QDateTime selection_;
    QDateTime visibleMonth_;
    GadgetListModel<ScheduleDayCell> cells_;
};

} // namespace yorvane
