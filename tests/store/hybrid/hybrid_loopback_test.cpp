/*
 * Runs the routing store over a real cloud store that talks to a scripted loopback backend, with
 * the local half either a real store on disk or a fake scope. The fixture's makeStore joins the
 * two halves, and each test supplies the opener that decides what the local side is. Tests script
 * the replies first, call the store, then read the backend's list of requests to see which side
 * was asked. An empty request list is the proof that a call stayed on this computer.
 */
#include "hybrid_fixture.h"

#include "backend/backend_fixture.h"
#include "store/hybrid/cloud_store_side.h"
#include "store/hybrid/local_store_scope.h"
#include "store/wire/records_left_out.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QThread>

#include <chrono>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace yorvane::test {
namespace {

// Its `today` is the 5th, while the fake local snapshot further down uses the 2nd, so a test can
// tell whose window a joined overview kept.
const QJsonObject kWindow{{u"from"_s, u"2026-12-01"_s}, {u"to"_s, u"2026-12-31"_s}, {u"today"_s, u"2026-12-05"_s}};
const QJsonObject kNoCounts{{u"totalOpenTasks"_s, 0},
                            {u"dueToday"_s, 0},
                            {u"overdue"_s, 0},
                            {u"upcoming"_s, 0},
                            {u"remindersDueSoon"_s, 0}};

// The routing store over the real cloud store on the loopback backend.
class HybridLoopbackTest : public BackendTest {
protected:
    // Demo mode is fixed to off, so these tests exercise the path where the backend may be asked.
    std::unique_ptr<HybridProjectDataStore> makeStore(HybridProjectDataStore::LocalScopeOpener opener)
    {
        api();
        return std::make_unique<HybridProjectDataStore>(
            std::make_shared<CloudStoreSide>(std::make_shared<CloudProjectDataStore>(client)), std::move(opener),
            u"signed-out"_s, HybridProjectDataStore::DemoMode{[] { return false; }});
    }

    // The real local store of a scope in the test's folder.
    std::unique_ptr<HybridProjectDataStore> makeStoreOnDisk()
    {
        // Each key gets a folder of its own, for example signed-out/store.sqlite. The path depends
        // on the key alone, so opening the same key again finds the same file.
        return makeStore([this](const QString& key) {
            return std::make_shared<LocalStoreScope>(key, path(key + u"/store.sqlite"_s));
        });
    }
};

// The records a list of the cloud left out (a text past its limit) are counted for the call that listed, also
// where the cloud was read on another thread beside this computer's store.
TEST_F(HybridLoopbackTest, theRecordsACloudListLeftOutAreCountedForTheCallThatListed)
{
    auto store = makeStoreOnDisk();
    // Must stay longer than the limit on titles, or the rows carrying it would be kept and the
    // counts below would drop to zero.
    const QString tooLong(301, u'x');
    // Builds a row for either list. Both need the first four fields; an overview item also carries
    // its kind, source, date and completion.
    const auto record = [](const QString& title, bool overview) {
        QJsonObject row{{u"id"_s, QUuid::createUuid().toString(QUuid::WithoutBraces)}, {u"title"_s, title},
                        {u"scope"_s, u"personal"_s}, {u"status"_s, u"todo"_s}};
        if (overview) {
            row.insert(u"kind"_s, u"task"_s);
            // Copied from the row itself, so the id has to be in place before this line.
            row.insert(u"sourceId"_s, row.value(u"id"_s));
            row.insert(u"date"_s, u"2026-12-02"_s);
            row.insert(u"completed"_s, false);
        }
        return row;
    };
    backend.on(u"GET"_s, u"overview"_s,
               ScriptedReply::envelope(QJsonObject{
                   {u"window"_s, kWindow},
                   {u"items"_s, QJsonArray{record(u"Kept"_s, true), record(tooLong, true), record(tooLong, true)}},
                   {u"counts"_s, kNoCounts},
                   {u"financeTotals"_s, QJsonArray{}},
                   {u"recentProjects"_s, QJsonArray{}}}));
    backend.on(u"GET"_s, u"tasks"_s,
               ScriptedReply::envelope(
                   QJsonObject{{u"tasks"_s, QJsonArray{record(u"Kept"_s, false), record(tooLong, false)}}}));
    {
        // The counter is made before the call and lives for this block only. Of three overview
        // items one is kept and two are dropped, so it ends at 2.
        const wire::RecordsLeftOut leftOut;
        EXPECT_EQ(store->loadOverview(u"2026-12-01"_s, u"2026-12-31"_s).items.size(), 1);
        EXPECT_EQ(leftOut.count(), 2) << "the overview";
    }
    {
        // A fresh counter starts from zero: one of two tasks is dropped, giving 1. Had the
        // overview's two carried over, it would read 3.
        const wire::RecordsLeftOut leftOut;
        EXPECT_EQ(store->listTasks(TaskListContext::personal()).size(), 1);
        EXPECT_EQ(leftOut.count(), 1) << "the tasks";
    }
}

// Proves the overlap from inside the local read: the read does not end until the backend has seen
// the overview request, and the delayed reply leaves time for that to be noticed before the answer
// arrives.
TEST_F(HybridLoopbackTest, theOverviewReadsThisComputerWhileTheBackendIsStillAnswering)
{
    backend.on(u"GET"_s, u"overview"_s,
               ScriptedReply::envelope(QJsonObject{{u"window"_s, kWindow},
                                                   {u"items"_s, QJsonArray{}},
                                                   {u"counts"_s, kNoCounts},
                                                   {u"financeTotals"_s, QJsonArray{}},
                                                   {u"recentProjects"_s, QJsonArray{}}})
                   .withDelay(300ms));
    // This flag and `local` are declared before the store, because the opener and the hook hold
    // references to them and the store is destroyed first.
    bool cloudInFlight = false;
    std::shared_ptr<FakeLocalScope> local;
    auto store = makeStore([&](const QString& key) {
        local = std::make_shared<FakeLocalScope>(key, path());
        YOverviewItem item;
        item.id = item.sourceId = item.title = u"local task"_s;
        item.date = u"2026-12-02"_s;
        local->recorder.overview = YOverviewSnapshot::make({u"2026-12-01"_s, u"2026-12-31"_s, u"2026-12-02"_s},
                                                           {item}, {}, {}, {});
        // Read one after the other, the backend would not have seen the request before this read ends.
        local->recorder.onCall = [&](const QString&) {
            // Polls every 5 ms for at most 5 seconds. If the request never comes, the read still
            // ends and the flag stays false, so the test fails instead of hanging.
            const QDeadlineTimer deadline(5s);
            while (!deadline.hasExpired() && backend.requests(u"GET"_s, u"/api/v1/overview"_s).isEmpty())
                QThread::msleep(5);
            cloudInFlight = !backend.requests(u"GET"_s, u"/api/v1/overview"_s).isEmpty();
        };
        return local;
    });

    const YOverviewSnapshot overview = store->loadOverview(u"2026-12-01"_s, u"2026-12-31"_s);
    EXPECT_TRUE(cloudInFlight);
    // The window is the cloud's, whose day is the 5th and not the local 2nd, while the single item
    // comes from the local side because the scripted reply has none.
    EXPECT_EQ(overview.window.today, u"2026-12-05"_s);
    ASSERT_EQ(overview.items.size(), 1);
    EXPECT_EQ(overview.items[0].title, u"local task"_s);
}

TEST_F(HybridLoopbackTest, aLocalProjectStaysOnThisComputerAndOthersGoToTheBackend)
{
    auto store = makeStoreOnDisk();
    const QUuid localId = QUuid::createUuid();
    const YProject created = store->createProject(localId, u"Garden"_s, ProjectMode::local);
    UpdateProjectBody rename;
    rename.name = u"Allotment"_s;
    EXPECT_EQ(store->updateProject(localId, rename).name, u"Allotment"_s);
    EXPECT_EQ(created.id, localId);
    // Creating and renaming both stayed local: not one request has reached the backend so far.
    EXPECT_TRUE(backend.requests().isEmpty());

    // An id no store has seen. The local store does not hold it, so its task list is asked of the
    // backend, with the id written without braces in the query.
    const QUuid cloudOnly = QUuid::createUuid();
    backend.on(u"GET"_s, u"tasks"_s, ScriptedReply::envelope(QJsonObject{{u"tasks"_s, QJsonArray{}}}));
    store->listTasks(TaskListContext::project(cloudOnly));
    const QList<RecordedRequest> sent = backend.requests(u"GET"_s, u"/api/v1/tasks"_s);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].rawQuery, u"projectId="_s + cloudOnly.toString(QUuid::WithoutBraces));

    // Signed out and in again: the scope's store is opened from its file and still holds the project.
    store->configureLocalDataScope(u"email-ana@example.test"_s);
    store->configureLocalDataScope(u"signed-out"_s);
    // The task request above is still on record and would spoil the empty check after the delete.
    backend.clearRequests();
    // The delete doubles as the check that the project survived: if the reopened store no longer
    // held it, the call would be routed to the backend.
    store->deleteProject(localId);
    EXPECT_TRUE(backend.requests().isEmpty());
}

TEST_F(HybridLoopbackTest, aLocalStoreThatCannotOpenSendsEveryRecordToTheBackend)
{
    // A file where the store's folder should be: the store cannot open.
    QFile blocker(path(u"blocked"_s));
    // Leaves an empty regular file named "blocked". The store's path runs through it, as in
    // blocked/signed-out/store.sqlite, and no folder can be made beneath a file.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    auto store = makeStore([this](const QString& key) {
        return std::make_shared<LocalStoreScope>(key, path(u"blocked/"_s + key + u"/store.sqlite"_s));
    });
    const QUuid task = QUuid::createUuid();
    backend.on(u"DELETE"_s, u"tasks/"_s + task.toString(QUuid::WithoutBraces), ScriptedReply::text(204, ""));
    // With no local store to claim the task, the delete falls through to the backend as exactly
    // one request, and the local failure does not reach the caller.
    store->deleteTask(task);
    EXPECT_EQ(backend.requests().size(), 1);
    // Folders live only here: the local store's own error, the backend never asked.
    EXPECT_THROW(store->listLocalFolders(DocumentContext::personal()), LocalProjectStoreError);
    // Still the one request of the delete, so the folder call failed without trying the cloud.
    EXPECT_EQ(backend.requests().size(), 1);
}

// Uses a scope directly, without the routing store. A rate written through financeCache() must
// come back through localStore(), which holds only if both work on the same data.
TEST_F(HybridLoopbackTest, aScopesCacheIsTheOneItsLocalStoreReads)
{
    LocalStoreScope scope(u"email-ana@example.test"_s, path(u"ana/store.sqlite"_s));
    const YFxRate rate{u"ecb"_s, u"USD"_s, u"EUR"_s, u"2026-12-01"_s, u"0.9"_s,
                       QDateTime(QDate(2026, 12, 1), QTime(8, 0), Qt::UTC)};
    scope.financeCache().saveFxRates({rate}, u"USD"_s);
    // The first and last day asked for are the same, the day of the saved rate, so the range is
    // inclusive at both ends.
    EXPECT_EQ(scope.localStore().listFxRates(u"USD"_s, u"2026-12-01"_s, u"2026-12-01"_s, {}), QList<YFxRate>{rate});
}

} // namespace
} // namespace yorvane::test
