// The notes views: every one loads without a QML warning, the Notes tab and the task panel render in a light
// and a dark preset at the sizes people use (pictures go to YORVANE_UI_RENDER_DIR when it is set), and a
// note's Markdown is shown without loading anything it names.

#include "notes_fixture.h"

#include "features/notes/markdown_preview.h"
#include "model/theme_preset.h"
#include "model/wire_enum.h"
#include "support/accessibility_checks.h"
#include "support/check_box_contrast.h"
#include "support/person_window.h"
#include "support/qml_loader.h"
#include "support/visual_items.h"
#include "ui/theme_palette.h"
#include "ui/y_theme.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTcpServer>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// The QML modules are linked in as static plugins, which the linker may leave out when nothing
// refers to them; these lines make the reference, so that the imports in the inline QML resolve.
// They stand outside the namespaces because the macro declares a function that is defined at
// global scope.
Q_IMPORT_QML_PLUGIN(Yorvane_NotesPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_UIPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_LocalizationPlugin)

namespace yorvane::test {
namespace {

// One picture to render: a name for the file and for failure messages, the size of root item and
// window, and the QML that render() pastes into its root item. The body can therefore use the
// properties declared there, such as cloud, handle and panelTaskId, by their plain names.
struct Scene {
    const char* name;
    int width;
    int height;
    // `cloud`, `local` and `locked` are boards, `panel` the notes panel of a task.
    const char* body;
};

// Tests below pick entries by index, 0 for the plain wide board and 8 for the locked one, so a new
// scene belongs at the end. The load counts depend on the list too: another open cloud board adds
// two loads, one for each preset.
const Scene kScenes[] = {
    {"board-1280", 1280, 820, "ProjectNotesBoardView { anchors.fill: parent; store: handle; projectId: cloud.projectId; canAccess: true; board: cloud }"},
    {"board-1920", 1920, 1080, "ProjectNotesBoardView { anchors.fill: parent; store: handle; projectId: cloud.projectId; canAccess: true; board: cloud }"},
    {"board-narrow", 700, 820, "ProjectNotesBoardView { anchors.fill: parent; store: handle; projectId: cloud.projectId; canAccess: true; board: cloud; contentPadding: 12 }"},
    {"board-categories", 1280, 820,
     "ProjectNotesBoardView { anchors.fill: parent; store: handle; projectId: cloud.projectId; canAccess: true; board: cloud;"
     " showCategoryManagement: true }"},
    {"board-pages", 1280, 820,
     "ProjectNotesBoardView { anchors.fill: parent; store: handle; projectId: cloud.projectId; canAccess: true; board: cloud; displayMode: \"allNotes\" }"},
    {"board-reader", 1280, 820,
     "ProjectNotesBoardView { anchors.fill: parent; store: handle; projectId: cloud.projectId; canAccess: true; board: cloud;"
     " Component.onCompleted: board.select(taskNoteId) }"},
    {"board-focus", 1280, 820,
     "ProjectNotesBoardView { id: view; anchors.fill: parent; store: handle; projectId: cloud.projectId; canAccess: true; board: cloud;"
     " }\nTimer { running: true; interval: 0; onTriggered: view.openFocus() }"},
    {"board-local", 1280, 820, "ProjectNotesBoardView { anchors.fill: parent; store: handle; projectId: local.projectId; canAccess: true; board: local }"},
    {"board-locked", 1280, 820, "ProjectNotesBoardView { anchors.fill: parent; store: handle; projectId: cloud.projectId; canAccess: false; board: cloud }"},
    {"task-panel", 1280, 820,
     "Rectangle { anchors.fill: parent; color: YTheme.background\n"
     " Flickable { x: parent.width - 380; width: 360; height: parent.height; contentHeight: notesPanel.implicitHeight + 32\n"
     "  NotesPanel { id: notesPanel; x: 16; y: 16; width: 328; store: handle; taskId: panelTaskId; panel: taskPanel } } }"},
};

// Holds three sets of data on three stores, so that the calls of the cloud board, the local board
// and the task panel can be counted apart. Tests go through render(), which shows one scene in a
// real window and lets a callback act on it.
class NotesViews : public NotesTest {
protected:
    // The graphics API has to be chosen before the first Quick window is made, hence once for the
    // whole suite. The software renderer draws without a GPU.
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    void SetUp() override
    {
        NotesTest::SetUp();
        const YNoteUserSummary ada = user("u1", "Ada Lovelace", "ada@example.com");
        const YNoteUserSummary bo = user("u2", "", "bo@example.com");
        const YNoteCategory launch = noteCategory(project.id, "Launch", 0);
        const YNoteCategory ops = noteCategory(project.id, "Operations", 1);
        // The notes below point at these same categories, so the board can match the notes to them
        // by id.
        store->categories = {launch, ops};
        // Six notes follow, one more than a page of five holds, so the scene with all notes has a
        // second page. Between them they cover a title, a category, a pin, a task as the source,
        // an author without a name and a second editor.
        add(N("## Goals\n\n- Ship the **new** landing page\n- Measure sign-ups\n\nSee [the brief](https://example.com).")
                .title("Q3 launch plan").category(launch).pinned().author(ada));
        const YNote taskNote = add(N("Rollback steps are in the runbook.\nCheck the logs first.").task("Fix deploy script").author(bo));
        // Kept as text because the reader scene hands it to board.select() from QML.
        taskNoteId = viewIdText(taskNote.id);
        add(N("Vendor call notes: pricing agreed, contract next week.").category(ops).author(bo).editor(ada));
        add(N("Retro: keep the Friday demo."));
        add(N("Weekly numbers go to the board deck.").task("Prepare board deck"));
        add(N("A sixth note to fill a second page.").title("Backlog ideas"));
        cloud = std::make_unique<ProjectNotesBoardModel>(store, project, true);

        localProject = noteProject(QStringLiteral("Harbour Site"), ProjectMode::local);
        localStore->local = true;
        // Gets its project by hand, since add() would put it into the cloud project and the cloud
        // store.
        YNote localNote = N("Measure the pier before ordering the rails.").project(localProject.id);
        localStore->notes = {localNote};
        local = std::make_unique<ProjectNotesBoardModel>(localStore, localProject, true);

        // One card without an edited-by line and one with it; the test of the trash button needs
        // both shapes.
        panelStore->notes = {N("Called the vendor; the part ships Monday.").onTask(panelTaskId).author(ada),
                             N("Moved the deadline after the review.").onTask(panelTaskId).author(ada).editor(bo)};
        taskPanel = std::make_unique<NotesPanelModel>(panelStore, NoteListContext::task(panelTaskId));
    }

    // Renders the scene; `look` sees it on screen before it goes.
    QImage render(const Scene& scene, const std::function<void(QQuickItem*)>& look = {})
    {
        // Each scene starts from a freshly made tab, as the project screen makes one.
        cloud = std::make_unique<ProjectNotesBoardModel>(store, project, true);
        // The models are replaced before the new scene is loaded and after the loader of the
        // previous call is gone, so no view is left holding an old one. A callback has to read the
        // members `cloud` and `local` and not a pointer taken before render().
        local = std::make_unique<ProjectNotesBoardModel>(localStore, localProject, true);
        QmlLoader loader;
        // The names have to match the properties declared in the root item below.
        loader.setInitialProperties({{"cloud", QVariant::fromValue<QObject*>(cloud.get())},
                                     {"local", QVariant::fromValue<QObject*>(local.get())},
                                     {"taskPanel", QVariant::fromValue<QObject*>(taskPanel.get())},
                                     {"taskNoteId", taskNoteId},
                                     {"panelTaskId", viewIdText(panelTaskId)}});
        // Declares the typed properties first and pastes the scene's body last, over a background
        // in the theme's colour. The handle gets no value; the scenes receive their models through
        // `board` and `panel`.
        const QByteArray qml = QByteArray("import QtQuick\nimport Yorvane.UI\nimport Yorvane.Kit\nimport Yorvane.Notes\nItem {\n width: ")
                               + QByteArray::number(scene.width) + "\n height: " + QByteArray::number(scene.height)
                               + "\n property ProjectNotesBoardModel cloud\n property ProjectNotesBoardModel local\n"
                               + " property NotesPanelModel taskPanel\n property string taskNoteId\n property string panelTaskId\n"
                               + " property dataStoreHandle handle\n"
                               + " Rectangle { anchors.fill: parent; color: YTheme.background }\n" + scene.body + "\n}\n";
        auto* root = qobject_cast<QQuickItem*>(loader.loadInline(qml));
        EXPECT_NE(root, nullptr) << loader.warnings().join('\n').toStdString();
        // A scene that did not load gives a null image, which the caller can check; the warnings
        // have been reported just above.
        if (!root)
            return {};
        QQuickWindow window;
        window.resize(scene.width, scene.height);
        root->setParentItem(window.contentItem());
        window.show();
        QCoreApplication::processEvents();
        // Gives timers and deferred work a moment to run, such as the zero-interval timer that
        // opens the focus sheet in "board-focus".
        QTest::qWait(20);
        // The first grab forces a complete layout and drawing pass; the events it causes are
        // handled before the second grab takes the picture that is returned.
        window.grabWindow();
        QCoreApplication::processEvents();
        QImage image = window.grabWindow();
        // Runs after the picture was taken, so clicks and typing in the callback do not show in
        // the returned image.
        if (look)
            look(root);
        // The window is declared after the loader and is destroyed first, so the root item is
        // taken out of it before that.
        root->setParentItem(nullptr);
        // Checked last, so that warnings raised while the callback was using the scene count as
        // well.
        loader.expectClean();
        return image;
    }

    std::unique_ptr<ProjectNotesBoardModel> cloud;
    std::unique_ptr<ProjectNotesBoardModel> local;
    std::unique_ptr<NotesPanelModel> taskPanel;
    // Stores of their own for the local board and the panel; `store` from the base fixture serves
    // the cloud board alone.
    std::shared_ptr<FakeNoteStore> localStore = std::make_shared<FakeNoteStore>();
    std::shared_ptr<FakeNoteStore> panelStore = std::make_shared<FakeNoteStore>();
    YProject localProject;
    QString taskNoteId;
    QUuid panelTaskId = QUuid::createUuid();
};

// The rendering itself is the check, since render() fails on a QML warning. Pictures are written
// only when the directory is set, one file for each scene and preset.
TEST_F(NotesViews, TheTabAndThePanelLoadCleanAndRenderInALightAndADarkPreset)
{
    const QString dir = qEnvironmentVariable("YORVANE_UI_RENDER_DIR");
    for (ThemePreset preset : {ThemePreset::lightCalm, ThemePreset::yorvaneDarkGlassy}) {
        const ThemePreset previous = YTheme::currentPreset();
        YTheme::setCurrentPreset(preset);
        for (const Scene& scene : kScenes) {
            SCOPED_TRACE(std::string(scene.name) + " in " + wireString(preset).toStdString());
            const QImage image = render(scene);
            ASSERT_FALSE(image.isNull());
            if (!dir.isEmpty()) {
                QDir().mkpath(dir);
                image.save(dir + QStringLiteral("/notes-") + QString::fromLatin1(scene.name) + u'-' + wireString(preset)
                           + QStringLiteral(".png"));
            }
        }
        YTheme::setCurrentPreset(previous);
    }
    // Of the ten scenes, the local board, the locked board and the task panel do not read the
    // cloud store, which leaves seven, and seven in two presets make 14. The models that SetUp
    // made are replaced without being shown and add nothing.
    EXPECT_EQ(store->calls().filter(QStringLiteral("loadProjectNotes")).size(), 14)
        << "each of the seven open cloud tabs read its board once when shown, in both presets";
    // Unlike the boards, the panel model is not made anew for each scene; its two notes show that
    // the view loaded it.
    EXPECT_EQ(taskPanel->notes().size(), 2);
    // The one local scene, once in each preset.
    EXPECT_EQ(localStore->calls().filter(QStringLiteral("loadProjectNotes")).size(), 2);
    // Taken just before the locked scene is shown once more, so the comparison covers that one
    // showing.
    const qsizetype cloudLoads = store->calls().filter(QStringLiteral("loadProjectNotes")).size();
    render(kScenes[8]); // locked
    EXPECT_EQ(store->calls().filter(QStringLiteral("loadProjectNotes")).size(), cloudLoads) << "no load without access";
}

// Every scene of the tab and the task panel, the reading sheet and the category tools too, as a screen reader
// and the keyboard meet it: every control has a name and Tab reaches it.
TEST_F(NotesViews, NewPutsTheCaretInTheEditor)
{
    render(kScenes[0], [](QQuickItem* root) {
        PersonWindow person(*root->window());
        ASSERT_TRUE(person.clickNamed(QStringLiteral("newNote")));
        // Asked of the window and not of the editor, so a caret that went to some other item shows
        // up by its name.
        QQuickItem* focused = root->window()->activeFocusItem();
        EXPECT_EQ(focused ? focused->objectName() : QString(), QStringLiteral("bodyEditor"));
        // Typed without clicking into the editor first, so the text arrives only if the button
        // really moved the focus.
        person.type(QStringLiteral("First line"));
        EXPECT_EQ(focused ? focused->property("text").toString() : QString(), QStringLiteral("First line"));
    });
}

// Where the width the tab is given cannot hold the list beside the editor (the share pane opened beside it,
// the window narrowed), the list stands above the editor, and both stay inside the tab; given room again, they
// stand side by side.
TEST_F(NotesViews, TheListStandsAboveTheEditorOnceTheTabIsGivenTooLittleWidth)
{
    render(kScenes[0], [](QQuickItem* root) {
        // Changes the width of the root item and leaves the window as it is, as a pane opened
        // beside the tab would. The list counts as standing above when its bottom edge is not
        // below the editor's top edge; side by side, the two overlap in height and the comparison
        // is false.
        const auto check = [&](double width, bool beside) {
            SCOPED_TRACE(width);
            root->setWidth(width);
            // The new width takes effect in a later layout pass, so positions read before the
            // window has settled would be the old ones.
            settleWindow(*root->window());
            QQuickItem* list = findVisual(root, QStringLiteral("noteList"));
            QQuickItem* editor = findVisual(root, QStringLiteral("editorPane"));
            ASSERT_TRUE(list && editor);
            const QRectF listAt = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
            const QRectF editorAt = editor->mapRectToScene(QRectF(0, 0, editor->width(), editor->height()));
            EXPECT_EQ(listAt.bottom() <= editorAt.top(), !beside) << "the list above the editor";
            // The root starts at the left edge of the window, so its width is also the scene
            // position of its right edge.
            EXPECT_LE(editorAt.right(), width) << "the editor inside the tab";
        };
        check(1280, true);
        check(700, false);
        // The way back is checked as well: a layout that stacked once and stayed so would pass the
        // first two checks.
        check(1280, true);
    });
}

TEST_F(NotesViews, EachSceneHasNamedControlsThatTabReaches)
{
    for (const Scene& scene : kScenes) {
        SCOPED_TRACE(scene.name);
        render(scene, [&](QQuickItem* root) {
            // Waits longer than render() does, so that sheets and panes that open after loading
            // are in place before the controls are examined.
            QTest::qWait(50);
            const QStringList faults = windowFaults(root->window());
            EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
        });
    }
}

// A task note's trash stands at its card's trailing edge, whether or not the card has an edited-by line.
TEST_F(NotesViews, EachTaskNotesTrashStandsAtItsCardsTrailingEdge)
{
    // Looked up by name, so this test does not depend on the order of the scenes.
    const Scene* panel = std::find_if(std::begin(kScenes), std::end(kScenes),
                                      [](const Scene& scene) { return std::string_view(scene.name) == "task-panel"; });
    ASSERT_NE(panel, std::end(kScenes));
    render(*panel, [](QQuickItem* root) {
        const QList<QQuickItem*> cards = findAllVisible(root, QStringLiteral("noteCard"));
        ASSERT_EQ(cards.size(), 2);
        for (QQuickItem* card : cards) {
            QQuickItem* trash = findVisual(card, QStringLiteral("deleteNote"));
            ASSERT_NE(trash, nullptr);
            // The button's right edge in the card's own coordinates, which makes the distance
            // independent of where the card stands in the panel.
            const double trashRight = trash->mapToItem(card, QPointF(trash->width(), 0)).x();
            // The inset is 11 pixels, give or take one for rounding.
            EXPECT_NEAR(card->width() - trashRight, 11, 1);
        }
    });
}

// The editor's "Pinned" is the design system's checkbox, in every preset a person can choose: its empty box's
// outline reads at 3:1 on what the card shows through it, and ticked by a click, which pins the draft, its mark
// reads at 3:1 on the box's fill.
TEST_F(NotesViews, ThePinnedBoxReadsInEveryPresetAndAClickPinsTheDraft)
{
    const ThemePreset previous = YTheme::currentPreset();
    // Goes through the presets a person can select and not just the two that the rendering test
    // uses, because the contrast depends on the colours of each.
    for (const ThemePreset preset : selectablePresets()) {
        SCOPED_TRACE(wireString(preset).toStdString());
        YTheme::setCurrentPreset(preset);
        render(kScenes[0], [&](QQuickItem* root) {
            QQuickWindow& window = *root->window();
            PersonWindow person(window);
            QQuickItem* pin = findVisual(root, QStringLiteral("pinned"));
            ASSERT_NE(pin, nullptr);
            QQuickItem* box = checkBoxBox(pin);
            ASSERT_NE(box, nullptr) << "the pin is a checkbox with a box";
            // The board may open on a note that is pinned already, as the launch plan is. The box
            // is unticked first, so that the outline is measured on an empty box and the click
            // afterwards ticks it.
            if (cloud->draftPinned()) {
                ASSERT_TRUE(person.click(pin, QStringLiteral("untick Pinned")));
            }
            ASSERT_FALSE(cloud->draftPinned());
            // Measured before the click, because the outline counts while the box is empty and the
            // mark only once it is ticked.
            const double empty = emptyBoxContrast(window, *box);
            EXPECT_GE(empty, 3.0) << "the empty box's outline on the card: " << empty;

            ASSERT_TRUE(person.click(pin, QStringLiteral("tick Pinned")));
            // Read from the model that render() has just made, so it shows that the click reached
            // the draft and did not merely change the drawing.
            EXPECT_TRUE(cloud->draftPinned()) << "the click pins the draft";
            const double ticked = tickMarkContrast(window, *box);
            EXPECT_GE(ticked, 3.0) << "the mark on the ticked box's fill: " << ticked;
        });
    }
    YTheme::setCurrentPreset(previous);
}

// Works on the HTML made from the Markdown, without a view. A tag typed into a note comes out
// escaped and so is read as text, and an image leaves its alternative text but no img element that
// could load something.
TEST(NotesMarkdown, RawHtmlShowsAsTextAndImagesGiveTheirAltText)
{
    const QFont font(QStringLiteral("Sans"), 12);
    const QString script = notes::markdownHtml(QStringLiteral("Before <script>alert(1)</script> after"), font);
    EXPECT_TRUE(script.contains(QStringLiteral("&lt;script&gt;"))) << script.toStdString();
    const QString image = notes::markdownHtml(QStringLiteral("![Site plan](http://127.0.0.1:9/plan.png) done"), font);
    EXPECT_FALSE(image.contains(QStringLiteral("<img"))) << image.toStdString();
    EXPECT_TRUE(image.contains(QStringLiteral("Site plan")));
    // An empty note still gives a paragraph, not an empty string.
    EXPECT_TRUE(notes::markdownHtml(QString(), font).contains(QStringLiteral("<p")));
    EXPECT_TRUE(notes::isOpenableLink(QStringLiteral("https://example.com")));
    EXPECT_TRUE(notes::isOpenableLink(QStringLiteral("mailto:ada@example.com")));
    // Web and mail links pass above; local files, scripts, the app's own scheme and FTP are turned
    // down.
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "yorvane://open", "ftp://x"})
        EXPECT_FALSE(notes::isOpenableLink(QString::fromLatin1(refused))) << refused;
}

// A note that names an image on a server must not make this computer ask for it by being shown.
TEST(NotesMarkdown, ShowingAnImageRequestsNothing)
{
    // Listens on a free local port and stands for the server named in the note. A request would
    // show as a connection waiting here, even though nobody answers it.
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    const QString url = QStringLiteral("http://127.0.0.1:%1/plan.png").arg(server.serverPort());
    QmlLoader loader;
    // The same address appears twice, as a Markdown image and as a raw img tag, so both ways of
    // naming a picture are covered.
    loader.setInitialProperties({{"body", QStringLiteral("# Plan\n\n![Site plan](%1)\n\n<img src=\"%1\">").arg(url)}});
    auto* root = qobject_cast<QQuickItem*>(loader.loadInline(
        "import QtQuick\nimport Yorvane.Notes\nItem { width: 600; height: 400\n property string body\n"
        " MarkdownPreview { anchors.fill: parent; markdown: body } }\n"));
    ASSERT_NE(root, nullptr);
    QQuickWindow window;
    window.resize(600, 400);
    root->setParentItem(window.contentItem());
    window.show();
    // Forces the text to be laid out and drawn, the moment at which a text view would ask for its
    // images.
    window.grabWindow();
    // Leaves time for a request to start and arrive with the event loop running; the second check
    // below waits another 200 ms for a late one.
    QTest::qWait(300);
    EXPECT_FALSE(server.hasPendingConnections());
    EXPECT_FALSE(server.waitForNewConnection(200));
    root->setParentItem(nullptr);
    loader.expectClean();
}

} // namespace
} // namespace yorvane::test
