#pragma once

// The indexes of one Agenda window and what the panels derive from them: items per kind filter and per day,
// counts, the days that have items, the day groups of the list presentation and the hour rows of the
// timeline. Built once per accepted window, so that a redraw is a lookup or one pass over one kind's list.

#include "features/agenda/agenda_dates.h"
#include "store/overview_snapshot.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QTimeZone>

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>
#include <optional>

namespace yorvane::agenda {

// Items of a window picked out by their positions in it (or a stretch of it, without positions): a list of
// them to read, holding no copies of the items. Valid while the list it points into is held unchanged.
class ItemsView {
public:
    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = YOverviewItem;
        using difference_type = std::ptrdiff_t;
        using pointer = const YOverviewItem*;
        using reference = const YOverviewItem&;

        iterator() = default;
        iterator(const YOverviewItem* base, const qint32* positions, qsizetype at)
            : base_(base)
            , positions_(positions)
            , at_(at)
        {
        }
        reference operator*() const { return positions_ ? base_[positions_[at_]] : base_[at_]; }
        pointer operator->() const { return &**this; }
        iterator& operator++() { return ++at_, *this; }
        iterator operator++(int)
        {
            iterator before = *this;
            ++at_;
            return before;
        }
        bool operator==(const iterator& other) const { return at_ == other.at_; }

    private:
        const YOverviewItem* base_ = nullptr;
        const qint32* positions_ = nullptr;
        qsizetype at_ = 0;
    };

    ItemsView() = default;
    // Every item of `items`, in its order.
    ItemsView(const QList<YOverviewItem>& items)
        : base_(items.constData())
        , count_(items.size())
    {
    }
    ItemsView(const YOverviewItem* base, const qint32* positions, qsizetype count)
        : base_(base)
        , positions_(positions)
        , count_(count)
    {
    }

    qsizetype size() const { return count_; }
    bool empty() const { return count_ == 0; }
    bool isEmpty() const { return count_ == 0; }
    const YOverviewItem& at(qsizetype i) const { return positions_ ? base_[positions_[i]] : base_[i]; }
    const YOverviewItem& operator[](qsizetype i) const { return at(i); }
    iterator begin() const { return {base_, positions_, 0}; }
    iterator end() const { return {base_, positions_, count_}; }
    // `count` items from `start`.
    ItemsView mid(qsizetype start, qsizetype count) const
    {
        return positions_ ? ItemsView(base_, positions_ + start, count) : ItemsView(base_ + start, nullptr, count);
    }
    QList<YOverviewItem> toList() const { return {begin(), end()}; }
    bool operator==(const ItemsView& other) const { return std::equal(begin(), end(), other.begin(), other.end()); }
    // Whether both pick out the very same places of the same list (no item is compared).
    bool pointsAtSameAs(const ItemsView& other) const
    {
        return base_ == other.base_ && positions_ == other.positions_ && count_ == other.count_;
    }

private:
    const YOverviewItem* base_ = nullptr;
    const qint32* positions_ = nullptr;
    qsizetype count_ = 0;
};

// The window's items as they were read, and its dated items in Agenda order as positions into them. The items
// are the very list the window's snapshot holds (shared, not copied): each item is held once.
struct DatedItems {
    QList<YOverviewItem> source;
    QList<qint32> positions;

    ItemsView view() const { return {source.constData(), positions.constData(), positions.size()}; }
    qsizetype size() const { return positions.size(); }
    bool empty() const { return positions.isEmpty(); }
    const YOverviewItem& at(qsizetype i) const { return source.at(positions.at(i)); }
    ItemsView::iterator begin() const { return view().begin(); }
    ItemsView::iterator end() const { return view().end(); }
};

// The minute of an item without a time, which the order puts after every time.
inline constexpr int kNoMinute = std::numeric_limits<int>::max();

struct WindowIndex {
    // Every dated item of the window in Agenda order (an empty date counts as dated).
    DatedItems allDated;
    // Per filter (indexed by the enum) but "all", which is `allDated` itself: the positions in the window of
    // the items it matches, in the same order.
    std::array<QList<qint32>, kAllFilters.size()> positionsByFilter;
    // Per filter: where each day's items stand in its list. The order puts the items of a day together, so a
    // day is one run: reading a day costs the day's items, not the window's.
    struct Run {
        qsizetype start = 0;
        qsizetype count = 0;
    };
    std::array<QHash<QString, Run>, kAllFilters.size()> runsByDayByFilter;
    // The distinct days with items per filter, as the start of each day, ascending; a day whose key does not
    // read is counted and listed but has no entry here.
    std::array<QList<QDateTime>, kAllFilters.size()> datedDaysByFilter;
    // By position in the window: the minute of day each dated item is shown at, the one its order used
    // (kNoMinute for none and for an undated item).
    QList<qint32> minutes;
    // The dated items' ids as their hash (high half) and position (low half), ascending: an item is found by
    // id without a pass over the window.
    QList<quint64> idLookup;
    // By position in the window: the place of each dated item in Agenda order (-1 for an undated one). Every
    // kind's list keeps that order, so an item's place in any of them is found by halving.
    QList<qint32> orderOf;

    ItemsView items(AgendaKindFilter filter) const;
    int count(AgendaKindFilter filter) const { return int(items(filter).size()); }
    int count(const QString& day, AgendaKindFilter filter) const
    {
        return int(runsByDayByFilter[std::size_t(filter)].value(day).count);
    }
    const QList<QDateTime>& datedDays(AgendaKindFilter filter) const
    {
        return datedDaysByFilter[std::size_t(filter)];
    }
    // The items of one kind on one day, in order.
    QList<YOverviewItem> itemsOn(const QString& day, AgendaKindFilter filter) const;
    // The same items where the index holds them, for a pass that keeps none of them.
    ItemsView runOn(const QString& day, AgendaKindFilter filter) const;
    // The first item of one kind on one day.
    std::optional<QString> firstIdOn(const QString& day, AgendaKindFilter filter) const;
    // The dated item of that id, where the index holds it; null for none.
    const YOverviewItem* find(const QString& id) const;
    // The minute of an item the index holds.
    int minuteOf(const YOverviewItem& item) const { return minutes.at(&item - allDated.source.constData()); }
};

WindowIndex buildWindowIndex(const QList<YOverviewItem>& items, const QString& localeId, const QTimeZone& zone);

// ---- Timeline ----

// The timeline of one day as places among its items: the day's items of one kind in order, where the items
// of each hour row start among them, and where the untimed ones start. Its lines are, hour by hour, the
// hour's heading and its items, then the heading of the untimed items and those. It holds the lists of the
// window it points into, so it stays readable once the index has moved on; working it out costs a search per
// hour, not a pass over the day.
struct DayLines {
    enum class Kind { hour, item, anytime, anytimeItem };
    struct Line {
        Kind kind = Kind::hour;
        // The clock hour of a heading.
        int hour = 0;
        // The place in `items` of an item's line.
        qsizetype item = -1;
    };

    QList<YOverviewItem> source;
    QList<qint32> positions;
    QList<quint64> idLookup;
    QList<qint32> orderOf;
    // The day and kind shown.
    QString day;
    AgendaKindFilter filter = AgendaKindFilter::all;
    ItemsView items;
    int startHour = 0;
    // Per hour row from `startHour` on, where its items start in `items`; then where the untimed ones start.
    QList<qsizetype> hourStarts;

    int hourCount() const { return hourStarts.isEmpty() ? 0 : int(hourStarts.size() - 1); }
    qsizetype timedCount() const { return hourStarts.isEmpty() ? 0 : hourStarts.last(); }
    qsizetype anytimeCount() const { return items.size() - timedCount(); }
    // The items of the row of clock hour `hour`.
    qsizetype countIn(int hour) const;
    ItemsView itemsIn(int hour) const;
    ItemsView anytimeItems() const { return items.mid(timedCount(), anytimeCount()); }
    qsizetype lineCount() const { return hourStarts.isEmpty() ? 0 : hourCount() + items.size() + 1; }
    Line lineAt(qsizetype row) const;
    // The line of an hour's heading; of the untimed items' heading.
    qsizetype hourLine(int hourRow) const { return hourRow + hourStarts.at(hourRow); }
    qsizetype anytimeLine() const { return hourCount() + timedCount(); }
    // The line of the item of that id; none when the day does not show it. Costs a few searches by halving.
    std::optional<qsizetype> lineOf(const QString& id) const;
    // The same items of the same window placed in the same hours.
    bool sameAs(const DayLines& other) const
    {
        return items.pointsAtSameAs(other.items) && startHour == other.startHour && hourStarts == other.hourStarts;
    }
};

DayLines dayLines(const WindowIndex& index, const QString& day, AgendaKindFilter filter, int startHour,
                  int endHour);

// ---- List presentation ----

// "in_progress" → "In Progress"; none for an absent or empty status.
std::optional<QString> statusText(const std::optional<QString>& status);
// The magnitude of the amount in its currency; none unless both are present.
std::optional<QString> amountText(const YOverviewItem& item, const QString& localeId);
// The origin line of a list row: source, then the status label (none when empty), then amount, joined by " - ".
QString metaText(const YOverviewItem& item, const QString& sourceLabel, const QString& statusLabel,
                 const QString& localeId);

// ---- Timeline ----

// The hour row an item of minute `minute` is shown in: clamped into the rows from startHour to endHour.
int hourRowOf(int minute, int startHour, int endHour);
// The least height of an hour row holding `count` items.
double hourRowHeight(int count, double hourHeight);

// The detail card's width at page width `width` (min(max(0.29 × width, 320), 380)); the detail card stands
// beside the presentation from `kWideLayoutWidth` on. The smallest window (1280 wide) leaves the screen 1039
// beside the sidebar: there the two stand side by side too.
inline constexpr double kWideLayoutWidth = 1000;
double detailCardWidth(double width);

} // namespace yorvane::agenda
