/*
 * Moves whole projects between a local and a cloud side that record the calls they get, and checks
 * which calls were made, in what order, and the exact words of a refused move. The fixture loads
 * both sides so that a move in either direction completes; a test then breaks one step through a
 * hook that sees the name of each recorded call, or alters the report a side returns. A rule
 * running through the tests is that a stopped move leaves the project where it was and takes back
 * a partial copy on the other side. Hooks, reports and recorded calls are shared state that lasts
 * through a test, so a test that runs several moves resets them in between.
 */
#include "hybrid_fixture.h"

#include "store/project_move_error.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

YRoadmapItem roadmapItem()
{
    YRoadmapItem item;
    item.id = QUuid::createUuid();
    item.title = u"Launch"_s;
    return item;
}

// Each call makes a new id, so the documents of the two sides share a name but not an id. The name
// matters to the tests, since a refusal about a document quotes it.
YDocument document(const QString& name)
{
    YDocument d;
    d.id = QUuid::createUuid();
    d.name = name;
    d.mimeType = u"application/pdf"_s;
    return d;
}

// Holds two projects by id, one on each side, and answers that let both moves succeed. A test
// changes only the answer or the step it is about.
class HybridMovesTest : public HybridStoreTest {
protected:
    HybridMovesTest()
    {
        // Both sides get a roadmap item and a document because either can be the source of a move.
        // With empty lists, the roadmap and document steps would have nothing to carry and their
        // failure cases would not stop anything.
        for (RecordingStore* side : {&local().recorder, &cloud()}) {
            side->roadmapItems = {roadmapItem()};
            side->documents = {document(u"Contract.pdf"_s)};
            side->documentBytes = "%PDF";
        }
        // Only the local side has folders. They do not travel with a project, and a move to the
        // cloud names them in its result as left here.
        YLocalFolder folder;
        folder.name = u"Invoices"_s;
        local().recorder.folders = {folder};
        cloudSide->importResult.project.id = kLocalProject;

        YTask task;
        task.id = QUuid::createUuid();
        cloudSide->exported.snapshot.project.id = kCloudProject;
        // The same task twice counts as two records, matching the two created tasks reported
        // below. The move compares the numbers of records, so a report of one would read as "1 of
        // 2 tasks" missing.
        cloudSide->exported.snapshot.tasks = {task, task};
        cloudSide->exported.warnings = {u"Note categories stay in the cloud."_s};
        local().imported.project.id = kCloudProject;
        local().imported.report.created.tasks = 2;
        // Worded differently from the export's warning, so that a result holding both shows which
        // side each came from and in what order.
        local().imported.report.warnings = {u"Two categories were merged."_s};
        local().imported.losses.notesNoLongerPinned = 1;
        cloudSide->receipt.cloudProjectId = kCloudProject;
    }

    // Makes the named step fail on whichever side runs it; forgets the calls so far.
    void failAt(const QString& step)
    {
        // Captures the step by value, as the hook is kept by both recorders and runs long after
        // this method has returned. An empty step equals no call name, so `failAt({})` makes
        // everything succeed again.
        auto fail = [step](const QString& called) {
            if (called == step)
                throw Error(u"Step failed."_s);
        };
        // Replaces whatever hook was there. A test with a hook of its own must therefore set it
        // after calling this, not before.
        local().recorder.onCall = fail;
        cloud().onCall = fail;
        local().recorder.clearCalls();
        cloud().clearCalls();
    }
};

TEST_F(HybridMovesTest, movingToTheCloudTakesEverythingAndThenDeletesTheLocalCopy)
{
    const ProjectTransferResult result = store->transferLocalProjectToCloud(kLocalProject);
    // The whole list is compared, so a clean-up call such as `deleteProject` after a move that
    // worked would fail here too.
    EXPECT_EQ(cloud().calls(), (QStringList{u"importLocalProject"_s, u"createRoadmapItem"_s, u"uploadDocument"_s}));
    // Each side records only its own calls, so this shows the removal coming after the local
    // reads, not after the upload. The failure cases below cover that: when `uploadDocument`
    // fails, the removal is never called.
    EXPECT_EQ(local().recorder.calls().last(), u"removeMovedProject"_s);
    EXPECT_EQ(result.project.id, kLocalProject);
    EXPECT_EQ(result.foldersLeftHere, QStringList{u"Invoices"_s});
}

// A move to the cloud that stops keeps the project here; once the cloud has taken it, its copy there is
// removed again, or the next move of the same id would be refused.
TEST_F(HybridMovesTest, aMoveToTheCloudThatStopsKeepsTheLocalProjectWholeAndNoCopyInTheCloud)
{
    struct Case {
        QString step;
        QString error;
        bool cloudCopyRemoved;
    };
    const QString stayed = u"The project is still on this computer. "_s;
    // The first four steps only read the local side, before the cloud is asked for anything. Their
    // error is passed on bare, without the sentence on where the project is, and there is no cloud
    // copy to delete.
    const QList<Case> cases{
        {u"exportProjectSnapshot"_s, u"Step failed."_s, false},
        {u"listRoadmapItems"_s, u"Step failed."_s, false},
        {u"listDocuments"_s, u"Step failed."_s, false},
        {u"listLocalFolders"_s, u"Step failed."_s, false},
        // No answer that was read: the cloud may hold a copy, so it is removed as after a decoded one.
        {u"importLocalProject"_s, stayed + u"The cloud's answer did not arrive. Step failed."_s, true},
        {u"createRoadmapItem"_s, stayed + u"Its roadmap did not move. Step failed."_s, true},
        {u"downloadDocument"_s, stayed + u"The document “Contract.pdf” did not move. Step failed."_s, true},
        {u"uploadDocument"_s, stayed + u"The document “Contract.pdf” did not move. Step failed."_s, true},
        {u"removeMovedProject"_s, stayed + u"It could not be removed from here. Step failed."_s, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step.toStdString());
        failAt(c.step);
        EXPECT_EQ(refusalOf([&] { store->transferLocalProjectToCloud(kLocalProject); }), c.error);
        // In the last case the removal is itself the step that fails, so it has been called by
        // then.
        if (c.step != u"removeMovedProject"_s) {
            EXPECT_FALSE(local().recorder.calls().contains(u"removeMovedProject"_s));
        }
        // Compared both ways: a copy the cloud may hold must go, and a failure before the import
        // must not send a delete at all.
        EXPECT_EQ(cloud().calls().contains(u"deleteProject"_s), c.cloudCopyRemoved);
    }
}

TEST_F(HybridMovesTest, aCloudCopyThatCannotBeRemovedIsNamed)
{
    failAt({});
    // Set after `failAt`, on the cloud only. The roadmap step stops the move, then the clean-up
    // that follows fails as well, so the message carries both reasons, one after the other.
    cloud().onCall = [](const QString& called) {
        if (called == u"createRoadmapItem"_s || called == u"deleteProject"_s)
            throw Error(u"Step failed."_s);
    };
    EXPECT_EQ(refusalOf([&] { store->transferLocalProjectToCloud(kLocalProject); }),
              u"The project is still on this computer. Its roadmap did not move. Step failed. Its copy in the cloud "
              u"could not be removed yet; it is removed at the next start or before the project moves again. "
              u"Step failed."_s);
    EXPECT_FALSE(local().recorder.calls().contains(u"clearUnfinishedMove"_s)) << "the move stays recorded";
}

// What the screen words in the person's language: where the project is, the step that stopped the move and
// the reasons as they were given.
TEST_F(HybridMovesTest, aStoppedMoveSaysWhereTheProjectIsAndWhatStoppedItAsValues)
{
    using Place = ProjectMoveStop::Place;
    using Step = ProjectMoveStop::Step;
    // Gives the stop as values, or nothing when the move went through. An error of another type is
    // not caught and fails the test, so a plain refusal cannot pass for a stopped move.
    const auto stopOf = [](const std::function<void()>& move) -> std::optional<ProjectMoveStop> {
        try {
            move();
        } catch (const ProjectMoveError& error) {
            return error.stop();
        }
        return std::nullopt;
    };
    const auto toCloud = [&] { store->transferLocalProjectToCloud(kLocalProject); };
    const auto toHere = [&] { store->transferCloudProjectToLocal(kCloudProject); };

    failAt(u"uploadDocument"_s);
    std::optional<ProjectMoveStop> stop = stopOf(toCloud);
    ASSERT_TRUE(stop);
    EXPECT_EQ(stop->place, Place::thisComputer);
    EXPECT_EQ(stop->step, Step::document);
    EXPECT_EQ(stop->documentName, u"Contract.pdf"_s);
    EXPECT_EQ(stop->reason, u"Step failed."_s);
    // The clean-up succeeded here, so there is no reason to give for a copy left behind.
    EXPECT_EQ(stop->cloudCopyLeft, std::nullopt);

    failAt(u"finishCloudProjectImport"_s);
    stop = stopOf(toHere);
    ASSERT_TRUE(stop);
    EXPECT_EQ(stop->place, Place::cloud);
    EXPECT_EQ(stop->step, Step::notFinishedHere);

    failAt({});
    cloud().onCall = [](const QString& called) {
        // The two failures get different words, to tell the reason for the stop from the reason
        // the copy stayed.
        if (called == u"createRoadmapItem"_s || called == u"deleteProject"_s)
            throw Error(called == u"deleteProject"_s ? u"Gone away."_s : u"Step failed."_s);
    };
    stop = stopOf(toCloud);
    ASSERT_TRUE(stop);
    EXPECT_EQ(stop->step, Step::roadmap);
    EXPECT_EQ(stop->cloudCopyLeft, u"Gone away."_s);

    failAt({});
    ProjectTransferReport::Conflict conflict;
    conflict.message = u"A task with this id exists."_s;
    // This answer stays in place for the rest of the test, so a later move to the cloud would stop
    // on the conflicts as well. The one move that follows goes the other way.
    cloudSide->importResult.report.conflicts = {conflict, conflict};
    stop = stopOf(toCloud);
    ASSERT_TRUE(stop);
    EXPECT_EQ(stop->step, Step::conflicts);
    EXPECT_EQ(stop->conflicts, 2);
    EXPECT_EQ(stop->firstConflict, u"A task with this id exists."_s);

    failAt({});
    // The export holds two tasks and the import now reports one, which gives one missing of two.
    local().imported.report.created.tasks = 1;
    stop = stopOf(toHere);
    ASSERT_TRUE(stop);
    EXPECT_EQ(stop->step, Step::notArrived);
    EXPECT_EQ(stop->missing, (QList<ProjectMoveStop::Missing>{{ProjectMoveStop::Records::tasks, 1, 2}}));
}

// The cloud copy goes only while the one here is found: the project never ends up in neither place.
TEST_F(HybridMovesTest, aRemovalHereThatLeavesNoProjectKeepsTheCloudCopy)
{
    failAt({});
    // The local side loses the project and still reports a failure. In the table of stopped moves
    // the same step fails with the project still held, and there the cloud copy is deleted; here
    // it is the only one left.
    local().recorder.onCall = [this](const QString& called) {
        if (called == u"removeMovedProject"_s) {
            local().forget(RoutedRecord::project, kLocalProject);
            throw Error(u"Step failed."_s);
        }
    };
    EXPECT_EQ(refusalOf([&] { store->transferLocalProjectToCloud(kLocalProject); }),
              u"The project is in the cloud now, but its copy on this computer could not be removed. Step failed."_s);
    EXPECT_FALSE(cloud().calls().contains(u"deleteProject"_s));
}

TEST_F(HybridMovesTest, aConflictInTheCloudKeepsTheLocalProject)
{
    ProjectTransferReport::Conflict conflict;
    conflict.entity = u"task"_s;
    conflict.message = u"A task with this id exists."_s;
    // The import itself succeeds and the conflict is only in its report. The move must read the
    // report before sending the roadmap, and must still delete what the cloud took.
    cloudSide->importResult.report.conflicts = {conflict};
    EXPECT_EQ(refusalOf([&] { store->transferLocalProjectToCloud(kLocalProject); }),
              u"The project is still on this computer. 1 record clashed with one already there. A task with this id exists."_s);
    EXPECT_FALSE(local().recorder.calls().contains(u"removeMovedProject"_s));
    EXPECT_FALSE(cloud().calls().contains(u"createRoadmapItem"_s));
    EXPECT_TRUE(cloud().calls().contains(u"deleteProject"_s));
}

TEST_F(HybridMovesTest, movingToThisComputerWritesEverythingBeforeTheCloudCopyIsDropped)
{
    const CloudProjectToLocalResult result = store->transferCloudProjectToLocal(kCloudProject);
    // The record of the unfinished move is cleared last. If telling the cloud fails, the record
    // has to remain, as the end of the next test checks.
    EXPECT_EQ(local().recorder.calls(),
              (QStringList{u"importCloudProjectSnapshot"_s, u"createRoadmapItem"_s, u"uploadDocument"_s,
                           u"finishCloudProjectImport"_s, u"clearUnfinishedMove"_s}));
    EXPECT_EQ(cloud().calls().last(), u"completeCloudToLocalTransfer"_s);
    EXPECT_FALSE(result.cloudCopyStillToMark);
    // The combined list puts the export's warnings before the import's, while the report keeps
    // only those of the import.
    EXPECT_EQ(result.warnings, (QStringList{u"Note categories stay in the cloud."_s, u"Two categories were merged."_s}));
    EXPECT_EQ(result.report.warnings, QStringList{u"Two categories were merged."_s});
    EXPECT_EQ(result.losses.notesNoLongerPinned, 1);
    EXPECT_EQ(result.softDelete.cloudProjectId, kCloudProject);
}

TEST_F(HybridMovesTest, aMoveToThisComputerThatStopsKeepsTheCloudCopy)
{
    struct Case {
        QString step;
        QString error;
        // Whether the partial copy on this computer is removed again.
        bool localCopyRemoved;
    };
    const QString stayed = u"The project is still in the cloud. "_s;
    // A failing `importCloudProjectSnapshot` counts as leaving nothing here, so no removal
    // follows. The other direction differs: after a failed `importLocalProject` the cloud copy is
    // deleted, because only the answer may have been lost.
    const QList<Case> cases{
        {u"exportCloudProject"_s, u"Step failed."_s, false},
        {u"listRoadmapItems"_s, u"Step failed."_s, false},
        {u"listDocuments"_s, u"Step failed."_s, false},
        {u"listTasks"_s, u"Step failed."_s, false},
        {u"importCloudProjectSnapshot"_s, u"Step failed."_s, false},
        {u"createRoadmapItem"_s, stayed + u"Its roadmap did not move. Step failed."_s, true},
        {u"downloadDocument"_s, stayed + u"The document “Contract.pdf” did not move. Step failed."_s, true},
        {u"uploadDocument"_s, stayed + u"The document “Contract.pdf” did not move. Step failed."_s, true},
        {u"finishCloudProjectImport"_s, stayed + u"Step failed."_s, true},
    };
    for (const Case& c : cases) {
        failAt(c.step);
        EXPECT_EQ(refusalOf([&] { store->transferCloudProjectToLocal(kCloudProject); }), c.error) << c.step.toStdString();
        EXPECT_EQ(local().recorder.calls().contains(u"removeMovedProject"_s), c.localCopyRemoved) << c.step.toStdString();
        EXPECT_FALSE(cloud().calls().contains(u"completeCloudToLocalTransfer"_s)) << c.step.toStdString();
    }

    // Everything arrived: the move is done, only the backend was not told, and its record stays for the
    // next start to tell it.
    failAt(u"completeCloudToLocalTransfer"_s);
    EXPECT_TRUE(store->transferCloudProjectToLocal(kCloudProject).cloudCopyStillToMark);
    EXPECT_FALSE(local().recorder.calls().contains(u"removeMovedProject"_s));
    EXPECT_FALSE(local().recorder.calls().contains(u"clearUnfinishedMove"_s));
}

// Each side's report is compared with what was sent, kind by kind, in both directions: records neither
// created nor found there already did not arrive, and the project stays where it was.
TEST_F(HybridMovesTest, aMoveThatLostRecordsKeepsTheProjectWhereItWas)
{
    LocalProjectExportSnapshot sent;
    YTask task;
    task.id = QUuid::createUuid();
    task.checklistItems = {YChecklistItem{QUuid::createUuid(), task.id, u"Dig"_s, false, 0}};
    // Two tasks with one checklist item each make two checklist items sent, though the items are
    // never listed on their own.
    sent.tasks = {task, task};
    YTaskCategory build;
    build.label = u"Build"_s;
    YTaskCategory ship;
    ship.label = u"Ship"_s;
    sent.categories = {build, ship};
    sent.companies = {YCompany{}};
    ProjectTransferReport whole;
    whole.created.tasks = 2;
    whole.created.checklistItems = 2;
    whole.created.categories = 2;
    whole.created.companies = 1;

    struct Case {
        const char* name;
        std::function<void(ProjectTransferReport&)> change;
        // What did not arrive; empty when the move completes.
        QString missing;
    };
    // A record has arrived when it was created or reused: one category created and one reused
    // cover the two sent. The first number in the text is what is missing, so no tasks created out
    // of two reads "2 of 2 tasks".
    const QList<Case> cases{
        {"all there", [](ProjectTransferReport&) {}, {}},
        {"a task short", [](ProjectTransferReport& r) { r.created.tasks = 1; }, u"1 of 2 tasks"_s},
        {"a checklist item short", [](ProjectTransferReport& r) { r.created.checklistItems = 1; },
         u"1 of 2 checklist items"_s},
        {"a category found there already",
         [](ProjectTransferReport& r) {
             r.created.categories = 1;
             r.reused.categories = 1;
         },
         {}},
        {"a category short", [](ProjectTransferReport& r) { r.created.categories = 1; }, u"1 of 2 task categories"_s},
        {"the company found there already",
         [](ProjectTransferReport& r) {
             r.created.companies = 0;
             r.reused.companies = 1;
         },
         {}},
        {"several kinds short",
         [](ProjectTransferReport& r) {
             r.created.tasks = 0;
             r.created.companies = 0;
         },
         u"2 of 2 tasks, 1 of 1 companies"_s},
    };
    local().snapshot = sent;
    cloudSide->exported.snapshot = sent;
    // Assigning the snapshot above also overwrote the project id set by the fixture, so it is put
    // back.
    cloudSide->exported.snapshot.project.id = kCloudProject;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case changes a fresh copy of the full report, so shortages do not add up from one
        // case to the next.
        ProjectTransferReport report = whole;
        c.change(report);
        cloudSide->importResult.report = report;
        local().imported.report = report;
        // Breaks no step; it is called to forget the calls of the case before, which the count of
        // removals below depends on.
        failAt({});

        const QString toCloud = refusalOf([&] { store->transferLocalProjectToCloud(kLocalProject); });
        const QString toHere = refusalOf([&] { store->transferCloudProjectToLocal(kCloudProject); });
        if (c.missing.isEmpty()) {
            EXPECT_EQ(toCloud, u"(no error)"_s);
            EXPECT_EQ(toHere, u"(no error)"_s);
            continue;
        }
        EXPECT_EQ(toCloud, u"The project is still on this computer. Not everything arrived in the cloud: %1."_s.arg(
                               c.missing));
        EXPECT_EQ(toHere,
                  u"The project is still in the cloud. Not everything arrived on this computer: %1."_s.arg(c.missing));
        // Both moves have run by now. The single removal belongs to the move here; a second would
        // mean that the move to the cloud had deleted the local project.
        EXPECT_EQ(local().recorder.calls().count(u"removeMovedProject"_s), 1) << "only the partial copy here";
        EXPECT_FALSE(cloud().calls().contains(u"createRoadmapItem"_s));
        EXPECT_FALSE(cloud().calls().contains(u"completeCloudToLocalTransfer"_s));
    }
}

TEST_F(HybridMovesTest, movesAreOfferedOutsideTheDemoOnly)
{
    EXPECT_TRUE(store->movesAvailable());
    // The store was built before this changes, so it has to look at the flag on each call rather
    // than once at the start.
    demo = true;
    EXPECT_FALSE(store->movesAvailable()) << "every demo project is on this computer and no cloud is reached";
}

TEST_F(HybridMovesTest, aMoveFromTheWrongPlaceIsRefusedBeforeAnythingIsRead)
{
    EXPECT_EQ(refusalOf([&] { store->transferLocalProjectToCloud(kCloudProject); }),
              u"Only local projects can be moved to cloud."_s);
    EXPECT_EQ(refusalOf([&] { store->transferCloudProjectToLocal(kLocalProject); }),
              u"A local project with this id already exists."_s);
    demo = true;
    // This same move is allowed outside the demo, so the flag alone causes the refusal.
    EXPECT_EQ(refusalOf([&] { store->transferLocalProjectToCloud(kLocalProject); }),
              u"This is not available in the demo workspace."_s);
    // Nothing clears the calls in this test, so these two checks cover all three refusals at once.
    EXPECT_FALSE(local().recorder.wasCalled());
    EXPECT_FALSE(cloud().wasCalled());
}

} // namespace
} // namespace yorvane::test
