#include "features/agenda/agenda_timeline_rows.h"

#include "core/async.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace yorvane {

AgendaTimelineRows::AgendaTimelineRows(MakeEntry makeEntry, double hourHeight, double itemStep, QObject* parent)
    : GadgetListModelBase(AgendaTimelineLine::staticMetaObject, parent)
    , makeEntry_(std::move(makeEntry))
    , hourHeight_(hourHeight)
    , itemStep_(itemStep)
{
}

AgendaTimelineRows::~AgendaTimelineRows()
{
    // The day holds the window it points into: that may be the last hold on it.
    releaseInBackground(std::move(day_));
    releaseInBackground(std::move(made_));
}

void AgendaTimelineRows::show(agenda::DayLines day, const std::optional<QString>& selectedId, quint64 entries)
{
    if (entries == entries_ && day.sameAs(day_)) {
        // The same rows: only the choice may have moved, and only rows views have read show it.
        if (selectedId == selectedId_)
            return;
        const std::optional<QString> before = std::exchange(selectedId_, selectedId);
        for (const std::optional<QString>& id : {before, selectedId}) {
            if (!id)
                continue;
            const auto row = rowOfItem_.constFind(*id);
            if (row == rowOfItem_.cend())
                continue;
            AgendaTimelineLine& line = made_[*row];
            line.entry.selected = selectedId_ == *id;
            const QModelIndex changed = index(*row);
            Q_EMIT dataChanged(changed, changed);
        }
        return;
    }

    // Rows are matched from both ends by what they show; the lines between are one run inserted or removed
    // when they can be, else the list is set anew.
    const qsizetype shown = day_.lineCount();
    const qsizetype next = day.lineCount();
    qsizetype head = 0;
    while (head < shown && head < next && sameLine(day_, head, day, head))
        ++head;
    qsizetype tail = 0;
    while (tail < shown - head && tail < next - head && sameLine(day_, shown - 1 - tail, day, next - 1 - tail))
        ++tail;
    const qsizetype removed = shown - head - tail;
    const qsizetype added = next - head - tail;

    // Qt wants the rows as they were until the change begins: the day is taken in between.
    agenda::DayLines previous;
    QHash<int, AgendaTimelineLine> before;
    const auto adopt = [&] {
        previous = std::exchange(day_, std::move(day));
        before = std::exchange(made_, {});
        rowOfItem_.clear();
        selectedId_ = selectedId;
        entries_ = entries;
    };
    if (removed == 0 && added == 0) {
        adopt();
        retellRows(before);
    } else if (added == 0 || removed == 0) {
        if (added == 0) {
            beginRemoveRows({}, int(head), int(head + removed - 1));
            adopt();
            endRemoveRows();
        } else {
            beginInsertRows({}, int(head), int(head + added - 1));
            adopt();
            endInsertRows();
        }
        Q_EMIT countChanged();
        // A heading's room follows its items: the rows views hold read themselves again.
        if (next > 0)
            Q_EMIT dataChanged(index(0), index(int(next - 1)));
    } else {
        beginResetModel();
        adopt();
        endResetModel();
        if (shown != next)
            Q_EMIT countChanged();
    }
    // Dropping the window shown before may free it: on the pool, not here.
    releaseInBackground(std::move(previous));
    releaseInBackground(std::move(before));
}

void AgendaTimelineRows::retellRows(const QHash<int, AgendaTimelineLine>& before)
{
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (made(it.key()) == it.value())
            continue;
        const QModelIndex changed = index(it.key());
        Q_EMIT dataChanged(changed, changed);
    }
}

bool AgendaTimelineRows::sameLine(const agenda::DayLines& a, qsizetype rowA, const agenda::DayLines& b, qsizetype rowB)
{
    const agenda::DayLines::Line x = a.lineAt(rowA);
    const agenda::DayLines::Line y = b.lineAt(rowB);
    if (x.kind != y.kind)
        return false;
    switch (x.kind) {
    case agenda::DayLines::Kind::hour:
        return x.hour == y.hour;
    case agenda::DayLines::Kind::anytime:
        return true;
    case agenda::DayLines::Kind::item:
    case agenda::DayLines::Kind::anytimeItem:
        return a.items.at(x.item).id == b.items.at(y.item).id;
    }
    return false;
}

QList<AgendaTimelineLine> AgendaTimelineRows::items() const
{
    QList<AgendaTimelineLine> out;
    out.reserve(lineCount());
    for (int row = 0; row < lineCount(); ++row)
        out.append(made(row));
    return out;
}

const AgendaTimelineLine& AgendaTimelineRows::made(int row) const
{
    auto found = made_.find(row);
    if (found == made_.end()) {
        found = made_.insert(row, make(row));
        if (!found->entry.id.isEmpty())
            rowOfItem_.insert(found->entry.id, row);
    }
    return *found;
}

AgendaTimelineLine AgendaTimelineRows::make(int row) const
{
    const agenda::DayLines::Line line = day_.lineAt(row);
    const auto entryOf = [this](qsizetype item) {
        AgendaItemEntry entry = makeEntry_(day_.items.at(item));
        entry.selected = selectedId_ && *selectedId_ == entry.id;
        return entry;
    };
    switch (line.kind) {
    case agenda::DayLines::Kind::hour: {
        // An hour's heading keeps the room its row had above its items.
        const qsizetype count = day_.countIn(line.hour);
        return {u"hour:"_s + QString::number(line.hour), u"hour"_s, QString::asprintf("%02d:00", line.hour),
                agenda::hourRowHeight(int(count), hourHeight_) - itemStep_ * double(count), {}};
    }
    case agenda::DayLines::Kind::item: {
        AgendaItemEntry entry = entryOf(line.item);
        QString key = u"item:"_s + entry.id;
        return {std::move(key), u"item"_s, {}, itemStep_, std::move(entry)};
    }
    case agenda::DayLines::Kind::anytime:
        return {u"anytime"_s, u"anytime"_s, QString::number(day_.anytimeCount()), 0, {}};
    case agenda::DayLines::Kind::anytimeItem: {
        AgendaItemEntry entry = entryOf(line.item);
        QString key = u"anytimeItem:"_s + entry.id;
        return {std::move(key), u"anytimeItem"_s, {}, 0, std::move(entry)};
    }
    }
    return {};
}

} // namespace yorvane
