// Moves between the real local store and the real cloud store on the loopback backend, stopped at each step
// in both directions: the backend refuses the call, applies it and drops the connection, applies it and cuts
// its answer, or applies it while the process that moves (a child of the test) is killed. Each time the
// application starts again over the same file, both sides are compared with the project before the move, kind
// by kind, and the move is tried again.

#include "backend/backend_fixture.h"
#include "hybrid_fixture.h"
#include "store/hybrid/cloud_store_side.h"
#include "store/hybrid/hybrid_project_data_store.h"
#include "store/hybrid/local_store_scope.h"
#include "transfer_backend.h"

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

const QString kTime = u"yyyy-MM-ddTHH:mm:ss.zzz"_s;

QString when(const std::optional<QDateTime>& time) { return time ? time->toUTC().toString(kTime) : u"-"_s; }

// A project as lines, one per record, sorted: its categories by label, its tasks with the label of their
// category, every record with its own times. Roadmap items and documents by content: the backend stamps
// the times of what it is sent.
QStringList shapeOf(const LocalProjectExportSnapshot& snapshot, const QList<YRoadmapItem>& roadmap,
                    const QList<std::pair<QString, QByteArray>>& documents)
{
    QHash<QUuid, QString> labels;
    QStringList lines;
    const YProject& project = snapshot.project;
    lines << u"project %1 %2 %3 %4 %5"_s.arg(project.name, wireString(project.status), when(project.createdAt),
                                             when(project.updatedAt), when(project.archivedAt));
    for (const YTaskCategory& category : snapshot.categories) {
        labels.insert(category.id, category.label);
        lines << u"category "_s + category.label;
    }
    for (const YTask& task : snapshot.tasks) {
        lines << u"task %1 %2 %3 [%4] %5 %6 %7 %8 %9"_s.arg(
            ids::lower(task.id), task.title, wireString(task.status),
            task.categoryId ? labels.value(*task.categoryId, u"?"_s) : u"-"_s, QString::number(task.position),
            when(task.dueAt), task.recurrence.value_or(u"-"_s), when(task.createdAt), when(task.updatedAt));
        for (const YChecklistItem& item : task.checklistItems)
            lines << u"checklist %1 %2 %3 %4"_s.arg(ids::lower(item.id), item.title, item.done ? u"done"_s : u"open"_s)
                         .arg(item.position);
        for (const YTaskCompletion& completion : task.completions)
            lines << u"completion %1 %2"_s.arg(ids::lower(completion.taskId), completion.occurrenceDate);
    }
    for (const YNote& note : snapshot.notes)
        lines << u"note %1 %2 %3 %4"_s.arg(ids::lower(note.id), note.body, when(note.createdAt), when(note.updatedAt));
    for (const YRoadmapItem& item : roadmap)
        lines << u"roadmap %1 %2 %3"_s.arg(ids::lower(item.id), item.title, wireString(item.status));
    for (const auto& [name, bytes] : documents)
        lines << u"document %1 %2"_s.arg(name, QString::fromLatin1(bytes.toHex()));
    lines.sort();
    return lines;
}

class HybridStoppedMovesTest : public BackendTest {
protected:
    void SetUp() override
    {
        BackendTest::SetUp();
        api();
        makeStore();
    }

    // The routing store over the scope's store file and `apiClient`, as a start of the application makes it.
    std::unique_ptr<HybridProjectDataStore> routingStore(std::shared_ptr<APIClient> apiClient,
                                                         std::shared_ptr<LocalStoreScope>* opened = nullptr)
    {
        return std::make_unique<HybridProjectDataStore>(
            std::make_shared<CloudStoreSide>(std::make_shared<CloudProjectDataStore>(apiClient)),
            [this, opened](const QString& key) {
                auto scope = std::make_shared<LocalStoreScope>(key, path(key + u"/store.sqlite"_s));
                if (opened)
                    *opened = scope;
                return scope;
            },
            u"signed-out"_s, HybridProjectDataStore::DemoMode{[] { return false; }});
    }
    void makeStore() { store = routingStore(client, &local); }
    // The application ends and starts again: the store file is opened anew and the projects are listed.
    void restart()
    {
        store.reset();
        local.reset();
        makeStore();
        store->listProjects();
    }

    // A local project as a person makes one: its six default categories, a task in the first with a checklist
    // item and a note, a weekly task done once, a project note, a roadmap item and a document.
    QUuid seedLocalProject()
    {
        const QUuid id = QUuid::createUuid();
        store->createProject(id, u"Round Trip"_s, ProjectMode::local);
        const QList<YTaskCategory> categories = store->listCategories(TaskListContext::project(id));
        CreateTaskBody plain;
        plain.id = QUuid::createUuid();
        plain.context = TaskListContext::project(id);
        plain.categoryId = categories.value(0).id;
        plain.title = u"Write copy"_s;
        store->createTask(plain);
        CreateTaskBody weekly = plain;
        weekly.id = QUuid::createUuid();
        weekly.categoryId = categories.value(1).id;
        weekly.title = u"Review"_s;
        weekly.recurrence = u"FREQ=WEEKLY;BYDAY=MO"_s;
        weekly.dueAt = QDateTime(QDate(2026, 11, 30), QTime(8, 0), Qt::UTC);
        store->createTask(weekly);
        store->completeOccurrence(weekly.id, u"2026-11-30"_s);
        store->createChecklistItem({QUuid::createUuid(), plain.id, u"Outline"_s, 0});
        store->createNote(QUuid::createUuid(), NoteListContext::task(plain.id), u"Short"_s);
        store->createNote(QUuid::createUuid(), NoteListContext::project(id), u"Plan"_s);
        CreateRoadmapItemBody phase;
        phase.id = QUuid::createUuid();
        phase.projectId = id;
        phase.title = u"Launch"_s;
        store->createRoadmapItem(phase);
        document = QUuid::createUuid();
        store->uploadDocument(document, DocumentContext::project(id), u"Plan.pdf"_s, u"application/pdf"_s, "%PDF-1.7");
        transfer.serve(id);
        transfer.serveDocument(document);
        return id;
    }

    // The project as this computer holds it, or nothing when it is not listed here.
    std::optional<QStringList> localShape(const QUuid& id)
    {
        if (!local->contains(RoutedRecord::project, id))
            return std::nullopt;
        QList<std::pair<QString, QByteArray>> documents;
        for (const YDocument& held : local->store().listDocuments(DocumentContext::project(id)).documents)
            documents.append({held.name, local->store().downloadDocument(held.id)});
        return shapeOf(local->exportProjectSnapshot(id), local->store().listRoadmapItems(id), documents);
    }
    // The project as the backend holds it, or nothing when it holds none that is not marked deleted.
    std::optional<QStringList> cloudShape(const QUuid& id)
    {
        if (!transfer.projects().contains(id) || transfer.markedDeleted(id))
            return std::nullopt;
        CloudProjectDataStore cloud(client);
        return shapeOf(cloud.exportCloudProject(id).snapshot, cloud.listRoadmapItems(id), transfer.documents(id));
    }
    // Listed once, from the side that holds it.
    void expectListedOnceAs(const QUuid& id, ProjectMode mode)
    {
        qsizetype times = 0;
        for (const YProject& project : store->listProjects()) {
            if (project.id == id) {
                ++times;
                EXPECT_EQ(project.mode, mode);
            }
        }
        EXPECT_EQ(times, 1);
    }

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

    TransferBackend transfer{backend};
    std::shared_ptr<LocalStoreScope> local;
    std::unique_ptr<HybridProjectDataStore> store;
    QUuid document;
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
