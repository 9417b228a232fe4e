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

// The renewal day of a vault record: the closed button's text in the person's date format, and the month
// calendar it opens. The day is kept as a "yyyy-MM-dd" key; a pick writes the start of that day and its key,
// "Clear" asks for the empty key. The calendar never closes itself: every answer asks the view to close it.
class VaultRenewalDateModel : public yorvane::LocaleAwareModel {
    Q_OBJECT
    QML_ELEMENT

    // The stored day key, as the record editor holds it (may be blank or unreadable).
    Q_PROPERTY(QString value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QString displayText READ displayText NOTIFY displayChanged)
    // The blank look: only when the stored text is blank, not when it is unreadable.
    Q_PROPERTY(bool isPlaceholder READ isPlaceholder NOTIFY valueChanged)
    Q_PROPERTY(bool hasValue READ hasValue NOTIFY valueChanged)
    Q_PROPERTY(QDateTime selection READ selection NOTIFY selectionChanged)
    Q_PROPERTY(QDateTime visibleMonth READ visibleMonth NOTIFY gridChanged)
    Q_PROPERTY(QString monthTitle READ monthTitle NOTIFY gridChanged)
    Q_PROPERTY(QStringList weekdaySymbols READ weekdaySymbols NOTIFY gridChanged)
    // ScheduleDayCell rows, one per grid cell in reading order.
    Q_PROPERTY(QAbstractListModel* cells READ cellModel CONSTANT)

public:
    explicit VaultRenewalDateModel(QObject* parent = nullptr);

    QString value() const { return value_; }
    void setValue(const QString& value);
    QString displayText() const;
    bool isPlaceholder() const { return value_.trimmed().isEmpty(); }
    bool hasValue() const { return !isPlaceholder(); }

    QDateTime selection() const { return selection_; }
    QDateTime visibleMonth() const { return visibleMonth_; }
    QString monthTitle() const;
    QStringList weekdaySymbols() const;
    const QList<ScheduleDayCell>& cells() const { return cells_.items(); }
    QAbstractListModel* cellModel() { return &cells_; }

    // The grid as dates (nullopt = empty cell); its length is a multiple of seven.
    QList<std::optional<QDate>> daysForVisibleMonth() const;
    // 1 = Sunday … 7 = Saturday, from the week start of the preferences.
    int firstWeekday() const;
    // The stored text read as a day key, spaces around it ignored.
    static std::optional<QDate> dayOf(const QString& value);

    // The button was pressed to open the calendar: it shows the stored day's month, or today's.
    Q_INVOKABLE void open();
    Q_INVOKABLE void shiftMonth(int months);
    // Picks day `day` of the month on show (the grid's buttons).
    Q_INVOKABLE void pickDay(int day);
    // Picks the day `dayOffset` days after today, whatever month is on show.
    Q_INVOKABLE void pickDayOffset(int dayOffset);
    Q_INVOKABLE void clear();
    Q_INVOKABLE void close();

Q_SIGNALS:
    void valueChanged();
    void displayChanged();
    void selectionChanged();
    void gridChanged();
    // A pick or "Clear" wrote a new key; the editor stores it.
    void valueEdited(const QString& value);
    void closeRequested();

private:
    void setDate(QDate day);
    void setVisibleMonth(QDate firstOfMonth);
    void refreshCells();

    QString value_;
    QDateTime selection_;
    QDateTime visibleMonth_;
    GadgetListModel<ScheduleDayCell> cells_;
};

} // namespace yorvane
