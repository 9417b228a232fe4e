#pragma once

// A list a screen reads, with how many of its records could not be read: a record that another program wrote with
// a text past its limit is left out of the list (wire::readRows), and the screen that listed says so with
// storewording::recordsLeftOutText, in its status line or its notice.
//
//   runAsync(this, [store, context] { return readList([&] { return store->listTasks(context); }); },
//            [this](ListRead<QList<YTask>> read) { setTasks(read.value); setLeftOut(read.leftOut); }, ...);

#include "store/wire/records_left_out.h"

#include <QtGlobal>

#include <type_traits>
#include <utility>

namespace yorvane {

template <class T> struct ListRead {
    T value;
    qsizetype leftOut = 0;
};

// Runs `read` (a store call, on the thread of the work) and counts the records its lists left out.
template <class Read> auto readList(Read&& read) -> ListRead<std::remove_cvref_t<decltype(read())>>
{
    const wire::RecordsLeftOut leftOut;
    auto value = std::forward<Read>(read)();
    return {std::move(value), leftOut.count()};
}

} // namespace yorvane
