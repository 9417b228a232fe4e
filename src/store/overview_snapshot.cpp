#include "store/overview_snapshot.h"

#include "core/days.h"
#include "core/icu_locale.h"
#include "core/json.h"
#include "core/saturating.h"
#include "model/value_hash.h"
#include "model/value_json.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <bit>
#include <numeric>
#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

const QString kUndatedDay = u"9999-12-31"_s;

// The place of a kind when kinds are ordered by their text value.
quint32 kindRank(YOverviewItemKind kind)
{
    static const std::vector<quint32> rankOf = [] {
        QList<YOverviewItemKind> kinds = allCases<YOverviewItemKind>();
        std::sort(kinds.begin(), kinds.end(),
            [](YOverviewItemKind a, YOverviewItemKind b) { return wireString(a) < wireString(b); });
        std::vector<quint32> ranks(size_t(kinds.size()));
        for (qsizetype i = 0; i < kinds.size(); ++i)
            ranks[size_t(kinds[i])] = quint32(i);
        return ranks;
    }();
    return rankOf[size_t(kind)];
}

// Keys hold no zero byte, so a key that ends inside a chunk pads it with zeros, which sort before every byte.
quint64 keyChunk(QByteArrayView key, qsizetype depth)
{
    quint64 chunk = 0;
    for (qsizetype b = depth; b < depth + 8; ++b)
        chunk = chunk << 8 | (b < key.size() ? quint8(key[b]) : 0U);
    return chunk;
}

// The rank of every key of `keys` (equal keys share one), written to `rankOf`; gives the number of ranks.
size_t rankSortKeys(const icu::SortKeys& keys, std::vector<quint32>& rankOf)
{
    struct Chunked {
        quint64 chunk;
        quint32 key;
    };
    const size_t count = rankOf.size();
    std::vector<Chunked> sorted(count);
    for (size_t i = 0; i < count; ++i)
        sorted[i] = {0, quint32(i)};
    // Runs of keys equal in their first `depth` bytes, still to be ordered by what follows.
    struct Run {
        size_t first;
        size_t last;
        qsizetype depth;
    };
    std::vector<Run> runs;
    if (count > 1)
        runs.push_back({0, count, 0});
    while (!runs.empty()) {
        const Run run = runs.back();
        runs.pop_back();
        bool alike = true;
        for (size_t i = run.first; i < run.last; ++i) {
            sorted[i].chunk = keyChunk(keys.key(sorted[i].key), run.depth);
            alike = alike && sorted[i].chunk == sorted[run.first].chunk;
        }
        if (!alike) {
            std::sort(sorted.begin() + qsizetype(run.first), sorted.begin() + qsizetype(run.last),
                      [](const Chunked& a, const Chunked& b) { return a.chunk < b.chunk; });
        }
        for (size_t from = run.first; from < run.last;) {
            size_t to = from + 1;
            bool longer = keys.key(sorted[from].key).size() > run.depth + 8;
            while (to < run.last && sorted[to].chunk == sorted[from].chunk) {
                longer = longer || keys.key(sorted[to].key).size() > run.depth + 8;
                ++to;
            }
            // Keys that tie on this chunk and all end in it are equal; the others go on by their next chunk.
            if (to - from > 1 && longer)
                runs.push_back({from, to, run.depth + 8});
            from = to;
        }
    }
    quint32 current = 0;
    for (size_t i = 0; i < count; ++i) {
        if (i > 0 && keys.key(sorted[i - 1].key) != keys.key(sorted[i].key))
            ++current;
        rankOf[sorted[i].key] = current;
    }
    return count == 0 ? 0 : size_t(current) + 1;
}

} // namespace

// --- YOverviewItem --------------------------------------------------------------------------------------------

QString YOverviewItem::sourceLabel() const
{
    if (projectName && !projectName->isEmpty())
        return *projectName;
    return scope == YTaskScope::personal ? u"Personal"_s : u"Project"_s;
}

YOverviewItem YOverviewItem::fromJson(const QJsonObject& object)
{
    YOverviewItem item;
    item.id = json::required<QString>(object, u"id"_s);
    item.kind = json::required<YOverviewItemKind>(object, u"kind"_s);
    item.sourceId = json::required<QString>(object, u"sourceId"_s);
    item.title = json::required<QString>(object, u"title"_s);
    item.date = json::optional<QString>(object, u"date"_s);
    item.dueAt = json::optional<QString>(object, u"dueAt"_s);
    item.scope = json::required<YTaskScope>(object, u"scope"_s);
    item.projectId = json::optional<QUuid>(object, u"projectId"_s);
    item.projectName = json::optional<QString>(object, u"projectName"_s);
    item.status = json::optional<QString>(object, u"status"_s);
    item.completed = json::required<bool>(object, u"completed"_s);
    item.recurrence = json::optional<QString>(object, u"recurrence"_s);
    item.amountMinor = json::optional<qint64>(object, u"amountMinor"_s);
    item.currency = json::optional<QString>(object, u"currency"_s);
    item.metadata = json::required<QMap<QString, QString>>(object, u"metadata"_s);
    return item;
}

QJsonObject YOverviewItem::toJson() const
{
    QJsonObject out{{u"id"_s, id}, {u"kind"_s, wireString(kind)}, {u"sourceId"_s, sourceId}, {u"title"_s, title},
        {u"scope"_s, wireString(scope)}, {u"completed"_s, completed}, {u"metadata"_s, json::toJson(metadata)}};
    json::putOptional(out, u"date"_s, date);
    json::putOptional(out, u"dueAt"_s, dueAt);
    valuejson::putUuid(out, u"projectId"_s, projectId);
    json::putOptional(out, u"projectName"_s, projectName);
    json::putOptional(out, u"status"_s, status);
    json::putOptional(out, u"recurrence"_s, recurrence);
    json::putOptional(out, u"amountMinor"_s, amountMinor);
    json::putOptional(out, u"currency"_s, currency);
    return out;
}

QVariant YOverviewItem::dateValue() const { return optionalVariant(date); }
QVariant YOverviewItem::dueAtValue() const { return optionalVariant(dueAt); }
QVariant YOverviewItem::projectIdValue() const { return optionalVariant(projectId); }
QVariant YOverviewItem::projectNameValue() const { return optionalVariant(projectName); }
QVariant YOverviewItem::statusValue() const { return optionalVariant(status); }
QVariant YOverviewItem::recurrenceValue() const { return optionalVariant(recurrence); }
QVariant YOverviewItem::amountMinorValue() const { return optionalVariant(amountMinor); }
QVariant YOverviewItem::currencyValue() const { return optionalVariant(currency); }

QVariantMap YOverviewItem::metadataValue() const
{
    QVariantMap out;
    for (auto it = metadata.begin(); it != metadata.end(); ++it)
        out.insert(it.key(), it.value());
    return out;
}

size_t qHash(const YOverviewItem& item, size_t seed)
{
    size_t h = qHashMulti(seed, item.id, wireString(item.kind), item.sourceId, item.title);
    h = valuehash::optional(item.date, h);
    h = valuehash::optional(item.dueAt, h);
    h = qHash(wireString(item.scope), h);
    h = valuehash::optional(item.projectId, h);
    h = valuehash::optional(item.projectName, h);
    h = valuehash::optional(item.status, h);
    h = qHashMulti(h, item.completed);
    h = valuehash::optional(item.recurrence, h);
    h = valuehash::optional(item.amountMinor, h);
    h = valuehash::optional(item.currency, h);
    for (auto it = item.metadata.begin(); it != item.metadata.end(); ++it)
        h = qHashMulti(h, it.key(), it.value());
    return h;
}

// --- Window, counts, recent project ---------------------------------------------------------------------------

YOverviewWindow YOverviewWindow::fromJson(const QJsonObject& object)
{
    return {json::required<QString>(object, u"from"_s), json::required<QString>(object, u"to"_s),
        json::required<QString>(object, u"today"_s)};
}

QJsonObject YOverviewWindow::toJson() const { return {{u"from"_s, from}, {u"to"_s, to}, {u"today"_s, today}}; }

YOverviewCounts YOverviewCounts::fromJson(const QJsonObject& object)
{
    return {json::required<qint64>(object, u"totalOpenTasks"_s), json::required<qint64>(object, u"dueToday"_s),
        json::required<qint64>(object, u"overdue"_s), json::required<qint64>(object, u"upcoming"_s),
        json::required<qint64>(object, u"remindersDueSoon"_s)};
}

QJsonObject YOverviewCounts::toJson() const
{
    return {{u"totalOpenTasks"_s, totalOpenTasks}, {u"dueToday"_s, dueToday}, {u"overdue"_s, overdue},
        {u"upcoming"_s, upcoming}, {u"remindersDueSoon"_s, remindersDueSoon}};
}

YOverviewRecentProject YOverviewRecentProject::fromJson(const QJsonObject& object)
{
    return {json::required<QUuid>(object, u"id"_s), json::required<QString>(object, u"name"_s),
        json::required<YProjectStatus>(object, u"status"_s), valuejson::requiredInstant(object, u"updatedAt"_s)};
}

QJsonObject YOverviewRecentProject::toJson() const
{
    return {{u"id"_s, valuejson::uuid(id)}, {u"name"_s, name}, {u"status"_s, wireString(status)},
        {u"updatedAt"_s, valuejson::instant(updatedAt)}};
}

size_t qHash(const YOverviewRecentProject& project, size_t seed)
{
    return qHashMulti(seed, project.id, project.name, wireString(project.status), project.updatedAt);
}

// --- Snapshot operations --------------------------------------------------------------------------------------

std::vector<quint32> YOverviewSnapshot::itemOrder(qsizetype count,
    const std::function<SortFields(qsizetype)>& fieldsOf, const QString& localeId)
{
    const auto n = size_t(std::max<qsizetype>(count, 0));
    // Every thing's day and title as the number of the text among the distinct ones, with completion and the
    // rank of its kind in the day's four low bits. Neighbours often share their texts (the items of one task
    // share its title, the items of one day their day): a text seen just before is not looked up again.
    std::vector<quint32> dayOf(n);
    std::vector<quint32> titleOf(n);
    // Made only when some thing has a group other than 0.
    std::vector<quint32> groupOf;
    quint32 groups = 1;
    QHash<QStringView, quint32> dayIndex;
    QHash<QStringView, quint32> titleIndex;
    std::vector<QStringView> days;
    std::vector<QStringView> titles;
    const auto indexOf = [](QHash<QStringView, quint32>& index, std::vector<QStringView>& distinct,
                             QStringView text) {
        const auto found = index.constFind(text);
        if (found != index.constEnd())
            return *found;
        const auto next = quint32(distinct.size());
        index.insert(text, next);
        distinct.push_back(text);
        return next;
    };
    const auto same = [](QStringView a, QStringView b) { return a.data() == b.data() && a.size() == b.size(); };
    // The title's number by the producer's source number: a record's many occurrences share one number, and
    // its title is not hashed at all. Records hardly ever share a title, and a hash of a large account's every
    // title costs more than the few keys two records of the same title make twice; equal texts have equal
    // keys, so they still share a rank.
    constexpr quint32 kUnseen = 0xffffffffU;
    std::vector<quint32> titleOfSource;
    const auto titleIndexOf = [&](const SortFields& item) {
        if (item.titleSource < 0)
            return indexOf(titleIndex, titles, item.title);
        const auto source = size_t(item.titleSource);
        if (source >= titleOfSource.size())
            titleOfSource.resize(std::max(source + 1, titleOfSource.size() * 2), kUnseen);
        quint32& known = titleOfSource[source];
        if (known == kUnseen) {
            known = quint32(titles.size());
            titles.push_back(item.title);
        }
        return known;
    };
    SortFields previous;
    for (size_t i = 0; i < n; ++i) {
        SortFields item = fieldsOf(qsizetype(i));
        if (!item.dated)
            item.day = kUndatedDay;
        const quint32 day
            = i > 0 && same(previous.day, item.day) ? dayOf[i - 1] >> 4 : indexOf(dayIndex, days, item.day);
        dayOf[i] = day << 4 | quint32(item.completed) << 3 | kindRank(item.kind);
        titleOf[i] = i > 0 && same(previous.title, item.title) ? titleOf[i - 1] : titleIndexOf(item);
        if (item.group != 0) {
            if (groupOf.empty())
                groupOf.resize(n, 0);
            groupOf[i] = item.group;
            groups = std::max(groups, item.group + 1);
        }
        previous = item;
    }

    // The rank of each distinct text: days as plain text, titles by their collation keys (one per distinct
    // title, so no comparison calls the collator); titles the collator holds equal (differing only in case)
    // share a rank. Gives the number of ranks.
    const auto rank = [](size_t distinct, const auto& less, const auto& equal, std::vector<quint32>& rankOf) {
        std::vector<quint32> sorted(distinct);
        std::iota(sorted.begin(), sorted.end(), quint32(0));
        std::sort(sorted.begin(), sorted.end(), less);
        rankOf.assign(distinct, 0);
        quint32 current = 0;
        for (size_t i = 0; i < distinct; ++i) {
            if (i > 0 && !equal(sorted[i - 1], sorted[i]))
                ++current;
            rankOf[sorted[i]] = current;
        }
        return distinct == 0 ? size_t(0) : size_t(current) + 1;
    };
    std::vector<quint32> dayRank;
    const size_t dayRanks = rank(
        days.size(), [&](quint32 a, quint32 b) { return days[a] < days[b]; },
        [&](quint32 a, quint32 b) { return days[a] == days[b]; }, dayRank);
    // The keys sit in one buffer and are sorted eight bytes at a time: by their first eight bytes as one
    // number, then each run that ties on them by the next eight, and so on. A large account's titles often
    // begin alike ("Project 12 task …"), and a sort that compared whole keys would read their common start
    // again in every comparison; here each byte of a key is read about once per pass over its run, in memory
    // that stays in the cache.
    const icu::SortKeys keys = icu::sortKeys(titles, localeId);
    std::vector<quint32> titleRank(titles.size(), 0);
    const size_t titleRanks = rankSortKeys(keys, titleRank);

    // Ordered by counting: (day with completion and kind, title, group) packed into one number per thing, its
    // digits counted least significant first, eleven bits at a time. Each pass keeps the order of the things it
    // finds equal, so things that tie on every key keep their index order, and the whole is the order of (day,
    // completion, kind, title, group, index). Passes of a few thousand buckets over things that carry their
    // number stay in the cache, where a pass of one bucket per title would scatter over all memory.
    const auto bitsFor = [](size_t count) { return count < 2 ? 0 : int(std::bit_width(count - 1)); };
    const int groupBits = groupOf.empty() ? 0 : bitsFor(groups);
    const int titleBits = bitsFor(titleRanks);
    const int dayBits = bitsFor(dayRanks << 4);
    if (groupBits + titleBits + dayBits > 64) {
        // More distinct texts and groups than one number holds: compared instead.
        std::vector<quint32> order(n);
        std::iota(order.begin(), order.end(), quint32(0));
        std::stable_sort(order.begin(), order.end(), [&](quint32 a, quint32 b) {
            const auto fields = [&](quint32 i) {
                return std::tuple(dayRank[dayOf[i] >> 4], dayOf[i] & 15, titleRank[titleOf[i]],
                                  groupOf.empty() ? 0 : groupOf[i]);
            };
            return fields(a) < fields(b);
        });
        return order;
    }
    struct Keyed {
        quint64 key;
        quint32 index;
    };
    std::vector<Keyed> keyed(n);
    for (size_t i = 0; i < n; ++i) {
        const quint64 day = quint64(dayRank[dayOf[i] >> 4]) << 4 | (dayOf[i] & 15);
        const quint64 group = groupOf.empty() ? 0 : groupOf[i];
        keyed[i] = {(day << titleBits | titleRank[titleOf[i]]) << groupBits | group, quint32(i)};
    }
    constexpr int kDigitBits = 11;
    constexpr size_t kBuckets = size_t(1) << kDigitBits;
    std::vector<Keyed> sorted(n);
    std::vector<size_t> starts(kBuckets + 1);
    for (int shift = 0; shift < groupBits + titleBits + dayBits; shift += kDigitBits) {
        std::fill(starts.begin(), starts.end(), 0);
        for (const Keyed& thing : keyed)
            ++starts[((thing.key >> shift) & (kBuckets - 1)) + 1];
        std::partial_sum(starts.begin(), starts.end(), starts.begin());
        for (const Keyed& thing : keyed)
            sorted[starts[(thing.key >> shift) & (kBuckets - 1)]++] = thing;
        keyed.swap(sorted);
    }
    std::vector<quint32> order(n);
    for (size_t i = 0; i < n; ++i)
        order[i] = keyed[i].index;
    return order;
}

QList<YOverviewItem> YOverviewSnapshot::sortedItems(QList<YOverviewItem> items, const QString& localeId)
{
    const qsizetype count = items.size();
    if (count < 2)
        return items;
    const std::vector<quint32> order = itemOrder(count, [&items](qsizetype i) {
        const YOverviewItem& item = items.at(i);
        return SortFields{item.date ? QStringView(*item.date) : QStringView(), bool(item.date), item.completed,
            item.kind, item.title};
    }, localeId);

    // Moved into place along the permutation's cycles: no second list of items.
    std::vector<bool> placed(static_cast<size_t>(count), false);
    for (qsizetype start = 0; start < count; ++start) {
        if (placed[size_t(start)] || qsizetype(order[size_t(start)]) == start) {
            placed[size_t(start)] = true;
            continue;
        }
        YOverviewItem held = std::move(items[start]);
        qsizetype at = start;
        for (;;) {
            placed[size_t(at)] = true;
            const auto from = qsizetype(order[size_t(at)]);
            if (from == start) {
                items[at] = std::move(held);
                break;
            }
            items[at] = std::move(items[from]);
            at = from;
        }
    }
    return items;
}

QList<YFinanceCurrencyTotal> YOverviewSnapshot::sortedFinanceTotals(QList<YFinanceCurrencyTotal> totals)
{
    std::stable_sort(totals.begin(), totals.end(), [](const YFinanceCurrencyTotal& a, const YFinanceCurrencyTotal& b) {
        return a.currency.compare(b.currency) < 0;
    });
    return totals;
}

YOverviewCounts YOverviewSnapshot::countsFor(const QList<YOverviewItem>& items, const QString& today)
{
    YOverviewCounts counts;
    for (const YOverviewItem& item : items) {
        if (item.completed)
            continue;
        const bool isTask = item.kind == YOverviewItemKind::task;
        if (isTask)
            ++counts.totalOpenTasks;
        if (!item.date)
            continue;
        const int byDay = item.date->compare(today);
        if (byDay == 0)
            ++counts.dueToday;
        else if (byDay < 0)
            ++counts.overdue;
        else
            ++counts.upcoming;
        if (!isTask && byDay >= 0)
            ++counts.remindersDueSoon;
    }
    return counts;
}

bool YOverviewSnapshot::isNearerOccurrence(QStringView day, QStringView held, QStringView today)
{
    const bool ahead = day >= today;
    const bool heldAhead = held >= today;
    if (ahead != heldAhead)
        return ahead;
    return ahead ? day < held : day > held;
}

namespace {

// A record of a window, by a view of its item's source id: a window of a large account holds close to a
// million occurrences, and no text is made per occurrence to look its record up.
struct OccurrenceRecord {
    YOverviewItemKind kind;
    QStringView source;

    friend bool operator==(const OccurrenceRecord& a, const OccurrenceRecord& b)
    {
        return a.kind == b.kind && a.source == b.source;
    }
    friend size_t qHash(const OccurrenceRecord& record, size_t seed = 0)
    {
        return qHashMulti(seed, int(record.kind), record.source);
    }
};

} // namespace

QList<YOverviewItem> YOverviewSnapshot::nearestOccurrences(const QList<YOverviewItem>& items, const QString& today)
{
    // For each record, the index of the item it keeps; day keys compare as text.
    QHash<OccurrenceRecord, qsizetype> kept;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const YOverviewItem& item = items.at(i);
        if (!item.date)
            continue;
        const auto held = kept.find(OccurrenceRecord{item.kind, item.sourceId});
        if (held == kept.end())
            kept.insert(OccurrenceRecord{item.kind, item.sourceId}, i);
        else if (isNearerOccurrence(*item.date, *items.at(*held).date, today))
            *held = i;
    }
    std::vector<bool> keeps(size_t(items.size()), false);
    for (const qsizetype index : std::as_const(kept))
        keeps[size_t(index)] = true;
    QList<YOverviewItem> found;
    found.reserve(kept.size());
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (keeps[size_t(i)] || !items.at(i).date)
            found.append(items.at(i));
    }
    return found;
}

YOverviewSnapshot YOverviewSnapshot::make(const YOverviewWindow& window, QList<YOverviewItem> items,
    QList<YFinanceCurrencyTotal> financeTotals, QList<YOverviewRecentProject> recentProjects, const QString& localeId)
{
    return makeSorted(window, sortedItems(std::move(items), localeId), std::move(financeTotals),
        std::move(recentProjects));
}

YOverviewSnapshot YOverviewSnapshot::makeSorted(const YOverviewWindow& window, QList<YOverviewItem> sortedItems,
    QList<YFinanceCurrencyTotal> financeTotals, QList<YOverviewRecentProject> recentProjects)
{
    YOverviewSnapshot snapshot;
    snapshot.window = window;
    snapshot.items = std::move(sortedItems);
    snapshot.counts = countsFor(snapshot.items, window.today);
    snapshot.financeTotals = sortedFinanceTotals(std::move(financeTotals));
    std::stable_sort(recentProjects.begin(), recentProjects.end(),
        [](const YOverviewRecentProject& a, const YOverviewRecentProject& b) { return a.updatedAt > b.updatedAt; });
    snapshot.recentProjects = std::move(recentProjects);
    return snapshot;
}

YOverviewSnapshot YOverviewSnapshot::empty(const QString& from, const QString& to, const QString& today)
{
    return makeSorted({from, to, today}, {}, {}, {});
}

YOverviewSnapshot YOverviewSnapshot::merged(const QList<YOverviewSnapshot>& snapshots, const QString& localeId)
{
    if (snapshots.isEmpty()) {
        const QString today = personTodayKey();
        return empty(today, today, today);
    }

    QList<YFinanceCurrencyTotal> totals;
    QHash<QString, qsizetype> totalIndex;
    QList<YOverviewRecentProject> projects;
    QHash<QUuid, qsizetype> projectIndex;
    QList<YOverviewItem> items;
    qsizetype itemCount = 0;
    for (const YOverviewSnapshot& snapshot : snapshots)
        itemCount += snapshot.items.size();
    items.reserve(itemCount);

    for (const YOverviewSnapshot& snapshot : snapshots) {
        for (const YFinanceCurrencyTotal& total : snapshot.financeTotals) {
            const auto found = totalIndex.constFind(total.currency);
            if (found == totalIndex.cend()) {
                totalIndex.insert(total.currency, totals.size());
                totals.append(total);
                continue;
            }
            YFinanceCurrencyTotal& sum = totals[*found];
            // Saturating, as the stores' own totals are; balances summed as sent, not recomputed from income
            // and expense.
            sum.incomeMinor = saturating::add(sum.incomeMinor, total.incomeMinor);
            sum.expenseMinor = saturating::add(sum.expenseMinor, total.expenseMinor);
            sum.balanceMinor = saturating::add(sum.balanceMinor, total.balanceMinor);
        }
        for (const YOverviewRecentProject& project : snapshot.recentProjects) {
            const auto found = projectIndex.constFind(project.id);
            if (found == projectIndex.cend()) {
                projectIndex.insert(project.id, projects.size());
                projects.append(project);
            } else if (project.updatedAt > projects.at(*found).updatedAt) {
                projects[*found] = project;
            }
        }
        items.append(snapshot.items);
    }

    std::stable_sort(projects.begin(), projects.end(),
        [](const YOverviewRecentProject& a, const YOverviewRecentProject& b) { return a.updatedAt > b.updatedAt; });
    if (projects.size() > maxRecentProjects)
        projects.resize(maxRecentProjects);

    return make(snapshots.first().window, std::move(items), std::move(totals), std::move(projects), localeId);
}

YOverviewSnapshot YOverviewSnapshot::fromJson(const QJsonObject& object)
{
    YOverviewSnapshot snapshot;
    snapshot.window = json::required<YOverviewWindow>(object, u"window"_s);
    snapshot.items = json::required<QList<YOverviewItem>>(object, u"items"_s);
    snapshot.counts = json::required<YOverviewCounts>(object, u"counts"_s);
    snapshot.financeTotals = json::required<QList<YFinanceCurrencyTotal>>(object, u"financeTotals"_s);
    snapshot.recentProjects = json::required<QList<YOverviewRecentProject>>(object, u"recentProjects"_s);
    return snapshot;
}

QJsonObject YOverviewSnapshot::toJson() const
{
    return {{u"window"_s, window.toJson()}, {u"items"_s, json::toJson(items)}, {u"counts"_s, counts.toJson()},
        {u"financeTotals"_s, json::toJson(financeTotals)}, {u"recentProjects"_s, json::toJson(recentProjects)}};
}

} // namespace yorvane
