// The icon editor and the Workspace settings page over the application's own workspace state: a real local
// store in a temporary folder and the loopback backend.

#include "app/state/app_state_fixture.h"
#include "app/workspace_icon_actions.h"
#include "features/workspace/entity_icon_editor_model.h"
#include "features/workspace/workspace_page_presenter.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QJsonObject>
#include <QUrl>

namespace yorvane::test {
namespace {

// The id is repeated in the scripted icon path and in the scripted rename reply, so it has to
// match the workspace that startSignedIn leaves current. With another id the editor's requests
// would miss their scripted replies.
const QString kWorkspaceId = QStringLiteral("5b0e6c4e-3f1d-4c55-9c1a-0b7f0d7e8a11");
const QString kIconPath = QStringLiteral("icons/workspace/") + kWorkspaceId;

class WorkspaceIconActionsTest : public AppStateTest {
protected:
    // The editor as the settings page opens it, on the current workspace.
    void openEditor()
    {
        // The actions get their workspace and sign-in flag before the editor is opened on them.
        // The flag is passed as a plain value here, so a later sign-out does not reach the actions
        // through this helper.
        actions.setWorkspace(app().workspace());
        actions.setSignedIn(app().isAuthenticated());
        editor.setActions(&actions);
        editor.setEntityId(app().workspace()->workspace().id.toString());
        editor.setIcon(app().workspace()->workspace().icon);
        // A changed workspace pushes its new icon into the editor. The editor is the context
        // object, so Qt drops the connection when either the editor or the workspace state is
        // destroyed.
        QObject::connect(app().workspace(), &WorkspaceState::workspaceChanged, &editor,
                         [this] { editor.setIcon(app().workspace()->workspace().icon); });
        editor.open();
    }

    // Saves a one-colour image of the given size. The name is fixed, so a second call in one test
    // overwrites the first file.
    QUrl pngFile(int width, int height)
    {
        QImage image(width, height, QImage::Format_ARGB32);
        image.fill(QColor(20, 160, 90));
        const QString file = path(QStringLiteral("chosen.png"));
        EXPECT_TRUE(image.save(file, "png"));
        return QUrl::fromLocalFile(file);
    }

    // The editor holds a pointer to the actions. Members are destroyed in reverse order, so
    // keeping the actions first lets them outlive the editor.
    WorkspaceIconActions actions;
    EntityIconEditorModel editor;
};

TEST_F(WorkspaceIconActionsTest, AnUploadReachesTheBackendPreparedAndTheWorkspaceShowsIt)
{
    startSignedIn();
    // The hint is built from this reply: 2097152 bytes is 2 x 1024 x 1024, shown as "2.0 MB", and
    // output_size 256 becomes "256px". It has to be scripted before openEditor, as the hint is
    // read straight afterwards.
    backend.on("GET", "icons/policy", ScriptedReply::envelope(QJsonObject{{"policy", QJsonObject{{"max_input_bytes", 2097152}, {"output_size", 256}}}}));
    backend.on("PUT", kIconPath,
               ScriptedReply::envelope(QJsonObject{{"icon", QJsonObject{{"icon_mode", "custom"},
                                                                        {"custom_icon_updated_at", "2026-03-02T09:00:00Z"}}}}));
    openEditor();
    EXPECT_EQ(editor.hint(), QStringLiteral("PNG only \u00B7 max 2.0 MB \u00B7 256px workspace image"));

    // The picture is neither square nor 256 pixels wide, so the 256 x 256 body checked below shows
    // that it was resized before sending. The checks follow without a wait, so the upload must be
    // finished when this call returns.
    editor.upload(pngFile(300, 150));

    const auto put = backend.requests("PUT", kIconPath);
    // An assertion rather than an expectation, because first() on an empty list is not allowed.
    ASSERT_EQ(put.size(), 1);
    EXPECT_EQ(QImage::fromData(put.first().body, "png").size(), QSize(256, 256));
    EXPECT_EQ(app().workspace()->workspace().icon.mode, EntityIconMode::custom);
    EXPECT_EQ(editor.statusMessage(), QStringLiteral("Uploaded PNG is active."));
    EXPECT_TRUE(editor.currentUploadedSelected());
    // The editor already shows the image it sent.
    EXPECT_EQ(requestsTo("GET", kIconPath + QStringLiteral("/image")), 0);
}

TEST_F(WorkspaceIconActionsTest, RefusalsAreWordedByTheirStatus)
{
    struct Case {
        const char* name;
        ScriptedReply reply;
        QString line;
        bool staysSignedIn;
    };
    // The words in the replies, such as "no" or "boom", appear in none of the expected lines: the
    // status alone picks the text. 403 and 404 share one line, and 401 is the one row that also
    // ends the sign-in.
    const Case cases[] = {
        {"forbidden", ScriptedReply::failure(403, "FORBIDDEN", "no"),
         QStringLiteral("Workspace icon access was denied for this workspace."), true},
        {"notFound", ScriptedReply::failure(404, "NOT_FOUND", "missing"),
         QStringLiteral("Workspace icon access was denied for this workspace."), true},
        {"server", ScriptedReply::failure(500, "INTERNAL", "boom"), QStringLiteral("The cloud ran into a problem. Try again later."), true},
        {"signInRefused", ScriptedReply::failure(401, "UNAUTHORIZED", "expired"),
         QStringLiteral("Sign in again to change the workspace icon."), false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Each row starts from a new application state. The actions and the editor live through
        // all rows, so openEditor has to attach them to the new workspace every time.
        state.reset();
        startSignedIn();
        backend.on("PATCH", kIconPath + QStringLiteral("/default"), row.reply);
        openEditor();
        // A copy taken before the edit, so that a refused change can be shown to leave the
        // workspace icon as it was.
        const EntityIconState before = app().workspace()->workspace().icon;
        editor.selectIconKey(QStringLiteral("globe"));
        editor.apply();
        EXPECT_EQ(editor.errorMessage(), row.line);
        EXPECT_EQ(app().workspace()->workspace().icon, before);
        EXPECT_EQ(app().isAuthenticated(), row.staysSignedIn);
        EXPECT_FALSE(editor.working());
    }
}

TEST_F(WorkspaceIconActionsTest, ResetTakesTheIconTheBackendAnswers)
{
    startSignedIn();
    // The reply carries a key and a colour but no mode. Both must arrive in the editor's
    // selection, and the key in the workspace as well, without a call to apply.
    backend.on("DELETE", kIconPath,
               ScriptedReply::envelope(QJsonObject{{"icon", QJsonObject{{"icon_key", "bolt.fill"}, {"icon_color", "#0EA5E9"}}}}));
    openEditor();
    editor.reset();
    EXPECT_EQ(editor.selectedIconKey(), QStringLiteral("bolt.fill"));
    EXPECT_EQ(editor.selectedColorHex(), QStringLiteral("#0EA5E9"));
    EXPECT_EQ(app().workspace()->workspace().icon.key, QStringLiteral("bolt.fill"));
}

TEST_F(WorkspaceIconActionsTest, ThePageSavesTheNameThroughTheWorkspaceState)
{
    startSignedIn();
    backend.on("PATCH", "workspaces/current",
               ScriptedReply::envelope(QJsonObject{{"workspace", QJsonObject{{"id", kWorkspaceId}, {"name", "Studio"}}}}));
    WorkspacePagePresenter page;
    // Nothing connects the page to the workspace state here, so these values are copied by hand.
    // It has to run again after the save, or the page would still show the old name and message.
    const auto follow = [&] {
        page.setWorkspace(app().workspace()->workspace());
        page.setDataMode(app().workspace()->dataModeText());
        page.setSignedIn(app().isAuthenticated());
        page.setLoading(app().workspace()->actionIsLoading());
        page.setActionMessage(app().workspace()->actionMessage());
    };
    follow();
    page.setTypedName(QStringLiteral("  Studio "));
    EXPECT_TRUE(page.canSave());

    app().workspace()->saveName(page.typedName());
    follow();
    // The whole body is compared, so the spaces typed around the name must be gone and no other
    // field may be sent.
    EXPECT_EQ(backend.requests("PATCH", "workspaces/current").first().json(), QJsonValue(QJsonObject{{"name", "Studio"}}));
    EXPECT_EQ(page.workspace().name, QStringLiteral("Studio"));
    EXPECT_TRUE(page.messageReportsSave());
    EXPECT_FALSE(page.canSave());
}

} // namespace
} // namespace yorvane::test
