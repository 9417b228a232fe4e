// The workspace icon views and the Workspace settings page: each loads without a QML warning and renders in a
// glass and a light preset at 1280 x 820 (pictures go to YORVANE_UI_RENDER_DIR when it is set); the editor
// popover opens for real from its button, and what a person does reaches the actions or the page's owner.

#include "fake_icon_actions.h"
#include "features/workspace/entity_icon_editor_model.h"
#include "model/workspace.h"
#include "support/printers.h"
#include "support/qml_loader.h"
#include "ui/y_theme.h"

#include "core/async.h"

#include <gtest/gtest.h>

#include <functional>

#include <QBuffer>
#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTimeZone>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// In a static build nothing else refers to the QML plugin classes, so the linker would drop them.
// These macros create that reference, and without them the imports of the Yorvane modules in the
// inline QML could not be resolved.
Q_IMPORT_QML_PLUGIN(Yorvane_WorkspacePlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_UIPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_LocalizationPlugin)

using namespace Qt::StringLiterals;

namespace yorvane {
namespace {

// Encodes an opaque square of one colour as PNG, entirely in memory, so the tests need no picture
// file on disk. The result is the encoded file content, not raw pixels.
QByteArray pngBytes(int side)
{
    QImage image(side, side, QImage::Format_ARGB32);
    // A QImage made from a size starts with undefined pixels; the fill gives the encoder the same
    // content on each run.
    image.fill(QColor(124, 58, 237));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return bytes;
}

// Each test gets its own copy of this fixture, so the call log in `actions` starts empty and
// changes to `workspace` do not reach the next test. Within one test both live on across several
// calls of show().
class WorkspaceViews : public ::testing::Test {
protected:
    // The graphics API has to be chosen before the first QQuickWindow exists, hence once for the
    // suite rather than per test. The software backend lets grabWindow() render without a GPU.
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    void SetUp() override
    {
        workspace.id = QUuid::fromString(u"5b0e6c4e-3f1d-4c55-9c1a-0b7f0d7e8a11"_s);
        workspace.name = u"Northwind Studio"_s;
        workspace.syncMode = SyncMode::yorvaneCloud;
        // Noon UTC is still 15 May at offsets from -12:00 up to just below +12:00, so a conversion
        // to local time there leaves the day that the page test expects, "15 May 2026".
        workspace.createdAt = QDateTime(QDate(2026, 5, 15), QTime(12, 0), QTimeZone::utc());
        workspace.icon.key = u"briefcase.fill"_s;
        workspace.icon.colorHex = u"#16A34A"_s;
        actions.image = pngBytes(96);
    }

    // Shows `body` in a window of the given size; `use` runs while it is on screen and the picture is taken
    // after it.
    QImage show(const QByteArray& body, const std::function<void(QQuickItem*, QQuickWindow&)>& use = {},
                int width = 1280, int height = 820)
    {
        // A new loader for each call means no QML state passes from one picture to the next. It is
        // declared before the window and therefore destroyed after it.
        test::QmlLoader loader;
        // The names must match the two properties declared in the QML text below. The actions go
        // in as a pointer, so calls made from QML land in the fixture's own log. The workspace
        // goes in as a copy, so a later change to the member does not reach the page until it is
        // set again.
        loader.setInitialProperties({{u"fixtureActions"_s, QVariant::fromValue<QObject*>(&actions)},
                                     {u"fixtureWorkspace"_s, QVariant::fromValue(workspace)}});
        // The body becomes a child of a root Rectangle that has the window's size, which is what
        // `anchors.fill: parent` in a body refers to. The body can use fixtureActions and
        // fixtureWorkspace by name because the root declares them.
        const QByteArray qml = "import QtQuick\nimport Yorvane.UI\nimport Yorvane.Workspace\nRectangle {\n width: "
                               + QByteArray::number(width) + "\n height: " + QByteArray::number(height)
                               + "\n color: YTheme.background\n property EntityIconActions fixtureActions\n"
                                 " property workspace fixtureWorkspace\n"
                               + body + "\n}\n";
        auto* root = qobject_cast<QQuickItem*>(loader.loadInline(qml));
        // ASSERT_NE returns without a value and would not compile in a function that returns an
        // image. The check is therefore an EXPECT that prints the loader's warnings, followed by a
        // return of a null image.
        EXPECT_NE(root, nullptr) << loader.warnings().join(u'\n').toStdString();
        if (!root)
            return {};
        QQuickWindow window;
        window.resize(width, height);
        // An item is drawn and receives events only below a window's content item; loading alone
        // gives it no place in the scene.
        root->setParentItem(window.contentItem());
        window.show();
        QCoreApplication::processEvents();
        // This picture is thrown away. Grabbing forces layout and a first render, so items have
        // their final positions before `use` works out where to click.
        window.grabWindow();
        if (use)
            use(root, window);
        // Events queued by the last step of `use` have to run before the grab, or the picture
        // could show the state before them.
        QCoreApplication::processEvents();
        QImage image = window.grabWindow();
        // The root leaves the window before the warnings are checked, so a binding that complains
        // while losing its parent is caught too.
        root->setParentItem(nullptr);
        loader.expectClean();
        return image;
    }

    // Searches depth first and returns the first match. isVisible() also takes the ancestors into
    // account, so an item inside a hidden parent counts as missing. A null result thus means "not
    // there or not shown", which the negative checks rely on. The item passed in must not be null.
    static QQuickItem* find(QQuickItem* item, const QString& name)
    {
        if (item->objectName() == name && item->isVisible())
            return item;
        for (QQuickItem* child : item->childItems()) {
            if (QQuickItem* found = find(child, name))
                return found;
        }
        return nullptr;
    }
    // Popups live in the window's overlay, not under the root.
    static QQuickItem* findInWindow(QQuickWindow& window, const QString& name)
    {
        // The overlay is itself a child of the content item, so one search from here covers the
        // page as well as any open popup.
        return find(window.contentItem(), name);
    }
    // Sends a real mouse click through the window's hit testing, so an item covering the target
    // would receive it instead. A 40 x 20 item at scene position (100, 60) is clicked at (120,
    // 70).
    static void click(QQuickWindow& window, QQuickItem* item)
    {
        // On a null item this leaves only click(); the calling test is marked as failed but
        // carries on with its next line.
        ASSERT_NE(item, nullptr);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
        QCoreApplication::processEvents();
    }
    static void save(const QImage& image, const QString& name)
    {
        // With the variable unset or empty nothing is written. Otherwise missing parent
        // directories are created and an earlier picture of the same name is overwritten.
        const QString dir = qEnvironmentVariable("YORVANE_UI_RENDER_DIR");
        if (dir.isEmpty())
            return;
        QDir().mkpath(dir);
        image.save(dir + u'/' + name + u".png"_s);
    }

    // The page as a signed-in person sees it in a cloud workspace. The object name lets a test
    // find the page itself, to watch its signal and set its properties.
    const QByteArray kPage = "SettingsWorkspacePage { objectName: \"page\"; anchors.fill: parent;"
                             " actions: fixtureActions; workspace: fixtureWorkspace; dataMode: \"yorvaneCloud\";"
                             " signedIn: true }";
    // Members are built in the order of declaration and destroyed in reverse, so this scope exists
    // before `actions` is built and until after it is gone. Keep it first.
    InlineAsyncScope inlineAsync;
    test::FakeIconActions actions;
    Workspace workspace;
};

// Each round draws four pictures in one preset and checks the state behind three of them. The
// ASSERTs sit inside lambdas and leave only the lambda, so a failure still reaches the lines that
// restore the workspace and the preset.
TEST_F(WorkspaceViews, ThePageAndTheEditorRenderInAGlassAndALightPreset)
{
    for (ThemePreset preset : {ThemePreset::yorvaneDarkGlassy, ThemePreset::lightCalm}) {
        // The preset is static state shared by the whole process; without putting it back, later
        // tests would render in the last preset of this loop.
        const ThemePreset previous = YTheme::currentPreset();
        YTheme::setCurrentPreset(preset);
        const QString suffix = u'-' + wireString(preset);
        SCOPED_TRACE(wireString(preset).toStdString());

        // A cloud workspace: the editor button, then its popover with the uploaded image selected.
        workspace.icon.mode = EntityIconMode::custom;
        // The upload time goes with the custom mode; the local part of each round clears both, so
        // they are set again at the start of the next.
        workspace.icon.customUpdatedAt = QDateTime(QDate(2026, 3, 1), QTime(8, 0), QTimeZone::utc());
        save(show(kPage), u"workspace-page-cloud"_s + suffix);
        save(show(kPage,
                  [&](QQuickItem* root, QQuickWindow& window) {
                      click(window, find(root, u"workspaceIconButton"_s));
                      // Opening the popover takes some turns of the event loop, so its content is
                      // looked up only after a short wait.
                      QTest::qWait(50);
                      QQuickItem* tile = findInWindow(window, u"uploadedTile"_s);
                      ASSERT_NE(tile, nullptr);
                      EXPECT_TRUE(find(tile, u"uploadedCheck"_s) != nullptr);
                  }),
             u"workspace-editor-uploaded"_s + suffix);
        // The same with a default icon picked: the warning line.
        save(show(kPage,
                  [&](QQuickItem* root, QQuickWindow& window) {
                      click(window, find(root, u"workspaceIconButton"_s));
                      QTest::qWait(50);
                      // The warning depends on the custom mode set above. Apply is not clicked, so
                      // it has to appear for the mere choice of a default icon.
                      click(window, findInWindow(window, u"icon-globe"_s));
                      EXPECT_NE(findInWindow(window, u"removalWarning"_s), nullptr);
                  }),
             u"workspace-editor-warning"_s + suffix);

        // A local workspace, signed out: the dimmed icon and the note.
        workspace.syncMode = SyncMode::local;
        // Replaces the whole icon state, including mode and upload time, so no trace of the custom
        // image is left for the local page.
        workspace.icon = EntityIconState::empty();
        save(show("SettingsWorkspacePage { anchors.fill: parent; actions: fixtureActions; workspace: fixtureWorkspace;"
                  " dataMode: \"local\"; signedIn: false; iconActionMessage: \"Sign in again to load workspace icon policy.\";"
                  " actionMessage: \"Workspace name saved.\" }",
                  [&](QQuickItem* root, QQuickWindow&) {
                      // Signed out there is no visible button to open the editor, only the plain
                      // icon view, dimmed to an opacity of 0.55.
                      EXPECT_EQ(find(root, u"workspaceIconButton"_s), nullptr);
                      ASSERT_NE(find(root, u"workspaceIconView"_s), nullptr);
                      EXPECT_DOUBLE_EQ(find(root, u"workspaceIconView"_s)->opacity(), 0.55);
                      EXPECT_NE(find(root, u"localNote"_s), nullptr);
                  }),
             u"workspace-page-local"_s + suffix);
        // Back to the values of SetUp() for the next preset. Mode and upload time are left out
        // because the top of the loop sets them.
        workspace.syncMode = SyncMode::yorvaneCloud;
        workspace.icon.key = u"briefcase.fill"_s;
        workspace.icon.colorHex = u"#16A34A"_s;
        YTheme::setCurrentPreset(previous);
    }
}

// Follows one popover through choosing, applying, resetting, closing and reopening, and reads the
// effect from the log of the fake actions.
TEST_F(WorkspaceViews, TheEditorPopoverActsThroughTheActions)
{
    show(kPage, [&](QQuickItem* root, QQuickWindow& window) {
        QQuickItem* button = find(root, u"workspaceIconButton"_s);
        click(window, button);
        QTest::qWait(50);
        ASSERT_NE(findInWindow(window, u"iconPicker"_s), nullptr);
        EXPECT_EQ(actions.calls.count(u"loadPolicy"_s), 2); // the page's and the editor's

        // Object names are built from the values, "icon-" plus the symbol and "color" plus the hex
        // code. The two clicks select; Apply then passes both on in one call, symbol first:
        // "setDefault star.fill #DC2626".
        click(window, findInWindow(window, u"icon-star.fill"_s));
        click(window, findInWindow(window, u"color#DC2626"_s));
        click(window, findInWindow(window, u"applyButton"_s));
        EXPECT_EQ(actions.calls.last(), u"setDefault star.fill #DC2626"_s);

        // The button has to be found after Apply, so applying must leave the popover open.
        click(window, findInWindow(window, u"resetButton"_s));
        EXPECT_EQ(actions.calls.last(), u"reset"_s);

        // A fresh editor each time the popover opens.
        QObject* popover = button->property("popover").value<QObject*>();
        ASSERT_NE(popover, nullptr);
        // The popover is known here only as a QObject, so its close() is called by name.
        QMetaObject::invokeMethod(popover, "close");
        QTest::qWait(50);
        EXPECT_EQ(findInWindow(window, u"iconPicker"_s), nullptr);
        click(window, button);
        QTest::qWait(50);
        EXPECT_NE(findInWindow(window, u"iconPicker"_s), nullptr);
        // One load more than the two counted above shows that a new editor was created; showing
        // the old one again would leave the count at 2.
        EXPECT_EQ(actions.calls.count(u"loadPolicy"_s), 3);
    });
}

// Goes through the name field's life: unchanged with Save disabled, edited with Save enabled,
// saved by the button, then overwritten by a new stored name.
TEST_F(WorkspaceViews, ThePageSavesTheTypedNameAndFollowsTheStoredOne)
{
    show(kPage, [&](QQuickItem* root, QQuickWindow& window) {
        QQuickItem* page = find(root, u"page"_s);
        QQuickItem* field = find(root, u"workspaceNameField"_s);
        QQuickItem* save = find(root, u"saveButton"_s);
        ASSERT_TRUE(page && field && save);
        EXPECT_EQ(field->property("text").toString(), u"Northwind Studio"_s);
        EXPECT_FALSE(save->isEnabled());

        // The page is only a QQuickItem to this code, so there is no member pointer to the signal
        // and the string form is needed.
        QSignalSpy saved(page, SIGNAL(saveRequested(QString)));
        field->setProperty("text", u"Southwind"_s);
        EXPECT_TRUE(save->isEnabled());
        // Return does not save.
        field->forceActiveFocus();
        // The key goes to whichever item has the focus, so the field must have it first or the
        // check would prove nothing.
        QTest::keyClick(&window, Qt::Key_Return);
        EXPECT_EQ(saved.count(), 0);
        click(window, save);
        ASSERT_EQ(saved.count(), 1);
        EXPECT_EQ(saved.first().first().toString(), u"Southwind"_s);

        // The stored name replaces what was typed.
        workspace.name = u"Eastwind"_s;
        // The page holds a copy, so changing the member alone does nothing; setting the property
        // is what delivers "Eastwind". Text and stored name then agree again, which disables Save.
        page->setProperty("workspace", QVariant::fromValue(workspace));
        EXPECT_EQ(field->property("text").toString(), u"Eastwind"_s);
        EXPECT_FALSE(save->isEnabled());
        EXPECT_EQ(find(root, u"createdRow"_s)->property("value").toString(), u"15 May 2026"_s);
    });
}

// Puts two views side by side: one with an uploaded image, one whose symbol is unknown. The second
// falls back to initials, the first letter of each word in capitals, so "north star" gives "NS".
TEST_F(WorkspaceViews, TheIconViewShowsTheUploadedImageOrItsDefaultLook)
{
    workspace.icon.mode = EntityIconMode::custom;
    workspace.icon.customUpdatedAt = QDateTime(QDate(2026, 3, 1), QTime(8, 0), QTimeZone::utc());
    show("Column { EntityIconView { objectName: \"custom\"; actions: fixtureActions; entityId: fixtureWorkspace.id;"
         " name: fixtureWorkspace.name; icon: fixtureWorkspace.icon; size: 100 }\n"
         " EntityIconView { objectName: \"initials\"; name: \"north star\";"
         " icon: EntityIconPresentation.defaultIcon(\"no.such.symbol\", \"#DC2626\"); size: 20 } }",
         [&](QQuickItem* root, QQuickWindow&) {
             QQuickItem* custom = find(root, u"custom"_s);
             ASSERT_NE(custom, nullptr);
             // The default look may exist but must not be visible, since find() treats hidden
             // items as missing.
             EXPECT_EQ(find(custom, u"defaultLook"_s), nullptr);
             EXPECT_NE(find(custom, u"uploadedImage"_s), nullptr);
             QQuickItem* initials = find(find(root, u"initials"_s), u"iconInitials"_s);
             ASSERT_NE(initials, nullptr);
             EXPECT_EQ(initials->property("text").toString(), u"NS"_s);
         });
    // The first view asked for its image once; the second has none to ask for.
    EXPECT_EQ(actions.calls, QStringList{u"loadImage"_s});
}

} // namespace
} // namespace yorvane
