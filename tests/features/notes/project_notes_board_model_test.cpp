// The project notes board: loading with filters, selection and draft, a new note, saving for cloud and
// local projects, deleting, note categories, the Markdown copy and export, and the pages.

#include "notes_fixture.h"

#include <QTemporaryDir>

#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

using Board = ProjectNotesBoardModel;

// rowHeadlines reads through the fixture's model, so it suits tests that get their board from
// board(). A test that builds its own Board on the stack, as the first one does, can't use it.
class BoardTest : public NotesTest {
protected:
    // Takes the headlines out of the list model by role, so it checks what a view is given and not
    // just notes(). If the stored type were not ProjectNoteEntry, value() would return a default
    // entry and the headline would come back empty.
    QStringList rowHeadlines() const
    {
        QStringList out;
        for (int i = 0; i < model->noteRows()->rowCount(); ++i)
            out.append(model->noteRows()->data(model->noteRows()->index(i), GadgetListModelBase::ModelDataRole)
                           .value<ProjectNoteEntry>()
                           .headline);
        return out;
    }
};

TEST_F(BoardTest, TheFirstLoadSelectsTheFirstNoteAndFillsTheDraft)
{
    const YNoteCategory ops = noteCategory(project.id, "Ops", 0);
    store->categories = {ops};
    add(N("Body one").title("One").category(ops).pinned());
    add(N("Body two"));
    // Built by hand because board() returns a model that has already loaded, with the call log
    // empty. Here the tester and the spy have to be in place before the first load.
    Board b(store, project, true);
    // Declared after the board so that it is destroyed first, and before the load so that it
    // watches the rows arrive.
    QAbstractItemModelTester rows(b.noteRows());
    QSignalSpy changed(&b, &Board::changed);
    b.loadOnAppear();
    // Selection, draft and loading flag are announced together: one load, one signal. The store
    // answers before loadOnAppear returns, so nothing has to be waited for.
    EXPECT_EQ(changed.count(), 1);
    // A logged load reads source, category, quoted search text. A dash means no category filter;
    // with one it would read, for example, all web "".
    EXPECT_EQ(store->calls(), QStringList{"loadProjectNotes all - \"\""});
    // ASSERT and not EXPECT, since the next line dereferences the optional.
    ASSERT_TRUE(b.selectedNote());
    EXPECT_EQ(b.selectedNote()->body, "Body one");
    EXPECT_EQ(b.draftTitle(), "One");
    EXPECT_EQ(b.draftBody(), "Body one");
    EXPECT_EQ(b.draftCategoryId(), ops.id);
    EXPECT_TRUE(b.draftPinned());
    EXPECT_FALSE(b.isLoading());
}

TEST_F(BoardTest, AnEmptyProjectLeavesNothingSelectedAndTheDraftInTheFilter)
{
    Board& b = board();
    EXPECT_FALSE(b.selectedNoteId());
    EXPECT_EQ(b.draftBody(), "");
    // No category filter is set, so the empty draft has no category either.
    EXPECT_FALSE(b.draftCategoryId());
    EXPECT_EQ(b.paneContent(), "empty");
}

TEST_F(BoardTest, LoadsKeepOrMoveTheSelection)
{
    const YNote a = add(N("A"));
    const YNote second = add(N("B"));
    const struct {
        const char* name;
        bool keep;
        bool deleteSelectedElsewhere;
        QString selected;
    } cases[] = {
        {"kept while listed", true, false, "B"},
        {"moved to the first when not kept", false, false, "A"},
        {"moved to the first when deleted elsewhere", true, true, "A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The last case removes B from the store, so each round starts from the full list again.
        store->notes = {a, second};
        Board& b = board();
        // B is chosen because A is what a load selects by default; with A selected, keeping and
        // moving would look the same.
        b.select(viewIdText(second.id));
        b.setDraftBody(QStringLiteral("unsaved edit"));
        // Removed behind the model's back, so it learns of the deletion from the next load. Keep
        // is true there, but B is no longer listed, and the selection falls back to A.
        if (c.deleteSelectedElsewhere)
            store->notes.removeLast();
        b.load(c.keep);
        ASSERT_TRUE(b.selectedNote());
        EXPECT_EQ(b.selectedNote()->body, c.selected);
        EXPECT_EQ(b.draftBody(), c.selected) << "a load replaces unsaved edits with the stored note";
    }
}

TEST_F(BoardTest, ANewNoteTakesPrecedenceOverLoadsAndSelection)
{
    const YNoteCategory ops = noteCategory(project.id, "Ops", 0);
    store->categories = {ops};
    // Added first, so the selection falls on a task note, which on its own would show the
    // read-only pane.
    add(N("Task side").task("Fix"));
    add(N("Project side"));
    Board& b = board();
    b.selectCategory(ops.id);
    b.startNewNote();
    EXPECT_TRUE(b.isCreating());
    EXPECT_FALSE(b.selectedNoteId());
    EXPECT_EQ(b.draftCategoryId(), ops.id) << "a new note starts in the filtered category";
    b.setDraftBody(QStringLiteral("Draft text"));

    b.selectCategory(std::nullopt); // reload without keeping: selects a note, leaves the draft
    EXPECT_FALSE(b.draftCategoryId()) << "every category clears the new note's category";
    EXPECT_TRUE(b.selectedNoteId().has_value());
    EXPECT_EQ(b.draftBody(), "Draft text");
    // The selected note belongs to a task and would give "reader". The pane and focusCanEdit
    // follow the new note instead, while deleting stays off because the new note isn't stored yet.
    EXPECT_EQ(b.paneContent(), "editor");
    EXPECT_FALSE(b.canDeleteSelectedProjectNote());
    EXPECT_TRUE(b.focusCanEdit());
    // An untitled draft gets no heading line, just the source comment and the body. The source is
    // Project although the selected note is a task note.
    EXPECT_EQ(b.activeMarkdownText(), "<!-- Source: Project -->\n\nDraft text");

    b.select(viewIdText(b.notes().first().id)); // abandons the new note
    EXPECT_FALSE(b.isCreating());
    EXPECT_EQ(b.draftBody(), "Task side");
}

TEST_F(BoardTest, ThePaneAndTheDeleteRuleFollowTheSelectedNote)
{
    const YNote taskNote = add(N("Task body").task("Fix"));
    const YNote personal = add(N("Mine").personal());
    const YNote projectNote = add(N("Project body"));
    Board& b = board();
    // Editing and deleting go together: a task or personal note is listed but read-only. The
    // project note must stay last, because the access check after the loop relies on it being
    // selected.
    const struct {
        YNote note;
        const char* pane;
        bool deletable;
    } cases[] = {{taskNote, "reader", false}, {personal, "reader", false}, {projectNote, "editor", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note.body.toStdString());
        b.select(viewIdText(c.note.id));
        EXPECT_EQ(b.paneContent(), c.pane);
        EXPECT_EQ(b.canDeleteSelectedProjectNote(), c.deletable);
        EXPECT_EQ(b.focusCanEdit(), c.deletable);
    }
    // The project note is still selected and was deletable a moment ago, so the answer changes
    // through access alone.
    b.setCanAccess(false);
    EXPECT_FALSE(b.canDeleteSelectedProjectNote());
    EXPECT_EQ(b.projectNoteCount(), 1);
    EXPECT_EQ(b.taskNoteCount(), 1) << "a personal note counts as neither";
}

TEST_F(BoardTest, FiltersReachTheStoreAndResetThePage)
{
    // Twelve notes at five to a page make pages 0 to 2, so the pages set below exist before the
    // filters reset them.
    for (int i = 0; i < 12; ++i)
        add(N(QStringLiteral("Note %1").arg(i)));
    Board& b = board();
    b.setAllNotesPage(2);
    b.chooseSource(QStringLiteral("task"));
    EXPECT_EQ(b.allNotesPage(), 0);
    b.setAllNotesPage(1);
    b.setSearchText(QStringLiteral("  Note 1 "));
    EXPECT_EQ(store->calls().size(), 1) << "typing alone never loads";
    // Searching twice with the same text loads twice; a repeat isn't skipped. The text reaches the
    // store with its spaces, untrimmed.
    b.search();
    b.search();
    EXPECT_EQ(b.allNotesPage(), 0);
    EXPECT_EQ(store->calls(), (QStringList{"loadProjectNotes task - \"\"", "loadProjectNotes task - \"  Note 1 \"",
                                           "loadProjectNotes task - \"  Note 1 \""}));
    // Source names are matched by exact case. An unknown one is ignored, so the log stays at three
    // calls.
    b.chooseSource(QStringLiteral("Task")); // not a source
    EXPECT_EQ(store->calls().size(), 3);
}

TEST_F(BoardTest, SavingANewNoteSendsMetadataOnlyForACloudProject)
{
    const YNoteCategory ops = noteCategory(project.id, "Ops", 0);
    store->categories = {ops};
    // The project's mode and whether the store reaches the cloud vary separately. Metadata needs
    // both: the demo row has cloud mode but still sends the body alone.
    const struct {
        const char* name;
        ProjectMode mode;
        bool reachesCloud;
        QString title;
        QString call;
        // Whether title, pin and categories are offered.
        bool served;
    } cases[] = {
        {"cloud: title, category and pin", ProjectMode::cloud, true, " Plan ", "createProjectNote Body title=Plan category=Ops pinned=1", true},
        {"cloud: a blank title is none", ProjectMode::cloud, true, "   ", "createProjectNote Body title=- category=Ops pinned=1", true},
        {"local: the body only", ProjectMode::local, true, "Plan", "createProjectNote Body title=- category=- pinned=0", false},
        // The demo shows its projects as cloud projects but keeps them on this computer.
        {"demo: the body only", ProjectMode::cloud, false, "Plan", "createProjectNote Body title=- category=- pinned=0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the note saved by the previous case, so the one selected at the end is the one
        // just created.
        store->notes.clear();
        store->cloud = c.reachesCloud;
        Board& b = board(c.mode);
        EXPECT_EQ(b.metadataServed(), c.served);
        EXPECT_EQ(b.categoryToolsAllowed(), c.served);
        // True in the demo row alone: a local project lacks metadata too, but an account isn't
        // what it is missing.
        EXPECT_EQ(b.metadataNeedsCloudAccount(), !c.reachesCloud);
        b.startNewNote();
        // Every field is filled in for every row, so a dash in the expected call shows that the
        // value was held back and not that it was absent.
        b.setDraftTitle(c.title);
        b.setDraftBody(QStringLiteral("\n Body \n"));
        b.setDraftCategoryIdText(viewIdText(ops.id));
        b.setDraftPinned(true);
        b.saveDraftForProject();
        // One create and one reload. The ASSERT also protects first() and last(), which must not
        // be called on an empty list.
        ASSERT_EQ(store->calls().size(), 2);
        EXPECT_EQ(store->calls().first(), c.call);
        EXPECT_EQ(store->calls().last(), "loadProjectNotes all - \"\"");
        EXPECT_FALSE(b.isCreating());
        EXPECT_FALSE(b.isSaving());
        // The reload selects the stored note and ends the new one, so the draft now comes from the
        // store: "\n Body \n" has become "Body".
        ASSERT_TRUE(b.selectedNote());
        EXPECT_EQ(b.draftBody(), "Body") << "the editor shows the stored, trimmed body";
    }
}

TEST_F(BoardTest, UpdatingANoteSetsClearsOrLeavesItsFields)
{
    const YNoteCategory ops = noteCategory(project.id, "Ops", 0);
    store->categories = {ops};
    const YNote note = add(N("Old").title("Title").category(ops));
    // An update tells three things apart: a new value, cleared, and unchanged. A blank title or
    // category clears the field when metadata is sent; without metadata both stay untouched,
    // whatever the draft holds.
    const struct {
        const char* name;
        bool metadata;
        QString title;
        QString category;
        QString call;
    } cases[] = {
        {"cloud, everything set", true, "New title", viewIdText(ops.id),
         "updateProjectNote Old title=New title body=New category=Ops pinned=0 position=(unchanged)"},
        {"cloud, title and category cleared", true, "  ", "",
         "updateProjectNote Old title=(cleared) body=New category=(cleared) pinned=0 position=(unchanged)"},
        {"local, the body only", false, "ignored", "",
         "updateProjectNote Old title=(unchanged) body=New category=(unchanged) pinned=(unchanged) position=(unchanged)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the original note back, since the previous case has changed its body to New.
        store->notes = {note};
        Board& b = board();
        b.setDraftTitle(c.title);
        b.setDraftBody(QStringLiteral("New"));
        b.setDraftCategoryIdText(c.category);
        // The flag is passed directly, so the body-only row runs on the same kind of board as the
        // others. saveDraftForProject would choose it from the project.
        b.saveDraft(c.metadata);
        // value(0) gives an empty string when nothing was logged, so a missing call fails the
        // comparison and doesn't crash.
        EXPECT_EQ(store->calls().value(0), c.call);
    }
}

TEST_F(BoardTest, SavesThatSendNothing)
{
    add(N("Task body").task("Fix"));
    Board& b = board();
    QSignalSpy changed(&b, &Board::changed);
    // The setter accepts the text; it is the save that turns a task note away, before any store
    // call.
    b.setDraftBody(QStringLiteral("Changed task note"));
    b.saveDraft(true); // a task note is read-only here
    b.startNewNote();
    // A body of spaces and line breaks counts as empty, and saving it anyway does nothing and
    // reports no error.
    b.setDraftBody(QStringLiteral(" \n "));
    EXPECT_FALSE(b.canSaveDraft());
    b.saveDraft(true);
    EXPECT_TRUE(store->calls().isEmpty());
    EXPECT_FALSE(b.isSaving());
    EXPECT_FALSE(b.errorMessage());
}

TEST_F(BoardTest, ARefusedSaveKeepsTheDraftAndTheNewNote)
{
    Board& b = board(ProjectMode::local);
    b.startNewNote();
    b.setDraftTitle(QStringLiteral("Title"));
    b.setDraftBody(QStringLiteral("Body"));
    // Asks for metadata outright, which saveDraftForProject would not do for a local project.
    b.saveDraft(true); // what a local project refuses
    EXPECT_EQ(b.errorMessage(), FakeNoteStore::kMetadataRefusal);
    EXPECT_TRUE(b.isCreating());
    EXPECT_EQ(b.draftBody(), "Body");
    EXPECT_FALSE(b.isSaving());
    // The saving flag has to drop after a failure too, or the draft could not be sent again.
    EXPECT_TRUE(b.canSaveDraft());
    b.saveDraft(false);
    EXPECT_FALSE(b.errorMessage()) << "the next success clears the message";
    EXPECT_FALSE(b.isCreating());
}

TEST_F(BoardTest, DeletingResetsTheEditorAndSelectsTheFirstNote)
{
    const YNote a = add(N("A"));
    const YNote second = add(N("B"));
    const YNote third = add(N("C"));
    const YNote taskNote = add(N("T").task("Fix"));
    Board& b = board();
    b.select(viewIdText(third.id));
    // The list is A, B, C, T with C selected. Removing B selects A, and removing A next leaves C,
    // T, so C is selected.
    b.deleteProjectNote(viewIdText(second.id)); // not the selected one: the selection still moves
    EXPECT_EQ(store->calls().first(), "deleteNote B");
    EXPECT_EQ(b.selectedNote()->body, "A");
    b.deleteProjectNote(viewIdText(a.id));
    EXPECT_EQ(b.selectedNote()->body, "C");
    EXPECT_EQ(b.draftBody(), "C");
    store->clearCalls();
    b.deleteProjectNote(viewIdText(taskNote.id));
    EXPECT_TRUE(store->calls().isEmpty()) << "a task note is not deleted from the board";

    // Makes the store refuse a delete. Its message must reach errorMessage unchanged, and the
    // saving flag must be released.
    store->failOn("deleteNote", 1, "Gone already.");
    b.deleteProjectNote(viewIdText(third.id));
    EXPECT_EQ(b.errorMessage(), "Gone already.");
    EXPECT_FALSE(b.isSaving());
}

TEST_F(BoardTest, CategoryOperations)
{
    // Positions 0 and 1 are taken here, which is why the category created below goes to position
    // 2.
    const YNoteCategory ops = noteCategory(project.id, "Ops", 0);
    const YNoteCategory web = noteCategory(project.id, "web", 1);
    store->categories = {ops, web};
    add(N("Filed").category(web));
    add(N("Unfiled"));
    Board& b = board();
    EXPECT_EQ(b.categories().size(), 2);

    b.setCategoryDraft(QStringLiteral(" \n "));
    EXPECT_FALSE(b.canSubmitCategoryDraft());
    b.submitCategoryDraft();
    EXPECT_TRUE(store->calls().isEmpty());
    // The name is trimmed before it is sent: "  Design  " is logged as Design. On success the
    // draft is emptied, unlike after a refusal.
    b.setCategoryDraft(QStringLiteral("  Design  "));
    EXPECT_TRUE(b.canSubmitCategoryDraft());
    b.submitCategoryDraft();
    EXPECT_EQ(b.categoryDraft(), "");
    EXPECT_EQ(store->calls().value(0), "createNoteCategory Design at 2");
    EXPECT_EQ(b.categories().size(), 3);
    EXPECT_FALSE(b.selectedCategoryId()) << "the new category is not chosen";

    store->clearCalls();
    // Choosing a filter also loads the rename draft with the category's current name, which the
    // rename below is compared against.
    b.selectCategory(web.id);
    EXPECT_EQ(b.renameDraft(), "web");
    EXPECT_EQ(b.selectedNote()->body, "Filed");
    // The first is the same name, the second is the same once trimmed, the third is blank. The one
    // call logged is the load from selectCategory.
    for (const char* unchanged : {"web", "  web ", "   "}) {
        b.setRenameDraft(QString::fromUtf8(unchanged));
        b.submitRenameDraft();
    }
    EXPECT_EQ(store->calls(), QStringList{"loadProjectNotes all web \"\""}) << "unchanged and blank names send nothing";
    b.setRenameDraft(QStringLiteral("Web"));
    b.submitRenameDraft();
    // Index 1, because the load from choosing the filter is still at index 0. The comparison
    // respects case, so web to Web counts as a new name.
    EXPECT_EQ(store->calls().value(1), "updateNoteCategory web -> Web") << "a change of case is sent";
    EXPECT_EQ(b.categoryMenuLabel(), "Web");

    // The draft is put in Ops while the filter is Web, so the archived category and the draft's
    // category differ.
    b.startNewNote();
    b.setDraftCategoryIdText(viewIdText(ops.id));
    store->clearCalls();
    b.archiveSelectedCategory();
    EXPECT_EQ(store->calls().value(0), "archiveNoteCategory Web");
    EXPECT_FALSE(b.selectedCategoryId());
    EXPECT_FALSE(b.draftCategoryId()) << "whatever category the draft had";
    EXPECT_EQ(b.renameDraft(), "");
    EXPECT_EQ(b.categories().size(), 2);

    store->clearCalls();
    b.archiveSelectedCategory(); // no filter: nothing to archive
    EXPECT_TRUE(store->calls().isEmpty());
}

TEST_F(BoardTest, ARefusedCategoryGivesTheNameBackAndLocalProjectsRefuseAll)
{
    Board& b = board(ProjectMode::local);
    b.setCategoryDraft(QStringLiteral("Ideas"));
    // The draft is emptied when a category is created, so a refusal must leave or restore the name
    // for another try.
    b.submitCategoryDraft();
    EXPECT_EQ(b.errorMessage(), FakeNoteStore::kCategoryRefusal);
    EXPECT_EQ(b.categoryDraft(), "Ideas");
    EXPECT_FALSE(b.isSaving());
    EXPECT_FALSE(b.categoryToolsAllowed());
    EXPECT_TRUE(b.categories().isEmpty());
}

TEST_F(BoardTest, ALocalProjectsRefusalsReadInTheBoardsLanguage)
{
    struct Case {
        const char* language;
        QString metadata, categories;
    };
    const Case cases[] = {
        {"de",
         u"Titel, Kategorien, Anheften und Reihenfolge von Projektnotizen gibt es nur in der Cloud. Verschiebe dieses "
         u"lokale Projekt zuerst in die Cloud."_s,
         u"Notizkategorien von Projekten gibt es nur in der Cloud. Verschiebe dieses lokale Projekt zuerst in die "
         u"Cloud."_s},
        {"fr",
         u"Les intitulés, catégories, épinglages et l’ordre des notes de projet n’existent que dans le cloud. "
         u"Déplacez d’abord ce projet local vers le cloud."_s,
         u"Les catégories de notes de projet n’existent que dans le cloud. Déplacez d’abord ce projet local vers le "
         u"cloud."_s},
        {"ja",
         u"プロジェクトのメモの名前、カテゴリ、ピン留め、並び順はクラウドでのみ使えます。先にこのローカルプロジェクトを"
         u"クラウドへ移動してください。"_s,
         u"プロジェクトのメモのカテゴリはクラウドでのみ使えます。先にこのローカルプロジェクトをクラウドへ移動してください。"_s},
        {"en", FakeNoteStore::kMetadataRefusal, FakeNoteStore::kCategoryRefusal},
    };
    // One board serves all the languages, so each message must follow the latest language code.
    // English comes last and shows that no earlier translation sticks.
    Board& b = board(ProjectMode::local);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        b.setLanguageCode(QString::fromUtf8(c.language));
        // The refused save of the previous round leaves a new note open; this starts over before
        // the draft is filled again.
        b.startNewNote();
        b.setDraftTitle(QStringLiteral("Title"));
        b.setDraftBody(QStringLiteral("Body"));
        b.saveDraft(true);
        EXPECT_EQ(b.errorMessage(), c.metadata);
        // This refusal has its own text and replaces the metadata message just checked.
        b.setCategoryDraft(QStringLiteral("Ideas"));
        b.submitCategoryDraft();
        EXPECT_EQ(b.errorMessage(), c.categories);
    }
}

TEST_F(BoardTest, TheAllNotesPages)
{
    for (int i = 1; i <= 11; ++i)
        add(N(QStringLiteral("Note %1").arg(i)));
    Board& b = board();
    QAbstractItemModelTester pages(b.pageRows());
    // Five notes to a page: 11 split into 5, 5 and 1, so the last page holds Note 11 alone.
    EXPECT_EQ(b.pageCount(), 3);
    EXPECT_TRUE(b.showsPager());
    b.nextPage();
    b.nextPage();
    // One step too many: the page is already the last, index 2, and must stay there.
    b.nextPage();
    EXPECT_EQ(b.currentPage(), 2);
    EXPECT_EQ(bodies(b.pagedNotes()), QStringList{"Note 11"});
    EXPECT_EQ(b.pageRows()->rowCount(), 1);

    // The list shrinks to four: one page shown, the stored page kept for when it grows again.
    store->notes = store->notes.mid(0, 4);
    b.load(true);
    // currentPage is the stored page limited to the pages that exist, while allNotesPage is the
    // stored value itself. Four notes fill one page, so 2 is shown as 0 yet stays stored.
    EXPECT_EQ(b.currentPage(), 0);
    EXPECT_FALSE(b.showsPager());
    EXPECT_EQ(b.allNotesPage(), 2);
    EXPECT_EQ(b.pageRows()->rowCount(), 4);

    // Seven notes with a stored page of 5: page 2 of 2, and previous stores 0.
    for (int i = 5; i <= 7; ++i)
        add(N(QStringLiteral("Note %1").arg(i)));
    b.setAllNotesPage(5);
    b.load(true);
    EXPECT_EQ(b.currentPage(), 1);
    // Steps back from the page shown, not the one stored: 1 becomes 0. Counting from 5 would store
    // 4 and still show the second page.
    b.previousPage();
    EXPECT_EQ(b.allNotesPage(), 0);
}

TEST_F(BoardTest, RowsShowHeadlinesAndTheSelection)
{
    const YNote titled = add(N("First line\nmore").title("Plan"));
    add(N("Body").task("Fix"));
    add(N(""));
    Board& b = board();
    // A headline is the note's title, else the task's title, else a fixed text. The second note
    // has the body "Body", but its task title goes first.
    EXPECT_EQ(rowHeadlines(), (QStringList{"Plan", "Fix", "Untitled note"}));
    // Fetches the row anew on each call, so the check after startNewNote sees the current state
    // and not an old copy.
    const auto row = [&](int i) {
        return b.noteRows()->data(b.noteRows()->index(i), GadgetListModelBase::ModelDataRole).value<ProjectNoteEntry>();
    };
    EXPECT_TRUE(row(0).selected);
    EXPECT_EQ(row(0).previewLine, "First line");
    EXPECT_TRUE(row(1).showsTaskLine);
    EXPECT_EQ(row(1).sourceLabel, "Task");
    b.startNewNote();
    EXPECT_FALSE(row(0).selected) << "no row is marked while a new note is written";
    (void)titled;
}

TEST_F(BoardTest, MarkdownCopyAndExport)
{
    const YNote plan = add(N("Ship it").title("Q3: plan?"));
    Board& b = board();
    // Leaves an unsaved edit in place, so copy and export can be told apart from the draft.
    b.setDraftBody(QStringLiteral("unsaved"));
    EXPECT_EQ(b.activeMarkdownText(), "# Q3: plan?\n\n<!-- Source: Project -->\n\nShip it") << "the stored note, not the edits";
    b.copyActiveMarkdown();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), b.activeMarkdownText());

    QTemporaryDir dir;
    // Preparing fixes what will be exported and returns a suggested file name; finishExport writes
    // it later. The colon and the question mark each become a dash in the name, while the heading
    // in the text keeps them.
    EXPECT_EQ(b.prepareActiveExport(), "Q3- plan-.md");
    // The chosen path has no suffix, and .md is added to it.
    b.finishExport(QUrl::fromLocalFile(dir.path() + QStringLiteral("/chosen")));
    QFile written(dir.path() + QStringLiteral("/chosen.md"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    EXPECT_EQ(bytes, QByteArray("# Q3: plan?\n\n<!-- Source: Project -->\n\nShip it"));
    // Plain UTF-8 without a byte order mark in front.
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));

    // A cancelled dialog writes nothing; a failing write shows its message.
    EXPECT_EQ(b.prepareExport(viewIdText(plan.id)), "Q3- plan-.md");
    b.cancelExport();
    // Cancelling discards the prepared export, so a late finish has nothing to write.
    b.finishExport(QUrl::fromLocalFile(dir.path() + QStringLiteral("/never.md")));
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/never.md")));
    b.prepareExport(viewIdText(plan.id));
    // The folders in this path don't exist, so the file can't be opened.
    b.finishExport(QUrl::fromLocalFile(dir.path() + QStringLiteral("/missing/folder/x.md")));
    EXPECT_TRUE(b.errorMessage().has_value());

    // With no notes a reload leaves nothing selected, and both the text and the file name come
    // back empty.
    store->notes.clear();
    b.load(false);
    EXPECT_EQ(b.activeMarkdownText(), "");
    EXPECT_EQ(b.prepareActiveExport(), "") << "nothing to export";
}

} // namespace
} // namespace yorvane::test
