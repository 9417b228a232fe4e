/*
 * Drives the workspace icon operations through the application state against a scripted backend,
 * and checks both what was sent and what the workspace holds afterwards. Each helper of the
 * fixture starts one operation, lets its callback write into locals and returns them, so the
 * callback has to run before the helper returns. The helpers share one status member, which a test
 * must read before it starts the next operation. The tests cover signed-in use, refused requests,
 * an icon of another entity, the signed-out and demo paths that send nothing, and the loading of
 * the upload policy.
 */
#include "app_state_fixture.h"

#include "features/auth/auth_flow_model.h"

namespace yorvane::test {
namespace {

const QString kWorkspaceId = QStringLiteral("5b0e6c4e-3f1d-4c55-9c1a-0b7f0d7e8a11");
// Built from the constant above, so the two must keep this order: constants of one file are
// initialised from top to bottom.
const QString kIconPath = QStringLiteral("icons/workspace/") + kWorkspaceId;
const QByteArray kPng = QByteArrayLiteral("\x89PNG\r\n\x1a\nicon");

// What each icon operation answered.
struct IconOutcomes {
    QString uploadError;
    QByteArray image;
    QString imageError;
    EntityIconState afterDelete;
    QString deleteError;
    QString defaultError;
};

class WorkspaceIconTest : public AppStateTest {
protected:
    // Read from the application on each call, so it stays right after a test has reset the state
    // and started again.
    QUuid workspaceId() { return app().workspace()->workspace().id; }

    // Takes the id, unlike the other helpers, so that a test can upload for an entity other than
    // the open workspace.
    QString upload(const QUuid& id)
    {
        // This text comes back if the callback has not run by the return, so a late answer fails
        // the comparison instead of passing as an empty error, which means success.
        QString error = QStringLiteral("not finished");
        app().workspace()->uploadIcon(id, kPng, [&](const QString& e, int status) {
            error = e;
            lastStatus = status;
        });
        return error;
    }

    std::pair<QByteArray, QString> image()
    {
        std::pair<QByteArray, QString> out{{}, QStringLiteral("not finished")};
        app().workspace()->loadIconImage(workspaceId(), [&](const QByteArray& png, const QString& e, int status) {
            out = {png, e};
            lastStatus = status;
        });
        return out;
    }

    // Returns the icon handed to the callback. The one the workspace keeps can differ from it, so
    // tests check both.
    std::pair<EntityIconState, QString> remove()
    {
        std::pair<EntityIconState, QString> out{{}, QStringLiteral("not finished")};
        app().workspace()->deleteIcon(workspaceId(), [&](const EntityIconState& icon, const QString& e, int status) {
            out = {icon, e};
            lastStatus = status;
        });
        return out;
    }

    QString setDefault(const QString& key, const QString& color)
    {
        QString error = QStringLiteral("not finished");
        app().workspace()->setDefaultIcon(workspaceId(), key, color, [&](const QString& e, int status) {
            error = e;
            lastStatus = status;
        });
        return error;
    }

    // The HTTP status the last icon operation reported.
    int lastStatus = -1;
};

TEST_F(WorkspaceIconTest, SignedInEveryIconChangeGoesToTheBackendAndItsAnswerIsShown)
{
    startSignedIn();
    // The size agrees with the picture sent: eight signature bytes and four letters make 12.
    const QJsonObject custom{{"icon_mode", "custom"}, {"custom_icon_size_bytes", 12}};
    backend.on("PUT", kIconPath, ScriptedReply::envelope(QJsonObject{{"icon", custom}}));
    backend.on("GET", kIconPath + "/image", ScriptedReply::text(200, kPng, "image/png"));
    backend.on("PATCH", kIconPath + "/default",
               ScriptedReply::envelope(QJsonObject{{"icon", QJsonObject{{"icon_key", "star"}, {"icon_color", "#FF0000"}}}}));
    backend.on("DELETE", kIconPath, ScriptedReply::envelope(QJsonObject{}));

    EXPECT_EQ(upload(workspaceId()), "");
    const auto put = backend.requests("PUT", kIconPath);
    // Stops the test on a wrong count, because the next lines read the first request and an empty
    // list has none.
    ASSERT_EQ(put.size(), 1);
    EXPECT_EQ(put.first().body, kPng);
    EXPECT_EQ(put.first().header("Content-Type"), "image/png");
    EXPECT_EQ(app().workspace()->workspace().icon.mode, EntityIconMode::custom);
    EXPECT_EQ(app().workspace()->workspace().icon.customSizeBytes, 12);

    EXPECT_EQ(image(), std::make_pair(kPng, QString()));

    EXPECT_EQ(setDefault("star", "#FF0000"), "");
    // The request spells its keys in camel case, while the replies scripted above use snake case.
    EXPECT_EQ(backend.requests("PATCH", kIconPath + "/default").first().json(),
              QJsonValue(QJsonObject{{"iconKey", "star"}, {"iconColor", "#FF0000"}}));
    EXPECT_EQ(app().workspace()->workspace().icon.key, "star");

    // A removal answered without an icon leaves the default one.
    const auto [afterDelete, deleteError] = remove();
    EXPECT_EQ(deleteError, "");
    EXPECT_EQ(afterDelete, EntityIconState::empty());
    EXPECT_EQ(app().workspace()->workspace().icon, EntityIconState::empty());
}

TEST_F(WorkspaceIconTest, AFailedIconRequestKeepsTheIconAndTellsTheCaller)
{
    startSignedIn();
    backend.on("PUT", kIconPath, ScriptedReply::failure(413, "TOO_LARGE", "Icon is too large."));
    backend.on("DELETE", kIconPath, ScriptedReply::failure(500, "INTERNAL", "boom"));
    // A copy taken before the first request, so both failures are measured against the same icon.
    const EntityIconState before = app().workspace()->workspace().icon;

    const QString uploadError = upload(workspaceId());
    // The user gets a wording chosen for the failure, not the backend's own "Icon is too large.";
    // likewise "boom" does not surface below.
    EXPECT_EQ(uploadError, "This is too large for the cloud.");
    // The status goes with the text, for the callers that word a refusal by it.
    EXPECT_EQ(lastStatus, 413);
    const auto [icon, error] = remove();
    EXPECT_EQ(error, "The cloud ran into a problem. Try again later.");
    EXPECT_EQ(lastStatus, 500);
    // A failed removal still hands the callback an icon, the unchanged one, so a caller that shows
    // what it is given shows the right thing.
    EXPECT_EQ(icon, before);
    EXPECT_EQ(app().workspace()->workspace().icon, before);
    EXPECT_TRUE(app().isAuthenticated());
}

TEST_F(WorkspaceIconTest, AnIconOfAnotherEntityLeavesTheWorkspaceAsItIs)
{
    startSignedIn();
    const QUuid other = QUuid::createUuid();
    const QString otherPath = QStringLiteral("icons/workspace/") + other.toString(QUuid::WithoutBraces);
    backend.on("PUT", otherPath, ScriptedReply::envelope(QJsonObject{{"icon", QJsonObject{{"icon_mode", "custom"}}}}));
    const Workspace before = app().workspace()->workspace();

    // The upload succeeds and is sent once, but the custom mode in its reply belongs to the other
    // id and must not reach the open workspace.
    EXPECT_EQ(upload(other), "");

    EXPECT_EQ(backend.requests("PUT", otherPath).size(), 1);
    EXPECT_EQ(app().workspace()->workspace(), before);
}

struct OfflineIconCase {
    const char* name;
    bool demo;
    QString uploadError;
    // The icon mode after the upload.
    EntityIconMode uploaded;
    QByteArray image;
    QString imageError;
};

TEST_F(WorkspaceIconTest, SignedOutOrInTheDemoNothingReachesTheBackend)
{
    const OfflineIconCase cases[] = {
        {"signedOut", false, "Custom icon upload requires Yorvane Cloud.", EntityIconMode::defaultIcon, {},
         "Custom icon image is only available from Yorvane Cloud."},
        // The demo keeps its image here.
        {"demo", true, "", EntityIconMode::custom, kPng, ""},
    };
    for (const OfflineIconCase& row : cases) {
        SCOPED_TRACE(row.name);
        // The order matters: the old state goes first, then the flag is set, and the application
        // starts last, in the mode of this row.
        state.reset();
        demo = row.demo;
        app().start();
        // Drops whatever starting up sent, so that the emptiness check at the end counts the icon
        // operations alone.
        backend.clearRequests();

        EXPECT_EQ(upload(workspaceId()), row.uploadError);
        EXPECT_EQ(app().workspace()->workspace().icon.mode, row.uploaded);
        EXPECT_EQ(image(), std::make_pair(row.image, row.imageError));

        EXPECT_EQ(setDefault("leaf", "#00AA00"), "");
        // A fresh state with just the key and colour set: in the demo nothing of the custom
        // picture uploaded before may be left.
        EntityIconState chosen;
        chosen.key = QStringLiteral("leaf");
        chosen.colorHex = QStringLiteral("#00AA00");
        EXPECT_EQ(app().workspace()->workspace().icon, chosen);

        EXPECT_EQ(remove(), std::make_pair(EntityIconState::empty(), QString()));
        EXPECT_EQ(app().workspace()->workspace().icon, EntityIconState::empty());

        app().workspace()->loadIconPolicy();
        EXPECT_EQ(app().workspace()->iconPolicy(), EntityIconUploadPolicy::defaultPolicy());
        // The path is streamed only when the check fails, so first() is not called on an empty
        // list.
        EXPECT_TRUE(backend.requests().isEmpty()) << backend.requests().first().path.toStdString();
    }
}

struct PolicyCase {
    const char* name;
    ScriptedReply reply;
    QString message;
    // Also decides where the message is looked for: on the workspace while the session lasts, on
    // the session once it has ended.
    bool signedIn;
};

TEST_F(WorkspaceIconTest, ThePolicyLoadSaysWhyTheLimitsCouldNotBeRead)
{
    const PolicyCase cases[] = {
        {"notFound", ScriptedReply::failure(404, "NOT_FOUND", "missing"),
         "Workspace icon policy is not available for this workspace.", true},
        {"forbidden", ScriptedReply::failure(403, "FORBIDDEN", "no"),
         "Workspace icon policy is not available for this workspace.", true},
        {"other", ScriptedReply::failure(500, "INTERNAL", "boom"), "The cloud ran into a problem. Try again later.", true},
        // A refused sign-in signs out, as anywhere else, with the text on the sign-in screen.
        {"refusedSignIn", ScriptedReply::failure(401, "UNAUTHORIZED", "expired"),
         "Sign in again to load workspace icon policy.", false},
    };
    for (const PolicyCase& row : cases) {
        SCOPED_TRACE(row.name);
        state.reset();
        startSignedIn();
        backend.on("GET", "icons/policy", row.reply);

        app().workspace()->loadIconPolicy();

        EXPECT_EQ(app().isAuthenticated(), row.signedIn);
        if (row.signedIn)
            EXPECT_EQ(app().workspace()->iconActionMessage(), row.message);
        else
            EXPECT_EQ(app().session()->lastBackendError(), row.message);
        // However the load fails, the built-in limits stay in force.
        EXPECT_EQ(app().workspace()->iconPolicy(), EntityIconUploadPolicy::defaultPolicy());
    }

    // A policy that loads replaces the built-in one and clears the message.
    state.reset();
    startSignedIn();
    // Fails first on purpose, so that there is a message for the second load to clear.
    backend.on("GET", "icons/policy", ScriptedReply::failure(404, "NOT_FOUND", "missing"));
    app().workspace()->loadIconPolicy();
    backend.on("GET", "icons/policy",
               ScriptedReply::envelope(QJsonObject{{"entity_type", "workspace"}, {"policy", QJsonObject{{"output_size", 256}}}}));
    app().workspace()->loadIconPolicy();
    EXPECT_EQ(app().workspace()->iconActionMessage(), "");
    EXPECT_EQ(app().workspace()->iconPolicy().outputSize, 256);
}

} // namespace
} // namespace yorvane::test
