#pragma once

#include "ui/month_calendar_model.h"

#include <QDate>
#include <QDateTime>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// The logic of the shared date picker: its month calendar, and picks that change only the calendar day of the
// selection (its hour and minute stay). The selection belongs to the caller; picks write it and announce
// selectionEdited, and "Off" asks the caller to clear and then to close. Dates are civil dates in the device
// time zone.
class ScheduleDatePopoverModel : public yorvane::MonthCalendarModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QDateTime selection READ selection WRITE setSelection NOTIFY selectionChanged)

public:
    explicit ScheduleDatePopoverModel(QObject* parent = nullptr);

    QDateTime selection() const { return selection_; }
    // A write from outside: the month on show stays where it is.
    void setSelection(const QDateTime& selection);

    // The popover is being shown: the grid moves to the month of the selection.
    Q_INVOKABLE void show();
    // Picks a day: the selection takes its year, month and day and keeps its hour and minute (seconds 0).
    Q_INVOKABLE void setDate(QDate picked);
    // Picks the day `dayOffset` days after today.
    Q_INVOKABLE void setDateOffset(int dayOffset);
    // "Off": the caller clears, then closes.
    Q_INVOKABLE void clear();

Q_SIGNALS:
    void selectionChanged();
    // The popover itself wrote the selection (a pick).
    void selectionEdited(const QDateTime& selection);
    void clearRequested();

protected:
    QDate selectedDay() const override;
    void pickDate(QDate day) override { setDate(day); }

private:
    QDateTime selection_;
};

} // namespace yorvane
