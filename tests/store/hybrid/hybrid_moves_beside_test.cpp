// Store calls beside moves, over the real local store and the real cloud store on the loopback backend. The
// backend holds one call of a move (or of the tidy-up of an earlier move that did not end) until the test lets
// it go; meanwhile a read or a write of the routing store runs on another thread. Afterwards both sides are
// compared with the project before the move, kind by kind, and with the earlier project as it was.

#include "real_moves_fixture.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace yorvane::test {
namespace {

enum class Earlier { none, tellingCloud, sentToCloud };
enum class Direction { toCloud, here };
enum class Beside { list, tasks, overview, search, write };

const char* earlierName(Earlier earlier)
{
    switch (earlier) {
    case Earlier::none: return "no earlier move";
    case Earlier::tellingCloud: return "an earlier move here whose completion was refused";
    case Earlier::sentToCloud: return "an earlier move there whose answer was lost and clean-up refused";
    }
    return "";
}

const char* besideName(Beside beside)
{
    switch (beside) {
    case Beside::list: return "project list";
    case Beside::tasks: return "tasks";
    case Beside::overview: return "overview";
    case Beside::search: return "search";
    case Beside::write: return "a write to the project";
    }
    return "";
}

struct Route {
    QString method;
    QString path;
};

QString projectPath(const QUuid& id) { return u"projects/"_s + ids::lower(id); }
Route completionOf(const QUuid& id) { return {u"POST"_s, projectPath(id) + u"/sync/cloud-to-local/complete"_s}; }
Route removalOf(const QUuid& id) { return {u"DELETE"_s, projectPath(id)}; }

// The calls of the moves a test holds, by the project and the document that moves with it.
Route importSent(const QUuid&, const QUuid&) { return {u"POST"_s, u"projects/sync/local-to-cloud"_s}; }
Route uploading(const QUuid&, const QUuid& document)
{
    return {u"PUT"_s, u"documents/"_s + ids::lower(document) + u"/content"_s};
}
Route exportRead(const QUuid& project, const QUuid&) { return {u"GET"_s, projectPath(project) + u"/sync/cloud-to-local"_s}; }
Route downloading(const QUuid&, const QUuid& document)
{
    return {u"GET"_s, u"documents/"_s + ids::lower(document) + u"/download"_s};
}
Route completion(const QUuid& project, const QUuid&) { return completionOf(project); }

class HybridMovesBesideTest : public RealMovesTest {
protected:
    void TearDown() override
    {
        // Nothing stays held when the store ends: its tidy-up worker would wait for the client's time-out.
        for (const Route& route : std::as_const(held))
            backend.release(route.method, route.path);
        RealMovesTest::TearDown();
    }

    void hold(const Route& route)
    {
        backend.hold(route.method, route.path);
        held.append(route);
    }
    void release(const Route& route) { backend.release(route.method, route.path); }
    bool awaitHeld(const Route& route) { return backend.awaitHeld(route.method, route.path); }

    // The next start of the application, before anything is listed.
    void startAgain()
    {
        store.reset();
        local.reset();
        makeStore();
    }

    // A local project whose earlier move did not end, recorded as `earlier` says; its cloud side as the
    // failure left it.
    QUuid leaveEarlierMove(Earlier earlier)
    {
        const QUuid id = seedLocalProject();
        if (earlier == Earlier::tellingCloud) {
            store->transferLocalProjectToCloud(id);
            const Route completion = completionOf(id);
            backend.on(completion.method, completion.path, ScriptedReply::failure(503, u"unavailable"_s, u"Busy."_s));
            EXPECT_TRUE(store->transferCloudProjectToLocal(id).cloudCopyStillToMark);
            backend.off(completion.method, completion.path);
        } else {
            backend.spoilNext(u"POST"_s, u"projects/sync/local-to-cloud"_s, ScriptedReply::dropAfterHeaders);
            const Route removal = removalOf(id);
            backend.on(removal.method, removal.path, ScriptedReply::failure(503, u"unavailable"_s, u"Busy."_s));
            EXPECT_NE(refusalOf([&] { store->transferLocalProjectToCloud(id); }), u"(no error)"_s);
            backend.off(removal.method, removal.path);
        }
        return id;
    }

    // The move of the project in the direction, on a thread of its own; `error` gets what it threw.
    std::thread moveOnItsOwn(Direction direction, const QUuid& id, std::optional<QString>& error)
    {
        return std::thread([this, direction, id, &error] {
            error = refusalOf([&] {
                if (direction == Direction::toCloud)
                    store->transferLocalProjectToCloud(id);
                else
                    store->transferCloudProjectToLocal(id);
            });
        });
    }

    // Runs the read or write on the routing store; what it threw, or nothing.
    std::optional<QString> runBeside(Beside beside, const QUuid& project, const QUuid& written,
                                     QList<YProject>* listed)
    {
        try {
            switch (beside) {
            case Beside::list: *listed = store->listProjects(); break;
            case Beside::tasks: store->listTasks(TaskListContext::project(project)); break;
            case Beside::overview: store->loadOverview(u"2026-11-01"_s, u"2027-01-31"_s); break;
            case Beside::search:
                store->loadNearestOccurrences(u"2026-11-01"_s, u"2027-01-31"_s, u"2026-12-31"_s,
                                              OverviewStore::Days::all);
                break;
            case Beside::write: {
                CreateTaskBody body;
                body.id = written;
                body.context = TaskListContext::project(project);
                body.title = u"Written beside the move"_s;
                store->createTask(body);
                break;
            }
            }
        } catch (const std::exception& error) {
            return QString::fromUtf8(error.what());
        }
        return std::nullopt;
    }

    QList<Route> held;
};

TEST_F(HybridMovesBesideTest, aReadOrWriteBesideAnyStepOfEitherMoveLeavesEveryProjectWholeInOnePlace)
{
    struct Step {
        const char* name;
        Direction direction;
        // The call of the move that is held.
        std::function<Route(const QUuid& project, const QUuid& document)> route;
        // The tidy-up of the earlier move, set off by the first list of the start, is held too, and let go
        // only once the move has ended.
        bool besideEarlierTidyUp = false;
    };
    const QList<Step> steps{
        {"to the cloud: import sent", Direction::toCloud, importSent},
        {"to the cloud: documents uploading", Direction::toCloud, uploading},
        {"to the cloud: beside the tidy-up of an earlier move", Direction::toCloud, uploading, true},
        {"here: export read", Direction::here, exportRead},
        {"here: documents downloading", Direction::here, downloading},
        {"here: completion", Direction::here, completion},
        {"here: beside the tidy-up of an earlier move", Direction::here, completion, true},
    };
    for (const Step& step : steps) {
        for (const Earlier earlier : {Earlier::none, Earlier::tellingCloud, Earlier::sentToCloud}) {
            if (step.besideEarlierTidyUp && earlier == Earlier::none)
                continue;
            for (const Beside beside : {Beside::list, Beside::tasks, Beside::overview, Beside::search, Beside::write}) {
                SCOPED_TRACE(std::string(step.name) + ", " + earlierName(earlier) + ", " + besideName(beside));
                const QUuid earlierId = earlier == Earlier::none ? QUuid() : leaveEarlierMove(earlier);
                const std::optional<QStringList> earlierBefore =
                    earlier == Earlier::none ? std::nullopt : localShape(earlierId);
                const QUuid id = seedLocalProject();
                const QUuid moved = document;
                const bool toCloud = step.direction == Direction::toCloud;
                if (!toCloud)
                    store->transferLocalProjectToCloud(id);
                const std::optional<QStringList> before = toCloud ? localShape(id) : cloudShape(id);
                ASSERT_TRUE(before);
                startAgain();

                const Route route = step.route(id, moved);
                const Route tidyUp = earlier == Earlier::tellingCloud ? completionOf(earlierId) : removalOf(earlierId);
                hold(route);
                if (step.besideEarlierTidyUp)
                    hold(tidyUp);
                std::optional<QString> moveError;
                std::thread move = moveOnItsOwn(step.direction, id, moveError);
                EXPECT_TRUE(awaitHeld(route));
                std::thread firstList;
                if (step.besideEarlierTidyUp) {
                    firstList = std::thread([&] { store->listProjects(); });
                    EXPECT_TRUE(awaitHeld(tidyUp));
                }
                const QUuid written = QUuid::createUuid();
                QList<YProject> listed;
                std::optional<QString> besideError;
                std::thread besideCall([&] { besideError = runBeside(beside, id, written, &listed); });
                // The reads that wait for nothing end while the move is held.
                if (beside == Beside::list && !step.besideEarlierTidyUp)
                    besideCall.join();
                release(route);
                move.join();
                if (step.besideEarlierTidyUp) {
                    release(tidyUp);
                    firstList.join();
                }
                if (besideCall.joinable())
                    besideCall.join();
                store->listProjects();
                store->awaitTidyUps();

                EXPECT_EQ(moveError, u"(no error)"_s);
                if (beside == Beside::list || beside == Beside::tasks) {
                    EXPECT_EQ(besideError, std::nullopt);
                }
                if (beside == Beside::list) {
                    EXPECT_EQ(std::count_if(listed.cbegin(), listed.cend(), [&](const YProject& p) { return p.id == id; }), 1)
                        << "listed once while it moves";
                }
                if (beside == Beside::write && toCloud) {
                    // Sent where the project went; the loopback backend keeps no tasks of its own.
                    const QList<RecordedRequest> sent = backend.requests(u"POST"_s, u"tasks"_s);
                    EXPECT_TRUE(std::any_of(sent.cbegin(), sent.cend(), [&](const RecordedRequest& request) {
                        return request.json()[u"id"_s].toString() == ids::lower(written);
                    })) << "the write went to the cloud, where the project is";
                }
                std::optional<QStringList> there = toCloud ? cloudShape(id) : localShape(id);
                if (beside == Beside::write && !toCloud && there) {
                    EXPECT_EQ(there->filter(ids::lower(written)).size(), 1) << "the write is kept where the project is";
                    there->removeIf([&](const QString& line) {
                        return line.contains(ids::lower(written)) || line.startsWith(u"project "_s);
                    });
                    QStringList expected = *before;
                    expected.removeIf([](const QString& line) { return line.startsWith(u"project "_s); });
                    EXPECT_EQ(there, expected);
                } else {
                    EXPECT_EQ(there, before);
                }
                EXPECT_EQ(toCloud ? localShape(id) : cloudShape(id), std::nullopt) << "nothing left where it was";
                expectListedOnceAs(id, toCloud ? ProjectMode::cloud : ProjectMode::local);
                if (earlier != Earlier::none) {
                    EXPECT_EQ(localShape(earlierId), earlierBefore);
                    EXPECT_EQ(cloudShape(earlierId), std::nullopt) << "the earlier move was settled";
                    expectListedOnceAs(earlierId, ProjectMode::local);
                }
                if (toCloud) {
                    EXPECT_TRUE(backend.requests(u"DELETE"_s, projectPath(id)).isEmpty())
                        << "the cloud was told to delete the project just moved";
                }
                held.clear();
            }
        }
    }
}

// A write to one of the project's records by its id (a task renamed, deleted or done for a day, a checklist item
// ticked) while the project moves: it waits for the move and reaches the record where the move took it. Held
// here, the write would land on the side the project leaves: a copy the move then deletes, or a cloud the move
// has already read.
TEST_F(HybridMovesBesideTest, aWriteToARecordOfAMovingProjectWaitsForTheMoveAndReachesItWhereItWent)
{
    enum class Write { rename, remove, tick, checkItem };
    const struct {
        const char* name;
        Direction direction;
        std::function<Route(const QUuid& project, const QUuid& document)> route;
    } steps[] = {
        {"to the cloud: import sent", Direction::toCloud, importSent},
        {"to the cloud: documents uploading", Direction::toCloud, uploading},
        {"here: export read", Direction::here, exportRead},
        {"here: documents downloading", Direction::here, downloading},
        {"here: completion", Direction::here, completion},
    };
    const struct {
        const char* name;
        Write write;
    } writes[] = {{"rename a task", Write::rename},
                  {"delete a task", Write::remove},
                  {"tick a day of a repeating task", Write::tick},
                  {"tick a checklist item", Write::checkItem}};
    for (const auto& step : steps) {
        for (const auto& write : writes) {
            SCOPED_TRACE(std::string(step.name) + ", " + write.name);
            const QUuid id = seedLocalProject();
            const QUuid moved = document;
            const bool toCloud = step.direction == Direction::toCloud;
            YTask plain;
            YTask weekly;
            for (const YTask& task : local->store().listTasks(TaskListContext::project(id)))
                (task.recurrence ? weekly : plain) = task;
            ASSERT_EQ(plain.checklistItems.size(), 1);
            const QUuid item = plain.checklistItems.first().id;
            if (!toCloud)
                store->transferLocalProjectToCloud(id);
            startAgain();

            // Where the write goes in the cloud, answered as the backend answers it.
            const QJsonObject taskReply{{u"id"_s, ids::lower(plain.id)}, {u"scope"_s, u"project"_s},
                                        {u"projectId"_s, ids::lower(id)}, {u"title"_s, u"Renamed"_s},
                                        {u"status"_s, u"todo"_s}};
            Route sent;
            ScriptedReply answer = ScriptedReply::envelope(QJsonObject{{u"task"_s, taskReply}});
            switch (write.write) {
            case Write::rename: sent = {u"PATCH"_s, u"tasks/"_s + ids::lower(plain.id)}; break;
            case Write::remove:
                sent = {u"DELETE"_s, u"tasks/"_s + ids::lower(plain.id)};
                answer = ScriptedReply::envelope(QJsonObject{});
                break;
            case Write::tick:
                sent = {u"POST"_s, u"tasks/"_s + ids::lower(weekly.id) + u"/completions"_s};
                answer = ScriptedReply::envelope(QJsonObject{{u"task"_s, taskReply}});
                break;
            case Write::checkItem:
                sent = {u"PATCH"_s, u"task-checklist-items/"_s + ids::lower(item)};
                answer = ScriptedReply::envelope(QJsonObject{
                    {u"item"_s, QJsonObject{{u"id"_s, ids::lower(item)}, {u"taskId"_s, ids::lower(plain.id)},
                                            {u"title"_s, u"Outline"_s}, {u"done"_s, true}, {u"position"_s, 0}}}});
                break;
            }
            backend.on(sent.method, sent.path, answer);

            const Route route = step.route(id, moved);
            hold(route);
            std::optional<QString> moveError;
            std::thread move = moveOnItsOwn(step.direction, id, moveError);
            ASSERT_TRUE(awaitHeld(route));
            std::atomic_bool written = false;
            std::optional<QString> writeError;
            std::thread beside([&] {
                writeError = refusalOf([&] {
                    switch (write.write) {
                    case Write::rename: {
                        UpdateTaskBody body;
                        body.title = u"Renamed"_s;
                        store->updateTask(plain.id, body);
                        break;
                    }
                    case Write::remove: store->deleteTask(plain.id); break;
                    case Write::tick: store->completeOccurrence(weekly.id, u"2026-12-07"_s); break;
                    case Write::checkItem: store->updateChecklistItem(item, {std::nullopt, true, std::nullopt}); break;
                    }
                });
                written = true;
            });
            // A write that does not wait ends at once; one that waits is still waiting when the move goes on.
            for (int waited = 0; waited < 30 && !written; ++waited)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            release(route);
            held.clear();
            move.join();
            beside.join();
            backend.off(sent.method, sent.path);

            EXPECT_EQ(moveError, u"(no error)"_s);
            EXPECT_EQ(writeError, u"(no error)"_s);
            EXPECT_FALSE(local->contains(RoutedRecord::project, id) && toCloud) << "nothing left where it was";
            if (toCloud) {
                EXPECT_EQ(backend.requests(sent.method, sent.path).size(), 1)
                    << "the write went to the cloud, where the project is";
                continue;
            }
            EXPECT_TRUE(backend.requests(sent.method, sent.path).isEmpty()) << "nothing was written to the cloud";
            EXPECT_TRUE(local->contains(RoutedRecord::project, id));
            const QList<YTask> tasks = local->store().listTasks(TaskListContext::project(id));
            const auto heldTask = [&](const QUuid& task) -> std::optional<YTask> {
                for (const YTask& t : tasks) {
                    if (t.id == task)
                        return t;
                }
                return std::nullopt;
            };
            switch (write.write) {
            case Write::rename:
                ASSERT_TRUE(heldTask(plain.id));
                EXPECT_EQ(heldTask(plain.id)->title, u"Renamed"_s) << "the write is kept where the project is";
                break;
            case Write::remove: EXPECT_EQ(heldTask(plain.id), std::nullopt) << "the task is gone where the project is"; break;
            case Write::tick: {
                ASSERT_TRUE(heldTask(weekly.id));
                const QList<YTaskCompletion> done = heldTask(weekly.id)->completions;
                EXPECT_TRUE(std::any_of(done.cbegin(), done.cend(), [](const YTaskCompletion& completion) {
                    return completion.occurrenceDate == u"2026-12-07"_s;
                })) << "the day is done where the project is";
                break;
            }
            case Write::checkItem:
                ASSERT_TRUE(heldTask(plain.id));
                ASSERT_EQ(heldTask(plain.id)->checklistItems.size(), 1);
                EXPECT_TRUE(heldTask(plain.id)->checklistItems.first().done) << "the item is ticked where the project is";
                break;
            }
        }
    }
}

// A write to a record the cloud alone holds and the project moving here does not take (a personal task) goes on
// once the move has read what it takes, though the move is still copying its documents.
TEST_F(HybridMovesBesideTest, aWriteToAnotherCloudRecordGoesOnOnceAMoveHereHasReadWhatItTakes)
{
    const QUuid id = seedLocalProject();
    const QUuid moved = document;
    store->transferLocalProjectToCloud(id);
    startAgain();
    const QUuid personal = QUuid::createUuid();
    const Route sent{u"PATCH"_s, u"tasks/"_s + ids::lower(personal)};
    backend.on(sent.method, sent.path,
               ScriptedReply::envelope(QJsonObject{{u"task"_s, QJsonObject{{u"id"_s, ids::lower(personal)},
                                                                          {u"scope"_s, u"personal"_s},
                                                                          {u"title"_s, u"Renamed"_s},
                                                                          {u"status"_s, u"todo"_s}}}}));
    const Route route = downloading(id, moved);
    hold(route);
    std::optional<QString> moveError;
    std::thread move = moveOnItsOwn(Direction::here, id, moveError);
    ASSERT_TRUE(awaitHeld(route));

    std::atomic_bool written = false;
    std::optional<QString> writeError;
    std::thread beside([&] {
        writeError = refusalOf([&] {
            UpdateTaskBody body;
            body.title = u"Renamed"_s;
            store->updateTask(personal, body);
        });
        written = true;
    });
    for (int waited = 0; waited < 500 && !written; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(written) << "the write waited for a move that does not take its record";
    release(route);
    held.clear();
    move.join();
    beside.join();
    EXPECT_EQ(moveError, u"(no error)"_s);
    EXPECT_EQ(writeError, u"(no error)"_s);
    EXPECT_EQ(backend.requests(sent.method, sent.path).size(), 1);
    EXPECT_TRUE(local->contains(RoutedRecord::project, id));
}

// A backend that takes the tidy-up's connection and does not answer: the list reads both sides without
// waiting for it, and the tidy-up still gets its answer afterwards.
TEST_F(HybridMovesBesideTest, aListDoesNotWaitForTheTidyUpOfAnEarlierMove)
{
    // The client's calls end after 10 s: a list that waited for the held tidy-up would return only once the
    // tidy-up had timed out, and its record would stay.
    session = std::make_shared<HttpSession>(HttpSession::Options{std::chrono::seconds(10)});
    client = makeClient(configuration());
    makeStore();
    const QUuid earlier = leaveEarlierMove(Earlier::sentToCloud);
    startAgain();
    const Route removal = removalOf(earlier);
    hold(removal);

    const QList<YProject> listed = store->listProjects();
    EXPECT_EQ(std::count_if(listed.cbegin(), listed.cend(), [&](const YProject& p) { return p.id == earlier; }), 1);
    EXPECT_TRUE(awaitHeld(removal));
    release(removal);
    store->awaitTidyUps();
    EXPECT_EQ(local->unfinishedMoveStep(earlier), std::nullopt) << "the tidy-up got its answer after the list";
    EXPECT_FALSE(transfer.projects().contains(earlier));
    EXPECT_TRUE(store->takeTidyUpsLeft().isEmpty());
}

// A tidy-up the backend refuses is sent once at each start and told once; the lists between send nothing.
TEST_F(HybridMovesBesideTest, aRefusedTidyUpIsSentOncePerStartAndToldOnce)
{
    for (const Earlier earlier : {Earlier::tellingCloud, Earlier::sentToCloud}) {
        SCOPED_TRACE(earlierName(earlier));
        const QUuid id = leaveEarlierMove(earlier);
        const Route tidyUp = earlier == Earlier::tellingCloud ? completionOf(id) : removalOf(id);
        backend.on(tidyUp.method, tidyUp.path, ScriptedReply::failure(409, u"conflict"_s, u"Not now."_s));
        for (int start = 1; start <= 2; ++start) {
            backend.clearRequests();
            startAgain();
            for (int list = 0; list < 3; ++list) {
                store->listProjects();
                store->awaitTidyUps();
            }
            EXPECT_EQ(backend.requests(tidyUp.method, tidyUp.path).size(), 1) << "start " << start;
            const QList<ProjectTidyUpLeft> told = store->takeTidyUpsLeft();
            ASSERT_EQ(told.size(), 1);
            EXPECT_EQ(told.first().projectId, id);
            EXPECT_EQ(told.first().left, earlier == Earlier::tellingCloud ? ProjectTidyUpLeft::Left::cloudToBeTold
                                                                          : ProjectTidyUpLeft::Left::cloudCopy);
            EXPECT_EQ(told.first().why.status, 409);
            EXPECT_TRUE(store->takeTidyUpsLeft().isEmpty()) << "told once";
            expectListedOnceAs(id, ProjectMode::local);
        }
        backend.off(tidyUp.method, tidyUp.path);
        startAgain();
        store->listProjects();
        store->awaitTidyUps();
        EXPECT_EQ(cloudShape(id), std::nullopt);
        EXPECT_TRUE(store->takeTidyUpsLeft().isEmpty());
    }
}

} // namespace
} // namespace yorvane::test
