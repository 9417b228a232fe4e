/*
 * Keeps a chain of live counters per thread, in which note adds to the innermost, so counters must
 * end on their own thread in reverse order of creation.
 */
#include "store/wire/records_left_out.h"

namespace yorvane::wire {

namespace {

thread_local RecordsLeftOut* tInnermost = nullptr;

} // namespace

RecordsLeftOut::RecordsLeftOut() noexcept
    : outer_(tInnermost)
{
    tInnermost = this;
}

RecordsLeftOut::~RecordsLeftOut()
{
    tInnermost = outer_;
    // An inner count of 2 that ends inside an outer count of 3 leaves the outer at 5.
    if (outer_)
        outer_->count_ += count_;
}

void RecordsLeftOut::note(qsizetype count) noexcept
{
    if (tInnermost)
        tInnermost->count_ += count;
}

} // namespace yorvane::wire
