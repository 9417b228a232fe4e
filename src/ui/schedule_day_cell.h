#pragma once

#include <QObject>

namespace yorvane {

// One cell of the date picker's month grid, in reading order; a cell of a neighbouring month is empty (day 0).
struct ScheduleDayCell {
    Q_GADGET
    Q_PROPERTY(int day MEMBER day)
    Q_PROPERTY(bool isSelected MEMBER isSelected)
    Q_PROPERTY(bool isToday MEMBER isToday)

public:
    int day = 0;
    bool isSelected = false;
    bool isToday = false;

    bool operator==(const ScheduleDayCell&) const = default;
};

} // namespace yorvane
