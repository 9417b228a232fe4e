// The notes panel of a task: the list as the store gives it, adding from the composer, editing in place,
// deleting, what stays on screen when the store refuses, and loads that race with changes.

#include "notes_fixture.h"

#include <QAbstractItemModelTester>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

namespace yorvane::test {
namespace {

// Puts a panel model on the fake store for one made-up task. The `model` here hides the board
// model of NotesTest, which these tests leave unset.
class NotesPanelTest : public NotesTest {
protected:
    // Loads what the store holds at this moment, so a test adds its notes before calling this. The
    // item model tester is attached before the load in order to watch the rows arrive, and the
    // load's own call is cleared from the record.
    NotesPanelModel& panel()
    {
        model = std::make_unique<NotesPanelModel>(store, NoteListContext::task(taskId));
        tester = std::make_unique<QAbstractItemModelTester>(model->noteRows());
        model->load();
        store->clearCalls();
        return *model;
    }
    // Returns the note as stored, so a test can name it by its id later.
    YNote taskNote(const QString& body)
    {
        const YNote note = N(body).onTask(taskId);
        store->notes.append(note);
        return note;
    }

    QUuid taskId = QUuid::createUuid();
    std::unique_ptr<NotesPanelModel> model;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

// Builds the model by hand instead of through panel(), because the spy has to be connected before
// the load.
TEST_F(NotesPanelTest, ListsTheTasksNotesInTheStoresOrderAndPublishesOnce)
{
    taskNote("Second written");
    taskNote("First written");
    // Carries a different task id and must not turn up in the list.
    store->notes.append(N("Another task's").onTask(QUuid::createUuid()));
    NotesPanelModel p(store, NoteListContext::task(taskId));
    QSignalSpy changed(&p, &NotesPanelModel::changed);
    p.load();
    EXPECT_EQ(bodies(p.notes()), (QStringList{"Second written", "First written"}));
    EXPECT_FALSE(p.isLoading());
    // One signal for the whole load: the start of loading and the arrival of the rows are not
    // published separately.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(p.noteRows()->rowCount(), 2);
}

TEST_F(NotesPanelTest, TheComposerTrimsEmptiesAtOnceAndAppends)
{
    NotesPanelModel& p = panel();
    p.setDraft(QStringLiteral("  Word\n"));
    EXPECT_TRUE(p.canSubmitDraft());
    p.submitDraft();
    // The store receives the trimmed body, without the two leading spaces and the line break.
    EXPECT_EQ(store->calls(), QStringList{"createNote Word"});
    EXPECT_EQ(p.draft(), "");
    EXPECT_EQ(bodies(p.notes()), QStringList{"Word"});

    store->clearCalls();
    // submitDraft() is called although canSubmitDraft() is false, so the refusal has to sit in the
    // model itself and not just in a disabled button.
    for (const char* blank : {"", "   ", " \n\t "}) {
        p.setDraft(QString::fromUtf8(blank));
        EXPECT_FALSE(p.canSubmitDraft()) << blank;
        p.submitDraft();
    }
    EXPECT_TRUE(store->calls().isEmpty());
}

TEST_F(NotesPanelTest, EditingInPlaceSendsOnlyARealChange)
{
    const YNote first = taskNote("Old body");
    const YNote second = taskNote("Other");
    NotesPanelModel& p = panel();

    p.beginEdit(viewIdText(first.id));
    EXPECT_EQ(p.editingNoteId(), first.id);
    EXPECT_EQ(p.editingText(), "Old body");
    p.beginEdit(viewIdText(second.id)); // another click moves edit mode and drops the text
    EXPECT_EQ(p.editingNoteId(), second.id);
    EXPECT_EQ(p.editingText(), "Other");

    // The order of the rows matters: the first two need the body to be "Other" still, and the last
    // one changes it.
    const struct {
        const char* name;
        QString typed;
        QStringList calls;
    } cases[] = {
        {"unchanged after trimming", "  Other \n", {}},
        {"only white space", "  \n ", {}},
        {"a new body, trimmed", " New body ", {"updateNote Other -> New body"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store->clearCalls();
        p.beginEdit(viewIdText(second.id));
        p.setEditingText(c.typed);
        p.saveEdit();
        EXPECT_EQ(store->calls(), c.calls);
        // Edit mode ends in all three cases, also when nothing was sent.
        EXPECT_FALSE(p.editingNoteId().has_value());
    }
    // The white-space edit did not blank the note, and the changed note kept its place.
    EXPECT_EQ(bodies(p.notes()), (QStringList{"Old body", "New body"}));

    p.beginEdit(viewIdText(first.id));
    p.cancelEdit();
    EXPECT_FALSE(p.editingNoteId().has_value());
}

TEST_F(NotesPanelTest, DeleteRemovesTheNoteOnlyWhenTheStoreAgrees)
{
    const YNote keep = taskNote("Keep");
    const YNote gone = taskNote("Gone");
    NotesPanelModel& p = panel();
    // Arms a single failure: the first delete below uses it up, and the second goes through
    // without further setup.
    store->failOn("deleteNote", 1, "The server could not be reached.");
    p.deleteNote(viewIdText(gone.id));
    EXPECT_EQ(bodies(p.notes()), (QStringList{"Keep", "Gone"}));
    EXPECT_EQ(p.errorMessage(), "The server could not be reached.");

    p.deleteNote(viewIdText(gone.id));
    EXPECT_EQ(bodies(p.notes()), QStringList{"Keep"});
    // The success also takes away the message left by the refused attempt.
    EXPECT_FALSE(p.errorMessage().has_value());
    (void)keep;
}

// The composer and the editor were emptied when the button was pressed; a refusal gives the typed text back
// unless something new was typed meanwhile.
TEST_F(NotesPanelTest, ARefusedAddOrEditGivesTheTypedTextBack)
{
    const YNote note = taskNote("Body");
    NotesPanelModel& p = panel();

    store->failOn("createNote");
    p.setDraft(QStringLiteral("Typed note"));
    p.submitDraft();
    // With inline calls the refusal has arrived by the time submitDraft() returns, so the emptied
    // composer is already filled again.
    EXPECT_EQ(p.draft(), "Typed note");
    EXPECT_EQ(p.errorMessage(), "The store said no.");
    // The one note is "Body"; the refused note leaves no row behind.
    EXPECT_EQ(p.notes().size(), 1);

    store->failOn("updateNote");
    p.beginEdit(viewIdText(note.id));
    p.setEditingText(QStringLiteral("Edited"));
    p.saveEdit();
    // Edit mode opens again on the same note, which is why the second saveEdit() below needs
    // neither a new beginEdit() nor the text typed again.
    EXPECT_EQ(p.editingNoteId(), note.id);
    EXPECT_EQ(p.editingText(), "Edited");
    EXPECT_EQ(bodies(p.notes()), QStringList{"Body"});

    // A later success clears the message.
    p.saveEdit();
    EXPECT_EQ(bodies(p.notes()), QStringList{"Edited"});
    EXPECT_FALSE(p.errorMessage().has_value());
}

TEST_F(NotesPanelTest, AFailedLoadKeepsTheNotesShown)
{
    taskNote("Shown");
    NotesPanelModel& p = panel();
    // Armed after panel(), whose own load would otherwise use up the failure.
    store->failOn("listNotes", 1, "Offline.");
    p.load();
    EXPECT_EQ(bodies(p.notes()), QStringList{"Shown"});
    EXPECT_EQ(p.errorMessage(), "Offline.");
    EXPECT_FALSE(p.isLoading());
}

TEST_F(NotesPanelTest, RowsCarryTheAuthorLinesAndTheEditMark)
{
    const YNoteUserSummary ada = user("u1", "Ada", "ada@example.com");
    // An empty name makes the labels fall back to the e-mail address.
    const YNoteUserSummary bo = user("u2", "", "bo@example.com");
    store->notes.append(N("Mine").onTask(taskId).author(ada).editor(ada).updated(kCreated.addDays(1)));
    store->notes.append(N("Edited").onTask(taskId).author(ada).editor(bo).updated(kCreated.addDays(1)));
    // Has an editor but no author, and keeps the creation time as its update time, hence Jan 5 and
    // not Jan 6 in its edited-by line.
    store->notes.append(N("Nobody").onTask(taskId).editor(bo));
    LocalePreferences us;
    us.countryCode = QStringLiteral("US");
    // Differs from the usual 12-hour clock of the US, so the expected 09:00 shows that the chosen
    // hour cycle wins over the country's habit.
    us.timeFormat = TimeFormatStyle::h24;
    NotesPanelModel& p = panel();
    // Set after the load, so rows that are already there have to follow the new preferences.
    p.setLocalePreferences(us);
    // Reads the row from the model on each call, so the checks after beginEdit() see the new state
    // and not an old copy.
    const auto row = [&](int i) { return p.noteRows()->data(p.noteRows()->index(i), GadgetListModelBase::ModelDataRole).value<NotePanelEntry>(); };
    EXPECT_EQ(row(0).authorLabel, "Ada");
    EXPECT_EQ(row(0).primaryDate, "Jan 5, 2026, 09:00"); // created, in Berlin
    // Author and editor are the same person, so a later update alone gives no edited-by line.
    EXPECT_EQ(row(0).editedByLine, "");
    EXPECT_EQ(row(1).editedByLine, "edited by bo@example.com • Jan 6, 2026, 09:00");
    EXPECT_FALSE(row(2).hasAuthor);
    EXPECT_EQ(row(2).editedByLine, "edited by bo@example.com • Jan 5, 2026, 09:00");
    p.beginEdit(row(1).noteId);
    EXPECT_TRUE(row(1).isEditing);
    EXPECT_FALSE(row(0).isEditing);
}

// Races run on the worker pool: the store holds a call at its gate until the test lets it go.
class NotesPanelRaces : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Lets the workers finish before the store goes, then delivers the results they posted to
        // this thread. The fixture does not build on NotesTest, because with inline calls a held
        // gate would block the test itself.
        asyncPool().waitForDone(5000);
        QCoreApplication::processEvents();
    }
    std::shared_ptr<FakeNoteStore> store = std::make_shared<FakeNoteStore>();
    QUuid taskId = QUuid::createUuid();
};

TEST_F(NotesPanelRaces, ASlowFirstLoadOvertakenByASecondIsDropped)
{
    store->notes = {N("Old answer").onTask(taskId)};
    QSemaphore firstHeld, releaseFirst;
    // Counted atomically because the gate runs on worker threads. fetch_add returns the count
    // before the call, so 0 marks the first load, the only one held.
    std::atomic<int> lists{0};
    store->gate = [&](const QString& operation) {
        if (operation == "listNotes" && lists.fetch_add(1) == 0) {
            firstHeld.release();
            releaseFirst.acquire();
        }
    };
    NotesPanelModel p(store, NoteListContext::task(taskId));
    p.load();
    // From here on the first load is known to be waiting inside the gate, so the second one surely
    // overtakes it.
    ASSERT_TRUE(firstHeld.tryAcquire(1, 5000));
    store->notes = {N("New answer").onTask(taskId)};
    p.load();
    // Waits with the event loop running, which the worker's answer needs in order to reach the
    // model.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !p.notes().isEmpty(); }, 5000));
    EXPECT_EQ(bodies(p.notes()), QStringList{"New answer"});
    // The first call still hangs at the gate, so the loading flag follows the newest load and not
    // the number of open calls.
    EXPECT_FALSE(p.isLoading());
    // A third text, so that the list would show it if the late answer of the first load were
    // taken.
    store->notes = {N("Late answer").onTask(taskId)};
    releaseFirst.release();
    ASSERT_TRUE(asyncPool().waitForDone(5000));
    QCoreApplication::processEvents();
    EXPECT_EQ(bodies(p.notes()), QStringList{"New answer"});
    EXPECT_FALSE(p.isLoading());
}

TEST_F(NotesPanelRaces, AnAddThatLandsDuringALoadIsNotHiddenByIt)
{
    QSemaphore loadHeld, releaseLoad;
    std::atomic<int> lists{0};
    // Filled by the test before it releases the held load, and read by the gate when the second
    // listNotes comes.
    QList<YNote> afterAdd;
    store->gate = [&](const QString& operation) {
        if (operation != "listNotes")
            return;
        const int call = lists.fetch_add(1);
        if (call == 0) {
            loadHeld.release();
            releaseLoad.acquire();
        } else {
            store->notes = afterAdd; // a read that starts after the add sees it
        }
    };
    NotesPanelModel p(store, NoteListContext::task(taskId));
    p.load();
    ASSERT_TRUE(loadHeld.tryAcquire(1, 5000));
    p.setDraft(QStringLiteral("Just added"));
    p.submitDraft();
    ASSERT_TRUE(QTest::qWaitFor([&] { return p.notes().size() == 1; }, 5000));
    // The held load answers with the list from before the add, as a read taken before it would.
    afterAdd = store->notes;
    // Empties the store so that the held load brings back a list without the new note; a model
    // that simply took that answer would lose the row.
    store->notes.clear();
    releaseLoad.release();
    // The test calls load() once, so the second listNotes has to come from the model itself, which
    // reads again because the first answer is older than the add.
    ASSERT_TRUE(QTest::qWaitFor([&] { return lists.load() == 2 && !p.isLoading(); }, 5000));
    EXPECT_EQ(bodies(p.notes()), QStringList{"Just added"});
}

} // namespace
} // namespace yorvane::test
