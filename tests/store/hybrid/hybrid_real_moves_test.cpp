// Moves between the real local store (a store file in the test's folder) and the real cloud store on the
// loopback backend, whose transfer routes keep state as the backend does.

#include "backend/backend_fixture.h"
#include "hybrid_fixture.h"
#include "store/hybrid/cloud_store_side.h"
#include "store/hybrid/hybrid_project_data_store.h"
#include "store/hybrid/local_store_scope.h"
#include "store/local/local_document_files.h"
#include "store/local_project_to_cloud_import_body.h"
#include "store/project_transfer_fixture.h"
#include "transfer_backend.h"

#include <QDir>
#include <QJsonArray>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <functional>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

// The local half of the scope, real, with one fault a test can arm: removing a moved project fails.
class FaultyLocalScope : public LocalStoreScope {
public:
    using LocalStoreScope::LocalStoreScope;

    // The flag is tested before the base call, so an armed failure leaves the store file untouched
    // and the project still held here. The error comes up through the move, which puts its own
    // words in front of this text.
    void removeMovedProject(const QUuid& id) override
    {
        if (failRemoval)
            throw Error(u"The store file is locked."_s);
        LocalStoreScope::removeMovedProject(id);
    }

    // Stays armed until a test clears it, so a retry on the same scope needs it set back to false
    // first. A scope made by a later makeStore() starts unarmed.
    std::atomic<bool> failRemoval = false;
};

// Runs whole moves through the routing store and looks at both ends afterwards: transfer tells
// what the backend kept, and local is the very scope the store routes to. Tests call store for the
// work and use the other two to arm faults and to check results.
class HybridRealMovesTest : public BackendTest {
protected:
    // The base fixture comes first because makeStore() hands its client to the cloud side.
    void SetUp() override
    {
        BackendTest::SetUp();
        api();
        makeStore();
    }

    // The routing store over the scope's store file, as a start of the application makes it.
    void makeStore()
    {
        // The factory keeps a second pointer to the scope it returns, which is how the tests reach
        // the scope the store is using. Demo mode answers false throughout, so calls are routed by
        // where records are.
        store = std::make_unique<HybridProjectDataStore>(
            std::make_shared<CloudStoreSide>(std::make_shared<CloudProjectDataStore>(client)),
            [this](const QString& key) {
                // The path depends on the key alone. Calling makeStore() again with the same key
                // therefore opens the same file and finds what the earlier store left in it.
                local = std::make_shared<FaultyLocalScope>(key, path(key + u"/store.sqlite"_s));
                return local;
            },
            u"signed-out"_s,
            HybridProjectDataStore::DemoMode{[] { return false; }});
    }

    // A folder of this computer linked to the project.
    void linkFolder(const QUuid& projectId, const QString& name)
    {
        // ASSERT_TRUE leaves only this helper when it fails. The calling test goes on without the
        // link and fails later, where it compares the folder names.
        ASSERT_TRUE(QDir().mkpath(path(name)));
        store->linkLocalFolder(QUuid::createUuid(), DocumentContext::project(projectId), QUrl::fromLocalFile(path(name)));
    }

    // Folder ids are random here, so tests compare names. The question goes through the routing
    // store, which makes it valid for a project on either side.
    QStringList linkedFolders(const QUuid& projectId)
    {
        QStringList names;
        for (const YLocalFolder& folder : store->listLocalFolders(DocumentContext::project(projectId)))
            names.append(folder.name);
        return names;
    }

    // A local project with a category, a plain task with a checklist item, a weekly task done once, a note on
    // each, a roadmap item and a linked folder.
    QUuid seedLocalProject()
    {
        // A fresh id on each call lets a loop seed several projects into one store file without a
        // clash. Tests rely on the amounts made here: two tasks, one checklist item, one
        // completion, two notes, one roadmap item. Adding a record changes their counts and the "1
        // of 2 tasks" message.
        const QUuid id = QUuid::createUuid();
        store->createProject(id, u"Garden"_s, ProjectMode::local);
        const QUuid category = QUuid::createUuid();
        store->createCategory(category, TaskListContext::project(id), u"Build"_s);
        CreateTaskBody plain;
        plain.id = QUuid::createUuid();
        plain.context = TaskListContext::project(id);
        plain.categoryId = category;
        plain.title = u"Dig"_s;
        store->createTask(plain);
        // The copy brings along the context, the category and also the plain task's id, so the id
        // has to be replaced before the second createTask.
        CreateTaskBody weekly = plain;
        weekly.id = QUuid::createUuid();
        weekly.title = u"Water"_s;
        weekly.recurrence = u"FREQ=WEEKLY;BYDAY=MO"_s;
        // 30 November 2026 is a Monday, which fits BYDAY=MO. The completion below names that same
        // day, so it belongs to a real occurrence of the rule.
        weekly.dueAt = QDateTime(QDate(2026, 11, 30), QTime(8, 0), Qt::UTC);
        store->createTask(weekly);
        store->completeOccurrence(weekly.id, u"2026-11-30"_s);
        store->createChecklistItem({QUuid::createUuid(), plain.id, u"Spade"_s, 0});
        store->createNote(QUuid::createUuid(), NoteListContext::task(plain.id), u"Deep enough"_s);
        store->createNote(QUuid::createUuid(), NoteListContext::project(id), u"Plan"_s);
        CreateRoadmapItemBody phase;
        phase.id = QUuid::createUuid();
        phase.projectId = id;
        phase.title = u"Spring"_s;
        store->createRoadmapItem(phase);
        // Each seeded project links the same folder on disk. That works because mkpath also
        // succeeds for a folder that already exists.
        linkFolder(id, u"Invoices"_s);
        transfer.serve(id);
        return id;
    }

    // Members are destroyed in reverse order: store goes first, then local, then this object, and
    // the base fixture's backend last. The store is therefore gone before the routes it talks to.
    TransferBackend transfer{backend};
    std::shared_ptr<FaultyLocalScope> local;
    std::unique_ptr<HybridProjectDataStore> store;
};

// The fixture project as the backend exports it for a move to this computer: every kind of record, a note
// with a title, a pin and a category, and the backend's own warning.
QJsonObject cloudExport(const std::function<void(QJsonObject& snapshot)>& edit = {})
{
    // The export is built from the import body's JSON, so one fixture snapshot feeds moves in both
    // directions.
    QJsonObject snapshot = LocalProjectToCloudImportBody(projectSnapshot()).toJson();
    // The fixture's personal note is no record of a project.
    QJsonArray notes = snapshot[u"notes"_s].toArray();
    // Relies on the personal note being the last in the fixture's list. A note added after it
    // would be dropped in its place, and the personal one would stay in the export.
    notes.removeLast();
    snapshot.insert(u"notes"_s, notes);
    // The edit sees the finished snapshot by reference, so a case can append one bad record to an
    // export that is otherwise complete.
    if (edit)
        edit(snapshot);
    return QJsonObject{{u"snapshot"_s, snapshot}, {u"warnings"_s, QJsonArray{u"Invites stay in the cloud."_s}}};
}

// Compares what the backend kept with the seeded amounts, then checks that the local side let go
// of the records but not of the folder link.
TEST_F(HybridRealMovesTest, aLocalProjectMovesToTheCloudWholeAndItsLinkedFoldersStayHere)
{
    const QUuid id = seedLocalProject();
    const ProjectTransferResult result = store->transferLocalProjectToCloud(id);

    EXPECT_EQ(result.project.id, id);
    EXPECT_EQ(result.project.mode, ProjectMode::cloud);
    const QJsonObject sent = transfer.projects().value(id);
    EXPECT_EQ(sent[u"tasks"_s].toArray().size(), 2);
    EXPECT_EQ(sent[u"checklistItems"_s].toArray().size(), 1);
    EXPECT_EQ(sent[u"taskCompletions"_s].toArray().size(), 1);
    EXPECT_EQ(sent[u"notes"_s].toArray().size(), 2);
    // Roadmap items do not travel in the import body but by a request of their own, so they are
    // counted in the backend's request log and not in the snapshot it kept.
    EXPECT_EQ(backend.requests(u"POST"_s, u"roadmap-items"_s).size(), 1);
    EXPECT_FALSE(local->contains(RoutedRecord::project, id));
    // Takes the id of a task that was sent, to show that the project's records left with it and
    // not just the project itself.
    EXPECT_FALSE(local->contains(RoutedRecord::task, *ids::parse(sent[u"tasks"_s][0][u"id"_s].toString())));

    // The move keeps the project's id, so the link made for the local project is still found under
    // the cloud one.
    EXPECT_EQ(linkedFolders(id), QStringList{u"Invoices"_s});
    EXPECT_EQ(result.foldersLeftHere, QStringList{u"Invoices"_s});
}

// A move tells its step, each document as it arrives and, both ways, the bytes of the document on its way over
// the network, to the last byte.
TEST_F(HybridRealMovesTest, aMoveThereAndBackTellsItsStepsDocumentsAndBytes)
{
    using Step = ProjectMoveProgress::Step;
    const QUuid id = QUuid::createUuid();
    store->createProject(id, u"Garden"_s, ProjectMode::local);
    const QUuid document = QUuid::createUuid();
    // Both directions have to report this number as bytesDone and as bytesTotal.
    const qint64 size = 300000;
    store->uploadDocument(document, DocumentContext::project(id), u"Survey.bin"_s, u"application/octet-stream"_s,
                          QByteArray(size, 'g'));
    transfer.serve(id);
    transfer.serveDocument(document);

    // The order of the cases matters: the second brings back the project and the document that the
    // first one sent to the cloud.
    const struct {
        const char* name;
        Step step;
        std::function<void(const ProjectMoveProgressSink&)> move;
        // A move back ends on a different step from the one it starts with, because the cloud is
        // told only after the documents are here.
        Step last;
    } cases[] = {
        {"to the cloud", Step::sentToCloud, [&](const auto& sink) { store->transferLocalProjectToCloud(id, sink); },
         Step::sentToCloud},
        {"back here", Step::copyingHere, [&](const auto& sink) { store->transferCloudProjectToLocal(id, sink); },
         Step::tellingCloud},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QList<ProjectMoveProgress> heard;
        c.move([&](const ProjectMoveProgress& progress) { heard.append(progress); });
        // An assertion and not an expectation, since first() and last() below must not be called
        // on an empty list.
        ASSERT_FALSE(heard.isEmpty());
        EXPECT_EQ(heard.first().step, c.step);
        EXPECT_EQ(heard.last().step, c.last);
        EXPECT_EQ(heard.last().documentsDone, 1);
        EXPECT_EQ(heard.last().documentsTotal, 1);
        // Looks for a report in which the bytes are complete while the document is not yet
        // counted: 0 documents done, 300000 of 300000 bytes. A move that only told the finished
        // document would have no such entry.
        const bool wholeDocumentTold = std::any_of(heard.cbegin(), heard.cend(), [&](const ProjectMoveProgress& p) {
            return p.step == c.step && p.documentsDone == 0 && p.bytesDone == size && p.bytesTotal == size;
        });
        EXPECT_TRUE(wholeDocumentTold) << "the document's bytes were not told";
        // Neighbours are compared, so a count may repeat while bytes move, but it may not fall.
        for (qsizetype i = 1; i < heard.size(); ++i)
            EXPECT_GE(heard[i].documentsDone, heard[i - 1].documentsDone) << "documents counted back";
    }
}

// A cloud project comes here with every record; what this computer has no place for is named before the
// cloud copy is given up.
TEST_F(HybridRealMovesTest, aCloudProjectMovesHereAndWhatThisComputerCannotHoldIsNamed)
{
    using namespace fixture;
    transfer.serve(project, cloudExport());
    // The assignee key is left out altogether when there is none, so just one of the two tasks
    // listed below carries it.
    const auto task = [](const QUuid& id, const std::optional<QUuid>& assignee) {
        QJsonObject t{{u"id"_s, ids::lower(id)},
                      {u"scope"_s, u"project"_s},
                      {u"projectId"_s, ids::lower(project)},
                      {u"title"_s, u"t"_s},
                      {u"status"_s, u"todo"_s}};
        if (assignee)
            t.insert(u"assigneeUserId"_s, ids::lower(*assignee));
        return t;
    };
    transfer.setCloudTasks(QJsonArray{task(plainTask, QUuid::createUuid()), task(weeklyTask, std::nullopt)});
    // Linked while the project is still in the cloud, so the link exists before the project's
    // records arrive and has to survive their import.
    linkFolder(project, u"Drawings"_s);

    const CloudProjectToLocalResult result = store->transferCloudProjectToLocal(project);
    EXPECT_EQ(result.project.id, project);
    EXPECT_EQ(result.project.mode, ProjectMode::local);
    EXPECT_EQ(result.warnings, QStringList{u"Invites stay in the cloud."_s}) << "the backend's, as it sent them";
    // The whole struct is compared, so a loss reported in a field not set here fails the test too.
    // The single assignee comes from the task list scripted above.
    ProjectMoveLosses losses;
    losses.tasksWithoutAssignee = 1;
    losses.notesBeginningWithTitle = 1;
    losses.notesNoLongerPinned = 1;
    losses.notesWithoutCategory = 1;
    EXPECT_EQ(result.losses, losses);
    // The result says what the move believes it did and the backend says what reached it. Both are
    // checked, as either could be right alone.
    EXPECT_TRUE(result.softDelete.deleted);
    EXPECT_TRUE(transfer.markedDeleted(project));

    EXPECT_TRUE(local->contains(RoutedRecord::project, project));
    // Three tasks come from the export. The cloud task list above names two and adds none here.
    EXPECT_EQ(store->listTasks(TaskListContext::project(project)).size(), 3);
    const QList<YNote> notes = store->listNotes(NoteListContext::project(project));
    ASSERT_EQ(notes.size(), 1);
    // The cloud note's title "Plan" is put before its body with an empty line between them, which
    // is the one note counted in notesBeginningWithTitle.
    EXPECT_EQ(notes[0].body, u"Plan\n\n# Plan\n- base\n- walls"_s);
    EXPECT_EQ(store->listNotes(NoteListContext::task(plainTask)).size(), 1);
    EXPECT_EQ(linkedFolders(project), QStringList{u"Drawings"_s});
}

// Whatever stops a move to the cloud, the project stays here whole, the backend holds no copy of it, and
// the next move of it goes through.
TEST_F(HybridRealMovesTest, aMoveToTheCloudThatStopsLeavesNoCloudCopyAndTheRetryMovesIt)
{
    const QString importPath = u"projects/sync/local-to-cloud"_s;
    // The cases share one backend and one store, so mend has to undo exactly what fail set up.
    // Otherwise the retry, and the cases after it, would meet the old fault.
    struct Case {
        const char* name;
        std::function<void()> fail;
        std::function<void()> mend;
        QString error;
    };
    const QString stayed = u"The project is still on this computer. "_s;
    // The number in "Not everything arrived" is how many are missing. Holding back the only
    // completion reads "1 of 1", and holding back one of the two tasks reads "1 of 2". Setting
    // createFewer to 0 ends that fault.
    const QList<Case> cases{
        {"the cloud refuses it",
         [&] { backend.on(u"POST"_s, importPath, ScriptedReply::failure(503, u"unavailable"_s, u"Busy."_s)); },
         [&] { backend.off(u"POST"_s, importPath); },
         stayed + u"The cloud did not take it. The cloud ran into a problem. Try again later."_s},
        {"the report lacks a task", [&] { transfer.createFewer(u"tasks"_s, 1); },
         [&] { transfer.createFewer(u"tasks"_s, 0); },
         stayed + u"Not everything arrived in the cloud: 1 of 2 tasks."_s},
        {"the report lacks the completion", [&] { transfer.createFewer(u"taskCompletions"_s, 1); },
         [&] { transfer.createFewer(u"taskCompletions"_s, 0); },
         stayed + u"Not everything arrived in the cloud: 1 of 1 task completions."_s},
        {"the roadmap does not arrive",
         [&] { backend.on(u"POST"_s, u"roadmap-items"_s, ScriptedReply::failure(500, u"internal"_s, u"No."_s)); },
         [&] { backend.off(u"POST"_s, u"roadmap-items"_s); },
         stayed + u"Its roadmap did not move. The cloud ran into a problem. Try again later."_s},
        {"this computer keeps its copy", [&] { local->failRemoval = true; }, [&] { local->failRemoval = false; },
         stayed + u"It could not be removed from here. The store file is locked."_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new project for each case, so nothing left by an earlier one can pass for this one's
        // result.
        const QUuid id = seedLocalProject();
        c.fail();
        EXPECT_EQ(refusalOf([&] { store->transferLocalProjectToCloud(id); }), c.error);
        // Some faults strike after the import was accepted, such as the roadmap or the local
        // removal. The move then has to take back the copy it already made in the cloud.
        EXPECT_FALSE(transfer.projects().contains(id));
        EXPECT_EQ(store->listTasks(TaskListContext::project(id)).size(), 2);
        EXPECT_EQ(linkedFolders(id), QStringList{u"Invoices"_s});

        c.mend();
        // The retry uses the same id, so it would also fail if the stopped move had left something
        // in the way.
        EXPECT_EQ(store->transferLocalProjectToCloud(id).project.id, id);
        EXPECT_TRUE(transfer.projects().contains(id));
        EXPECT_FALSE(local->contains(RoutedRecord::project, id));
    }
}

// A move to this computer that stops leaves the cloud copy as it was and this computer as it was, the links
// to its folders included; a crafted export is refused before anything is written.
TEST_F(HybridRealMovesTest, aMoveToThisComputerThatStopsLeavesBothSidesAsTheyWere)
{
    using fixture::project;
    // The paths are named once because each is used twice, to script a failure and to take it off
    // again after the case.
    const QString exportPath = u"projects/"_s + ids::lower(project) + u"/sync/cloud-to-local"_s;
    const QUuid document = QUuid::createUuid();
    const QString documentPath = u"documents/"_s + ids::lower(document) + u"/download"_s;
    const QJsonObject listedDocument{{u"id"_s, ids::lower(document)},
                                     {u"scope"_s, u"project"_s},
                                     {u"projectId"_s, ids::lower(project)},
                                     {u"name"_s, u"Plan.pdf"_s},
                                     {u"mimeType"_s, u"application/pdf"_s},
                                     {u"sizeBytes"_s, 4}};
    // The returned closure outlives this call. It copies the record and holds only a pointer to
    // the list's name, which is a string literal and lives as long as the program.
    const auto appendTo = [](const char16_t* list, const QJsonObject& record) {
        return [list, record](QJsonObject& snapshot) {
            QJsonArray records = snapshot[QString::fromUtf16(list)].toArray();
            records.append(record);
            snapshot.insert(QString::fromUtf16(list), records);
        };
    };
    // No task with this id is in the export, so a checklist item or completion naming it has no
    // parent.
    const QJsonObject strayTask{{u"id"_s, u"7a000000-0000-4000-8000-0000000000ff"_s}};

    struct Case {
        const char* name;
        QJsonObject exported;
        // Scripts the failing route; empty when the export itself is the fault.
        std::function<void()> fail;
        QString error;
    };
    // The first three cases fail on the snapshot's content: two name a missing task, and the third
    // names one that exists but does not repeat, which has its own message. The last two serve a
    // good export and fail a route.
    const QList<Case> cases{
        {"a checklist item of a task not exported",
         cloudExport(appendTo(u"checklistItems",
                              QJsonObject{{u"id"_s, u"1c000000-0000-4000-8000-0000000000ff"_s},
                                          {u"taskId"_s, strayTask[u"id"_s]},
                                          {u"title"_s, u"Lost"_s},
                                          {u"done"_s, false},
                                          {u"position"_s, 0}})),
         {},
         u"The cloud's answer could not be read."_s},
        {"a completion of a task not exported",
         cloudExport(appendTo(u"taskCompletions",
                              QJsonObject{{u"taskId"_s, strayTask[u"id"_s]}, {u"occurrenceDate"_s, u"2025-01-06"_s}})),
         {},
         u"The cloud's answer could not be read."_s},
        {"a completion of a task that does not repeat",
         cloudExport(appendTo(u"taskCompletions", QJsonObject{{u"taskId"_s, ids::lower(fixture::plainTask)},
                                                              {u"occurrenceDate"_s, u"2025-01-06"_s}})),
         {},
         u"Snapshot completion references a non-recurring task."_s},
        {"the backend cannot export", cloudExport(),
         [&] { backend.on(u"GET"_s, exportPath, ScriptedReply::failure(500, u"internal"_s, u"Export failed."_s)); },
         u"The cloud ran into a problem. Try again later."_s},
        {"a document does not come along", cloudExport(),
         [&] {
             // The list has to succeed and name the document. Only then is the download tried, and
             // the refusal can say which document did not move.
             backend.on(u"GET"_s, u"documents"_s,
                        ScriptedReply::envelope(QJsonObject{{u"documents"_s, QJsonArray{listedDocument}}}));
             backend.on(u"GET"_s, documentPath, ScriptedReply::failure(500, u"internal"_s, u"Storage is down."_s));
         },
         u"The project is still in the cloud. The document “Plan.pdf” did not move. "
         u"The cloud ran into a problem. Try again later."_s},
    };
    // Linked once for all cases, so each turn also depends on the one before having left the link
    // alone.
    linkFolder(project, u"Drawings"_s);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        transfer.serve(project, c.exported);
        // Calling an empty std::function throws, so the cases without a script are skipped here.
        if (c.fail)
            c.fail();

        EXPECT_EQ(refusalOf([&] { store->transferCloudProjectToLocal(project); }), c.error);
        EXPECT_FALSE(local->contains(RoutedRecord::project, project));
        // The task is asked for separately, to catch a record left behind without its project.
        EXPECT_FALSE(local->contains(RoutedRecord::task, fixture::plainTask));
        EXPECT_FALSE(transfer.markedDeleted(project));
        EXPECT_EQ(linkedFolders(project), QStringList{u"Drawings"_s});

        // The routes are dropped after each case, whether it scripted them or not, so a failure
        // from one cannot answer the next.
        for (const auto& [method, route] : {std::pair{u"GET"_s, exportPath}, std::pair{u"GET"_s, u"documents"_s},
                                            std::pair{u"GET"_s, documentPath},
                                            std::pair{u"POST"_s, exportPath + u"/complete"_s}})
            backend.off(method, route);
    }
}


// A move to this computer that ends with the process (here: while the second of two documents is written)
// leaves a copy that is never listed in place of the cloud one; the retry replaces it, and the next opening
// of the store removes it.
class HybridInterruptedMoveTest : public HybridRealMovesTest {
protected:
    // Thrown where the process would die: no handler of the move catches it, so nothing after that point
    // runs, and what reached the store file is what a crash there would leave.
    struct Died {};

    void SetUp() override
    {
        HybridRealMovesTest::SetUp();
        // The routed project list reads this from the cloud. It gives the checks below one cloud
        // project to find, and a partial local copy would show up beside it or in its place.
        const QJsonObject cloudProject{{u"id"_s, ids::lower(fixture::project)},
                                       {u"name"_s, u"Garden shed"_s},
                                       {u"mode"_s, u"cloud"_s},
                                       {u"status"_s, u"planning"_s},
                                       {u"createdAt"_s, u"2026-11-01T10:00:00.000Z"_s},
                                       {u"updatedAt"_s, u"2026-11-01T10:00:00.000Z"_s}};
        backend.on(u"GET"_s, u"projects"_s,
                   ScriptedReply::envelope(QJsonObject{{u"projects"_s, QJsonArray{cloudProject}}}));
        QJsonArray listed;
        for (const char16_t* name : {u"Plan.pdf", u"Quote.pdf"}) {
            const QUuid id = QUuid::createUuid();
            // Ids are kept in the order the backend lists them, so documents[0] is the one written
            // before the move dies.
            documents.append(id);
            listed.append(QJsonObject{{u"id"_s, ids::lower(id)},
                                      {u"scope"_s, u"project"_s},
                                      {u"projectId"_s, ids::lower(fixture::project)},
                                      {u"name"_s, QString::fromUtf16(name)},
                                      {u"mimeType"_s, u"application/pdf"_s},
                                      {u"sizeBytes"_s, 4}});
            backend.on(u"GET"_s, u"documents/"_s + ids::lower(id) + u"/download"_s,
                       ScriptedReply::text(200, "%PDF", "application/pdf"));
        }
        backend.on(u"GET"_s, u"documents"_s, ScriptedReply::envelope(QJsonObject{{u"documents"_s, listed}}));
        transfer.serve(fixture::project, cloudExport());
    }
    void TearDown() override
    {
        // The observer belongs to the class and not to a store, so it would outlast this test.
        // Clearing it here covers a test that ended early.
        LocalDocumentFiles::setWriteObserver({});
        HybridRealMovesTest::TearDown();
    }

    void dieAtTheSecondDocument()
    {
        // The observer holds a reference to this local count, so it must be taken off before the
        // function returns. The first write passes and the second throws.
        int writes = 0;
        LocalDocumentFiles::setWriteObserver([&writes] {
            if (++writes == 2)
                throw Died{};
        });
        // EXPECT_THROW carries on after a failure, so the observer is removed in either case.
        EXPECT_THROW(store->transferCloudProjectToLocal(fixture::project), Died);
        LocalDocumentFiles::setWriteObserver({});
        // Fewer than two writes would mean the move stopped earlier, and more that something still
        // wrote after the supposed death.
        ASSERT_EQ(writes, 2);
    }
    // Looks at the partial copy from three sides: the scope's lookup, the local project list and
    // the routed list. It must not appear in any of them.
    void expectOnlyTheCloudCopy()
    {
        EXPECT_FALSE(local->contains(RoutedRecord::project, fixture::project));
        EXPECT_TRUE(local->store().listProjects().isEmpty());
        const QList<YProject> listed = store->listProjects();
        ASSERT_EQ(listed.size(), 1);
        EXPECT_EQ(listed[0].mode, ProjectMode::cloud);
        EXPECT_FALSE(transfer.markedDeleted(fixture::project));
    }
    void expectTheRetryMovesItWhole()
    {
        const CloudProjectToLocalResult result = store->transferCloudProjectToLocal(fixture::project);
        EXPECT_EQ(result.project.id, fixture::project);
        EXPECT_TRUE(transfer.markedDeleted(fixture::project));
        EXPECT_TRUE(local->contains(RoutedRecord::project, fixture::project));
        EXPECT_EQ(local->store().listProjects().size(), 1);
        // Exactly two: the document written by the first attempt must not be there twice.
        EXPECT_EQ(local->store().listDocuments(DocumentContext::project(fixture::project)).documents.size(), 2);
        EXPECT_EQ(store->listTasks(TaskListContext::project(fixture::project)).size(), 3);
    }

    QList<QUuid> documents;
};

TEST_F(HybridInterruptedMoveTest, theRetryReplacesThePartialCopy)
{
    dieAtTheSecondDocument();
    // The project's records and its first document reached the file.
    EXPECT_TRUE(local->localStore().containsTask(fixture::plainTask));
    // localStore() sees the raw records, while the scope's contains() leaves out an unfinished
    // copy. Without these two checks the test would also pass if nothing had been written.
    EXPECT_TRUE(local->localStore().containsDocument(documents[0]));
    expectOnlyTheCloudCopy();
    expectTheRetryMovesItWhole();
}

TEST_F(HybridInterruptedMoveTest, theNextOpeningRemovesThePartialCopy)
{
    dieAtTheSecondDocument();
    // The scope has two owners, the store and this fixture. Both must let go before the file is
    // opened anew, or the old scope would still be alive.
    store.reset();
    local.reset();
    makeStore();
    // Checked before the retry, so the removal can only be the work of the opening.
    EXPECT_FALSE(local->localStore().containsTask(fixture::plainTask));
    EXPECT_FALSE(local->localStore().containsDocument(documents[0]));
    expectOnlyTheCloudCopy();
    expectTheRetryMovesItWhole();
}

} // namespace
} // namespace yorvane::test
