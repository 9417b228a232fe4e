/*
 * Holds copies of one unbroken run of the day's lines and turns changes of that run into the row
 * removals, insertions and updates a list view needs. rows_ and first_ belong together: row r
 * shows line first_ + r. setRange() moves the run through place(), which works at its two ends;
 * follow() takes in changed lines through placeAnew(), which matches rows by key. Whoever changes
 * the lines must call follow() afterwards, since until then setRange() stores its numbers and
 * places nothing.
 */
#include "features/agenda/agenda_timeline_band.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <vector>

namespace yorvane {

AgendaTimelineBand::AgendaTimelineBand(const AgendaTimelineRows& lines, QObject* parent)
    : GadgetListModelBase(AgendaTimelineLine::staticMetaObject, parent)
    , lines_(lines)
{
    // Every change of the lines ends with follow(); until then they are not read.
    auto* source = const_cast<AgendaTimelineRows*>(&lines_);
    const auto mark = [this] { stale_ = true; };
    followRows(source, this, mark);
    connect(source, &QAbstractItemModel::layoutChanged, this, mark);
}

void AgendaTimelineBand::setRange(double top, double height, double screenTop)
{
    // Stored even when the stretch stands still, because follow() picks its anchor by the latest
    // screen top.
    screenTop_ = screenTop;
    if (top == rangeTop_ && height == rangeHeight_)
        return;
    rangeTop_ = top;
    rangeHeight_ = height;
    // While stale, the new stretch is just remembered; follow() reads it later through wanted().
    if (!stale_)
        place();
}

AgendaTimelineBand::Span AgendaTimelineBand::wanted() const
{
    const double top = std::max(rangeTop_, 0.0);
    const double bottom = std::min(rangeTop_ + rangeHeight_, lines_.height());
    if (lines_.lineCount() == 0 || bottom <= top)
        return {};
    // A line that only touches the stretch's bottom edge is left out.
    return {lines_.lineAt(top), lines_.lineAt(std::nextafter(bottom, top)) + 1};
}

void AgendaTimelineBand::follow()
{
    // The first line at the screen's top, while the screen is inside the day: the line the view keeps in place.
    QString anchor;
    double anchorTop = 0;
    if (screenTop_ > 0) {
        // Has to run before placeAnew() replaces the old tops. With tops 0, 60 and 120 and the
        // screen at 70, the line at 120 is the anchor; if it lands at 160 afterwards, shifted(40)
        // goes out.
        const auto at = std::find_if(rows_.cbegin(), rows_.cend(),
                                     [&](const AgendaTimelineLine& row) { return row.lineTop >= screenTop_; });
        if (at != rows_.cend()) {
            anchor = at->key;
            anchorTop = at->lineTop;
        }
    }
    stale_ = false;
    placeAnew();
    // height_ is a copy, so height() keeps its old value until here. It is announced before
    // shifted(), so a view can grow before it scrolls.
    if (lines_.height() != height_) {
        height_ = lines_.height();
        Q_EMIT heightChanged();
    }
    if (anchor.isEmpty())
        return;
    const auto at = std::find_if(rows_.cbegin(), rows_.cend(),
                                 [&](const AgendaTimelineLine& row) { return row.key == anchor; });
    if (at != rows_.cend() && at->lineTop != anchorTop)
        Q_EMIT shifted(at->lineTop - anchorTop);
}

void AgendaTimelineBand::removeRows(int first, int end)
{
    // end is excluded here while Qt's last row is included, so an empty range must not reach
    // beginRemoveRows().
    if (first >= end)
        return;
    beginRemoveRows({}, first, end - 1);
    rows_.remove(first, end - first);
    endRemoveRows();
}

void AgendaTimelineBand::insertLines(int at, const QList<AgendaTimelineLine>& lines)
{
    if (lines.isEmpty())
        return;
    beginInsertRows({}, at, at + int(lines.size()) - 1);
    rows_.insert(at, lines.size(), {});
    std::copy(lines.cbegin(), lines.cend(), rows_.begin() + at);
    endInsertRows();
}

QList<AgendaTimelineLine> AgendaTimelineBand::read(int first, int end) const
{
    QList<AgendaTimelineLine> lines;
    lines.reserve(std::max(end - first, 0));
    for (int line = first; line < end; ++line)
        lines.append(lines_.at(line));
    return lines;
}

void AgendaTimelineBand::place()
{
    // The lines are those held: only the ends move.
    const Span next = wanted();
    const int shown = int(rows_.size());
    const int end = first_ + shown;
    if (next.first >= end || next.end <= first_ || next.first == next.end) {
        removeRows(0, shown);
        first_ = next.first;
        insertLines(0, read(next.first, next.end));
    } else {
        if (next.first > first_) {
            removeRows(0, next.first - first_);
            first_ = next.first;
        }
        if (next.end < end)
            removeRows(next.end - first_, end - first_);
        if (next.first < first_) {
            insertLines(0, read(next.first, first_));
            first_ = next.first;
        }
        if (next.end > end)
            insertLines(int(rows_.size()), read(end, next.end));
    }
    if (int(rows_.size()) != shown)
        Q_EMIT countChanged();
}

void AgendaTimelineBand::placeAnew()
{
    // The day's lines changed: the rows whose line the new band still shows stay (as many as keep their
    // order), the others go, the new lines come in between, and rows kept whose line changed read it again.
    const Span next = wanted();
    const int shown = int(rows_.size());
    const QList<AgendaTimelineLine> lines = read(next.first, next.end);
    QHash<QString, int> placeOf;
    placeOf.reserve(lines.size());
    for (int place = 0; place < int(lines.size()); ++place)
        placeOf.insert(lines.at(place).key, place);
    std::vector<int> to(std::size_t(shown), -1);
    for (int row = 0; row < shown; ++row)
        to[std::size_t(row)] = placeOf.value(rows_.at(row).key, -1);

    // The longest run of rows in the same order, by their places in the new band.
    std::vector<int> ends;
    // ends[n] is the row closing a run of n + 1 rows at the lowest place found so far; before
    // links a row to the one ahead of it in its run. For places 2, 0, 1, ends goes from {0} to {1}
    // to {1, 2}: rows 1 and 2 stay, and row 0 is made again at place 2.
    std::vector<int> before(std::size_t(shown), -1);
    for (int row = 0; row < shown; ++row) {
        if (to[std::size_t(row)] < 0)
            continue;
        const auto at = std::lower_bound(ends.begin(), ends.end(), to[std::size_t(row)],
                                         [&](int kept, int place) { return to[std::size_t(kept)] < place; });
        before[std::size_t(row)] = at == ends.begin() ? -1 : *(at - 1);
        if (at == ends.end())
            ends.push_back(row);
        else
            *at = row;
    }
    std::vector<bool> stays(std::size_t(shown), false);
    for (int row = ends.empty() ? -1 : ends.back(); row >= 0; row = before[std::size_t(row)])
        stays[std::size_t(row)] = true;

    // From the bottom up, so the rows above stay where they are; neighbours in one step.
    for (int row = shown - 1; row >= 0;) {
        if (stays[std::size_t(row)]) {
            --row;
            continue;
        }
        const int last = row;
        while (row >= 0 && !stays[std::size_t(row)])
            --row;
        removeRows(row + 1, last + 1);
    }
    std::vector<int> kept;
    for (int row = 0; row < shown; ++row) {
        if (stays[std::size_t(row)])
            kept.push_back(to[std::size_t(row)]);
    }
    first_ = next.first;
    std::size_t k = 0;
    // Rows before place already match the new band, so a kept row stands at its place when the
    // loop reaches it. With places 1 and 3 kept out of five, 0, 2 and 4 are inserted.
    for (int place = 0; place < int(lines.size());) {
        if (k < kept.size() && kept[k] == place) {
            ++k;
            ++place;
            continue;
        }
        int run = place;
        while (run < int(lines.size()) && !(k < kept.size() && kept[k] == run))
            ++run;
        insertLines(place, lines.mid(place, run - place));
        place = run;
    }
    Q_ASSERT(rows_.size() == lines.size());
    // Rows just inserted already equal their lines, so this finds kept ones; an unbroken run of
    // them is written before its one signal.
    for (int row = 0; row < int(lines.size());) {
        if (rows_.at(row) == lines.at(row)) {
            ++row;
            continue;
        }
        const int from = row;
        for (; row < int(lines.size()) && !(rows_.at(row) == lines.at(row)); ++row)
            rows_[row] = lines.at(row);
        Q_EMIT dataChanged(index(from), index(row - 1));
    }
    if (int(rows_.size()) != shown)
        Q_EMIT countChanged();
}

int AgendaTimelineBand::lineOfRow(int row) const
{
    return row >= 0 && row < int(rows_.size()) ? first_ + row : -1;
}

int AgendaTimelineBand::rowOfLine(int line) const
{
    return line >= first_ && line < first_ + int(rows_.size()) ? line - first_ : -1;
}

int AgendaTimelineBand::nextItemLine(int line, int step) const
{
    const agenda::DayLines& day = lines_.day();
    for (int at = line + step; at >= 0 && at < lines_.lineCount(); at += step) {
        const agenda::DayLines::Kind kind = day.lineAt(at).kind;
        if (kind == agenda::DayLines::Kind::item || kind == agenda::DayLines::Kind::anytimeItem)
            return at;
    }
    return -1;
}

} // namespace yorvane
