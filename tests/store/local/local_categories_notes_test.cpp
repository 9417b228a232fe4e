/*
 * Checks task categories and notes through the store's own calls, over two projects (kP and kQ),
 * the personal list and single tasks. A test writes through store(), reads back through the list
 * calls and compares refusals by their message, so the wording is part of what is checked. Records
 * in a state the calls would not produce, and the tasks that notes hang on, go in through seed().
 * later() moves the store's time forward, which lets a test tell from updatedAt which tasks, notes
 * and projects a call touched.
 */
#include "local_seed.h"
#include "local_store_fixture.h"

#include "model/scoped_device_zone.h"

#include <gtest/gtest.h>

namespace yorvane {
namespace {

using test::countOf;
using test::expectStoreError;
using test::seed;
using test::utc;

class LocalCategoriesNotesTest : public test::TwoProjectsTest {
protected:
    // Most category tests work in this list, and kQ's serves as the other list that must stay
    // unaffected.
    const TaskListContext kList = TaskListContext::project(kP);

    // Keeps the order the store returned, so comparing the result checks sorting as well as
    // membership.
    QStringList labels(const TaskListContext& list)
    {
        QStringList out;
        for (const YTaskCategory& category : store().listCategories(list))
            out.append(category.label);
        return out;
    }
};

TEST_F(LocalCategoriesNotesTest, CategoryLabelsClashByOneKey)
{
    // The id is kept because the test later reuses it, first as a duplicate in kQ and then for
    // renaming.
    const QUuid design = QUuid::createUuid();
    // Outer blanks are trimmed before the label is stored, while its case stays as typed.
    const YTaskCategory created = store().createCategory(design, kList, "  Design ");
    EXPECT_EQ(created.label, "Design");
    EXPECT_EQ(created.scope, YTaskScope::project);
    EXPECT_EQ(created.projectId, kP);

    // Case, outer and inner white space and accents all fold to the same key.
    for (const char* clash : {"design", " DESIGN ", "Désign", "design\t"}) {
        SCOPED_TRACE(clash);
        // Each attempt brings a new id, so only the label can be the reason for the refusal.
        expectStoreError([&] { store().createCategory(QUuid::createUuid(), kList, QString::fromUtf8(clash)); },
                         "A category with this name already exists.");
    }
    // The key folds the two inner blanks to one, so "web design" clashes, but the stored label
    // keeps both, as the last check of this test shows.
    store().createCategory(QUuid::createUuid(), kList, "Web  design");
    expectStoreError([&] { store().createCategory(QUuid::createUuid(), kList, "web design"); },
                     "A category with this name already exists.");
    // Another list may use the same label; the id is taken store-wide.
    store().createCategory(QUuid::createUuid(), TaskListContext::project(kQ), "Design");
    // "Other" is free in kQ, which leaves the id, already used in kP, as the only ground for
    // refusal.
    expectStoreError([&] { store().createCategory(design, TaskListContext::project(kQ), "Other"); },
                     "Category already exists.");

    // A category is not its own rival; another one's label is.
    EXPECT_EQ(store().renameCategory(design, kList, "DESIGN").label, "DESIGN");
    expectStoreError([&] { store().renameCategory(design, kList, "web design"); },
                     "A category with this name already exists.");
    EXPECT_EQ(labels(kList), (QStringList{"DESIGN", "Web  design"}));
}

TEST_F(LocalCategoriesNotesTest, CategoryLabelsClashAlikeInEveryLocale)
{
    for (const char* locale : {"tr_TR", "en_US"}) {
        SCOPED_TRACE(locale);
        store().setLocaleId(QString::fromLatin1(locale));
        // Each locale gets a project of its own. In a shared list the second pass would already
        // clash when creating "Invoices".
        const TaskListContext list = TaskListContext::project(QString::fromLatin1(locale) == "tr_TR" ? kP : kQ);
        store().createCategory(QUuid::createUuid(), list, "Invoices");
        for (const char* clash : {"INVOICES", "invoices", "İnvoices"}) {
            SCOPED_TRACE(clash);
            expectStoreError([&] { store().createCategory(QUuid::createUuid(), list, QString::fromUtf8(clash)); },
                             "A category with this name already exists.");
        }
    }
}

TEST_F(LocalCategoriesNotesTest, AListHoldsTwelveCategoriesInLabelOrder)
{
    // Created out of order and in mixed case: a plain code point sort would put "Design" before
    // "apps".
    for (const char* label : {"marketing", "apps", "Design"})
        store().createCategory(QUuid::createUuid(), kList, label);
    EXPECT_EQ(labels(kList), (QStringList{"apps", "Design", "marketing"}));
    // Nine more, C3 to C11, on top of the three above fill the list to exactly twelve.
    for (int i = 3; i < 12; ++i)
        store().createCategory(QUuid::createUuid(), kList, QString("C%1").arg(i));
    expectStoreError([&] { store().createCategory(QUuid::createUuid(), kList, "One more"); },
                     "Task category limit reached. You can keep up to 12 categories.");
    // On a full list a clash is still named as a clash.
    expectStoreError([&] { store().createCategory(QUuid::createUuid(), kList, "APPS"); },
                     "A category with this name already exists.");
}

TEST_F(LocalCategoriesNotesTest, LegacyCategoriesServeListsWithoutTheirOwn)
{
    const QUuid legacy = QUuid::createUuid();
    // A legacy category has neither scope nor project. It is seeded because createCategory gives a
    // new category both, as the first test shows.
    seed(store(), LocalTaskCategoryRecord{legacy, std::nullopt, std::nullopt, QString("Old")});
    EXPECT_EQ(labels(kList), QStringList{"Old"});
    // While kList shows the legacy label, that label also counts as a rival for new ones.
    expectStoreError([&] { store().createCategory(QUuid::createUuid(), kList, "old"); },
                     "A category with this name already exists.");
    // Renaming through kQ does not make the category kQ's own: its scope stays unset, so it goes
    // on serving other lists.
    EXPECT_FALSE(store().renameCategory(legacy, TaskListContext::project(kQ), "Older").scope.has_value());
    store().createCategory(QUuid::createUuid(), kList, "Own");
    // One category of its own is enough to hide the legacy ones from kList, while kQ, still
    // without any, keeps showing them.
    EXPECT_EQ(labels(kList), QStringList{"Own"});
    EXPECT_EQ(labels(TaskListContext::project(kQ)), QStringList{"Older"});

    // This is "Own", which belongs to kP. Reaching it through another list gives the same answer
    // as an id that does not exist.
    const QUuid foreign = store().listCategories(kList).first().id;
    expectStoreError([&] { store().renameCategory(foreign, TaskListContext::project(kQ), "x"); },
                     "Category not found.");
    expectStoreError([&] { store().deleteCategory(foreign, TaskListContext::personal()); }, "Category not found.");
    expectStoreError([&] { store().deleteCategory(QUuid::createUuid(), kList); }, "Category not found.");
}

TEST_F(LocalCategoriesNotesTest, DeletingACategoryClearsItFromTheListsTasksOnly)
{
    const QUuid category = QUuid::createUuid();
    store().createCategory(category, kList, "Gone");
    const QUuid inList = QUuid::createUuid(), otherList = QUuid::createUuid();
    // Both tasks carry the category although it is kP's, so a deletion that cleared by category id
    // alone would also change the task in kQ.
    for (const auto& [id, project] : {std::pair(inList, kP), std::pair(otherList, kQ)}) {
        LocalTaskRecord task = test::taskRecord(id, project, "t");
        task.categoryId = category;
        seed(store(), task);
    }
    // The new time differs from the tasks' seeded one, so updatedAt shows which of them was
    // rewritten.
    later("2025-03-02T00:00:00Z");
    store().deleteCategory(category, kList);
    const auto tasks = store().perform([](LocalStoreContext& ctx) { return ctx.fetchAll<LocalTaskRecord>(); });
    EXPECT_FALSE(tasks[0].categoryId.has_value());
    EXPECT_EQ(tasks[0].updatedAt, utc("2025-03-02T00:00:00Z"));
    EXPECT_EQ(tasks[1].categoryId, category);
    EXPECT_EQ(tasks[1].updatedAt, utc("2025-01-01T12:00:00Z"));
    // Deleting a category stamps the tasks it clears but does not count as a change to the
    // project.
    EXPECT_EQ(projectUpdatedAt(kP), kBefore);
    EXPECT_TRUE(labels(kList).isEmpty());
}

TEST_F(LocalCategoriesNotesTest, NotesOfEachListOldestFirst)
{
    const QUuid task = QUuid::createUuid();
    seed(store(), test::taskRecord(task, kP, "Budget review"));
    const QUuid personalTask = QUuid::createUuid();
    // taskRecord is given a project here, so the project is removed and the scope set by hand to
    // make the task personal.
    LocalTaskRecord personal = test::taskRecord(personalTask, kP, "mine");
    personal.projectId.reset();
    personal.scopeRaw = "personal";
    seed(store(), personal);

    const YNote first = store().createNote(QUuid::createUuid(), NoteListContext::task(task), "first");
    EXPECT_EQ(first.scope, YNoteScope::task);
    EXPECT_EQ(first.source, YNoteSource::task);
    // A note on a task also moves the time of the project that task belongs to.
    EXPECT_EQ(projectUpdatedAt(kP), kNow);
    // One second apart, the two notes have a definite oldest-first order.
    later("2025-03-01T09:00:01Z");
    const YNote second = store().createNote(QUuid::createUuid(), NoteListContext::task(task), "second");
    const YNote projectNote = store().createNote(QUuid::createUuid(), NoteListContext::project(kP), "plan");
    // An empty body is accepted.
    const YNote mine = store().createNote(QUuid::createUuid(), NoteListContext::personal(), "");
    store().createNote(QUuid::createUuid(), NoteListContext::task(personalTask), "no project to move");
    // Scope text is matched by exact case: this record must not turn up in the personal list
    // below.
    seed(store(), LocalNoteRecord{QUuid::createUuid(), QString("PERSONAL"), {}, {}, QString("capitals"), kNow, kNow});

    EXPECT_EQ(store().listNotes(NoteListContext::task(task)), (QList<YNote>{first, second}));
    EXPECT_EQ(store().listNotes(NoteListContext::project(kP)), QList<YNote>{projectNote});
    EXPECT_EQ(store().listNotes(NoteListContext::personal()), QList<YNote>{mine});
    // An unknown task is refused, not answered with an empty list.
    expectStoreError([&] { store().listNotes(NoteListContext::task(QUuid::createUuid())); }, "Task not found.");
    const NoteListContext unknown = NoteListContext::project(QUuid::createUuid());
    expectStoreError([&] { store().createNote(QUuid::createUuid(), unknown, "x"); }, "Project not found.");

    // An id names one note for good, whatever list it is in.
    expectStoreError([&] { store().createNote(first.id, NoteListContext::personal(), "replaced?"); },
                     "Note already exists.");
    // The refused create left the existing note's body as it was.
    EXPECT_EQ(store().listNotes(NoteListContext::task(task)).first().body, "first");
}

TEST_F(LocalCategoriesNotesTest, NoteChangesAndCloudOnlyMetadata)
{
    const YNote note = store().createNote(QUuid::createUuid(), NoteListContext::project(kP), "v1");
    const QString localOnly = "Local notes do not support title or pinned state in this build.";
    const QString boardOnly = "Project Notes v2 metadata is cloud-backed. Move this local project to Cloud first.";
    // An empty title still counts as a title given, and below so does a pinned state of false.
    // Only leaving both out is accepted.
    expectStoreError([&] { store().createNote(QUuid::createUuid(), NoteListContext::personal(), "x", QString(), {}); },
                     localOnly);
    expectStoreError([&] { store().createNote(QUuid::createUuid(), NoteListContext::personal(), "x", {}, false); },
                     localOnly);
    // Patch null asks for the title to be cleared, unlike a default Patch, which leaves it alone.
    // The refusal holds even though the body change alone would be allowed.
    expectStoreError([&] { store().updateNote(note.id, Patch<QString>::null(), QString("x"), {}); }, localOnly);
    expectStoreError([&] { store().createProjectNote(QUuid::createUuid(), kP, {}, "x", {}, true, {}); }, boardOnly,
                     LocalProjectStoreError::Refusal::noteBoardMetadata);
    expectStoreError([&] { store().updateProjectNote(note.id, {}, QString("x"), Patch<QUuid>::null(), {}, {}); },
                     boardOnly);
    expectStoreError([&] { store().archiveNoteCategory(kP, QUuid::createUuid()); },
                     "Project note categories are cloud-backed. Move this local project to Cloud first.",
                     LocalProjectStoreError::Refusal::noteCategories);

    later("2025-03-02T00:00:00Z");
    // An update that names no change returns the note with its old updatedAt and leaves the
    // project's time alone, although the clock has moved on.
    EXPECT_EQ(store().updateNote(note.id, Patch<QString>(), std::nullopt, std::nullopt), note);
    EXPECT_EQ(projectUpdatedAt(kP), kNow);
    const YNote changed = store().updateProjectNote(note.id, {}, QString("v2"), {}, {}, {});
    EXPECT_EQ(changed.body, "v2");
    EXPECT_EQ(changed.updatedAt, utc("2025-03-02T00:00:00Z"));
    EXPECT_EQ(projectUpdatedAt(kP), utc("2025-03-02T00:00:00Z"));

    // Here false in the place where true was refused above is accepted, whereas createNote refuses
    // even false.
    const YNote boardNote = store().createProjectNote(QUuid::createUuid(), kP, {}, "board", {}, false, {});
    EXPECT_EQ(boardNote.projectId, kP);
    later("2025-03-03T00:00:00Z");
    store().deleteNote(note.id);
    EXPECT_EQ(projectUpdatedAt(kP), utc("2025-03-03T00:00:00Z"));
    expectStoreError([&] { store().deleteNote(note.id); }, "Note not found.");
    expectStoreError([&] { store().updateNote(note.id, QString("x")); }, "Note not found.");
    // Only the board note is left, so none of the refused creates above stored anything.
    EXPECT_EQ(countOf<LocalNoteRecord>(store()), 1);
}

TEST_F(LocalCategoriesNotesTest, ProjectNotesBoard)
{
    const QUuid task = QUuid::createUuid();
    LocalTaskRecord taskRecord = test::taskRecord(task, kP, "Quarterly BUDGET", {}, {}, QString("in_progress"));
    seed(store(), taskRecord);
    const YNote taskNote = store().createNote(QUuid::createUuid(), NoteListContext::task(task), "call the bank");
    later("2025-03-01T09:00:01Z");
    const YNote projectNote = store().createNote(QUuid::createUuid(), NoteListContext::project(kP), "budget draft");
    // These two bodies also contain "budget", so the queries below would show them if the board
    // reached beyond kP.
    store().createNote(QUuid::createUuid(), NoteListContext::project(kQ), "budget elsewhere");
    store().createNote(QUuid::createUuid(), NoteListContext::personal(), "budget at home");

    // Returns ids in the board's own order, so the comparisons check the sorting too.
    const auto ids = [&](YProjectNotesSourceFilter source, std::optional<QString> query = {}) {
        QList<QUuid> out;
        for (const YNote& note : store().loadProjectNotes(kP, source, std::nullopt, query).notes)
            out.append(note.id);
        return out;
    };
    // Most recently changed first.
    EXPECT_EQ(ids(YProjectNotesSourceFilter::all), (QList<QUuid>{projectNote.id, taskNote.id}));
    EXPECT_EQ(ids(YProjectNotesSourceFilter::task), QList<QUuid>{taskNote.id});
    EXPECT_EQ(ids(YProjectNotesSourceFilter::project), QList<QUuid>{projectNote.id});
    // The query matches the body or the task's title, whatever the case and outer blanks.
    EXPECT_EQ(ids(YProjectNotesSourceFilter::all, QString("  BUDGET ")), (QList<QUuid>{projectNote.id, taskNote.id}));
    // "bank" stands only in the task note's body, whereas "BUDGET" found that same note through
    // its task's title.
    EXPECT_EQ(ids(YProjectNotesSourceFilter::all, QString("bank")), QList<QUuid>{taskNote.id});
    // A filter id that no note carries gives an empty board, while an unknown project is refused.
    EXPECT_TRUE(store().loadProjectNotes(kP, YProjectNotesSourceFilter::all, QUuid::createUuid(), {}).notes.isEmpty());
    expectStoreError([&] { store().loadProjectNotes(QUuid::createUuid(), YProjectNotesSourceFilter::all, {}, {}); },
                     "Project not found.");

    // On the board a task note comes with its project's id and its task's title and status. The
    // ASSERT stops the test before an empty task would be dereferenced.
    const YNote boardTaskNote = store().loadProjectNotes(kP, YProjectNotesSourceFilter::task, {}, {}).notes.first();
    EXPECT_EQ(boardTaskNote.projectId, kP);
    ASSERT_TRUE(boardTaskNote.task.has_value());
    EXPECT_EQ(boardTaskNote.task->title, "Quarterly BUDGET");
    EXPECT_EQ(boardTaskNote.task->status, "in_progress");

    // A task note follows its task: moved to another project, it leaves this board.
    taskRecord.projectId = kQ;
    // Only the task record is rewritten, not the note, so the board must look up the task's
    // current project each time it loads.
    store().perform([&](LocalStoreContext& ctx) { ctx.update(taskRecord); });
    EXPECT_EQ(ids(YProjectNotesSourceFilter::all), QList<QUuid>{projectNote.id});
}

} // namespace
} // namespace yorvane
