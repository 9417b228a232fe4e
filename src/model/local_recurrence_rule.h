#pragma once

#include "model/recurrence_spec.h"

#include <QList>

#include <optional>

namespace yorvane {

// A repeat rule that LocalRecurrenceEngine::parse accepted. Rules from parse keep these invariants:
// interval 1..999; byDay only on weekly rules, never empty, Monday first, each day once; byMonthDay
// (1..31) only on monthly or yearly rules; byMonth (1..12) only on yearly rules.
struct LocalRecurrenceRule {
    using Frequency = RecurrenceSpec::Frequency;
    using Weekday = RecurrenceSpec::Weekday;

    Frequency frequency = Frequency::daily;
    qint64 interval = 1;
    std::optional<QList<Weekday>> byDay;
    std::optional<int> byMonthDay;
    std::optional<int> byMonth;

    bool operator==(const LocalRecurrenceRule&) const = default;
};

} // namespace yorvane
