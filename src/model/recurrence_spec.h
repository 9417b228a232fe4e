#pragma once

#include "model/wire_enum.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringView>

#include <array>
#include <initializer_list>
#include <optional>
#include <utility>

namespace yorvane {

// A repeat rule as the editors hold it while a person shapes it, and its one-line rule text (a subset of
// the iCalendar RRULE syntax: FREQ, INTERVAL, BYDAY, BYMONTHDAY and BYMONTH). parse() is lenient, for
// display and editing; LocalRecurrenceEngine reads the same text strictly to compute occurrences.
struct RecurrenceSpec {
    Q_GADGET
    Q_PROPERTY(QString ruleString READ ruleString)
    Q_PROPERTY(QString displayText READ displayText)

public:
    enum class Frequency { daily, weekly, monthly, yearly };
    // Monday first; the value is the weekday index (Monday 0 ... Sunday 6).
    enum class Weekday { monday, tuesday, wednesday, thursday, friday, saturday, sunday };

    // A set of weekdays; iteration and printing always run Monday to Sunday.
    class WeekdaySet {
    public:
        WeekdaySet() = default;
        WeekdaySet(std::initializer_list<Weekday> days)
        {
            for (Weekday day : days)
                insert(day);
        }
        void insert(Weekday day) { bits_ |= bit(day); }
        void remove(Weekday day) { bits_ &= quint8(~bit(day)); }
        bool contains(Weekday day) const { return bits_ & bit(day); }
        bool isEmpty() const { return bits_ == 0; }
        int size() const;
        QList<Weekday> toList() const;
        bool operator==(const WeekdaySet&) const = default;

    private:
        static quint8 bit(Weekday day) { return quint8(1u << int(day)); }
        quint8 bits_ = 0;
    };

    Frequency frequency = Frequency::daily;
    // Every interval-th period; any value below 2 means every period.
    qint64 interval = 1;
    // Empty means the weekday of the rule's first day.
    WeekdaySet weekdays;
    // 1 to 31; absent means the day of the month of the rule's first day.
    std::optional<int> monthDay;
    // 1 to 12; absent means the month of the rule's first day.
    std::optional<int> month;

    bool operator==(const RecurrenceSpec&) const = default;

    // Leaves out the parts the frequency does not use; checks no ranges.
    QString ruleString() const;
    // The English summary ("Every 2 weeks on Mon, Wed"); only the month name follows the current locale.
    QString displayText() const;
    // Nothing when the text is not an acceptable rule.
    static std::optional<RecurrenceSpec> parse(QStringView text);

    static QString shortName(Weekday day);
};

template <> struct WireStrings<RecurrenceSpec::Frequency> {
    static constexpr std::array table{std::pair{RecurrenceSpec::Frequency::daily, u"DAILY"},
                                      std::pair{RecurrenceSpec::Frequency::weekly, u"WEEKLY"},
                                      std::pair{RecurrenceSpec::Frequency::monthly, u"MONTHLY"},
                                      std::pair{RecurrenceSpec::Frequency::yearly, u"YEARLY"}};
    static constexpr const char* name = "a repeat frequency";
};

template <> struct WireStrings<RecurrenceSpec::Weekday> {
    static constexpr std::array table{std::pair{RecurrenceSpec::Weekday::monday, u"MO"},
                                      std::pair{RecurrenceSpec::Weekday::tuesday, u"TU"},
                                      std::pair{RecurrenceSpec::Weekday::wednesday, u"WE"},
                                      std::pair{RecurrenceSpec::Weekday::thursday, u"TH"},
                                      std::pair{RecurrenceSpec::Weekday::friday, u"FR"},
                                      std::pair{RecurrenceSpec::Weekday::saturday, u"SA"},
                                      std::pair{RecurrenceSpec::Weekday::sunday, u"SU"}};
    static constexpr const char* name = "a weekday code";
};

} // namespace yorvane
