// The personal notes board model and the editor's draft: loading, selection, saving, pinning and deleting
// against a mocked store (what is sent, what follows a failure), and the same flows on the store of this
// computer, which keeps no title or pin.

#include "personal_fixture.h"

#include "core/async.h"
#include "core/error.h"
#include "features/personal/personal_note_draft.h"
#include "features/personal/personal_notes_board_model.h"
#include "store/local/local_project_data_store.h"
#include "support/mock_note_store.h"
#include "support/temp_dir.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace yorvane::test {
namespace {

using ::testing::_;
using ::testing::Eq;
using ::testing::Return;
using ::testing::StrictMock;
using ::testing::Throw;

// A title patch has three states, and these matchers keep them apart: absent leaves the stored
// title alone, null clears it and a value replaces it. A plain optional could not separate the
// first two, and mixing them up would let a body edit wipe a title.
MATCHER(IsAbsentPatch, "") { return arg.isAbsent(); }
MATCHER(IsNullPatch, "") { return arg.isNull(); }
MATCHER_P(PatchIs, value, "") { return arg.hasValue() && arg.get() == value; }

// The store is a StrictMock, so a store call without an expectation fails the test. That is how
// the tests below prove that a blank body or a refused pin change sends nothing: they set no
// expectation for it.
class PersonalNotesModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        model = std::make_unique<PersonalNotesBoardModel>(store);
        // Watches the row model's signals through each test of this fixture and aborts at the
        // first change that breaks Qt's item model contract, for example rows that go without the
        // begin and end calls around them.
        tester = std::make_unique<QAbstractItemModelTester>(model->visibleRows(),
                                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
    }

    // Expects one list call for the personal context and then makes it, so a test can reload as
    // often as it likes with other notes. The inline scope lets the caller check the model as soon
    // as this returns.
    void loadWith(const QList<YNote>& notes)
    {
        EXPECT_CALL(*store, listNotes(Eq(NoteListContext::personal()))).WillOnce(Return(notes));
        model->load();
    }

    // An empty list means that nothing is selected, a list with one empty string that a note with
    // an empty body is. A bare QString would blur the two.
    QStringList selectedBody() const
    {
        const auto note = model->selectedNote();
        return note ? QStringList{note->body} : QStringList{};
    }

    // Declared first, so it is in force before the model exists and ends after the model is gone.
    // Members are destroyed in reverse order, which also takes the tester away before the model it
    // watches.
    InlineAsyncScope inlineAsync;
    std::shared_ptr<StrictMock<MockNoteStore>> store = std::make_shared<StrictMock<MockNoteStore>>();
    std::unique_ptr<PersonalNotesBoardModel> model;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST_F(PersonalNotesModelTest, LoadSelectsTheStoresFirstNoteAndKeepsAListedSelection)
{
    // B is listed first for its pin, while the store's own order starts with A. The two orders
    // have to differ here, or the test could not tell which of them the selection follows.
    const YNote a = N("A").at(1), b = N("B").pinned().at(0);
    loadWith({a, b});
    // The store's first note, not the first visible one (the pinned note is listed first).
    EXPECT_EQ(selectedBody(), QStringList{"A"});
    EXPECT_EQ(model->rows().first().title, QStringLiteral("B"));
    EXPECT_FALSE(model->isLoading());

    // The reload still holds B, so B stays selected. The load after it no longer does, and the
    // selection falls back to the first note, A.
    model->select(b.id);
    loadWith({a, b});
    EXPECT_EQ(selectedBody(), QStringList{"B"});

    loadWith({a});
    EXPECT_EQ(selectedBody(), QStringList{"A"});

    // While a new note is being written, a reload must not select a listed note, as that would
    // replace the unsaved text in the editor.
    model->startNewNote();
    loadWith({a});
    EXPECT_EQ(model->selectedNoteId(), std::nullopt);
    EXPECT_TRUE(model->isCreating());

    // A failed load keeps the one note of the last good load and still ends the loading state.
    EXPECT_CALL(*store, listNotes(_)).WillOnce(Throw(Error(QStringLiteral("Offline."))));
    model->load();
    EXPECT_EQ(model->errorMessage(), QStringLiteral("Offline."));
    EXPECT_EQ(model->notes().size(), 1);
    EXPECT_FALSE(model->isLoading());
}

TEST_F(PersonalNotesModelTest, ListStateTellsNoNotesFromNoMatch)
{
    loadWith({});
    EXPECT_EQ(model->listState(), QStringLiteral("empty"));
    loadWith({N("A")});
    EXPECT_EQ(model->listState(), QString());
    model->setFilter(QStringLiteral("pinned"));
    EXPECT_EQ(model->listState(), QStringLiteral("noMatch"));
    // The filter goes back to all first, so that the search text alone accounts for the second
    // noMatch.
    model->setFilter(QStringLiteral("all"));
    model->setSearchText(QStringLiteral("zzz"));
    EXPECT_EQ(model->listState(), QStringLiteral("noMatch"));
}

TEST_F(PersonalNotesModelTest, ANewNoteSendsItsTitleAndPinOnlyWhenGiven)
{
    loadWith({});
    model->startNewNote();
    const YNote created = N("Hello");
    // The blank title and the unset pin must arrive as nullopt, not as an empty string and false:
    // a store that keeps neither would refuse the whole note over them.
    EXPECT_CALL(*store, createNote(_, Eq(NoteListContext::personal()), QStringLiteral("Hello"), Eq(std::nullopt),
                                   Eq(std::nullopt)))
        .WillOnce(Return(created));
    model->saveDraft(QStringLiteral("  "), QStringLiteral(" Hello \n"), false);
    EXPECT_FALSE(model->isCreating());
    EXPECT_EQ(model->selectedNoteId(), created.id);
    EXPECT_EQ(model->notes().first().id, created.id);

    model->startNewNote();
    EXPECT_CALL(*store, createNote(_, _, QStringLiteral("x"), Eq(std::optional<QString>(QStringLiteral("T"))),
                                   Eq(std::optional<bool>(true))))
        .WillOnce(Throw(Error(QStringLiteral("No."))));
    // The title goes out trimmed, " T " as "T", and the pin as true. The refusal leaves the model
    // creating but no longer saving, so the same draft can be sent again.
    model->saveDraft(QStringLiteral(" T "), QStringLiteral("x"), true);
    EXPECT_TRUE(model->isCreating());
    EXPECT_FALSE(model->isSaving());
    EXPECT_EQ(model->errorMessage(), QStringLiteral("No."));

    // A blank body sends nothing.
    model->saveDraft(QStringLiteral("T"), QStringLiteral(" \n "), true);
}

TEST_F(PersonalNotesModelTest, AnUpdateSendsTheTitleAndPinOnlyWhenTheyChange)
{
    const YNote stored = N("Body").title("Title");
    loadWith({stored});
    YNote edited = stored;
    edited.body = QStringLiteral("New");
    // The title equals the stored one and the pin is still false, so both stay out of the call and
    // the new body travels alone.
    EXPECT_CALL(*store, updateNote(stored.id, IsAbsentPatch(), Eq(std::optional<QString>(QStringLiteral("New"))),
                                   Eq(std::nullopt)))
        .WillOnce(Return(edited));
    model->saveDraft(QStringLiteral("Title"), QStringLiteral("New"), false);
    EXPECT_EQ(model->notes().first().body, QStringLiteral("New"));

    // A blank title over the stored "Title" is a wish to clear it, hence the null patch. The reply
    // is `edited` once more, with its title and without a pin, so the third save below starts from
    // that state: its title differs, its false pin does not.
    EXPECT_CALL(*store, updateNote(stored.id, IsNullPatch(), _, Eq(std::optional<bool>(true)))).WillOnce(Return(edited));
    model->saveDraft(QStringLiteral(" "), QStringLiteral("New"), true);

    EXPECT_CALL(*store, updateNote(stored.id, PatchIs(QStringLiteral("Other")), _, Eq(std::nullopt)))
        .WillOnce(Return(edited));
    model->saveDraft(QStringLiteral("Other"), QStringLiteral("New"), false);
}

TEST_F(PersonalNotesModelTest, DeleteMovesTheSelectionToTheNextNote)
{
    // `expected` is an index into the list as it was before the delete. Of three notes, deleting 0
    // selects 1 and deleting 1 selects 2, the note that follows; deleting 2 has no follower and
    // steps back to 1.
    struct Case {
        const char* name;
        int count;
        int deleted;
        int expected; // -1: nothing selected
    } cases[] = {{"first", 3, 0, 1}, {"last", 3, 2, 1}, {"middle", 3, 1, 2}, {"only", 1, 0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QList<YNote> notes;
        for (int i = 0; i < c.count; ++i)
            notes.append(N(QString::number(i)));
        loadWith(notes);
        model->select(notes.at(c.deleted).id);
        EXPECT_CALL(*store, deleteNote(notes.at(c.deleted).id));
        model->deleteSelectedNote();
        if (c.expected < 0)
            EXPECT_EQ(model->selectedNoteId(), std::nullopt);
        else
            EXPECT_EQ(model->selectedNoteId(), notes.at(c.expected).id);
        EXPECT_FALSE(model->isSaving());
    }

    const YNote kept = N("kept");
    loadWith({kept});
    // A refused delete must leave the note selected, since it is still in the store.
    EXPECT_CALL(*store, deleteNote(kept.id)).WillOnce(Throw(Error(QStringLiteral("Locked."))));
    model->deleteSelectedNote();
    EXPECT_EQ(model->selectedNoteId(), kept.id);
    EXPECT_EQ(model->errorMessage(), QStringLiteral("Locked."));
}

TEST_F(PersonalNotesModelTest, PinIsRefusedWhileSavingAndRolledBackInTheDraftOnFailure)
{
    const YNote note = N("Body");
    loadWith({note});
    PersonalNoteDraft draft;
    draft.setModel(model.get());
    EXPECT_EQ(draft.body(), QStringLiteral("Body"));
    EXPECT_FALSE(draft.canSave());

    YNote pinned = note;
    pinned.pinned = true;
    // A pin change goes to the store at once and alone. The edited body is not sent along, as the
    // person has not saved it.
    EXPECT_CALL(*store, updateNote(note.id, IsAbsentPatch(), Eq(std::nullopt), Eq(std::optional<bool>(true))))
        .WillOnce(Return(pinned));
    draft.setBody(QStringLiteral("Body, edited"));
    draft.changePinned(true);
    EXPECT_TRUE(draft.pinned());
    EXPECT_TRUE(model->notes().first().pinned);
    // The refreshed note keeps the unsaved body edit.
    EXPECT_EQ(draft.body(), QStringLiteral("Body, edited"));

    EXPECT_CALL(*store, updateNote(note.id, IsAbsentPatch(), Eq(std::nullopt), Eq(std::optional<bool>(false))))
        .WillOnce(Throw(Error(QStringLiteral("No pins here."))));
    // The draft returns to true, the value the store last accepted, and not to the false that was
    // just asked for.
    draft.changePinned(false);
    EXPECT_TRUE(draft.pinned());
    EXPECT_EQ(model->errorMessage(), QStringLiteral("No pins here."));

    // While a delete runs (its store call is under way), a pin change is refused without a store call.
    bool result = true;
    // The pin change is made from inside the store's delete call, when the model is certain to be
    // busy. `result` starts as true, so false at the end proves both that the callback ran and
    // that it reported a refusal.
    EXPECT_CALL(*store, deleteNote(note.id)).WillOnce([&](const QUuid&) {
        model->setPinned(model->notes().first(), false, [&](bool stored) { result = stored; });
    });
    model->deleteSelectedNote();
    EXPECT_FALSE(result);
}

TEST_F(PersonalNotesModelTest, TheDraftFollowsTheBoard)
{
    const YNote a = N("A body").title("A"), b = N("B body");
    loadWith({a, b});
    PersonalNoteDraft draft;
    // The spy is attached before the model, so a focus request made on attaching would be counted
    // too. The steps start one new note, and the whole walk may ask for the title focus once.
    QSignalSpy focus(&draft, &PersonalNoteDraft::titleFocusRequested);
    draft.setModel(model.get());
    // The steps share one draft and build on each other, so their order matters: the edit of A
    // must be there for the switch to B to drop it, and the typed text for cancel to replace it.
    struct Step {
        const char* name;
        std::function<void()> act;
        QString title, body;
    } steps[] = {
        {"shown on the selected note", [] {}, "A", "A body"},
        {"an unsaved edit", [&] { draft.setTitle(QStringLiteral("A edited")); }, "A edited", "A body"},
        {"another note drops the edit", [&] { model->select(b.id); }, "", "B body"},
        {"a new note empties it", [&] { model->startNewNote(); }, "", ""},
        {"typing into the new note", [&] { draft.setBody(QStringLiteral("typed")); }, "", "typed"},
        {"cancel loads the store's first note", [&] { model->cancelNewNote(); }, "A", "A body"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        EXPECT_EQ(draft.title(), step.title);
        EXPECT_EQ(draft.body(), step.body);
    }
    EXPECT_EQ(focus.count(), 1);

    // After a save the draft shows the stored note, and Save is off again.
    YNote saved = a;
    saved.body = QStringLiteral("Stored body");
    EXPECT_CALL(*store, updateNote(a.id, _, _, _)).WillOnce(Return(saved));
    // The typed body has spaces around it and the stored reply has none. The draft must take over
    // the reply, or it would go on differing from the stored note and Save would stay on.
    draft.setBody(QStringLiteral("  Stored body  "));
    EXPECT_TRUE(draft.canSave());
    draft.save();
    EXPECT_EQ(draft.body(), QStringLiteral("Stored body"));
    EXPECT_FALSE(draft.canSave());

    // A refused save of a new note keeps what was typed, stays creating and can be sent again.
    model->startNewNote();
    draft.setTitle(QStringLiteral("Kept title"));
    draft.setBody(QStringLiteral("kept body"));
    EXPECT_CALL(*store, createNote(_, _, _, _, _)).WillOnce(Throw(Error(QStringLiteral("No."))));
    draft.save();
    EXPECT_TRUE(model->isCreating());
    EXPECT_EQ(draft.title(), QStringLiteral("Kept title"));
    EXPECT_EQ(draft.body(), QStringLiteral("kept body"));
    EXPECT_TRUE(draft.canSave());

    // So does a failed save of a stored note.
    model->select(a.id);
    // Selecting A has left the new note behind. After the failed save the draft must not be
    // refreshed from the stored note, which would throw this edit away.
    draft.setBody(QStringLiteral("edited again"));
    EXPECT_CALL(*store, updateNote(a.id, _, _, _)).WillOnce(Throw(Error(QStringLiteral("No."))));
    draft.save();
    EXPECT_EQ(draft.body(), QStringLiteral("edited again"));
}

TEST_F(PersonalNotesModelTest, ExportWritesTheDraftsMarkdown)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("note.md"));
    // Without a title the heading comes from the first line of the body that has text. The body
    // follows with its outer white space cut, so "Hello" stands in the file twice.
    model->exportMarkdown(QUrl::fromLocalFile(path), QString(), QStringLiteral("\n  Hello\nWorld \n"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("# Hello\n\nHello\nWorld"));

    // The folder does not exist, so the file cannot be opened and the model has to report an
    // error.
    model->exportMarkdown(QUrl::fromLocalFile(dir.filePath(QStringLiteral("missing/dir/x.md"))), QString(),
                          QStringLiteral("x"));
    EXPECT_TRUE(model->errorMessage().has_value());
    // Checked before and after the export, so the second check shows that a blank body creates no
    // file at all, not even an empty one.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("blank.md"))));
    model->exportMarkdown(QUrl::fromLocalFile(dir.filePath(QStringLiteral("blank.md"))), QString(), QStringLiteral(" "));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("blank.md"))));
}

// The store of this computer keeps personal notes in demo mode; it refuses titles and pins, so the board
// must not send them for a plain body edit.
TEST(PersonalNotesLocalStore, CreateEditAndDeleteOnTheStoreOfThisComputer)
{
    InlineAsyncScope inlineAsync;
    QTemporaryDir dir;
    auto local = std::make_shared<LocalProjectDataStore>(QStringLiteral("demo"), dir.filePath(QStringLiteral("store.sqlite")));
    // The aliasing constructor hands out a pointer to the NoteStore base that shares ownership
    // with `local`, so the store lives as long as either pointer does.
    PersonalNotesBoardModel model(std::shared_ptr<NoteStore>(local, local.get()));
    model.load();
    EXPECT_EQ(model.notes().size(), 0);

    model.startNewNote();
    model.saveDraft(QString(), QStringLiteral("First thought"), false);
    ASSERT_EQ(model.errorMessage(), std::nullopt);
    ASSERT_EQ(model.notes().size(), 1);

    PersonalNoteDraft draft;
    draft.setModel(&model);
    draft.setBody(QStringLiteral("First thought, revised"));
    ASSERT_TRUE(draft.canSave());
    draft.save();
    EXPECT_EQ(model.errorMessage(), std::nullopt);
    // Loading again reads the body back from the store, so the check covers what was written and
    // not just what the model remembers.
    model.load();
    ASSERT_EQ(model.notes().size(), 1);
    EXPECT_EQ(model.notes().first().body, QStringLiteral("First thought, revised"));

    // A title is the store's to refuse, in its own words.
    draft.setTitle(QStringLiteral("Named"));
    draft.save();
    EXPECT_EQ(model.errorMessage(), QStringLiteral("Local notes do not support title or pinned state in this build."));

    // The note is still selected after the refused save, so it can be deleted, and the success
    // clears the error message left by the refusal.
    model.deleteSelectedNote();
    EXPECT_EQ(model.errorMessage(), std::nullopt);
    model.load();
    EXPECT_TRUE(model.notes().isEmpty());
}

} // namespace
} // namespace yorvane::test
