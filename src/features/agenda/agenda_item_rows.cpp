#include "features/agenda/agenda_item_rows.h"

#include "core/async.h"

#include <functional>
#include <utility>

namespace yorvane {

HeldItems heldItems(const agenda::WindowIndex& index, AgendaKindFilter filter)
{
    HeldItems out;
    out.source = index.allDated.source;
    out.positions = filter == AgendaKindFilter::all ? index.allDated.positions
                                                     : index.positionsByFilter[std::size_t(filter)];
    out.items = index.items(filter);
    return out;
}

HeldItems heldItems(const agenda::WindowIndex& index, const QString& day, AgendaKindFilter filter)
{
    HeldItems out = heldItems(index, filter);
    out.items = index.runOn(day, filter);
    return out;
}

AgendaItemRows::AgendaItemRows(MakeEntry makeEntry, QObject* parent)
    : AgendaReadRows(std::move(makeEntry), parent)
{
}

AgendaItemRows::~AgendaItemRows()
{
    // The items hold the window they point into: that may be the last hold on it.
    releaseInBackground(std::move(held_));
}

void AgendaItemRows::show(HeldItems next, const std::optional<QString>& selectedId, quint64 entries)
{
    const bool sameItems = next.items.pointsAtSameAs(held_.items);
    if (entries == entries_ && sameItems) {
        // The same rows: only the choice may have moved, and only rows views have read show it.
        pick(selectedId);
        return;
    }

    // Rows are matched by id from both ends; the rows between are told as one row moved from one end of them
    // to the other, one run inserted or removed, or a run removed and another inserted.
    const agenda::ItemsView& was = held_.items;
    const agenda::ItemsView& now = next.items;
    const int shown = int(was.size());
    const int count = int(now.size());
    int head = 0;
    if (sameItems) {
        head = shown;
    } else {
        while (head < shown && head < count && was.at(head).id == now.at(head).id)
            ++head;
    }
    int tail = 0;
    while (tail < shown - head && tail < count - head && was.at(shown - 1 - tail).id == now.at(count - 1 - tail).id)
        ++tail;
    const int removed = shown - head - tail;
    const int added = count - head - tail;
    const auto sameRun = [&](int from, int to, int length) {
        for (int k = 0; k < length; ++k) {
            if (was.at(from + k).id != now.at(to + k).id)
                return false;
        }
        return true;
    };

    QHash<int, AgendaItemEntry> read = takeRead();
    HeldItems left;
    // Qt wants the rows as they were until the change begins: the items are taken in between.
    const auto adopt = [&] {
        left = std::exchange(held_, std::move(next));
        selectedId_ = selectedId;
        entries_ = entries;
    };
    // Where a row read before stands now; -1 for one gone.
    std::function<int(int)> placeOf = [&](int row) {
        if (row < head)
            return row;
        if (row >= shown - tail)
            return row - removed + added;
        return -1;
    };
    if (removed == 0 && added == 0) {
        adopt();
    } else if (added == 0) {
        beginRemoveRows({}, head, head + removed - 1);
        adopt();
        endRemoveRows();
    } else if (removed == 0) {
        beginInsertRows({}, head, head + added - 1);
        adopt();
        endInsertRows();
    } else if (removed > 1 && removed == added && was.at(head + removed - 1).id == now.at(head).id
               && sameRun(head, head + 1, removed - 1)) {
        // The last of the changed run went up to its start.
        const int from = head + removed - 1;
        beginMoveRows({}, from, from, {}, head);
        adopt();
        endMoveRows();
        placeOf = [head, from](int row) { return row == from ? head : row >= head && row < from ? row + 1 : row; };
    } else if (removed > 1 && removed == added && was.at(head).id == now.at(head + added - 1).id
               && sameRun(head + 1, head, removed - 1)) {
        // The first of the changed run went down to its end.
        const int to = head + removed - 1;
        beginMoveRows({}, head, head, {}, to + 1);
        adopt();
        endMoveRows();
        placeOf = [head, to](int row) { return row == head ? to : row > head && row <= to ? row - 1 : row; };
    } else {
        beginRemoveRows({}, head, head + removed - 1);
        rowsWhileChanging_ = shown - removed;
        endRemoveRows();
        beginInsertRows({}, head, head + added - 1);
        adopt();
        rowsWhileChanging_.reset();
        endInsertRows();
    }
    retell(read, placeOf);
    if (shown != count)
        Q_EMIT countChanged();
    // Dropping the window shown before may free it: on the pool, not here.
    releaseInBackground(std::move(left));
    releaseInBackground(std::move(read));
}

} // namespace yorvane
