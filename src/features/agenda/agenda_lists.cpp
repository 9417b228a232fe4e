/*
 * Sorts a window's dated items once, then answers questions about them by lookup or by halving
 * over positions in that list. buildWindowIndex fills the tables that the WindowIndex methods
 * read. dayLines takes the lists it needs from such an index and cuts one day's run into hour
 * rows, which lineAt and lineOf translate to and from line numbers. The views and pointers handed
 * out refer to the held lists themselves, so those must stay held and unmodified while they are
 * read. The remaining functions turn an item's status, amount and minute into texts and sizes.
 */
#include "features/agenda/agenda_lists.h"

#include "core/days.h"
#include "core/icu_locale.h"
#include "model/finance/money_format.h"

#include <QSet>
#include <QStringList>

#include <algorithm>
#include <limits>
#include <numeric>
#include <vector>

using namespace Qt::StringLiterals;

namespace yorvane::agenda {

ItemsView WindowIndex::items(AgendaKindFilter filter) const
{
    if (filter == AgendaKindFilter::all)
        return allDated.view();
    const QList<qint32>& positions = positionsByFilter[std::size_t(filter)];
    return {allDated.source.constData(), positions.constData(), positions.size()};
}

QList<YOverviewItem> WindowIndex::itemsOn(const QString& day, AgendaKindFilter filter) const
{
    return runOn(day, filter).toList();
}

ItemsView WindowIndex::runOn(const QString& day, AgendaKindFilter filter) const
{
    const auto& runs = runsByDayByFilter[std::size_t(filter)];
    const auto run = runs.constFind(day);
    if (run == runs.cend())
        return {};
    // A run's start counts within the list of its own filter, not within the window, so it may
    // only be applied to items() of the same filter.
    return items(filter).mid(run->start, run->count);
}

std::optional<QString> WindowIndex::firstIdOn(const QString& day, AgendaKindFilter filter) const
{
    const auto& runs = runsByDayByFilter[std::size_t(filter)];
    const auto run = runs.constFind(day);
    if (run == runs.cend())
        return std::nullopt;
    // A run is created together with its first item, so a day that is found has at least one and
    // this read stays in range.
    return items(filter).at(run->start).id;
}

namespace {

// The position in the window of the dated item of that id, from the ids' hashes; none for none.
std::optional<qint32> positionOf(const QList<quint64>& idLookup, const QList<YOverviewItem>& source, const QString& id)
{
    // The seed 0 and the cut to 32 bits must match how buildWindowIndex makes idLookup, or no id
    // would be found.
    const auto hash = quint64(quint32(qHash(id, 0)));
    // The hash with a zero low half sorts before or level with each entry of that hash, so the
    // search lands on the first of them and the loop walks the rest.
    for (auto at = std::lower_bound(idLookup.cbegin(), idLookup.cend(), hash << 32);
         at != idLookup.cend() && (*at >> 32) == hash; ++at) {
        const auto position = qint32(*at & 0xffffffffu);
        // Different ids can share a hash, so the id itself decides. If several dated items carry
        // the same id, the one earliest in the window is returned, as equal hashes are sorted by
        // position.
        if (source.at(position).id == id)
            return position;
    }
    return std::nullopt;
}

} // namespace

const YOverviewItem* WindowIndex::find(const QString& id) const
{
    const std::optional<qint32> position = positionOf(idLookup, allDated.source, id);
    return position ? &allDated.source.at(*position) : nullptr;
}

WindowIndex buildWindowIndex(const QList<YOverviewItem>& items, const QString& localeId, const QTimeZone& zone)
{
    // The keys are worked out once per item: the comparisons of the sort then cost no parsing or collation.
    // A repeating task's occurrences share their title, so its collation key is made once for all of them.
    WindowIndex index;
    index.minutes.fill(kNoMinute, items.size());
    std::vector<qsizetype> order;
    std::vector<SortKey> keys;
    order.reserve(std::size_t(items.size()));
    keys.reserve(std::size_t(items.size()));
    QHash<QString, QByteArray> titleKeys;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const YOverviewItem& item = items[i];
        if (!item.date)
            continue;
        // Must run before the key is pushed: the size is then the place this item's key is about
        // to take.
        order.push_back(qsizetype(keys.size()));
        auto title = titleKeys.constFind(item.title);
        if (title == titleKeys.cend())
            title = titleKeys.insert(item.title, icu::sortKey(item.title, localeId));
        const int minute = minuteOfDay(item, zone).value_or(kNoMinute);
        index.minutes[i] = minute;
        keys.push_back({*item.date, minute, *title});
    }
    // Maps a key's place to its item's position in the window. It has to skip the same undated
    // items as the loop above: with items dated, undated, dated it holds 0 and 2.
    std::vector<qsizetype> source;
    source.reserve(keys.size());
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items[i].date)
            source.push_back(i);
    }
    // Stable, so items whose keys compare equal keep their order in the window.
    std::stable_sort(order.begin(), order.end(), [&keys](qsizetype a, qsizetype b) {
        return areInIncreasingOrder(keys[std::size_t(a)], keys[std::size_t(b)]);
    });

    // The items stay where the window holds them: the index keeps their positions only.
    index.allDated.source = items;
    index.allDated.positions.reserve(qsizetype(order.size()));
    for (const qsizetype at : order)
        index.allDated.positions.append(qint32(source[std::size_t(at)]));

    index.idLookup.reserve(qsizetype(order.size()));
    // Hash 5 at position 3 becomes 5 * 2^32 + 3, so sorting the plain numbers orders by hash first
    // and position second.
    for (const qint32 position : std::as_const(index.allDated.positions))
        index.idLookup.push_back(quint64(quint32(qHash(items.at(position).id, 0))) << 32 | quint32(position));
    std::sort(index.idLookup.begin(), index.idLookup.end());
    // The inverse of allDated.positions: for three items with positions 2, 0 it ends as 1, -1, 0.
    index.orderOf.fill(-1, items.size());
    for (qsizetype at = 0; at < index.allDated.positions.size(); ++at)
        index.orderOf[index.allDated.positions.at(at)] = qint32(at);

    std::array<QSet<QString>, kAllFilters.size()> seen;
    // Parsing a key once per distinct day, not once per item and filter.
    QHash<QString, std::optional<QDateTime>> startOf;
    for (qsizetype at = 0; at < index.allDated.size(); ++at) {
        const qint32 position = index.allDated.positions.at(at);
        const YOverviewItem& item = items.at(position);
        const QString& day = *item.date;
        auto start = startOf.find(day);
        if (start == startOf.end())
            start = startOf.insert(day, startOfDayKey(day, zone));
        for (const AgendaKindFilter filter : kAllFilters) {
            if (!filterMatches(filter, item.kind))
                continue;
            const auto f = std::size_t(filter);
            const bool all = filter == AgendaKindFilter::all;
            WindowIndex::Run& run = index.runsByDayByFilter[f][day];
            // The start is read before the position is appended below, so it is the place this
            // item will take in the filter's list.
            if (run.count == 0)
                run.start = all ? at : index.positionsByFilter[f].size();
            ++run.count;
            // "All" reads the dated positions themselves.
            if (!all)
                index.positionsByFilter[f].append(position);
            if (*start && !seen[f].contains(day)) {
                seen[f].insert(day);
                index.datedDaysByFilter[f].append(**start);
            }
        }
    }
    return index;
}

// ---- Timeline ----

qsizetype DayLines::countIn(int hour) const
{
    const int row = hour - startHour;
    if (row < 0 || row >= hourCount())
        return 0;
    // hourStarts has one entry more than there are hours, so row + 1 exists for the last hour too.
    return hourStarts.at(row + 1) - hourStarts.at(row);
}

ItemsView DayLines::itemsIn(int hour) const
{
    const int row = hour - startHour;
    if (row < 0 || row >= hourCount())
        return {};
    return items.mid(hourStarts.at(row), countIn(hour));
}

DayLines::Line DayLines::lineAt(qsizetype row) const
{
    const int hours = hourCount();
    const qsizetype timed = timedCount();
    if (row >= hours + timed) {
        if (row == hours + timed)
            return {Kind::anytime, 0, -1};
        return {Kind::anytimeItem, 0, timed + (row - hours - timed - 1)};
    }
    // Hour k's heading stands at line k + hourStarts[k]: the last heading at or above the line is its hour's.
    int low = 0;
    int high = hours;
    while (high - low > 1) {
        const int middle = (low + high) / 2;
        if (middle + hourStarts.at(middle) <= row)
            low = middle;
        else
            high = middle;
    }
    const qsizetype heading = low + hourStarts.at(low);
    if (row == heading)
        return {Kind::hour, startHour + low, -1};
    return {Kind::item, startHour + low, hourStarts.at(low) + (row - heading - 1)};
}

std::optional<qsizetype> DayLines::lineOf(const QString& id) const
{
    const std::optional<qint32> position = positionOf(idLookup, source, id);
    if (!position || hourStarts.isEmpty())
        return std::nullopt;
    const qint32 order = orderOf.at(*position);
    const YOverviewItem* base = source.constData();
    qsizetype low = 0;
    qsizetype high = items.size();
    while (low < high) {
        const qsizetype middle = low + (high - low) / 2;
        // The distance from the list's base is the item's position in the window, which orderOf
        // turns into its place in Agenda order. Items of the day ascend by that place.
        if (orderOf.at(&items.at(middle) - base) < order)
            low = middle + 1;
        else
            high = middle;
    }
    // For an item of another day or kind the search stops at a neighbour or at the end, so the
    // address has to match as well.
    if (order < 0 || low == items.size() || &items.at(low) != base + *position)
        return std::nullopt;
    // Before the item stand the headings of its hour and those above, or all of them for an untimed one.
    if (low >= timedCount())
        return hourCount() + 1 + low;
    const auto hour = std::upper_bound(hourStarts.cbegin(), hourStarts.cend(), low) - hourStarts.cbegin() - 1;
    return hour + 1 + low;
}

DayLines dayLines(const WindowIndex& index, const QString& day, AgendaKindFilter filter, int startHour, int endHour)
{
    DayLines out;
    // These lists share their data with the index, so the addresses in the view taken from the
    // index below are the ones held here.
    out.source = index.allDated.source;
    out.positions = filter == AgendaKindFilter::all ? index.allDated.positions
                                                     : index.positionsByFilter[std::size_t(filter)];
    out.idLookup = index.idLookup;
    out.orderOf = index.orderOf;
    out.day = day;
    out.filter = filter;
    out.items = index.runOn(day, filter);
    out.startHour = startHour;
    // A day's items stand in the order of their minute, the untimed last, so the rows follow one another:
    // where each starts is found by halving.
    const auto rowOf = [&](qsizetype at) {
        const int minute = index.minuteOf(out.items.at(at));
        // Untimed items get a row past the last hour. hourRowOf would otherwise clamp kNoMinute
        // into the last hour.
        return minute == kNoMinute ? endHour + 1 : hourRowOf(minute, startHour, endHour);
    };
    qsizetype from = 0;
    // The extra round at endHour + 1 records where the untimed items start, which timedCount()
    // reads as the last entry.
    for (int hour = startHour; hour <= endHour + 1; ++hour) {
        qsizetype low = from;
        qsizetype high = out.items.size();
        while (low < high) {
            const qsizetype middle = low + (high - low) / 2;
            if (rowOf(middle) < hour)
                low = middle + 1;
            else
                high = middle;
        }
        out.hourStarts.append(low);
        // Starts never go down, so the next search can skip what lies before this one. An hour
        // without items repeats the start of the next.
        from = low;
    }
    return out;
}

// ---- List presentation ----

std::optional<QString> statusText(const std::optional<QString>& status)
{
    if (!status || status->isEmpty())
        return std::nullopt;
    QStringList words = QString(*status).replace(u'_', u' ').split(u' ');
    for (QString& word : words) {
        // Doubled underscores leave empty words, which stay in the list so that the join keeps
        // their spaces.
        if (!word.isEmpty())
            word = word.left(1).toUpper() + word.mid(1).toLower();
    }
    return words.join(u' ');
}

std::optional<QString> amountText(const YOverviewItem& item, const QString& localeId)
{
    if (!item.amountMinor || !item.currency)
        return std::nullopt;
    return MoneyFormat::displayMinor(*item.amountMinor, *item.currency, MoneyFormatSign::none, localeId);
}

QString metaText(const YOverviewItem& item, const QString& sourceLabel, const QString& statusLabel,
                 const QString& localeId)
{
    QStringList parts{sourceLabel};
    if (!statusLabel.isEmpty())
        parts.append(statusLabel);
    if (const std::optional<QString> amount = amountText(item, localeId))
        parts.append(*amount);
    return parts.join(u" - "_s);
}

// ---- Timeline ----

int hourRowOf(int minute, int startHour, int endHour)
{
    // Needs startHour <= endHour. For hours 8 to 18, minute 430 is raised to 480 and shown in row
    // 8, while minute 1200 is lowered to 1139 and shown in row 18.
    const int clamped = std::clamp(minute, startHour * 60, endHour * 60 + 59);
    return std::clamp(clamped / 60, startHour, endHour);
}

double hourRowHeight(int count, double hourHeight)
{
    if (count <= 0)
        return hourHeight;
    // With an hourHeight of 96, one item needs 70 and the row stays at 96; three need 190 and the
    // row grows.
    return std::max(hourHeight, 60.0 * count + 10);
}

// A width of 1000 gives 290, raised to 320; 1200 gives 348; 1400 gives 406, cut to 380.
double detailCardWidth(double width) { return std::min(std::max(0.29 * width, 320.0), 380.0); }

} // namespace yorvane::agenda
