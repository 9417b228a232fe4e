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
    return items(filter).mid(run->start, run->count);
}

std::optional<QString> WindowIndex::firstIdOn(const QString& day, AgendaKindFilter filter) const
{
    const auto& runs = runsByDayByFilter[std::size_t(filter)];
    const auto run = runs.constFind(day);
    if (run == runs.cend())
        return std::nullopt;
    return items(filter).at(run->start).id;
}

WindowIndex buildWindowIndex(const QList<YOverviewItem>& items, const QString& localeId, const QTimeZone& zone)
{
    // The keys are worked out once per item: the comparisons of the sort then cost no parsing or collation.
    // A repeating task's occurrences share their title, so its collation key is made once for all of them.
    std::vector<qsizetype> order;
    std::vector<SortKey> keys;
    order.reserve(std::size_t(items.size()));
    keys.reserve(std::size_t(items.size()));
    QHash<QString, QByteArray> titleKeys;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const YOverviewItem& item = items[i];
        if (!item.date)
            continue;
        order.push_back(qsizetype(keys.size()));
        auto title = titleKeys.constFind(item.title);
        if (title == titleKeys.cend())
            title = titleKeys.insert(item.title, icu::sortKey(item.title, localeId));
        keys.push_back({*item.date, minuteOfDay(item, zone).value_or(std::numeric_limits<int>::max()), *title});
    }
    std::vector<qsizetype> source;
    source.reserve(keys.size());
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items[i].date)
            source.push_back(i);
    }
    std::stable_sort(order.begin(), order.end(), [&keys](qsizetype a, qsizetype b) {
        return areInIncreasingOrder(keys[std::size_t(a)], keys[std::size_t(b)]);
    });

    WindowIndex index;
    // The items stay where the window holds them: the index keeps their positions only.
    index.allDated.source = items;
    index.allDated.positions.reserve(qsizetype(order.size()));
    for (const qsizetype at : order)
        index.allDated.positions.append(qint32(source[std::size_t(at)]));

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

// ---- List presentation ----

QList<DateGroup> dateGroups(ItemsView items)
{
    QList<DateGroup> groups;
    for (const YOverviewItem& item : items) {
        const QString key = item.date.value_or(u"undated"_s);
        if (groups.isEmpty() || groups.last().date != key)
            groups.append({key, {}});
        groups.last().items.append(item);
    }
    return groups;
}

std::optional<QString> statusText(const std::optional<QString>& status)
{
    if (!status || status->isEmpty())
        return std::nullopt;
    QStringList words = QString(*status).replace(u'_', u' ').split(u' ');
    for (QString& word : words) {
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
    const int clamped = std::clamp(minute, startHour * 60, endHour * 60 + 59);
    return std::clamp(clamped / 60, startHour, endHour);
}

double hourRowHeight(int count, double hourHeight)
{
    if (count <= 0)
        return hourHeight;
    return std::max(hourHeight, 60.0 * count + 10);
}

double detailCardWidth(double width) { return std::min(std::max(0.29 * width, 320.0), 380.0); }

} // namespace yorvane::agenda
