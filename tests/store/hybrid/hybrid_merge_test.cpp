/*
 * Checks how the routing store joins what its two halves answer for project lists, overviews,
 * agendas and nearest occurrences. Tables of cases put a list, a snapshot or a failure on each
 * side and state the merged result or the error that must reach the caller. One test controls
 * threads by hand, to show that both sides are read at once and that a full worker pool does not
 * block a read. The demo mode tests require that the cloud is not called. Cases in a table share
 * one store, so data and hooks are set again for each.
 */
#include "hybrid_fixture.h"

#include "core/async.h"

#include <QDateTime>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <chrono>
#include <future>
#include <optional>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

const QDateTime kStart(QDate(2026, 1, 1), QTime(9, 0), Qt::UTC);

// Creation times count from kStart: day 3 is 2026-01-04 09:00 UTC. An archived project gets day
// 100 as its archive time, later than the creation days used here. The default id is made anew for
// each call, so two projects share an id only when a test passes one.
YProject project(const QString& name, int createdOnDay, bool archived = false, QUuid id = QUuid::createUuid())
{
    YProject p;
    p.id = id;
    p.name = name;
    p.createdAt = kStart.addDays(createdOnDay);
    if (archived)
        p.archivedAt = kStart.addDays(100);
    return p;
}

QStringList namesOf(const QList<YProject>& projects)
{
    QStringList names;
    for (const YProject& p : projects)
        names.append(p.name);
    return names;
}

// Makes one operation of a recording store fail with `message`.
void failing(RecordingStore& store, const QString& operation, const QString& message)
{
    // Replaces whatever hook the store had. The strings are captured by value because callers pass
    // temporaries, and operations with another name go on working. The error type is the local
    // store's even when this is used on the cloud, so tests tell the sides apart by message.
    store.onCall = [operation, message](const QString& called) {
        if (called == operation)
            throw LocalProjectStoreError::unavailable(message);
    };
}

using HybridMergeTest = HybridStoreTest;

// An absent list and an empty one mean different things: absent makes that store throw, empty is a
// valid answer with no projects.
struct ProjectsCase {
    const char* name;
    // Absent: that store fails.
    std::optional<QList<YProject>> local;
    std::optional<QList<YProject>> cloud;
    // The names in the order listed, or the error thrown.
    QStringList expected;
    // Empty when a list is expected; otherwise `expected` is not looked at.
    QString error;
};

TEST_F(HybridMergeTest, projectListJoinsBothStores)
{
    // Gives the projects "here" and "there" the same identity, so the join must drop one of them.
    const QUuid twice = QUuid::createUuid();
    // In the first case the active projects come out by creation day, 2, 3, 5, with the two stores
    // interleaved. The archived one follows although day 1 makes it the oldest, because the active
    // group goes first. With equal times the cloud project leads.
    const QList<ProjectsCase> cases{
        {"both answer: active first, each group oldest first",
         QList{project(u"local day 3"_s, 3)},
         QList{project(u"cloud archived day 1"_s, 1, true), project(u"cloud day 5"_s, 5), project(u"cloud day 2"_s, 2)},
         {u"cloud day 2"_s, u"local day 3"_s, u"cloud day 5"_s, u"cloud archived day 1"_s},
         {}},
        {"same creation time: the cloud project first", QList{project(u"local"_s, 1)}, QList{project(u"cloud"_s, 1)},
         {u"cloud"_s, u"local"_s}, {}},
        {"a project in both stores is listed once, from this computer",
         QList{project(u"here"_s, 1, false, twice)}, QList{project(u"there"_s, 1, false, twice), project(u"other"_s, 2)},
         {u"here"_s, u"other"_s}, {}},
        {"local store failed: the cloud list", std::nullopt, QList{project(u"b"_s, 2), project(u"a"_s, 1)},
         {u"a"_s, u"b"_s}, {}},
        {"offline with local projects: the local list", QList{project(u"b"_s, 2), project(u"a"_s, 1)}, std::nullopt,
         {u"a"_s, u"b"_s}, {}},
        {"offline without local projects: the cloud error", QList<YProject>{}, std::nullopt, {}, u"Cloud failed."_s},
        {"both failed: the local error", std::nullopt, std::nullopt, {}, u"Local failed."_s},
    };
    for (const ProjectsCase& c : cases) {
        // Hooks left by the previous case would make this one fail on the wrong side.
        local().recorder.onCall = nullptr;
        cloud().onCall = nullptr;
        local().recorder.projects = c.local.value_or(QList<YProject>{});
        cloud().projects = c.cloud.value_or(QList<YProject>{});
        if (!c.local)
            failing(local().recorder, u"listProjects"_s, u"Local failed."_s);
        if (!c.cloud)
            failing(cloud(), u"listProjects"_s, u"Cloud failed."_s);
        // A failed cloud is hidden only when the local list has something to show. With an empty
        // local list its error is thrown, so being offline is not mistaken for having no projects;
        // when both fail, the local error wins.
        if (c.error.isEmpty())
            EXPECT_EQ(namesOf(store->listProjects()), c.expected) << c.name;
        else
            EXPECT_EQ(refusalOf([&] { store->listProjects(); }), c.error) << c.name;
    }
}

// A joined read asks both stores at once, the cloud on a free thread of the worker pool; with every thread of
// the pool busy (as when each runs a joined read of its own) it asks them in turn rather than wait for one.
TEST_F(HybridMergeTest, bothStoresAreReadAtOnceAndABusyPoolIsNotWaitedFor)
{
    using namespace std::chrono_literals;
    local().recorder.projects = {project(u"here"_s, 1)};
    cloud().projects = {project(u"there"_s, 2)};

    // The local read ends only once the cloud one has started: read one after the other, it would wait in vain.
    std::promise<void> cloudStarted;
    // The local read waits on this future for the cloud read to set it. A promise can be set only
    // once, so the cloud hook has to be replaced before the list is read a second time.
    std::shared_future<void> started = cloudStarted.get_future().share();
    cloud().onCall = [&](const QString& operation) {
        if (operation == u"listProjects")
            cloudStarted.set_value();
    };
    bool localSawTheCloudRead = false;
    local().recorder.onCall = [&](const QString& operation) {
        // The wait is bounded: if the stores were read in turn with the local one first, it would
        // run out after 5 seconds and leave the flag false, failing the test instead of blocking
        // it.
        if (operation == u"listProjects")
            localSawTheCloudRead = started.wait_for(5s) == std::future_status::ready;
    };
    EXPECT_EQ(namesOf(store->listProjects()), (QStringList{u"here"_s, u"there"_s}));
    EXPECT_TRUE(localSawTheCloudRead);

    // Every thread of the pool held: the read still ends, the cloud asked on the caller's thread.
    local().recorder.onCall = nullptr;
    QThread* cloudThread = nullptr;
    // Notes which thread the cloud is asked on, to be compared with the reader's own thread below.
    cloud().onCall = [&](const QString&) { cloudThread = QThread::currentThread(); };
    QThreadPool& pool = asyncPool();
    const int threads = pool.maxThreadCount();
    QSemaphore running;
    QSemaphore release;
    // One job for each thread the pool may have. Each reports that it runs and then blocks, so no
    // thread is left to take on the cloud read.
    for (int i = 0; i < threads; ++i) {
        pool.start([&] {
            running.release();
            release.acquire();
        });
    }
    // Succeeds only once all the jobs have started. Without this the read could still find a free
    // thread and the test would prove nothing.
    ASSERT_TRUE(running.tryAcquire(threads, 5000));
    // The read gets a thread of its own outside the pool, so the test can time it and still free
    // the pool if it gets stuck.
    std::future<QThread*> reader = std::async(std::launch::async, [&] {
        EXPECT_EQ(store->listProjects().size(), 2);
        return QThread::currentThread();
    });
    // The outcome is taken while the pool is still full, and the jobs are released before it is
    // asserted. Otherwise a failed assertion would leave them blocked, and the reader's future,
    // which waits for its thread when destroyed, could hang the test.
    const bool ended = reader.wait_for(5s) == std::future_status::ready;
    release.release(threads);
    ASSERT_TRUE(ended) << "the read waited for a thread of the busy pool";
    // Equal threads mean the cloud was asked by the caller itself and not by a pool thread.
    EXPECT_EQ(cloudThread, reader.get());
    // The jobs hold references to the semaphores on this stack, so they must be finished before
    // the function returns.
    pool.waitForDone();
}

// The demo's store holds the demo workspace and what the person made in it: a project made there stays listed.
TEST_F(HybridMergeTest, demoModeListsEveryProjectOfThisComputer)
{
    demo = true;
    local().recorder.projects = {project(u"demo archived"_s, 1, true), project(u"made in the demo"_s, 2),
                                 project(u"demo active"_s, 4)};
    // The usual order applies here too: active projects of days 2 and 4, then the archived one of
    // day 1.
    EXPECT_EQ(namesOf(store->listProjects()),
              (QStringList{u"made in the demo"_s, u"demo active"_s, u"demo archived"_s}));
    EXPECT_FALSE(cloud().wasCalled());

    // In demo mode there is no second store to fall back on, so a local failure reaches the caller
    // as it is.
    failing(local().recorder, u"listProjects"_s, u"Local failed."_s);
    EXPECT_EQ(refusalOf([&] { store->listProjects(); }), u"Local failed."_s);
}

// Id, source and title are the same text, which keeps items easy to name in expectations. A test
// that needs several occurrences of one record overrides the source.
YOverviewItem item(const QString& title, const QString& day)
{
    YOverviewItem i;
    i.id = title;
    i.sourceId = title;
    i.title = title;
    i.date = day;
    return i;
}

// The range is always December 2026; only `today` varies, as that is what the counts and the
// nearest occurrences depend on.
YOverviewSnapshot snapshot(const QString& today, QList<YOverviewItem> items, QList<YOverviewRecentProject> recent = {})
{
    return YOverviewSnapshot::make({u"2026-12-01"_s, u"2026-12-31"_s, today}, std::move(items), {}, std::move(recent), {});
}

// As with the project cases, an absent snapshot on the input side makes that store throw, while an
// empty snapshot is an answer without items.
struct WindowCase {
    const char* name;
    std::optional<YOverviewSnapshot> local;
    std::optional<YOverviewSnapshot> cloud;
    // For the overview and for the agenda: the snapshot returned, or nothing when the cloud error is thrown.
    std::optional<YOverviewSnapshot> overview;
    // Kept apart from `overview` because the two differ when the local side has only a recent
    // project: that is enough for an overview to be shown but not for an agenda.
    std::optional<YOverviewSnapshot> agenda;
};

TEST_F(HybridMergeTest, overviewAndAgendaJoinBothStores)
{
    const YOverviewSnapshot here = snapshot(u"2026-12-02"_s, {item(u"local task"_s, u"2026-12-01"_s)});
    const YOverviewSnapshot there = snapshot(u"2026-12-05"_s, {item(u"cloud task"_s, u"2026-12-09"_s)});
    YOverviewRecentProject recent;
    recent.id = kLocalProject;
    recent.name = u"Garden"_s;
    const YOverviewSnapshot onlyRecent = snapshot(u"2026-12-02"_s, {}, {recent});
    const YOverviewSnapshot empty = snapshot(u"2026-12-02"_s, {});
    // The expectation comes from the same merge function, cloud first, so the table checks which
    // snapshots are joined and in what order. The merge's own result is pinned by the assertions
    // after the table.
    const YOverviewSnapshot merged = YOverviewSnapshot::merged({there, here}, {});

    const QList<WindowCase> cases{
        {"both answer: merged, cloud first", here, there, merged, merged},
        {"local store failed: the cloud snapshot", std::nullopt, there, there, there},
        {"offline with a dated local item: the local snapshot", here, std::nullopt, here, here},
        {"offline with only a recent project: the overview shows it, the agenda fails", onlyRecent, std::nullopt,
         onlyRecent, std::nullopt},
        {"offline with nothing local: the cloud error", empty, std::nullopt, std::nullopt, std::nullopt},
        {"both failed: the cloud error", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    };
    // The merge keeps the cloud's window and counts all items against its day.
    ASSERT_EQ(merged.window.today, u"2026-12-05"_s);
    ASSERT_EQ(merged.items.size(), 2);
    // The local task of the 1st lies before the cloud's day, the 5th, and is overdue; the cloud
    // task of the 9th is not.
    ASSERT_EQ(merged.counts.overdue, 1);

    for (const WindowCase& c : cases) {
        local().recorder.onCall = nullptr;
        cloud().onCall = nullptr;
        local().recorder.overview = local().recorder.agenda = c.local.value_or(YOverviewSnapshot{});
        cloud().overview = cloud().agenda = c.cloud.value_or(YOverviewSnapshot{});
        // Throws on any operation, so one hook covers both the overview and the agenda of the
        // case.
        local().recorder.onCall = [&c](const QString&) {
            if (!c.local)
                throw LocalProjectStoreError::unavailable(u"Local failed."_s);
        };
        cloud().onCall = [&c](const QString&) {
            if (!c.cloud)
                throw Error(u"Cloud failed."_s);
        };
        // An absent expectation stands for the cloud's error, also when both stores failed. The
        // project list differs here: there the local error is the one reported.
        if (c.overview)
            EXPECT_EQ(store->loadOverview(u"2026-12-01"_s, u"2026-12-31"_s), *c.overview) << c.name;
        else
            EXPECT_EQ(refusalOf([&] { store->loadOverview(u"2026-12-01"_s, u"2026-12-31"_s); }), u"Cloud failed."_s)
                << c.name;
        if (c.agenda)
            EXPECT_EQ(store->loadAgenda(u"2026-12-01"_s, u"2026-12-31"_s), *c.agenda) << c.name;
        else
            EXPECT_EQ(refusalOf([&] { store->loadAgenda(u"2026-12-01"_s, u"2026-12-31"_s); }), u"Cloud failed."_s)
                << c.name;
    }
}

// Each store's occurrences nearest to today, merged as the overviews are; a record both stores hold keeps the
// nearest of the two.
TEST_F(HybridMergeTest, nearestOccurrencesKeepOneItemPerRecordOfBothStores)
{
    // The id joins record and day, as in "weekly:2026-12-03", while the source is the record
    // alone. Occurrences of one record can so be told apart and still be grouped.
    const auto occurrence = [](const QString& source, const QString& day) {
        YOverviewItem made = item(source + u':' + day, day);
        made.sourceId = source;
        return made;
    };
    const auto ids = [](const QList<YOverviewItem>& items) {
        QStringList out;
        for (const YOverviewItem& made : items)
            out.append(made.id);
        return out;
    };
    // Today is the 10th. The weekly days 3 and 17 are equally far from it, as are the daily 9 and
    // 11, and the later one is kept each time. For the shared record the cloud's 12th beats the
    // local 20th. The result is listed by day: 11, 12, 17.
    local().recorder.overview = snapshot(u"2026-12-10"_s, {occurrence(u"weekly"_s, u"2026-12-03"_s),
                                                          occurrence(u"weekly"_s, u"2026-12-17"_s),
                                                          occurrence(u"shared"_s, u"2026-12-20"_s)});
    cloud().overview = snapshot(u"2026-12-10"_s, {occurrence(u"daily"_s, u"2026-12-09"_s),
                                                 occurrence(u"daily"_s, u"2026-12-11"_s),
                                                 occurrence(u"shared"_s, u"2026-12-12"_s)});
    const auto nearest = [&] { return store->loadNearestOccurrences(u"2026-12-01"_s, u"2026-12-31"_s, u"2026-12-10"_s, OverviewStore::Days::all); };
    EXPECT_EQ(ids(nearest()), (QStringList{u"daily:2026-12-11"_s, u"shared:2026-12-12"_s, u"weekly:2026-12-17"_s}));

    // The nearest occurrences are drawn from each store's overview, so failing that operation
    // takes the cloud out. The shared record then falls back to its local day, the 20th.
    failing(cloud(), u"loadOverview"_s, u"Cloud failed."_s);
    EXPECT_EQ(ids(nearest()), (QStringList{u"weekly:2026-12-17"_s, u"shared:2026-12-20"_s}));
    // With no local item to show, the cloud's error is thrown instead of an empty list returned.
    local().recorder.overview = snapshot(u"2026-12-10"_s, {});
    EXPECT_EQ(refusalOf([&] { nearest(); }), u"Cloud failed."_s);
}

TEST_F(HybridMergeTest, demoModeReadsTheOverviewAndAgendaFromThisComputerOnly)
{
    demo = true;
    // The cloud is given no data and no failure; the last line of the test checks that none of
    // these reads reached it.
    local().recorder.overview = snapshot(u"2026-12-02"_s, {item(u"demo"_s, u"2026-12-03"_s)});
    EXPECT_EQ(store->loadOverview(u"2026-12-01"_s, u"2026-12-31"_s), local().recorder.overview);
    EXPECT_EQ(store->loadNearestOccurrences(u"2026-12-01"_s, u"2026-12-31"_s, u"2026-12-02"_s, OverviewStore::Days::all),
              local().recorder.overview.items);
    failing(local().recorder, u"loadAgenda"_s, u"Local failed."_s);
    // The local error comes through unchanged, where outside demo mode a failed local store would
    // have been covered by the cloud's answer.
    EXPECT_EQ(refusalOf([&] { store->loadAgenda(u"2026-12-01"_s, u"2026-12-31"_s); }), u"Local failed."_s);
    EXPECT_FALSE(cloud().wasCalled());
}

} // namespace
} // namespace yorvane::test
