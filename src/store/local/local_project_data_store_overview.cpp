#include "store/local/local_project_data_store.h"

#include "core/days.h"
#include "core/ids.h"
#include "store/local/local_demo_access.h"
#include "store/local/local_overview_builder.h"
#include "store/local/local_record_mapper.h"
#include "store/local/local_roadmap_rules.h"
#include "store/local/local_store_helpers.h"

#include <QByteArray>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// The rows and columns the overview shows, read straight from their statements: this runs over every task of
// every project on each load of the home screen.
//
// Tasks: one pass over the task table in row order, keeping the tasks of the listed projects (and, where
// ?3 says so, the personal ones) that can give an item in the window (repeating ones, undated ones, and those
// due within a day of it; the exact day is the person's zone's), with only the columns the items show. A task
// due on a day (dueDay) was kept at a moment of that day in some zone, so the same bounds find it.
const QString kTaskRows
    = u"SELECT \"projectId\", \"id\", \"title\", \"statusRaw\", \"scopeRaw\", \"dueAt\", \"recurrence\", "
      u"\"createdAt\", \"anchorDay\", \"dueDay\" FROM \"LocalTaskRecord\" WHERE (\"projectId\" IS NOT NULL OR ?3) "
      u"AND (\"recurrence\" <> '' OR \"dueAt\" IS NULL OR \"dueAt\" BETWEEN ?1 AND ?2) ORDER BY rowid"_s;
// The completed days inside the window: no other day can mark an item.
const QString kCompletedDays = u"SELECT \"taskId\", \"occurrenceDate\" FROM \"LocalTaskCompletionRecord\" "
                               u"WHERE \"occurrenceDate\" >= ?1 AND \"occurrenceDate\" <= ?2"_s;
const QString kProjects = u"SELECT \"id\", \"name\", \"statusRaw\", \"createdAt\", \"updatedAt\" "
                          u"FROM \"LocalProjectRecord\" WHERE \"archivedAt\" IS NULL ORDER BY rowid"_s;

// One item to be: a task on one of its days, or an item made whole (a renewal, a payment, a target). Kept
// small: the items are made in item order, which visits these at random.
struct Entry {
    qint32 task = -1;
    qint32 made = -1;
    // kPersonalTasks for a personal task.
    qint32 project = -1;
    LocalOverviewBuilder::TaskDay day;
};

// The project index of a personal task's entry.
constexpr qint32 kPersonalTasks = std::numeric_limits<qint32>::max();

// The texts of the rows read, in blocks that never move: a view of one stays valid while more are added, and
// a large account's hundred thousand ids and titles are read without a text allocated for each.
class TextArena {
public:
    // `bytes` as Latin-1.
    QStringView latin1(QByteArrayView bytes)
    {
        char16_t* out = room(bytes.size());
        for (qsizetype i = 0; i < bytes.size(); ++i)
            out[i] = char16_t(quint8(bytes[i]));
        return {out, bytes.size()};
    }
    // `bytes` as UTF-8; ASCII, which most titles are, is widened byte by byte.
    QStringView utf8(QByteArrayView bytes)
    {
        for (const char c : bytes) {
            if (quint8(c) >= 0x80)
                return copy(QString::fromUtf8(bytes));
        }
        return latin1(bytes);
    }
    QStringView copy(QStringView text)
    {
        char16_t* out = room(text.size());
        std::copy(text.utf16(), text.utf16() + text.size(), out);
        return {out, text.size()};
    }

private:
    static constexpr qsizetype kBlock = 1 << 16;

    char16_t* room(qsizetype size)
    {
        if (used_ + size > capacity_) {
            capacity_ = std::max(kBlock, size);
            // Not zeroed first: every unit is written before a view shows it.
            blocks_.emplace_back(new char16_t[size_t(capacity_)]);
            used_ = 0;
        }
        char16_t* out = blocks_.back().get() + used_;
        used_ += size;
        return out;
    }

    std::vector<std::unique_ptr<char16_t[]>> blocks_;
    qsizetype used_ = 0;
    qsizetype capacity_ = 0;
};

// Everything one overview gathers before it orders and makes its items.
struct Gathered {
    std::vector<YProject> projects;
    // In the order they were gathered: the tasks' in row order, then project by project its vault renewals,
    // payments and roadmap targets. Items that tie on every sort key (and so are of one kind) go project by
    // project, and in this order within a project.
    std::vector<Entry> entries;
    std::vector<LocalOverviewBuilder::TaskSource> tasks;
    // What the tasks' views show.
    TextArena texts;
    QList<YOverviewItem> made;
};

// The stored form of an id is its lower-case text (LocalValueCodec); anything else is read the long way.
bool isCanonicalId(QByteArrayView stored)
{
    // Every row of a large account asks, so each character is looked up, with no branch on it.
    enum : quint8 { other, lowerHex, dash };
    static constexpr std::array<quint8, 256> kindOf = [] {
        std::array<quint8, 256> kinds{};
        for (char c = '0'; c <= '9'; ++c)
            kinds[uchar(c)] = lowerHex;
        for (char c = 'a'; c <= 'f'; ++c)
            kinds[uchar(c)] = lowerHex;
        kinds[uchar('-')] = dash;
        return kinds;
    }();
    static constexpr std::array<quint8, 36> wanted = [] {
        std::array<quint8, 36> kinds{};
        kinds.fill(lowerHex);
        for (const size_t at : {8, 13, 18, 23})
            kinds[at] = dash;
        return kinds;
    }();
    if (stored.size() != qsizetype(wanted.size()))
        return false;
    bool canonical = true;
    for (size_t i = 0; i < wanted.size(); ++i)
        canonical &= kindOf[uchar(stored[qsizetype(i)])] == wanted[i];
    return canonical;
}

QString idText(QByteArrayView stored)
{
    if (isCanonicalId(stored))
        return QString::fromLatin1(stored);
    return ids::lower(ids::parse(QString::fromUtf8(stored)).value_or(QUuid()));
}

QStringView idText(QByteArrayView stored, TextArena& texts)
{
    return isCanonicalId(stored) ? texts.latin1(stored) : texts.copy(idText(stored));
}

// The projects that are not archived (in the demo only its own), oldest first.
std::vector<YProject> overviewProjects(LocalStoreContext& ctx)
{
    std::vector<YProject> projects;
    const bool demo = LocalDemoAccess::isEnabled();
    SqliteStatement& statement = ctx.database().cached(kProjects);
    while (statement.step()) {
        LocalProjectRecord record;
        record.id = LocalValueCodec<QUuid>::read(statement, 0);
        if (demo && !LocalDemoAccess::accessFor(record.id))
            continue;
        record.name = statement.text(1);
        record.statusRaw = statement.text(2);
        record.createdAt = LocalValueCodec<QDateTime>::read(statement, 3);
        record.updatedAt = LocalValueCodec<QDateTime>::read(statement, 4);
        projects.push_back(LocalRecordMapper::projectModel(record));
    }
    std::stable_sort(projects.begin(), projects.end(),
                     [](const YProject& a, const YProject& b) { return a.createdAt < b.createdAt; });
    return projects;
}

// The completed days of the repeating tasks inside the window, by task id text.
class CompletedDays {
public:
    CompletedDays(const QString& from, const QString& to, LocalStoreContext& ctx)
    {
        SqliteStatement& statement = ctx.database().cached(kCompletedDays);
        statement.bind(1, from);
        statement.bind(2, to);
        while (statement.step())
            days_[idText(statement.utf8(0))].append(statement.text(1));
    }

    // The days of one task; empty when none is completed.
    const QStringList& of(QStringView taskId) const
    {
        static const QStringList none;
        if (days_.isEmpty())
            return none;
        const auto found = days_.constFind(taskId.toString());
        return found == days_.cend() ? none : *found;
    }

private:
    QHash<QString, QStringList> days_;
};

// Which of the window's items a read wants.
struct ItemsWanted {
    // Only the items nearestOccurrences() keeps for this day.
    std::optional<QString> nearestTo;
    OverviewStore::Days days = OverviewStore::Days::all;
};

void gatherTasks(Gathered& gathered, LocalOverviewBuilder::TaskWindow& window, bool withPersonal,
                 const ItemsWanted& wanted, LocalStoreContext& ctx)
{
    const std::vector<YProject>& projects = gathered.projects;
    QHash<QByteArray, qsizetype> projectIndex;
    for (qsizetype i = 0; i < qsizetype(projects.size()); ++i)
        projectIndex.insert(ids::lower(projects[size_t(i)].id).toLatin1(), i);
    const CompletedDays completed(window.from(), window.to(), ctx);
    const QStringList noDays;

    SqliteStatement& statement = ctx.database().cached(kTaskRows);
    const auto bounds = window.dueAtBounds();
    statement.bind(1, bounds ? bounds->first : std::numeric_limits<qint64>::min());
    statement.bind(2, bounds ? bounds->second : std::numeric_limits<qint64>::max());
    statement.bind(3, withPersonal ? 1 : 0);
    // A project's tasks mostly follow each other: the index is looked up again only when the project changes.
    QByteArray lastProject;
    qsizetype index = -1;
    LocalOverviewBuilder::TaskRow task;
    std::vector<LocalOverviewBuilder::TaskDay> days;
    while (statement.step()) {
        if (statement.isNull(0)) {
            lastProject.clear();
            index = kPersonalTasks;
        } else if (const QByteArrayView projectId = statement.utf8(0);
                   projectId != lastProject || index == kPersonalTasks) {
            lastProject = projectId.toByteArray();
            index = projectIndex.value(lastProject, -1);
        }
        if (index < 0)
            continue;
        task.idText = idText(statement.utf8(1), gathered.texts);
        task.titleText = gathered.texts.utf8(statement.utf8(2));
        task.status = LocalRecordMapper::decodeUtf8<YTaskStatus>(statement.utf8(3));
        task.scope = LocalRecordMapper::decodeUtf8<YTaskScope>(statement.utf8(4));
        task.dueAtMsecs = statement.optionalInt64(5);
        if (const std::optional<QString> dueDay = statement.optionalText(9)) {
            if (const std::optional<QDateTime> moment = LocalStoreHelpers::dueMomentOf(*dueDay))
                task.dueAtMsecs = moment->toMSecsSinceEpoch();
        }
        task.recurrence = statement.optionalText(6);
        task.createdAtMsecs = statement.int64(7);
        task.anchorDay = statement.optionalText(8);
        const bool repeats = task.recurrence && !task.recurrence->isEmpty();
        days.clear();
        // A task has one entry per day, so with `nearestTo` no tie is left for the item order to settle.
        LocalOverviewBuilder::appendTaskDays(task, repeats ? completed.of(task.idText) : noDays, window, days,
                                             wanted.nearestTo);
        if (wanted.days != OverviewStore::Days::all)
            std::erase_if(days, [](const LocalOverviewBuilder::TaskDay& day) { return day.day < 0; });
        if (days.empty())
            continue;
        const auto taskIndex = qint32(gathered.tasks.size());
        gathered.tasks.emplace_back(task, qint32(days.size()), window);
        for (const LocalOverviewBuilder::TaskDay& day : days)
            gathered.entries.push_back({taskIndex, -1, qint32(index), day});
    }
}

// The condition of the rows the overview reads: live ones, in the order they were made.
constexpr auto kLiveRows = u"\"deletedAt\" IS NULL ORDER BY rowid";

// Vault renewals, subscription payments (stored and projected) and roadmap targets of each project: each kind
// read once for all projects.
void gatherTheRest(Gathered& gathered, const QString& from, const QString& to, LocalStoreContext& ctx)
{
    const auto live = kLiveRows;
    QHash<QUuid, QList<LocalVaultRecordRecord>> vaultRecords;
    QHash<QUuid, QList<YSubscriptionLinkedVaultRecord>> linkedVaults;
    // A project's renewals and a subscription's linked records; the person's own vault, which can hold years of
    // records, has neither here.
    constexpr auto linkedOrOfProject
        = u"(\"projectId\" IS NOT NULL OR \"subscriptionId\" IS NOT NULL) AND \"deletedAt\" IS NULL ORDER BY rowid";
    for (const LocalVaultRecordRecord& record : ctx.fetchMatching<LocalVaultRecordRecord>(linkedOrOfProject, {})) {
        if (record.projectId)
            vaultRecords[*record.projectId].append(record);
        if (!record.subscriptionId)
            continue;
        YSubscriptionLinkedVaultRecord linked;
        linked.id = record.id;
        linked.type = LocalRecordMapper::decode<YVaultRecordType>(record.typeRaw);
        linked.name = record.name;
        linked.provider = record.provider;
        linked.renewsAt = record.renewsAt;
        linkedVaults[*record.subscriptionId].append(linked);
    }
    QHash<QUuid, QList<LocalSubscriptionRecord>> subscriptions;
    for (const LocalSubscriptionRecord& record : ctx.fetchMatching<LocalSubscriptionRecord>(live, {})) {
        if (record.projectId)
            subscriptions[*record.projectId].append(record);
    }
    QHash<QUuid, QList<YSubscriptionPaymentOccurrence>> occurrences;
    for (const LocalSubscriptionPaymentOccurrenceRecord& record :
         ctx.fetchMatching<LocalSubscriptionPaymentOccurrenceRecord>(live, {})) {
        if (!(record.dueOn < from) && !(record.dueOn > to))
            occurrences[record.subscriptionId].append(LocalRecordMapper::subscriptionPaymentOccurrenceModel(record));
    }
    const QHash<QUuid, QList<YRoadmapItem>> roadmapItems = LocalRoadmapRules::liveItemsByProject(ctx);

    for (qsizetype index = 0; index < qsizetype(gathered.projects.size()); ++index) {
        const YProject& project = gathered.projects[size_t(index)];
        const auto add = [&](YOverviewItem item) {
            gathered.entries.push_back({-1, qint32(gathered.made.size()), qint32(index), {}});
            gathered.made.append(std::move(item));
        };

        for (const LocalVaultRecordRecord& record : vaultRecords.value(project.id)) {
            if (auto item = LocalOverviewBuilder::vaultRenewalItem(LocalRecordMapper::vaultRecordModel(record),
                                                                   project, from, to))
                add(std::move(*item));
        }

        for (const LocalSubscriptionRecord& record : subscriptions.value(project.id)) {
            const YSubscription subscription
                = LocalRecordMapper::subscriptionModel(record, linkedVaults.value(record.id));
            QList<YSubscriptionPaymentOccurrence> stored = occurrences.value(record.id);
            std::stable_sort(stored.begin(), stored.end(),
                             [](const auto& a, const auto& b) { return a.dueOn < b.dueOn; });
            QSet<QString> covered;
            for (const YSubscriptionPaymentOccurrence& occurrence : std::as_const(stored)) {
                covered.insert(occurrence.dueOn);
                add(LocalOverviewBuilder::overviewItem(occurrence, subscription, project));
            }
            if (const std::optional<QString>& next = subscription.nextBillingOn;
                next && !(*next < from) && !(*next > to) && !covered.contains(*next))
                add(LocalOverviewBuilder::overviewItemForNextBilling(subscription, project, *next));
        }

        for (const YRoadmapItem& roadmapItem : roadmapItems.value(project.id)) {
            if (auto item = LocalOverviewBuilder::roadmapTargetItem(roadmapItem, project, from, to))
                add(std::move(*item));
        }
    }

}

// The finance records of the listed projects, of which the month-to-date totals are made.
QList<YFinanceRecord> projectFinanceRecords(const Gathered& gathered, LocalStoreContext& ctx)
{
    QSet<QUuid> listed;
    for (const YProject& project : gathered.projects)
        listed.insert(project.id);
    QList<YFinanceRecord> financeRecords;
    for (const LocalFinanceRecordRecord& record : ctx.fetchMatching<LocalFinanceRecordRecord>(kLiveRows, {})) {
        if (record.projectId && listed.contains(*record.projectId))
            financeRecords.append(LocalRecordMapper::financeRecordModel(record));
    }
    return financeRecords;
}

// Of the positions of `order`, those nearestOccurrences() keeps for `today`, worked out on the entries: the items
// it drops are never made.
std::vector<bool> nearestPositions(const Gathered& gathered, const std::vector<quint32>& order,
                                   const LocalOverviewBuilder::TaskWindow& window, const QString& today)
{
    std::vector<bool> keeps(order.size(), false);
    constexpr size_t kNone = std::numeric_limits<size_t>::max();
    // The position each task keeps, by task index; the made items' by kind and source.
    std::vector<size_t> taskKept(size_t(gathered.tasks.size()), kNone);
    QHash<QString, size_t> madeKept;
    const auto dayAt = [&](size_t position) -> std::optional<QStringView> {
        const Entry& entry = gathered.entries[order[position]];
        if (entry.task >= 0)
            return entry.day.day >= 0 ? std::optional<QStringView>(window.dayText(entry.day.day)) : std::nullopt;
        const YOverviewItem& item = gathered.made.at(entry.made);
        return item.date ? std::optional<QStringView>(*item.date) : std::nullopt;
    };
    for (size_t position = 0; position < order.size(); ++position) {
        const std::optional<QStringView> day = dayAt(position);
        if (!day) {
            keeps[position] = true;
            continue;
        }
        const Entry& entry = gathered.entries[order[position]];
        size_t* held = nullptr;
        if (entry.task >= 0) {
            held = &taskKept[size_t(entry.task)];
        } else {
            const YOverviewItem& item = gathered.made.at(entry.made);
            const QString key = wireString(item.kind) + u'|' + item.sourceId;
            auto found = madeKept.find(key);
            if (found == madeKept.end())
                found = madeKept.insert(key, kNone);
            held = &found.value();
        }
        if (*held == kNone || YOverviewSnapshot::isNearerOccurrence(*day, *dayAt(*held), today))
            *held = position;
    }
    for (const size_t position : taskKept) {
        if (position != kNone)
            keeps[position] = true;
    }
    for (const size_t position : std::as_const(madeKept))
        keeps[position] = true;
    return keeps;
}

// The items of the window in item order, as `wanted`, gathered into `gathered` (which is empty on the call).
QList<YOverviewItem> overviewItems(Gathered& gathered, const QString& from, const QString& to,
                                   const QString& localeId, LocalStoreContext& ctx, const ItemsWanted& wanted)
{
    gathered.projects = overviewProjects(ctx);
    const std::optional<QString>& nearestTo = wanted.nearestTo;
    // The tasks' days: the window's, or today's alone for a reader of today's tasks, whose read then passes
    // over the tasks of every other day in the file (and reads none when today lies outside the window).
    const bool todaysTasks = nearestTo && wanted.days == OverviewStore::Days::tasksOfToday;
    const bool anyTaskDay = !todaysTasks || (!(*nearestTo < from) && !(*nearestTo > to));
    LocalOverviewBuilder::TaskWindow window(todaysTasks ? *nearestTo : from, todaysTasks ? *nearestTo : to);
    // The demo plays an account whose overview holds its personal tasks too; elsewhere they live in the cloud.
    const bool withPersonal = LocalDemoAccess::isEnabled();
    if ((!gathered.projects.empty() || withPersonal) && anyTaskDay)
        gatherTasks(gathered, window, withPersonal, wanted, ctx);
    if (!gathered.projects.empty())
        gatherTheRest(gathered, from, to, ctx);

    // Ordered before they are made, then made in order: each item is written once, where it stays.
    const std::vector<Entry>& entries = gathered.entries;
    const std::vector<quint32> order
        = YOverviewSnapshot::itemOrder(qsizetype(entries.size()), [&](qsizetype i) -> YOverviewSnapshot::SortFields {
              const Entry& entry = entries[size_t(i)];
              if (entry.task < 0) {
                  const YOverviewItem& item = gathered.made.at(entry.made);
                  return {item.date ? QStringView(*item.date) : QStringView(), bool(item.date), item.completed,
                          item.kind, item.title, quint32(entry.project)};
              }
              // Personal tasks group after the projects' on ties.
              const quint32 group
                  = entry.project == kPersonalTasks ? quint32(gathered.projects.size()) : quint32(entry.project);
              return {entry.day.day >= 0 ? QStringView(window.dayText(entry.day.day)) : QStringView(),
                      entry.day.day >= 0, entry.day.completed, YOverviewItemKind::task,
                      gathered.tasks[size_t(entry.task)].titleText, group, qint64(entry.task)};
          }, localeId);
    const std::vector<bool> keeps
        = nearestTo ? nearestPositions(gathered, order, window, *nearestTo) : std::vector<bool>();
    QList<YOverviewItem> items;
    items.reserve(nearestTo ? qsizetype(std::count(keeps.begin(), keeps.end(), true)) : qsizetype(order.size()));
    // Item order visits entries, tasks and the tasks' texts at random: what the next items read is asked for
    // ahead, in three steps (each step needs what the one before brought in).
    constexpr size_t ahead = 6;
    const auto taskAt = [&](size_t position) -> const LocalOverviewBuilder::TaskSource* {
        if (position >= order.size())
            return nullptr;
        const qint32 task = entries[order[position]].task;
        return task >= 0 ? &gathered.tasks[size_t(task)] : nullptr;
    };
    const auto prefetchText = [](QStringView text) { __builtin_prefetch(text.data()); };
    for (size_t i = 0; i < order.size(); ++i) {
        if (nearestTo && !keeps[i])
            continue;
        if (i + 3 * ahead < order.size())
            __builtin_prefetch(&entries[order[i + 3 * ahead]]);
        if (const auto* next = taskAt(i + 2 * ahead))
            __builtin_prefetch(next);
        if (const auto* next = taskAt(i + ahead)) {
            prefetchText(next->idText);
            prefetchText(next->titleText);
        }
        const Entry& entry = entries[order[i]];
        if (entry.task < 0)
            items.append(std::move(gathered.made[entry.made]));
        else
            LocalOverviewBuilder::appendTaskItem(
                items, gathered.tasks[size_t(entry.task)], entry.day,
                entry.project == kPersonalTasks ? nullptr : &gathered.projects[size_t(entry.project)], window);
    }

    return items;
}

// The overview of the window.
YOverviewSnapshot buildOverview(const QString& from, const QString& to, const QString& localeId, LocalStoreContext& ctx)
{
    const QString today = personTodayKey();
    Gathered gathered;
    QList<YOverviewItem> items = overviewItems(gathered, from, to, localeId, ctx, {});
    const QList<YFinanceRecord> financeRecords
        = gathered.projects.empty() ? QList<YFinanceRecord>() : projectFinanceRecords(gathered, ctx);

    QList<YOverviewRecentProject> recent;
    for (const YProject& project : gathered.projects)
        recent.append(YOverviewRecentProject{project.id, project.name, project.status, project.updatedAt});
    std::stable_sort(recent.begin(), recent.end(),
                     [](const auto& a, const auto& b) { return a.updatedAt > b.updatedAt; });
    if (recent.size() > YOverviewSnapshot::maxRecentProjects)
        recent.resize(YOverviewSnapshot::maxRecentProjects);

    return YOverviewSnapshot::makeSorted(YOverviewWindow{from, to, today}, std::move(items),
                                         LocalOverviewBuilder::overviewFinanceTotals(financeRecords, today),
                                         std::move(recent));
}

} // namespace

YOverviewSnapshot LocalProjectDataStore::loadOverview(const QString& from, const QString& to)
{
    const QString locale = localeId();
    return read([&](LocalStoreContext& ctx) { return buildOverview(from, to, locale, ctx); });
}

YOverviewSnapshot LocalProjectDataStore::loadAgenda(const QString& from, const QString& to)
{
    const QString locale = localeId();
    return read([&](LocalStoreContext& ctx) {
        const QString today = personTodayKey();
        Gathered gathered;
        return YOverviewSnapshot::makeSorted(
            YOverviewWindow{from, to, today},
            overviewItems(gathered, from, to, locale, ctx, {std::nullopt, Days::datedOnly}), {}, {});
    });
}

QList<YOverviewItem> LocalProjectDataStore::loadNearestOccurrences(const QString& from, const QString& to,
                                                                   const QString& today, Days days)
{
    const QString locale = localeId();
    // Items only: no counters, totals or recent projects, and no finance record read, on the way to Home's
    // first screen.
    return read([&](LocalStoreContext& ctx) {
        Gathered gathered;
        return overviewItems(gathered, from, to, locale, ctx, {today, days});
    });
}

} // namespace yorvane
