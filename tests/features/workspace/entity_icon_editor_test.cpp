/*
 * Drives EntityIconEditorModel through FakeIconActions, which logs its calls and answers on the
 * spot, so a test can act and assert in the next statement. open() gives the same icon to the fake
 * and to the model; assertions then set the model's getters beside the fake's calls, lastId and
 * uploaded bytes. An answer that has to stay pending is kept back with holdImage and delivered by
 * calling heldImage. Uploads go through real files in the test's temporary directory. The fake
 * keeps its icon, failure and policy between steps, so table-driven tests set them again on each
 * pass.
 */
#include "fake_icon_actions.h"
#include "features/workspace/entity_icon_editor_model.h"
#include "support/printers.h"
#include "support/temp_dir.h"

#include "core/async.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTimeZone>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace yorvane {
namespace {

const QString kId = u"5b0e6c4e-3f1d-4c55-9c1a-0b7f0d7e8a11"_s;

QByteArray pngBytes(int width, int height, QColor colour = QColor(40, 120, 200))
{
    QImage image(width, height, QImage::Format_ARGB32);
    // A new QImage has uninitialised pixels, so the fill is what makes the encoded bytes
    // repeatable.
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return bytes;
}

// Key and colour are filled in because a custom icon still carries the default look, which the
// editor preselects. The fixed upload time makes two calls describe the same upload.
EntityIconState customIcon()
{
    EntityIconState icon;
    icon.mode = EntityIconMode::custom;
    icon.key = u"folder.fill"_s;
    icon.colorHex = u"#16A34A"_s;
    icon.customUpdatedAt = QDateTime(QDate(2026, 3, 1), QTime(8, 0), QTimeZone::utc());
    return icon;
}

class EntityIconEditorTest : public test::TempDirTest {
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        actions.image = pngBytes(64, 64);
        editor.setActions(&actions);
        editor.setEntityId(kId);
    }

    // Opens the editor on `icon`, as the popover does.
    void open(const EntityIconState& icon)
    {
        // The fake needs the icon too: its upload() changes only mode and size of the icon it
        // holds, and a failed reset() hands that same icon back.
        actions.icon = icon;
        editor.setIcon(icon);
        editor.open();
    }

    QUrl file(const QByteArray& bytes, const QString& name = u"icon.png"_s)
    {
        QFile out(path(name));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        // The QFile closes when it goes out of scope, so the bytes are flushed before the caller
        // can open the url. A second call with the same name overwrites the first file.
        return QUrl::fromLocalFile(out.fileName());
    }

    // Members are destroyed in reverse order: the editor goes before the actions it points to, and
    // the inline scope outlives both.
    InlineAsyncScope inlineAsync;
    test::FakeIconActions actions;
    EntityIconEditorModel editor;
};

TEST_F(EntityIconEditorTest, OpensOnTheIconItIsGiven)
{
    open(EntityIconState::empty());
    EXPECT_EQ(editor.selectedIconKey(), u"square.grid.2x2.fill"_s);
    EXPECT_EQ(editor.selectedColorHex(), u"#2F66F2"_s);
    EXPECT_FALSE(editor.hasUploadedIcon());
    EXPECT_EQ(editor.applyTitle(), u"Apply Icon"_s);
    EXPECT_EQ(editor.applySymbol(), u"checkmark"_s);
    // Comparing the whole list also proves that an icon without an upload starts no image fetch.
    EXPECT_EQ(actions.calls, QStringList{u"loadPolicy"_s});

    // A custom icon: the uploaded image is the choice and its preview is fetched once.
    EntityIconEditorModel other;
    other.setActions(&actions);
    other.setEntityId(kId);
    // Both models share one fake, so the policy call of the fixture's editor is cleared before
    // this one is counted.
    actions.calls.clear();
    EntityIconState icon = customIcon();
    // The stored key is shown with its spaces. Trimming is expected only when a choice is sent, as
    // the apply test checks.
    icon.key = u" folder.fill "_s;
    other.setIcon(icon);
    other.open();
    EXPECT_EQ(other.selectedIconKey(), u" folder.fill "_s);
    EXPECT_EQ(other.selectedColorHex(), u"#16A34A"_s);
    EXPECT_TRUE(other.currentUploadedSelected());
    EXPECT_EQ(other.applyTitle(), u"Keep Uploaded"_s);
    EXPECT_EQ(other.applySymbol(), u"checkmark.circle"_s);
    EXPECT_EQ(actions.calls, (QStringList{u"loadPolicy"_s, u"loadImage"_s}));
    EXPECT_EQ(other.uploadedImage().size(), QSize(64, 64));
    EXPECT_FALSE(other.uploadedLoading());
    // Same icon, same upload time: setting it again must not fetch a second time.
    other.setIcon(icon);
    EXPECT_EQ(actions.calls.count(u"loadImage"_s), 1);
}

TEST_F(EntityIconEditorTest, ThePreviewLoadsThenShowsOrFallsBackQuietly)
{
    // Has to be set before open(), since opening on a custom icon is what starts the fetch.
    actions.holdImage = true;
    open(customIcon());
    EXPECT_TRUE(editor.uploadedLoading());
    // The answer carries no failure, only bytes that do not decode. That must set the failed flag
    // and still leave the error line empty.
    actions.heldImage(QByteArray("not an image"), std::nullopt);
    EXPECT_FALSE(editor.uploadedLoading());
    EXPECT_TRUE(editor.uploadedLoadFailed());
    EXPECT_TRUE(editor.errorMessage().isEmpty());
}

TEST_F(EntityIconEditorTest, KeepUploadedSendsNothingAndADefaultPickWarns)
{
    open(customIcon());
    editor.apply();
    EXPECT_EQ(editor.statusMessage(), u"Uploaded PNG kept."_s);
    // The log entry also holds key and colour, so a substring filter is used; count() would look
    // for the bare word and find nothing.
    EXPECT_EQ(actions.calls.filter(u"setDefault"_s).size(), 0);

    editor.selectIconKey(u"globe"_s);
    EXPECT_FALSE(editor.currentUploadedSelected());
    EXPECT_TRUE(editor.willRemoveUploaded());
    EXPECT_EQ(editor.applyTitle(), u"Apply Icon"_s);
    // Picking a default also clears the status left by the apply above.
    EXPECT_TRUE(editor.statusMessage().isEmpty());

    // A colour leaves the choice where it is.
    editor.selectUploaded();
    editor.selectColor(u"#DC2626"_s);
    EXPECT_TRUE(editor.currentUploadedSelected());
    EXPECT_FALSE(editor.willRemoveUploaded());
}

TEST_F(EntityIconEditorTest, ApplySendsTheTrimmedChoiceOrTheFallbacks)
{
    struct Case {
        const char* name;
        QString key, colour;
        QString sent;
    };
    // Blank choices fall back: two spaces trim to nothing and the colour is a null string, so the
    // default key and colour are sent in their place.
    const Case cases[] = {
        {"chosen", u" globe "_s, u"#DC2626\n"_s, u"setDefault globe #DC2626"_s},
        {"blank", u"  "_s, QString(), u"setDefault square.grid.2x2.fill #2F66F2"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        actions.calls.clear();
        // The previous pass replaced the upload with a default icon, so the custom one has to be
        // opened again.
        open(customIcon());
        editor.selectIconKey(c.key);
        editor.selectColor(c.colour);
        editor.apply();
        // open() logs its own calls first, so only the last entry belongs to apply(). It also
        // shows that nothing is fetched afterwards.
        EXPECT_EQ(actions.calls.last(), c.sent);
        EXPECT_EQ(actions.lastId, QUuid::fromString(kId));
        EXPECT_FALSE(editor.hasUploadedIcon());
        EXPECT_TRUE(editor.uploadedImage().isNull());
        EXPECT_FALSE(editor.working());
        EXPECT_TRUE(editor.statusMessage().isEmpty());
    }
}

TEST_F(EntityIconEditorTest, AFailedApplyKeepsTheEditorAsItWas)
{
    open(customIcon());
    editor.selectIconKey(u"globe"_s);
    actions.failure = EntityIconFailure{u"HTTP 404: missing"_s, 404};
    editor.apply();
    EXPECT_EQ(editor.errorMessage(), u"Workspace icon access was denied for this workspace."_s);
    EXPECT_TRUE(editor.hasUploadedIcon());
    // The fake's failure does not touch loadImage, which reads imageFailure, so the preview was
    // loaded and must still be there.
    EXPECT_FALSE(editor.uploadedImage().isNull());
    EXPECT_FALSE(editor.working());
    // The error stays through a default pick and goes with a pick of the uploaded image.
    editor.selectIconKey(u"star.fill"_s);
    EXPECT_FALSE(editor.errorMessage().isEmpty());
    editor.selectUploaded();
    EXPECT_TRUE(editor.errorMessage().isEmpty());
}

TEST_F(EntityIconEditorTest, AnUploadIsPreparedSentAndShown)
{
    open(EntityIconState::empty());
    editor.upload(file(pngBytes(1000, 500)));
    ASSERT_EQ(actions.calls.last(), u"upload"_s);
    const QImage sent = QImage::fromData(actions.uploaded, "png");
    // A 1000 x 500 source comes out as a 512 x 512 square, the output size of the default policy.
    EXPECT_EQ(sent.size(), QSize(512, 512));
    EXPECT_EQ(editor.statusMessage(), u"Uploaded PNG is active."_s);
    EXPECT_TRUE(editor.currentUploadedSelected());
    // The fake would serve a 64 x 64 image, so this size shows that the preview is the prepared
    // upload itself.
    EXPECT_EQ(editor.uploadedImage().size(), QSize(512, 512));
    EXPECT_FALSE(editor.working());
    // The icon that comes back is this upload: its preview is not fetched again.
    editor.setIcon(actions.icon);
    // The fake sets no upload time on the icon, so the editor has to recognise its own upload
    // without one.
    EXPECT_EQ(actions.calls.count(u"loadImage"_s), 0);
}

TEST_F(EntityIconEditorTest, AFailedUploadPutsTheUploadedStateBack)
{
    struct Case {
        const char* name;
        EntityIconState icon;
        bool pickDefaultFirst;
        QByteArray bytes;
        EntityIconActions::Failure failure;
        QString error;
    };
    // In the GIF row the backend would accept, so the error can only come from the local check of
    // the bytes. The other rows send a valid PNG and fail on the answer.
    const Case cases[] = {
        {"backend refuses, uploaded image chosen", customIcon(), false, pngBytes(40, 40),
         EntityIconFailure{u"HTTP 500: boom"_s, 500}, u"HTTP 500: boom"_s},
        {"sign-in refused, default chosen", customIcon(), true, pngBytes(40, 40),
         EntityIconFailure{u"HTTP 401: expired"_s, 401}, u"Sign in again to change the workspace icon."_s},
        {"not a PNG", EntityIconState::empty(), false, QByteArray("GIF89a"), std::nullopt,
         u"Workspace icon uploads must be PNG files."_s},
        {"signed out", EntityIconState::empty(), false, pngBytes(40, 40),
         EntityIconFailure{u"Custom icon upload requires Yorvane Cloud."_s, 0}, u"Custom icon upload requires Yorvane Cloud."_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Assigned on each pass, also when empty, so that the failure of the row before does not
        // carry over.
        actions.failure = c.failure;
        open(c.icon);
        if (c.pickDefaultFirst)
            editor.selectIconKey(u"globe"_s);
        const bool had = editor.hasUploadedIcon();
        const bool selected = editor.currentUploadedSelected();
        // The cache key identifies the pixel data, so equal keys mean the very same image was put
        // back, not one decoded anew. Two null images compare equal as well.
        const qint64 imageKey = editor.uploadedImage().cacheKey();
        editor.upload(file(c.bytes));
        EXPECT_EQ(editor.errorMessage(), c.error);
        EXPECT_EQ(editor.hasUploadedIcon(), had);
        EXPECT_EQ(editor.currentUploadedSelected(), selected);
        EXPECT_EQ(editor.uploadedImage().cacheKey(), imageKey);
        EXPECT_FALSE(editor.working());
        EXPECT_TRUE(editor.statusMessage().isEmpty());
    }
}

TEST_F(EntityIconEditorTest, AnUploadOutsideThePolicyIsRefusedHere)
{
    open(EntityIconState::empty());
    EntityIconUploadPolicy policy;
    // Only the type differs from the default policy, so the refusal of this otherwise acceptable
    // PNG rests on that alone.
    policy.mimeType = u"image/jpeg"_s;
    actions.setPolicy(policy);
    editor.upload(file(pngBytes(40, 40)));
    EXPECT_EQ(editor.errorMessage(), u"Workspace icons only support PNG uploads."_s);
    EXPECT_EQ(actions.calls.count(u"upload"_s), 0);

    // A file the system cannot read shows the system's reason.
    actions.setPolicy({});
    editor.upload(QUrl::fromLocalFile(path(u"gone.png"_s)));
    EXPECT_FALSE(editor.errorMessage().isEmpty());
    // A read error must not be reported as a wrong file type.
    EXPECT_NE(editor.errorMessage(), u"Workspace icon uploads must be PNG files."_s);
}

TEST_F(EntityIconEditorTest, ResetTakesTheIconThatComesBack)
{
    EntityIconState answer;
    answer.key = u"bolt.fill"_s;
    answer.colorHex = u"#0EA5E9"_s;
    actions.resetAnswer = answer;
    struct Case {
        const char* name;
        bool signedIn;
        QString key, colour;
    };
    // Signed out, the fake ignores resetAnswer and returns an empty icon, whose missing key and
    // colour show as the fallbacks.
    const Case cases[] = {
        {"signed in", true, u"bolt.fill"_s, u"#0EA5E9"_s},
        {"signed out", false, u"square.grid.2x2.fill"_s, u"#2F66F2"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        actions.setSignedIn(c.signedIn);
        open(customIcon());
        editor.reset();
        EXPECT_EQ(editor.selectedIconKey(), c.key);
        EXPECT_EQ(editor.selectedColorHex(), c.colour);
        EXPECT_FALSE(editor.hasUploadedIcon());
        EXPECT_FALSE(editor.willRemoveUploaded());
        EXPECT_TRUE(editor.statusMessage().isEmpty());
    }
    // With a failure set, the fake returns the icon it already holds, so the upload must still be
    // there after reset().
    actions.failure = EntityIconFailure{u"HTTP 403: no"_s, 403};
    open(customIcon());
    editor.reset();
    EXPECT_EQ(editor.errorMessage(), u"Workspace icon access was denied for this workspace."_s);
    EXPECT_TRUE(editor.hasUploadedIcon());
}

TEST_F(EntityIconEditorTest, TheHintFollowsThePolicy)
{
    open(EntityIconState::empty());
    EXPECT_EQ(editor.hint(), u"PNG only \u00B7 max 5.0 MB \u00B7 512px workspace image"_s);
    EntityIconUploadPolicy sent;
    // 2 x 1024 x 1024 bytes, which the hint shows as 2.0 MB.
    sent.maxInputBytes = 2'097'152;
    sent.outputSize = 256;
    int changes = 0;
    // Connected after open(), so the count covers the policy change alone; it must give exactly
    // one signal.
    QObject::connect(&editor, &EntityIconEditorModel::changed, [&] { ++changes; });
    actions.setPolicy(sent);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(editor.hint(), u"PNG only \u00B7 max 2.0 MB \u00B7 256px workspace image"_s);
}

} // namespace
} // namespace yorvane
