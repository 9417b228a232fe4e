/*
 * Turns a repeat rule into its rule text and its English summary, and reads the text back.
 * ruleString() and displayText() use just the parts that suit the frequency, while parse() keeps
 * every part it accepts. Weekdays travel as a bit set, so their order and repeats in the text do
 * not matter. A rule can therefore change its wording, though not its meaning, when parsed and
 * written again.
 */
#include "model/recurrence_spec.h"

#include "core/icu_locale.h"
#include "model/current_locale.h"
#include "model/rule_text.h"

#include <bit>

using namespace Qt::StringLiterals;

namespace yorvane {

// Each day is one bit, so Monday and Wednesday (binary 101) count as 2.
int RecurrenceSpec::WeekdaySet::size() const { return std::popcount(unsigned(bits_)); }

QList<RecurrenceSpec::Weekday> RecurrenceSpec::WeekdaySet::toList() const
{
    QList<Weekday> out;
    // Bit i stands for weekday i, so walking upwards gives Monday first whatever the order of
    // insertion.
    for (int i = 0; i < 7; ++i) {
        if (bits_ & (1u << i))
            out.append(Weekday(i));
    }
    return out;
}

QString RecurrenceSpec::shortName(Weekday day)
{
    static const std::array<QString, 7> names{u"Mon"_s, u"Tue"_s, u"Wed"_s, u"Thu"_s, u"Fri"_s, u"Sat"_s, u"Sun"_s};
    // The index is not checked, so the value must be one of the seven enumerators.
    return names[size_t(day)];
}

QString RecurrenceSpec::ruleString() const
{
    // Every 2 weeks on Wednesday and Monday gives "FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,WE". An
    // interval of 1 or less is left out and reads back as 1.
    QString out = u"FREQ="_s + wireString(frequency);
    if (interval > 1)
        out += u";INTERVAL="_s + QString::number(interval);
    if (frequency == Frequency::weekly && !weekdays.isEmpty()) {
        out += u";BYDAY="_s;
        bool first = true;
        for (Weekday day : weekdays.toList()) {
            if (!first)
                out += u',';
            out += wireString(day);
            first = false;
        }
    }
    if ((frequency == Frequency::monthly || frequency == Frequency::yearly) && monthDay)
        out += u";BYMONTHDAY="_s + QString::number(*monthDay);
    if (frequency == Frequency::yearly && month)
        out += u";BYMONTH="_s + QString::number(*month);
    return out;
}

QString RecurrenceSpec::displayText() const
{
    static const std::array<QString, 4> single{u"Daily"_s, u"Weekly"_s, u"Monthly"_s, u"Yearly"_s};
    static const std::array<QString, 4> units{u"days"_s, u"weeks"_s, u"months"_s, u"years"_s};
    // Indexes both arrays above, which must keep the order of the Frequency cases.
    const auto index = size_t(frequency);
    const QString base = interval < 2 ? single[index] : u"Every %1 %2"_s.arg(interval).arg(units[index]);

    switch (frequency) {
    case Frequency::daily: return base;
    case Frequency::weekly: {
        if (weekdays.isEmpty())
            return base;
        QStringList names;
        for (Weekday day : weekdays.toList())
            names.append(shortName(day));
        return base + u" on "_s + names.join(u", "_s);
    }
    case Frequency::monthly: return monthDay ? base + u" on day "_s + QString::number(*monthDay) : base;
    case Frequency::yearly:
        // A month outside 1..12 can only come from code; it shows the base alone, like a missing month.
        if (!month || !monthDay || *month < 1 || *month > 12)
            return base;
        const QStringList names = icu::monthSymbols(currentLocaleId(), false, false);
        // Guards at() below, which must not be given an index past the end if the locale yields
        // fewer names.
        if (*month > names.size())
            return base;
        return base + u" on "_s + names.at(*month - 1) + u' ' + QString::number(*monthDay);
    }
    return base;
}

std::optional<RecurrenceSpec> RecurrenceSpec::parse(QStringView text)
{
    // Starts as a daily rule with interval 1, so hasFrequency is needed to tell a missing FREQ
    // from a given "DAILY".
    RecurrenceSpec parsed;
    bool sawPiece = false;
    bool hasFrequency = false;
    bool ok = true;

    ruletext::forEachPiece(text, u';', [&](QStringView piece) {
        sawPiece = true;
        const std::optional<ruletext::Segment> segment = ruletext::splitSegment(piece);
        // Here and below, the assignment both records the failure in ok and returns false to
        // forEachPiece(). Nothing sets ok back to true, so one bad piece rejects the whole text.
        if (!segment)
            return ok = false;
        const QStringView key = segment->key, value = segment->value;
        if (key == u"FREQ") {
            const std::optional<Frequency> frequency = fromWireString<Frequency>(value);
            if (!frequency)
                return ok = false;
            parsed.frequency = *frequency;
            hasFrequency = true;
        } else if (key == u"INTERVAL") {
            const std::optional<qint64> interval = ruletext::parseInteger(value);
            if (!interval || *interval < 1)
                return ok = false;
            parsed.interval = *interval;
        } else if (key == u"BYDAY") {
            // Collects into a fresh set, so a second BYDAY replaces the first instead of adding to
            // it; "MO,WE,MO" gives two days.
            WeekdaySet days;
            // Unknown codes are dropped; only an all-unknown list fails.
            ruletext::forEachPiece(value, u',', [&](QStringView code) {
                if (const std::optional<int> index = ruletext::weekdayIndex(code))
                    days.insert(Weekday(*index));
                return true;
            });
            if (days.isEmpty())
                return ok = false;
            parsed.weekdays = days;
        } else if (key == u"BYMONTHDAY") {
            const std::optional<qint64> day = ruletext::parseInteger(value);
            // The range is checked on the 64-bit value before it is narrowed to int, so a huge
            // number fails instead of wrapping into range.
            if (!day || *day < 1 || *day > 31)
                return ok = false;
            parsed.monthDay = int(*day);
        } else if (key == u"BYMONTH") {
            const std::optional<qint64> month = ruletext::parseInteger(value);
            if (!month || *month < 1 || *month > 12)
                return ok = false;
            parsed.month = int(*month);
        } else {
            return ok = false;
        }
        return true;
    });

    // Parts the frequency does not use are not rejected: "FREQ=WEEKLY;BYMONTHDAY=5" parses with
    // monthDay 5, which ruleString() then leaves out.
    if (!ok || !sawPiece || !hasFrequency)
        return std::nullopt;
    return parsed;
}

} // namespace yorvane
