/*
 * Scales a month rail: the largest amount found takes the full track, and other bars take their
 * share of it.
 */
#include "features/finance/finance_month_summary.h"

#include <algorithm>

namespace yorvane::FinanceMonthRail {

qint64 maxAmount(const QList<FinanceMonthSummary>& summaries)
{
    qint64 largest = 1;
    for (const FinanceMonthSummary& summary : summaries)
        largest = std::max(largest, summary.amountMinor);
    return largest;
}

double barWidth(qint64 amountMinor, qint64 maxAmount, double trackWidth)
{
    // 2500 of 10000 on a track of 200 gives 50; 100 gives 2, raised to the minimum 10.
    const double scale = double(amountMinor) / double(std::max<qint64>(maxAmount, 1));
    return std::max(minimumBarWidth, trackWidth * scale);
}

} // namespace yorvane::FinanceMonthRail
