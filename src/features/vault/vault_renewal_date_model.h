#pragma once

#include "ui/month_calendar_model.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace yorvane {

// The renewal day of a vault record: the closed button's text in the person's date format, and the month
// calendar it opens. The day is kept as a "yyyy-MM-dd" key; a pick writes the start of that day and its key,
// "Clear" asks for the empty key. The calendar never closes itself: every answer asks the view to close it.
class VaultRenewalDateModel : public yorvane::MonthCalendarModel {
    Q_OBJECT
    QML_ELEMENT

    // The stored day key, as the record editor holds it (may be blank or unreadable).
    Q_PROPERTY(QString value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QString displayText READ displayText NOTIFY displayChanged)
    // The blank look: only when the stored text is blank, not when it is unreadable.
    Q_PROPERTY(bool isPlaceholder READ isPlaceholder NOTIFY valueChanged)
    Q_PROPERTY(bool hasValue READ hasValue NOTIFY valueChanged)
    Q_PROPERTY(QDateTime selection READ selection NOTIFY selectionChanged)

public:
    explicit VaultRenewalDateModel(QObject* parent = nullptr);

    QString value() const { return value_; }
    void setValue(const QString& value);
    QString displayText() const;
    bool isPlaceholder() const { return value_.trimmed().isEmpty(); }
    bool hasValue() const { return !isPlaceholder(); }

    QDateTime selection() const { return selection_; }
    // The stored text read as a day key, spaces around it ignored.
    static std::optional<QDate> dayOf(const QString& value);

    // The button was pressed to open the calendar: it shows the stored day's month, or today's.
    Q_INVOKABLE void open();
    // Picks the day `dayOffset` days after today, whatever month is on show.
    Q_INVOKABLE void pickDayOffset(int dayOffset);
    Q_INVOKABLE void clear();

Q_SIGNALS:
    void valueChanged();
    void displayChanged();
    void selectionChanged();
    // A pick or "Clear" wrote a new key; the editor stores it.
    void valueEdited(const QString& value);

protected:
    QDate selectedDay() const override;
    void pickDate(QDate day) override { setDate(day); }

private:
    void setDate(QDate day);
    void showMonthOf(QDate day);

    QString value_;
    QDateTime selection_;
};

} // namespace yorvane
