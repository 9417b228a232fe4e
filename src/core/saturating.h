#pragma once

// Sums of 64-bit amounts (money in minor units, counts) that stop at the ends of the range instead of
// wrapping round: a wrapped total shows a huge amount of the wrong sign, a saturated one stays plainly
// "as large as it gets".

#include <QtGlobal>

#include <limits>

namespace yorvane::saturating {

constexpr qint64 add(qint64 a, qint64 b) noexcept
{
    qint64 sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return sum;
}

} // namespace yorvane::saturating
