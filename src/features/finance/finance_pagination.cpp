/*
 * Works out the footer of a paged list from the page, page size and row count, using arithmetic
 * that stops at the 64-bit maximum.
 */
#include "features/finance/finance_pagination.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// a × b + c for non-negative operands, stopping at the 64-bit maximum.
qint64 mulAdd(qint64 a, qint64 b, qint64 c)
{
    qint64 product = 0;
    qint64 sum = 0;
    if (__builtin_mul_overflow(a, b, &product) || __builtin_add_overflow(product, c, &sum))
        return std::numeric_limits<qint64>::max();
    return sum;
}

} // namespace

FinancePagination FinancePagination::of(qint64 page, qint64 pageSize, qint64 totalCount)
{
    const qint64 size = std::max<qint64>(pageSize, 1);
    const qint64 total = std::max<qint64>(totalCount, 0);
    FinancePagination out;
    // Rounds up by the remainder, as adding size - 1 to the total first could overflow.
    out.pageCount = total / size + (total % size != 0 ? 1 : 0);
    const qint64 lastPage = out.pageCount >= 2 ? out.pageCount - 1 : 0;
    out.safePage = std::clamp<qint64>(page, 0, lastPage);
    // Page 2 of size 10 over 25 rows gives min(21, 25) and min(30, 25), so "21-25 / 25". An empty
    // list gives "0-0 / 0", while shownCount below makes its page text "1 / 1".
    const qint64 first = std::min(mulAdd(out.safePage, size, 1), total);
    const qint64 last = std::min(mulAdd(out.safePage + 1, size, 0), total);
    out.rangeLabel = QString::number(first) + u'-' + QString::number(last) + u" / "_s + QString::number(total);
    const qint64 shownCount = std::max<qint64>(out.pageCount, 1);
    out.pageText = QString::number(out.safePage + 1) + u" / "_s + QString::number(shownCount);
    out.canGoPrevious = out.safePage > 0;
    out.canGoNext = out.safePage < shownCount - 1;
    out.previousPage = std::max<qint64>(out.safePage - 1, 0);
    out.nextPage = std::min(out.safePage + 1, lastPage);
    return out;
}

} // namespace yorvane
