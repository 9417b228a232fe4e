// The notes models on the store of this computer, in a real SQLite file: a task's notes panel, and a local
// project's Notes tab, which keeps the body of a note only and has no categories.

#include "notes_fixture.h"

#include "store/local/local_project_data_store.h"

#include <QTemporaryDir>

namespace yorvane::test {
namespace {

class NotesOnTheLocalStore : public NotesTest {
protected:
    void SetUp() override
    {
        NotesTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        local = std::make_shared<LocalProjectDataStore>(QStringLiteral("signed-out"), dir.filePath(QStringLiteral("local.store")));
        site = local->createProject(QUuid::createUuid(), QStringLiteral("Harbour Site"), ProjectMode::local);
    }

    QTemporaryDir dir;
    std::shared_ptr<LocalProjectDataStore> local;
    YProject site;
};

TEST_F(NotesOnTheLocalStore, TheBoardWritesBodiesAndShowsTheStoresRefusals)
{
    ProjectNotesBoardModel b(local, site, true);
    b.loadOnAppear();
    EXPECT_FALSE(b.errorMessage());
    EXPECT_TRUE(b.notes().isEmpty());

    b.startNewNote();
    b.setDraftTitle(QStringLiteral("Ignored here"));
    b.setDraftBody(QStringLiteral("  Measure the pier.  \n"));
    b.setDraftPinned(true);
    b.saveDraftForProject(); // a local project: the body only
    EXPECT_FALSE(b.errorMessage()) << b.errorMessage().value_or(QString()).toStdString();
    ASSERT_EQ(b.notes().size(), 1);
    EXPECT_EQ(b.notes().first().body, "Measure the pier.");
    EXPECT_FALSE(b.notes().first().title.has_value());
    EXPECT_EQ(b.draftBody(), "Measure the pier.");

    b.setDraftBody(QStringLiteral("Measure the pier twice."));
    b.saveDraftForProject();
    EXPECT_EQ(b.notes().first().body, "Measure the pier twice.");

    // What the tab never sends for a local project, the store refuses in its own words.
    b.saveDraft(true);
    ASSERT_TRUE(b.errorMessage());
    EXPECT_TRUE(b.errorMessage()->contains(QStringLiteral("cloud-backed"))) << b.errorMessage()->toStdString();
    b.setCategoryDraft(QStringLiteral("Ideas"));
    b.submitCategoryDraft();
    ASSERT_TRUE(b.errorMessage());
    EXPECT_TRUE(b.errorMessage()->contains(QStringLiteral("categories"))) << b.errorMessage()->toStdString();
    EXPECT_TRUE(b.categories().isEmpty());

    b.deleteProjectNote(viewIdText(b.notes().first().id));
    EXPECT_TRUE(b.notes().isEmpty());
    EXPECT_FALSE(b.errorMessage());
    EXPECT_FALSE(b.isSaving());
}

TEST_F(NotesOnTheLocalStore, ATasksNotesPanelAddsEditsAndDeletes)
{
    YTask task = local->createTask([&] {
        CreateTaskBody body;
        body.id = QUuid::createUuid();
        body.context = TaskListContext::project(site.id);
        body.title = QStringLiteral("Order rails");
        return body;
    }());
    NotesPanelModel p(local, NoteListContext::task(task.id));
    p.load();
    EXPECT_TRUE(p.notes().isEmpty());
    p.setDraft(QStringLiteral(" Supplier called back. "));
    p.submitDraft();
    ASSERT_EQ(p.notes().size(), 1);
    EXPECT_EQ(p.notes().first().body, "Supplier called back.");

    p.beginEdit(viewIdText(p.notes().first().id));
    p.setEditingText(QStringLiteral("Supplier called back; delivery Monday."));
    p.saveEdit();
    p.load();
    ASSERT_EQ(p.notes().size(), 1);
    EXPECT_EQ(p.notes().first().body, "Supplier called back; delivery Monday.");

    // The task's note is a task note on the project's board, read-only there.
    ProjectNotesBoardModel b(local, site, true);
    b.loadOnAppear();
    ASSERT_EQ(b.notes().size(), 1);
    EXPECT_EQ(b.notes().first().source, YNoteSource::task);
    EXPECT_EQ(b.paneContent(), "reader");

    p.deleteNote(viewIdText(p.notes().first().id));
    EXPECT_TRUE(p.notes().isEmpty());
    p.load();
    EXPECT_TRUE(p.notes().isEmpty());
    EXPECT_FALSE(p.errorMessage());
}

} // namespace
} // namespace yorvane::test
