#pragma once

#include "core/gadget_list_model.h"
#include "ui/locale_aware_model.h"
#include "ui/schedule_quick_time.h"

#include <QDateTime>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// The logic of the shared time picker: it changes only the hour and minute of the caller's selection
// (day, seconds and milliseconds stay), through two bounded steppers or quick times. Every change is
// written at once and announced with selectionEdited. The quick times are titled in the person's locale and
// hour cycle.
class ScheduleTimePopoverModel : public yorvane::LocaleAwareModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QDateTime selection READ selection WRITE setSelection NOTIFY selectionChanged)
    Q_PROPERTY(int hour READ hour WRITE setHour NOTIFY selectionChanged)
    Q_PROPERTY(int minute READ minute WRITE setMinute NOTIFY selectionChanged)
    Q_PROPERTY(QString hourText READ hourText NOTIFY selectionChanged)
    Q_PROPERTY(QString minuteText READ minuteText NOTIFY selectionChanged)
    // ScheduleQuickTime rows: 09:00, 12:00, 17:00 and 21:00, two to a row.
    Q_PROPERTY(QAbstractListModel* quickTimes READ quickTimeModel CONSTANT)

public:
    explicit ScheduleTimePopoverModel(QObject* parent = nullptr);

    QDateTime selection() const { return selection_; }
    void setSelection(const QDateTime& selection);

    // Read from the selection in the person's time zone; writing keeps the other one.
    int hour() const;
    int minute() const;
    void setHour(int hour);
    void setMinute(int minute);
    QString hourText() const { return twoDigits(hour()); }
    QString minuteText() const { return twoDigits(minute()); }
    const QList<ScheduleQuickTime>& quickTimes() const { return quickTimes_.items(); }
    QAbstractListModel* quickTimeModel() { return &quickTimes_; }

    // The one writer of the selection. When the zone cannot form that time, the selection stays.
    Q_INVOKABLE void setTime(int hour, int minute);
    // One stepper step; a step beyond 0…23 or 0…59 does nothing (no wrap, no carry).
    Q_INVOKABLE void stepHour(int delta);
    Q_INVOKABLE void stepMinute(int delta);
    Q_INVOKABLE void close();

    // A bounded step of `value` within [low, high]: out of range means no change.
    static int stepped(int value, int delta, int low, int high);
    // "%02d".
    static QString twoDigits(int value);

Q_SIGNALS:
    void selectionChanged();
    void selectionEdited(const QDateTime& selection);
    void closeRequested();

private:
    void refreshQuickTimes();

    QDateTime selection_;
    GadgetListModel<ScheduleQuickTime> quickTimes_;
};

} // namespace yorvane
