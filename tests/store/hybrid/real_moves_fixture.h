#pragma once

// The routing store as a start of the application makes it, over the real local store in a temporary file and
// the real cloud store on the loopback backend, which serves the backend's side of the moves. A project is
// read back from either side as lines, kind by kind, to compare with what it was before a move.

#include "backend/backend_fixture.h"
#include "hybrid_fixture.h"
#include "store/hybrid/cloud_store_side.h"
#include "store/hybrid/hybrid_project_data_store.h"
#include "store/hybrid/local_store_scope.h"
#include "transfer_backend.h"

#include <memory>
#include <optional>

namespace yorvane::test {

using namespace Qt::StringLiterals;

inline const QString kTime = u"yyyy-MM-ddTHH:mm:ss.zzz"_s;

inline QString when(const std::optional<QDateTime>& time) { return time ? time->toUTC().toString(kTime) : u"-"_s; }

// A project as lines, one per record, sorted: its categories by label, its tasks with the label of their
// category, every record with its own times. Roadmap items and documents by content: the backend stamps
// the times of what it is sent.
inline QStringList shapeOf(const LocalProjectExportSnapshot& snapshot, const QList<YRoadmapItem>& roadmap,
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

// A document a seeded project holds.
struct SeedDocument {
    QString name;
    QString mimeType;
    QByteArray bytes;
};

// A project seeded here, with its documents' ids in the order given.
struct SeededProject {
    QUuid id;
    QList<QUuid> documents;
};

// A local project as a person makes one, through `store`: its six default categories, a task in the first with a
// checklist item and a note, a weekly task done once, a project note, a roadmap item and the documents; the
// backend serves its moves.
inline SeededProject seedProject(ProjectDataStore& store, TransferBackend& transfer, const QString& name,
                                 const QList<SeedDocument>& documents = {
                                     {u"Plan.pdf"_s, u"application/pdf"_s, "%PDF-1.7"}})
{
    SeededProject seeded{QUuid::createUuid(), {}};
    const QUuid id = seeded.id;
    store.createProject(id, name, ProjectMode::local);
    const QList<YTaskCategory> categories = store.listCategories(TaskListContext::project(id));
    CreateTaskBody plain;
    plain.id = QUuid::createUuid();
    plain.context = TaskListContext::project(id);
    plain.categoryId = categories.value(0).id;
    plain.title = u"Write copy"_s;
    store.createTask(plain);
    CreateTaskBody weekly = plain;
    weekly.id = QUuid::createUuid();
    weekly.categoryId = categories.value(1).id;
    weekly.title = u"Review"_s;
    weekly.recurrence = u"FREQ=WEEKLY;BYDAY=MO"_s;
    weekly.dueAt = QDateTime(QDate(2026, 11, 30), QTime(8, 0), Qt::UTC);
    store.createTask(weekly);
    store.completeOccurrence(weekly.id, u"2026-11-30"_s);
    store.createChecklistItem({QUuid::createUuid(), plain.id, u"Outline"_s, 0});
    store.createNote(QUuid::createUuid(), NoteListContext::task(plain.id), u"Short"_s);
    store.createNote(QUuid::createUuid(), NoteListContext::project(id), u"Plan"_s);
    CreateRoadmapItemBody phase;
    phase.id = QUuid::createUuid();
    phase.projectId = id;
    phase.title = u"Launch"_s;
    store.createRoadmapItem(phase);
    for (const SeedDocument& document : documents) {
        seeded.documents.append(QUuid::createUuid());
        store.uploadDocument(seeded.documents.last(), DocumentContext::project(id), document.name, document.mimeType,
                             document.bytes);
        transfer.serveDocument(seeded.documents.last());
    }
    transfer.serve(id);
    return seeded;
}

// The project as this computer's half of a scope holds it, or nothing when it is not listed there.
inline std::optional<QStringList> localShapeOf(HybridLocalScope& local, const QUuid& id)
{
    if (!local.contains(RoutedRecord::project, id))
        return std::nullopt;
    QList<std::pair<QString, QByteArray>> documents;
    for (const YDocument& held : local.store().listDocuments(DocumentContext::project(id)).documents)
        documents.append({held.name, local.store().downloadDocument(held.id)});
    return shapeOf(local.exportProjectSnapshot(id), local.store().listRoadmapItems(id), documents);
}

// The project as the backend holds it, read through `client`, or nothing when it holds none that is not marked
// deleted.
inline std::optional<QStringList> cloudShapeOf(const TransferBackend& transfer,
                                               const std::shared_ptr<APIClient>& client, const QUuid& id)
{
    if (!transfer.projects().contains(id) || transfer.markedDeleted(id))
        return std::nullopt;
    CloudProjectDataStore cloud(client);
    return shapeOf(cloud.exportCloudProject(id).snapshot, cloud.listRoadmapItems(id), transfer.documents(id));
}

class RealMovesTest : public BackendTest {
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
    // The application ends and starts again: the store file is opened anew, the projects are listed, and what
    // that first list set off is let end.
    void restart()
    {
        store.reset();
        local.reset();
        makeStore();
        store->listProjects();
        store->awaitTidyUps();
    }

    // A local project as a person makes one, with one document (`document`).
    QUuid seedLocalProject()
    {
        const SeededProject seeded = seedProject(*store, transfer, u"Round Trip"_s);
        document = seeded.documents.constFirst();
        return seeded.id;
    }

    // The project as this computer holds it, or nothing when it is not listed here.
    std::optional<QStringList> localShape(const QUuid& id) { return localShapeOf(*local, id); }
    // The project as the backend holds it, or nothing when it holds none that is not marked deleted.
    std::optional<QStringList> cloudShape(const QUuid& id) { return cloudShapeOf(transfer, client, id); }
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

    TransferBackend transfer{backend};
    std::shared_ptr<LocalStoreScope> local;
    std::unique_ptr<HybridProjectDataStore> store;
    QUuid document;
};

} // namespace yorvane::test
