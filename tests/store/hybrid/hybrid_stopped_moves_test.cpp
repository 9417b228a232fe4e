// Moves between the real local store and the real cloud store on the loopback backend, stopped at each step
// in both directions: the backend refuses the call, applies it and drops the connection, applies it and cuts
// its answer, or applies it while the process that moves (a child of the test) is killed. Each time the
// application starts again over the same file, both sides are compared with the project before the move, kind
// by kind, and the move is tried again.

#include "real_moves_fixture.h"

#include <QJsonArray>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <thread>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

class HybridStoppedMovesTest : public RealMovesTest {
protected:
    // Runs `move` in a child process with a store of its own over the same file and backend; the backend ends
    // the child when the request of the route has been applied, before it answers.
    void moveInAChildKilledAt(const QString& method, const QString& route,
                              const std::function<void(HybridProjectDataStore&)>& move)
    {
        std::atomic<pid_t> child = 0;
        backend.spoilNext(method, route, [&child](ScriptedReply&) {
            while (child.load() == 0)
                std::this_thread::yield();
            ::kill(child.load(), SIGKILL);
        });
        // No connection to the file stays open across the fork.
        store.reset();
        local.reset();
        const pid_t pid = ::fork();
        if (pid == 0) {
            auto ownSession = std::make_shared<HttpSession>(HttpSession::Options{std::chrono::seconds(10)});
            auto ownClient = std::make_shared<APIClient>(configuration(), ownSession, KeychainSessionTokenStore(secrets));
            std::unique_ptr<HybridProjectDataStore> own = routingStore(ownClient);
            try {
                move(*own);
            } catch (...) {
            }
            ::_exit(0);
        }
        ASSERT_GT(pid, 0);
        child = pid;
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the move ran past the step";
        backend.off(method, route);
        makeStore();
    }

};

enum class Fault { refused, droppedAfterApplying, cutAfterApplying, killedAfterApplying };

const char* faultName(Fault fault)
{
    switch (fault) {
    case Fault::refused: return "refused";
    case Fault::droppedAfterApplying: return "dropped after applying";
    case Fault::cutAfterApplying: return "cut after applying";
    case Fault::killedAfterApplying: return "killed after applying";
    }
    return "";
}

constexpr Fault kFaults[] = {Fault::refused, Fault::droppedAfterApplying, Fault::cutAfterApplying,
                             Fault::killedAfterApplying};

TEST_F(HybridStoppedMovesTest, aMoveToTheCloudStoppedAtAnyStepLeavesTheProjectHereWholeAndTheRetryMovesIt)
{
    struct Step {
        const char* name;
        QString method;
        std::function<QString(const QUuid& project, const QUuid& document)> route;
    };
    const QList<Step> steps{
        {"the import", u"POST"_s, [](const QUuid&, const QUuid&) { return u"projects/sync/local-to-cloud"_s; }},
        {"the roadmap", u"POST"_s, [](const QUuid&, const QUuid&) { return u"roadmap-items"_s; }},
        {"the document", u"PUT"_s,
         [](const QUuid&, const QUuid& document) { return u"documents/"_s + ids::lower(document) + u"/content"_s; }},
    };
    for (const Step& step : steps) {
        for (const Fault fault : kFaults) {
            SCOPED_TRACE(std::string(step.name) + ", " + faultName(fault));
            const QUuid id = seedLocalProject();
            const std::optional<QStringList> before = localShape(id);
            ASSERT_TRUE(before);
            const QString route = step.route(id, document);
            const auto moveThere = [id](HybridProjectDataStore& s) { s.transferLocalProjectToCloud(id); };
            switch (fault) {
            case Fault::refused:
                backend.on(step.method, route, ScriptedReply::failure(503, u"unavailable"_s, u"Busy."_s));
                EXPECT_NE(refusalOf([&] { moveThere(*store); }), u"(no error)"_s);
                backend.off(step.method, route);
                break;
            case Fault::droppedAfterApplying:
            case Fault::cutAfterApplying:
                backend.spoilNext(step.method, route,
                                  fault == Fault::droppedAfterApplying ? ScriptedReply::dropAfterHeaders
                                                                       : ScriptedReply::cutBodyInHalf);
                EXPECT_NE(refusalOf([&] { moveThere(*store); }), u"(no error)"_s);
                break;
            case Fault::killedAfterApplying: moveInAChildKilledAt(step.method, route, moveThere); break;
            }

            restart();
            EXPECT_EQ(localShape(id), before);
            EXPECT_EQ(cloudShape(id), std::nullopt) << "no copy hides behind the one here";
            expectListedOnceAs(id, ProjectMode::local);

            EXPECT_EQ(store->transferLocalProjectToCloud(id).project.id, id);
            EXPECT_EQ(localShape(id), std::nullopt);
            EXPECT_EQ(cloudShape(id), before);
        }
    }
}

TEST_F(HybridStoppedMovesTest, aMoveHereStoppedAtAnyStepLeavesOneWholeProjectAndNothingPartial)
{
    struct Step {
        const char* name;
        QString method;
        std::function<QString(const QUuid& project, const QUuid& document)> route;
        // Whether the project is here once the step was reached: the backend need only still be told.
        bool movedHere;
    };
    const QList<Step> steps{
        {"the export", u"GET"_s,
         [](const QUuid& project, const QUuid&) { return u"projects/"_s + ids::lower(project) + u"/sync/cloud-to-local"_s; },
         false},
        {"the document", u"GET"_s,
         [](const QUuid&, const QUuid& document) { return u"documents/"_s + ids::lower(document) + u"/download"_s; },
         false},
        {"telling the backend", u"POST"_s,
         [](const QUuid& project, const QUuid&) {
             return u"projects/"_s + ids::lower(project) + u"/sync/cloud-to-local/complete"_s;
         },
         true},
    };
    for (const Step& step : steps) {
        for (const Fault fault : kFaults) {
            SCOPED_TRACE(std::string(step.name) + ", " + faultName(fault));
            const QUuid id = seedLocalProject();
            store->transferLocalProjectToCloud(id);
            const std::optional<QStringList> before = cloudShape(id);
            ASSERT_TRUE(before);
            const QString route = step.route(id, document);
            const auto moveHere = [id](HybridProjectDataStore& s) { s.transferCloudProjectToLocal(id); };
            switch (fault) {
            case Fault::refused:
                backend.on(step.method, route, ScriptedReply::failure(503, u"unavailable"_s, u"Busy."_s));
                if (step.movedHere)
                    EXPECT_TRUE(store->transferCloudProjectToLocal(id).cloudCopyStillToMark);
                else
                    EXPECT_NE(refusalOf([&] { moveHere(*store); }), u"(no error)"_s);
                // Still refused when the application starts again: the record of the move waits.
                restart();
                backend.off(step.method, route);
                break;
            case Fault::droppedAfterApplying:
            case Fault::cutAfterApplying:
                backend.spoilNext(step.method, route,
                                  fault == Fault::droppedAfterApplying ? ScriptedReply::dropAfterHeaders
                                                                       : ScriptedReply::cutBodyInHalf);
                if (step.movedHere)
                    EXPECT_TRUE(store->transferCloudProjectToLocal(id).cloudCopyStillToMark);
                else
                    EXPECT_NE(refusalOf([&] { moveHere(*store); }), u"(no error)"_s);
                break;
            case Fault::killedAfterApplying: moveInAChildKilledAt(step.method, route, moveHere); break;
            }

            restart();
            if (step.movedHere) {
                EXPECT_EQ(localShape(id), before);
                EXPECT_EQ(cloudShape(id), std::nullopt) << "the backend was told again at the start";
                expectListedOnceAs(id, ProjectMode::local);
                continue;
            }
            EXPECT_EQ(localShape(id), std::nullopt) << "no partial copy is listed here";
            EXPECT_EQ(cloudShape(id), before);
            expectListedOnceAs(id, ProjectMode::cloud);

            EXPECT_FALSE(store->transferCloudProjectToLocal(id).cloudCopyStillToMark);
            EXPECT_EQ(localShape(id), before);
            EXPECT_EQ(cloudShape(id), std::nullopt);
        }
    }
}

// There, back and there again: each side holds what the other held, each category once, every record with
// its own times, and the project's own times untouched by the copying.
TEST_F(HybridStoppedMovesTest, aRoundTripKeepsTheProjectKeyByKey)
{
    const QUuid id = seedLocalProject();
    const std::optional<QStringList> here = localShape(id);
    ASSERT_TRUE(here);
    ASSERT_EQ(here->filter(u"category "_s).size(), 6);

    store->transferLocalProjectToCloud(id);
    const std::optional<QStringList> there = cloudShape(id);
    EXPECT_EQ(there, here);
    store->transferCloudProjectToLocal(id);
    EXPECT_EQ(localShape(id), there);
    EXPECT_EQ(store->listCategories(TaskListContext::project(id)).size(), 6);
    store->transferLocalProjectToCloud(id);
    EXPECT_EQ(cloudShape(id), there);
    store->transferCloudProjectToLocal(id);
    EXPECT_EQ(localShape(id), here);
}

} // namespace
} // namespace yorvane::test
