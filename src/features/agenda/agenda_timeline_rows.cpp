#include "features/agenda/agenda_timeline_rows.h"

#include "core/async.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace yorvane {

AgendaTimelineRows::AgendaTimelineRows(MakeEntry makeEntry, AgendaTimelineHeights heights, QObject* parent)
    : AgendaReadRows(std::move(makeEntry), parent)
    , heights_(heights)
{
}

AgendaTimelineRows::~AgendaTimelineRows()
{
    // The day holds the window it points into: that may be the last hold on it.
    releaseInBackground(std::move(day_));
}

void AgendaTimelineRows::show(agenda::DayLines day, const std::optional<QString>& selectedId, quint64 entries)
{
    if (entries == entries_ && day.sameAs(day_)) {
        // The same rows: only the choice may have moved, and only rows views have read show it.
        pick(selectedId);
        return;
    }

    if (!day_.hourStarts.isEmpty() && day.day == day_.day && day.filter == day_.filter
        && day.startHour == day_.startHour && day.hourCount() == day_.hourCount()) {
        showInPlace(std::move(day), selectedId, entries);
        return;
    }

    // Another day or kind: rows are matched from both ends by what they show; the lines between are one run
    // inserted or removed when they can be, else the list is set anew.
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
        placeHours();
        before = takeRead();
        selectedId_ = selectedId;
        entries_ = entries;
    };
    if (removed == 0 && added == 0) {
        adopt();
        retell(before, [](int row) { return row; });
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

void AgendaTimelineRows::showInPlace(agenda::DayLines day, const std::optional<QString>& selectedId, quint64 entries)
{
    // The lines kept in place: every heading, and each item line read that the new day still shows by the
    // same kind of line. Lines between them were never read, so any of them stands for any other: only how
    // many there are between two kept lines matters. That costs the lines read, not the day.
    struct Kept {
        qsizetype from = 0;
        qsizetype to = -1;
    };
    std::vector<Kept> kept;
    kept.reserve(std::size_t(day_.hourCount() + 1 + rowOfItem_.size()));
    for (int hour = 0; hour < day_.hourCount(); ++hour)
        kept.push_back({day_.hourLine(hour), day.hourLine(hour)});
    kept.push_back({day_.anytimeLine(), day.anytimeLine()});
    for (auto it = rowOfItem_.cbegin(); it != rowOfItem_.cend(); ++it) {
        const std::optional<qsizetype> to = day.lineOf(it.key());
        const bool sameKind = to && day_.lineAt(it.value()).kind == day.lineAt(*to).kind;
        kept.push_back({it.value(), sameKind ? *to : -1});
    }
    std::sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) { return a.from < b.from; });

    // The most lines that keep their order stay; a line read that moved past others is taken out and made
    // again where it now stands, like one gone.
    std::vector<std::size_t> ends;
    std::vector<std::ptrdiff_t> before(kept.size(), -1);
    for (std::size_t at = 0; at < kept.size(); ++at) {
        if (kept[at].to < 0)
            continue;
        const auto place = std::lower_bound(ends.begin(), ends.end(), kept[at].to,
                                            [&](std::size_t k, qsizetype to) { return kept[k].to < to; });
        before[at] = place == ends.begin() ? -1 : std::ptrdiff_t(*(place - 1));
        if (place == ends.end())
            ends.push_back(at);
        else
            *place = at;
    }
    std::vector<bool> stays(kept.size(), false);
    for (std::ptrdiff_t at = ends.empty() ? -1 : std::ptrdiff_t(ends.back()); at >= 0; at = before[std::size_t(at)])
        stays[std::size_t(at)] = true;

    const qsizetype shown = day_.lineCount();
    const qsizetype next = day.lineCount();
    QHash<int, AgendaTimelineLine> read = takeRead();
    int rows = int(shown);
    rowsWhileChanging_ = rows;
    const auto remove = [&](qsizetype first, qsizetype last) {
        beginRemoveRows({}, int(first), int(last));
        rows -= int(last - first + 1);
        rowsWhileChanging_ = rows;
        endRemoveRows();
    };
    const auto insert = [&](qsizetype first, qsizetype last) {
        beginInsertRows({}, int(first), int(last));
        rows += int(last - first + 1);
        rowsWhileChanging_ = rows;
        endInsertRows();
    };
    // The lines that go, from the bottom up so the rows above stay where they are, neighbours in one step.
    for (auto at = std::ptrdiff_t(kept.size()) - 1; at >= 0;) {
        if (stays[std::size_t(at)]) {
            --at;
            continue;
        }
        const qsizetype last = kept[std::size_t(at)].from;
        qsizetype first = last;
        for (--at; at >= 0 && !stays[std::size_t(at)] && kept[std::size_t(at)].from == first - 1; --at)
            first = kept[std::size_t(at)].from;
        remove(first, last);
    }
    // Then, from the top, as many lines between two kept ones as the new day has there.
    qsizetype gone = 0;
    qsizetype shift = 0;
    const auto fit = [&](qsizetype now, qsizetype wanted) {
        // `now` is where the next kept line stands, `wanted` where it has to.
        if (now > wanted)
            remove(wanted, now - 1);
        else if (now < wanted)
            insert(now, wanted - 1);
        shift += wanted - now;
    };
    for (std::size_t at = 0; at < kept.size(); ++at) {
        if (!stays[at]) {
            ++gone;
            continue;
        }
        fit(kept[at].from - gone + shift, kept[at].to);
    }
    fit(rows, next);
    Q_ASSERT(rows == next);

    agenda::DayLines left = std::exchange(day_, std::move(day));
    placeHours();
    rowsWhileChanging_.reset();
    selectedId_ = selectedId;
    entries_ = entries;
    // The lines views hold read themselves again where what they show changed.
    for (std::size_t at = 0; at < kept.size(); ++at) {
        const auto was = read.constFind(int(kept[at].from));
        if (!stays[at] || was == read.cend())
            continue;
        const int row = int(kept[at].to);
        if (made(row) == *was)
            continue;
        const QModelIndex changed = index(row);
        Q_EMIT dataChanged(changed, changed);
    }
    if (shown != next)
        Q_EMIT countChanged();
    releaseInBackground(std::move(left));
    releaseInBackground(std::move(read));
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

void AgendaTimelineRows::placeHours()
{
    hourTops_.clear();
    if (day_.hourStarts.isEmpty())
        return;
    hourTops_.reserve(day_.hourCount() + 1);
    double top = 0;
    for (int row = 0; row < day_.hourCount(); ++row) {
        hourTops_.append(top);
        top += agenda::hourRowHeight(int(day_.countIn(day_.startHour + row)), heights_.hour);
    }
    hourTops_.append(top);
}

double AgendaTimelineRows::headingHeight(int hourRow) const
{
    // An hour's heading keeps the room its row had above its items.
    const qsizetype count = day_.countIn(day_.startHour + hourRow);
    return agenda::hourRowHeight(int(count), heights_.hour) - heights_.itemStep * double(count);
}

double AgendaTimelineRows::topOf(int row) const
{
    if (row < 0 || row >= lineCount())
        return 0;
    const agenda::DayLines::Line line = day_.lineAt(row);
    switch (line.kind) {
    case agenda::DayLines::Kind::hour:
        return hourTops_.at(line.hour - day_.startHour);
    case agenda::DayLines::Kind::item: {
        const int hourRow = line.hour - day_.startHour;
        return hourTops_.at(hourRow) + headingHeight(hourRow)
               + heights_.itemStep * double(line.item - day_.hourStarts.at(hourRow));
    }
    case agenda::DayLines::Kind::anytime:
        return hourTops_.last();
    case agenda::DayLines::Kind::anytimeItem:
        return hourTops_.last() + heights_.anytimeHeading
               + heights_.anytimeStep * double(line.item - day_.timedCount());
    }
    return 0;
}

double AgendaTimelineRows::heightOf(int row) const
{
    if (row < 0 || row >= lineCount())
        return 0;
    const agenda::DayLines::Line line = day_.lineAt(row);
    switch (line.kind) {
    case agenda::DayLines::Kind::hour:
        return headingHeight(line.hour - day_.startHour);
    case agenda::DayLines::Kind::item:
        return heights_.itemStep;
    case agenda::DayLines::Kind::anytime:
        return heights_.anytimeHeading;
    case agenda::DayLines::Kind::anytimeItem:
        return heights_.anytimeStep;
    }
    return 0;
}

int AgendaTimelineRows::lineAt(double y) const
{
    if (lineCount() == 0)
        return -1;
    // Steps are floored so that a line's own bottom edge belongs to the line below it.
    const auto step = [](double from, double height, qsizetype count) {
        return std::clamp(qsizetype(std::floor(from / height)), qsizetype(0), count - 1);
    };
    const double anytimeTop = hourTops_.last();
    if (y >= anytimeTop) {
        const double below = y - anytimeTop - heights_.anytimeHeading;
        if (below < 0 || day_.anytimeCount() == 0)
            return int(day_.anytimeLine());
        return int(day_.anytimeLine() + 1 + step(below, heights_.anytimeStep, day_.anytimeCount()));
    }
    // The last hour whose row starts at or above `y`.
    const auto after = std::upper_bound(hourTops_.cbegin(), hourTops_.cend() - 1, y);
    const int hourRow = after == hourTops_.cbegin() ? 0 : int(after - hourTops_.cbegin()) - 1;
    const double below = y - hourTops_.at(hourRow) - headingHeight(hourRow);
    const qsizetype count = day_.countIn(day_.startHour + hourRow);
    if (below < 0 || count == 0)
        return int(day_.hourLine(hourRow));
    return int(day_.hourLine(hourRow) + 1 + step(below, heights_.itemStep, count));
}

AgendaTimelineLine AgendaTimelineRows::make(int row) const
{
    const agenda::DayLines::Line line = day_.lineAt(row);
    const auto entryOf = [this](qsizetype item) { return entryFor(day_.items.at(item)); };
    AgendaTimelineLine made;
    made.lineHeight = heightOf(row);
    made.lineTop = topOf(row);
    switch (line.kind) {
    case agenda::DayLines::Kind::hour:
        made.key = u"hour:"_s + QString::number(line.hour);
        made.kind = u"hour"_s;
        made.label = QString::asprintf("%02d:00", line.hour);
        break;
    case agenda::DayLines::Kind::item:
        made.entry = entryOf(line.item);
        made.key = u"item:"_s + made.entry.id;
        made.kind = u"item"_s;
        break;
    case agenda::DayLines::Kind::anytime:
        made.key = u"anytime"_s;
        made.kind = u"anytime"_s;
        made.label = QString::number(day_.anytimeCount());
        break;
    case agenda::DayLines::Kind::anytimeItem:
        made.entry = entryOf(line.item);
        made.key = u"anytimeItem:"_s + made.entry.id;
        made.kind = u"anytimeItem"_s;
        break;
    }
    return made;
}

} // namespace yorvane
