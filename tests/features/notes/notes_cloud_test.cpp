// A cloud project's Notes tab over the cloud store and the loopback backend: the board's categories and a
// project note with its title, category and pin reach the backend as the wire formats say, and what the
// backend then holds comes back on the board.

#include "store/cloud/cloud_project_data_store.h"

#include "backend/backend_fixture.h"
#include "core/async.h"
#include "features/kit/view_ids.h"
#include "features/notes/project_notes_board_model.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMutex>

namespace yorvane::test {
namespace {

using namespace Qt::StringLiterals;

// What the backend holds of one project's board, answered from the server's thread.
struct BoardBackend {
    // Both lists start empty, grow through the POST handlers and are given out by the GET handler
    // of the board.
    QJsonArray categories;
    QJsonArray notes;
};

// Scripts a small backend that remembers what it is sent: a category or note posted by the store
// is kept in held and returned by the next read of the board. A test can thus check both the
// request and what the board makes of the reply.
class NotesOverTheCloud : public BackendTest {
protected:
    void SetUp() override
    {
        BackendTest::SetUp();
        // The id has to be set before base is built from it, since the project's paths contain it.
        project.id = QUuid::createUuid();
        project.name = u"Spring Launch"_s;
        project.mode = ProjectMode::cloud;
        const QString base = u"projects/"_s + viewIdText(project.id);
        // The handler captures this, so it reads held at the time of the request and not the empty
        // lists of the setup.
        backend.handle(u"GET"_s, base + u"/notes"_s, [this](const RecordedRequest&) {
            return ScriptedReply::envelope(QJsonObject{{u"categories"_s, held.categories}, {u"notes"_s, held.notes}});
        });
        // The id, name and position are echoed from the request. The project id and the slug are
        // added here, the slug as the name in lower case: "Launch" gives "launch".
        backend.handle(u"POST"_s, base + u"/note-categories"_s, [this](const RecordedRequest& request) {
            const QJsonObject body = request.json().toObject();
            const QJsonObject category{{u"id"_s, body.value(u"id"_s)},
                                       {u"project_id"_s, viewIdText(project.id)},
                                       {u"name"_s, body.value(u"name"_s)},
                                       {u"slug"_s, body.value(u"name"_s).toString().toLower()},
                                       {u"position"_s, body.value(u"position"_s)}};
            // Kept before the reply goes out, so a read the board starts on receiving it already
            // finds the category.
            held.categories.append(category);
            return ScriptedReply::envelope(QJsonObject{{u"category"_s, category}});
        });
        // Notes are posted to a path of their own, outside the project's. The note is kept with
        // the field names it was sent with, such as categoryId, and only source is added.
        backend.handle(u"POST"_s, u"notes"_s, [this](const RecordedRequest& request) {
            QJsonObject note = request.json().toObject();
            note.insert(u"source"_s, u"project"_s);
            held.notes.append(note);
            return ScriptedReply::envelope(QJsonObject{{u"note"_s, note}});
        });
        api();
        store = std::make_shared<CloudProjectDataStore>(client);
    }

    // The test reads the board straight after each call, without waiting, and relies on this scope
    // for that. Declared before the store, it outlives it at teardown.
    InlineAsyncScope inlineCalls;
    YProject project;
    BoardBackend held;
    std::shared_ptr<CloudProjectDataStore> store;
};

TEST_F(NotesOverTheCloud, CategoriesAndAProjectNoteWithItsMetadata)
{
    ProjectNotesBoardModel board(store, project, true);
    // The first read finds no categories and no notes, which must not count as an error.
    board.loadOnAppear();
    EXPECT_FALSE(board.errorMessage()) << board.errorMessage().value_or(QString()).toStdString();
    EXPECT_TRUE(board.categoryToolsAllowed());

    board.setCategoryDraft(u"  Launch  "_s);
    board.submitCategoryDraft();
    // Recorded requests are looked up by their full path, with /api/v1/ in front, while the
    // handlers above were registered without it.
    const QList<RecordedRequest> created =
        backend.requests(u"POST"_s, u"/api/v1/projects/"_s + viewIdText(project.id) + u"/note-categories"_s);
    // Stops the test here if nothing was sent, because the next lines index the first request.
    ASSERT_EQ(created.size(), 1);
    // The draft was typed with spaces around it; they must be gone before it is sent.
    EXPECT_EQ(created[0].json()[u"name"_s].toString(), u"Launch"_s);
    // The default of -1 tells a missing position from a real 0, which is what the first category
    // must carry.
    EXPECT_EQ(created[0].json()[u"position"_s].toInt(-1), 0);
    ASSERT_EQ(board.categories().size(), 1) << "the board read the new category back";
    EXPECT_EQ(board.categories().first().name, u"Launch"_s);

    board.startNewNote();
    board.setDraftTitle(u" Plan "_s);
    board.setDraftBody(u"Ship the landing page."_s);
    // The category is chosen by the id the board read back, so this step depends on the category
    // having arrived above.
    board.setDraftCategoryIdText(viewIdText(board.categories().first().id));
    board.setDraftPinned(true);
    board.saveDraftForProject();
    EXPECT_FALSE(board.errorMessage()) << board.errorMessage().value_or(QString()).toStdString();
    const QList<RecordedRequest> notes = backend.requests(u"POST"_s, u"/api/v1/notes"_s);
    ASSERT_EQ(notes.size(), 1);
    const QJsonObject sent = notes[0].json().toObject();
    EXPECT_EQ(sent[u"scope"_s].toString(), u"project"_s);
    EXPECT_EQ(sent[u"projectId"_s].toString(), viewIdText(project.id));
    EXPECT_EQ(sent[u"title"_s].toString(), u"Plan"_s);
    EXPECT_EQ(sent[u"categoryId"_s].toString(), viewIdText(board.categories().first().id));
    EXPECT_TRUE(sent[u"pinned"_s].toBool());
    // A note goes out without a position, unlike a category.
    EXPECT_FALSE(sent.contains(u"position"_s));
    ASSERT_EQ(board.notes().size(), 1);
    // After saving, the board leaves the creating state and selects the note that came back, and
    // the draft shows its trimmed title instead of the " Plan " that was typed.
    EXPECT_EQ(board.selectedNoteId(), board.notes().first().id);
    EXPECT_FALSE(board.isCreating());
    EXPECT_EQ(board.draftTitle(), u"Plan"_s);
}

} // namespace
} // namespace yorvane::test
