#pragma once

// How many records the list replies read on this thread left out, each for a text past its limit (readRows): a
// caller that shows a list counts them over its read, so that the person is told that so many could not be read.

#include <QtGlobal>

namespace yorvane::wire {

class RecordsLeftOut {
public:
    // Counts from now on what the reads on this thread leave out. Counts nest: one that ends adds what it
    // counted to the one around it.
    RecordsLeftOut() noexcept;
    ~RecordsLeftOut();
    RecordsLeftOut(const RecordsLeftOut&) = delete;
    RecordsLeftOut& operator=(const RecordsLeftOut&) = delete;

    qsizetype count() const noexcept { return count_; }

    // Records left out on this thread: by a list reply, or by a read that another thread made for this one.
    static void note(qsizetype count) noexcept;

private:
    RecordsLeftOut* outer_;
    qsizetype count_ = 0;
};

} // namespace yorvane::wire
