// The Personal module's views: every one loads without a QML warning; the module takes over a pending
// section and reports it handled, shows the date badge on Tasks only, and builds only the chosen board; the
// notes board renders wide and stacked, as a list and a grid, editing and creating, in a light and a dark
// preset (pictures go to YORVANE_UI_RENDER_DIR when it is set).

#include "personal_fixture.h"

#include "core/async.h"
#include "features/personal/personal_notes_board_model.h"
#include "features/personal/personal_presentation.h"
#include "localization/localization_environment.h"
#include "model/wire_enum.h"
#include "store/data_store_handle.h"
#include "store/local/local_project_data_store.h"
#include "store/store_reach.h"
#include "support/check_box_contrast.h"
#include "support/mock_note_store.h"
#include "support/person_window.h"
#include "support/qml_loader.h"
#include "support/visual_items.h"
#include "ui/theme_palette.h"
#include "ui/y_theme.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QQmlEngine>
#include <QtQml/qqml.h>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

// Statically linked QML modules have to be imported by name, or the engine cannot resolve them
// when the test's QML asks for them. The lines stand outside the namespace because the macro
// declares a symbol that the plugin defines globally.
Q_IMPORT_QML_PLUGIN(Yorvane_PersonalPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_TasksPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_UIPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_LocalizationPlugin)

namespace yorvane::test {
namespace {

using ::testing::_;
using ::testing::Eq;
using ::testing::NiceMock;
using ::testing::Return;

constexpr const char* kTaskBoardUrl = "qrc:/qt-project.org/imports/Yorvane/Tasks/qml/TaskBoardView.qml";

// Searches the whole object tree and returns null when nothing has the name. Hidden items are
// found as well, so a result shows that an item exists, not that a person can see it.
QQuickItem* child(QObject* root, const char* name) { return root->findChild<QQuickItem*>(QString::fromLatin1(name)); }

class PersonalViews : public ::testing::Test {
protected:
    // The graphics API has to be chosen before the first window is made, hence once for the suite.
    // The software renderer lets the tests draw and grab pictures without a graphics card.
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    void SetUp() override
    {
        // The module views run on this real store in a temporary file, while the board views run
        // on the mocked one behind `fixture`.
        local = std::make_shared<LocalProjectDataStore>(QStringLiteral("demo"), dir.filePath(QStringLiteral("store.sqlite")));
        local->createNote(QUuid::createUuid(), NoteListContext::personal(), QStringLiteral("Call the bank about the card"));

        // Each note brings another shape to the board: a pinned one with Markdown, a first line
        // longer than a list row, leading blank lines with an author known by address alone, an
        // editor who is not the author, and a plain note without any person.
        const QList<YNote> notes{
            N("Quarter goals\n\n- Ship the personal board\n- Read two books\n- Plan: Q3/Q4 budget").title("Goals").pinned().at(40)
                .author("Mara Quill", "mara@example.com"),
            N("Ideas for the garden: herbs by the window, a small bench, lights along the fence.").at(30),
            N("\n\n  Packing list\nPassport, charger, rain jacket").at(20).author(" ", "mara@example.com"),
            N("Decision: keep the old laptop as a backup machine until spring.").title("Laptop").at(10)
                .author("Mara Quill", "", "u1").editor("Theo Brandt", "", "u2"),
            N("Recipe: lentil soup with lemon and cumin").at(5),
        };
        selectedId = notes.first().id;
        // A default action rather than an expectation, so the tests may load as often as they need
        // to. It also outlasts the clearing of expectations that some of them do half way through.
        ON_CALL(*store, listNotes(_)).WillByDefault(Return(notes));
        // Makes both loads below finish inside SetUp, so each test starts with its notes in place.
        // The scope ends here, which is why the tests that save later wait for isSaving() to fall.
        InlineAsyncScope inlineAsync;
        fixture.load();
        empty = std::make_unique<PersonalNotesBoardModel>(emptyStore);
        ON_CALL(*emptyStore, listNotes(_)).WillByDefault(Return(QList<YNote>{}));
        empty->load();
    }

    // The window is declared after the loader and so is destroyed before it, which keeps the QML
    // engine alive while the window still holds items. `root` is a plain pointer and is null when
    // the QML did not load.
    struct Shown {
        std::unique_ptr<QmlLoader> loader;
        std::unique_ptr<QQuickWindow> window;
        QQuickItem* root = nullptr;
    };

    // Puts `body` inside an Item of the given size, loads it and shows it in a window of the same
    // size. The body lands in the middle of the Item, so it may declare an id and properties of
    // its own as well as child items.
    Shown show(const QByteArray& body, QSize size)
    {
        Shown shown;
        shown.loader = std::make_unique<QmlLoader>();
        // The names must match the properties declared in the QML text below, through which the
        // bodies reach the two models and the store. As initial properties they are set before the
        // bindings of the body are first read.
        shown.loader->setInitialProperties({{"fixture", QVariant::fromValue<QObject*>(&fixture)},
                                            {"emptyModel", QVariant::fromValue<QObject*>(empty.get())},
                                            {"storeHandle", QVariant::fromValue(DataStoreHandle(local))}});
        const QByteArray qml = "import QtQuick\nimport Yorvane.Kit\nimport Yorvane.Personal\nItem {\n width: "
                               + QByteArray::number(size.width()) + "\n height: " + QByteArray::number(size.height())
                               + "\n property PersonalNotesBoardModel fixture\n property PersonalNotesBoardModel emptyModel\n"
                               + " property dataStoreHandle storeHandle\n" + body + "\n}\n";
        shown.root = qobject_cast<QQuickItem*>(shown.loader->loadInline(qml));
        // An EXPECT, because an ASSERT returns without a value and cannot stand in a function that
        // returns one. The early return below leaves `root` null, and each caller stops on that
        // itself.
        EXPECT_NE(shown.root, nullptr) << shown.loader->warnings().join('\n').toStdString();
        if (!shown.root)
            return shown;
        shown.window = std::make_unique<QQuickWindow>();
        shown.window->resize(size);
        // Loading makes the item but gives it no place in a scene. It is drawn and receives input
        // once it hangs below the window's content item.
        shown.root->setParentItem(shown.window->contentItem());
        shown.window->show();
        settle(*shown.window);
        return shown;
    }

    static void settle(QQuickWindow& window) { settleWindow(window); }

    // Declared before the store, so the folder is removed after the fixture's pointer to the
    // database in it is gone.
    QTemporaryDir dir;
    std::shared_ptr<LocalProjectDataStore> local;
    std::shared_ptr<NiceMock<MockNoteStore>> store = std::make_shared<NiceMock<MockNoteStore>>();
    std::shared_ptr<NiceMock<MockNoteStore>> emptyStore = std::make_shared<NiceMock<MockNoteStore>>();
    // Ready as a member because its store is made just above it; `empty` waits for SetUp.
    PersonalNotesBoardModel fixture{std::shared_ptr<NoteStore>(store)};
    std::unique_ptr<PersonalNotesBoardModel> empty;
    QUuid selectedId;
};

TEST_F(PersonalViews, TheModuleTakesOverAPendingSectionAndShowsTheBadgeOnTasksOnly)
{
    // The section is asked for while the module is still being made, the way a request waits for a
    // module that is not open yet. Sources are given for tasks and notes alone, so the other
    // sections have no board to load.
    const QByteArray module = QByteArray("PersonalModuleView { id: module; objectName: \"module\"; anchors.fill: parent; "
                                         "store: storeHandle; pendingSection: \"notes\"; "
                                         "sectionSources: ({ tasks: \"")
                              + kTaskBoardUrl
                              + "\", notes: \"qrc:/qt-project.org/imports/Yorvane/Personal/qml/PersonalNotesBoard.qml\" }) }";
    Shown shown = show(module, {1280, 820});
    ASSERT_NE(shown.root, nullptr);
    QQuickItem* view = child(shown.root, "module");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->property("section").toString(), QStringLiteral("notes"));
    EXPECT_FALSE(child(shown.root, "todayBadge")->isVisible());
    ASSERT_NE(child(shown.root, "noteList"), nullptr);

    // A request while shown switches at once and is reported handled; an unknown one only reported.
    QSignalSpy handled(view, SIGNAL(pendingSectionHandled()));
    // The spy was attached after the module had taken over its first section, so it counts the two
    // requests made here: the known "tasks" and the unknown "nowhere". Reporting the unknown one
    // matters as well, or it would stay pending for good.
    view->setProperty("pendingSection", QStringLiteral("tasks"));
    EXPECT_EQ(view->property("section").toString(), QStringLiteral("tasks"));
    view->setProperty("pendingSection", QStringLiteral("nowhere"));
    EXPECT_EQ(view->property("section").toString(), QStringLiteral("tasks"));
    EXPECT_EQ(handled.count(), 2);
    settle(*shown.window);
    EXPECT_TRUE(child(shown.root, "todayBadge")->isVisible());
    // Only the chosen board exists.
    EXPECT_EQ(child(shown.root, "noteList"), nullptr);
    // Looked up as a plain QObject, since child() would give null for a table that is not a
    // QQuickItem.
    EXPECT_NE(shown.root->findChild<QObject*>(QStringLiteral("taskTable"), Qt::FindChildrenRecursively), nullptr)
        << "the task board of the Tasks tab";

    // The notes board made by the module reads the store of this computer.
    view->setProperty("section", QStringLiteral("notes"));
    // The board and its notes may come later than the switch of the section, so both checks try
    // again for up to two seconds.
    QTRY_VERIFY_WITH_TIMEOUT(child(shown.root, "noteList") != nullptr, 2000);
    QTRY_COMPARE_WITH_TIMEOUT(child(shown.root, "countPill")->findChild<QQuickItem*>() != nullptr, true, 2000);
    // These three have no entry in sectionSources. Switching to them must still pass without a QML
    // warning, which expectClean() below checks for the whole test.
    for (const char* section : {"finance", "vault", "docs"}) {
        view->setProperty("section", QString::fromLatin1(section));
        settle(*shown.window);
    }
    shown.loader->expectClean();
}

// A board that counts how often the module makes it, on the page that shows the module.
TEST_F(PersonalViews, ASectionAskedForBeforeTheModuleIsMadeMakesItsBoardOnce)
{
    QFile board(dir.filePath(QStringLiteral("CountedBoard.qml")));
    ASSERT_TRUE(board.open(QIODevice::WriteOnly));
    // The file declares no `page`. The name is found through the context the board is made in,
    // whose outer Item has that id, and so each board that is completed adds one to the counter
    // there.
    board.write("import QtQuick\nItem {\n property var store\n Component.onCompleted: page.madeBoards += 1\n}\n");
    // Closing flushes the text to disk before the engine reads the file.
    board.close();
    // Starts with an id and a property rather than an item: show() puts the text right inside its
    // outer Item, which thereby becomes `page`.
    const QByteArray module = QByteArray("id: page\n property int madeBoards: 0\n"
                                         "PersonalModuleView { objectName: \"module\"; anchors.fill: parent; "
                                         "store: storeHandle; pendingSection: \"finance\"; sectionSources: ({ finance: \"")
                              + QUrl::fromLocalFile(board.fileName()).toEncoded() + "\" }) }";
    Shown shown = show(module, {1280, 820});
    ASSERT_NE(shown.root, nullptr);
    EXPECT_EQ(child(shown.root, "module")->property("section").toString(), QStringLiteral("finance"));
    // show() has let the window settle by now, so a board that was made, dropped and made again
    // would have raised the counter to 2.
    EXPECT_EQ(shown.root->property("madeBoards").toInt(), 1) << "the board of the asked section, made once";
    shown.loader->expectClean();
}

TEST_F(PersonalViews, TheBoardArrangesByWidthAndRendersInALightAndADarkPreset)
{
    // An empty `body` stands for the whole module, opened on notes or tasks depending on whether
    // the scene's name contains "notes". `prepare` is for steps that need the finished view and
    // may be left empty.
    struct Scene {
        const char* name;
        QSize size;
        const char* body;
        std::function<void(QQuickItem*)> prepare;
    };
    // Both act on the shared model and not on the view. The choice therefore lasts into the next
    // scene, so each scene that shows the fixture's notes sets its own state.
    const auto editing = [this](QQuickItem*) { fixture.select(selectedId); };
    const auto creating = [this](QQuickItem*) { fixture.startNewNote(); };
    const Scene scenes[] = {
        {"module-tasks-1280", {1280, 820}, "", {}},
        {"module-notes-1280", {1280, 820}, "", {}},
        {"board-wide-list-1280", {1280, 820}, "PersonalNotesBoard { anchors.fill: parent; model: fixture }", editing},
        {"board-wide-grid-1280", {1280, 820}, "PersonalNotesBoard { anchors.fill: parent; model: fixture; displayMode: \"grid\" }", editing},
        {"board-creating-1280", {1280, 820}, "PersonalNotesBoard { anchors.fill: parent; model: fixture }", creating},
        {"board-wide-1920", {1920, 1080}, "PersonalNotesBoard { anchors.fill: parent; model: fixture; displayMode: \"grid\" }", editing},
        {"board-narrow", {800, 1000}, "PersonalNotesBoard { anchors.fill: parent; model: fixture }", editing},
        {"board-empty", {1280, 820}, "PersonalNotesBoard { anchors.fill: parent; model: emptyModel }", {}},
        {"board-delete-confirmation", {1280, 820}, "PersonalNotesBoard { anchors.fill: parent; model: fixture }",
         [this](QQuickItem* root) {
             fixture.select(selectedId);
             // The dialog is opened directly instead of by a click on the trash, because this test
             // is about how it looks in both presets.
             QMetaObject::invokeMethod(root->findChild<QObject*>(QStringLiteral("deleteConfirmation")), "open");
         }},
    };
    const QString renderDir = qEnvironmentVariable("YORVANE_UI_RENDER_DIR");
    for (ThemePreset preset : {ThemePreset::lightCalm, ThemePreset::yorvaneDarkGlassy}) {
        // The preset is global to the process and has to be put back, or the tests that follow
        // would run in the last one used here.
        const ThemePreset previous = YTheme::currentPreset();
        YTheme::setCurrentPreset(preset);
        for (const Scene& scene : scenes) {
            SCOPED_TRACE(std::string(scene.name) + " in " + wireString(preset).toStdString());
            QByteArray body = scene.body;
            if (body.isEmpty())
                body = QByteArray("PersonalModuleView { anchors.fill: parent; store: storeHandle; pendingSection: \"")
                       + (QByteArray(scene.name).contains("notes") ? "notes" : "tasks") + "\"; sectionSources: ({ tasks: \""
                       + kTaskBoardUrl + "\", notes: \"qrc:/qt-project.org/imports/Yorvane/Personal/qml/PersonalNotesBoard.qml\" }) }";
            Shown shown = show(body, scene.size);
            ASSERT_NE(shown.root, nullptr);
            // An empty std::function throws when it is called, hence the check. After the step the
            // window has to settle again, or the picture would show the state before it.
            if (scene.prepare) {
                scene.prepare(shown.root);
                settle(*shown.window);
            }
            // Not each scene has a note list: the tasks tab shows another board, and the checks of
            // the list are skipped there.
            if (QQuickItem* list = child(shown.root, "noteList")) {
                // The layout goes by the board's width, not the window's. A window of 1280 leaves
                // 1224, above the limit of 780, so list and editor stand side by side; one of 800
                // leaves 744, and they are stacked.
                const bool wide = PersonalPresentation::notesWide(scene.size.width() - 56);
                // Checks both directions at once: a wide board must give the list exactly its
                // fixed width, and a stacked one must not.
                EXPECT_EQ(list->width() == PersonalPresentation::wideListWidth(), wide);
                if (!wide) {
                    EXPECT_LE(list->height(), PersonalPresentation::stackedListMaxHeight());
                }
            }
            const QImage image = shown.window->grabWindow();
            ASSERT_FALSE(image.isNull());
            // Without the variable the scenes are still drawn and checked, but no file is written.
            // The name joins scene and preset, so the two presets do not overwrite each other's
            // pictures.
            if (!renderDir.isEmpty()) {
                QDir().mkpath(renderDir);
                image.save(renderDir + u'/' + QString::fromLatin1(scene.name) + u'-' + wireString(preset) + QStringLiteral(".png"));
            }
            shown.loader->expectClean();
        }
        YTheme::setCurrentPreset(previous);
    }
}

// After a refused save and a good one the trash keeps its own place: a click on Pinned pins, never deletes.
// A clipboard that holds HTML alone pastes its text into the Markdown; plain text pastes as it is.
TEST_F(PersonalViews, TheEditorKeepsPinnedClearOfTheTrashAndPastesHtmlAsText)
{
    const YNote goals = fixture.notes().first();
    YNote saved = goals;
    saved.body = goals.body + QStringLiteral("!");
    // One expectation with two answers: the first save is refused and the second succeeds. A third
    // call, or just one, would fail the test.
    EXPECT_CALL(*store, updateNote(goals.id, _, _, _))
        .WillOnce(::testing::Throw(Error(QStringLiteral("The backend said no."))))
        .WillOnce(Return(saved));
    Shown shown = show("PersonalNotesBoard { anchors.fill: parent; model: fixture }", {1280, 820});
    ASSERT_NE(shown.root, nullptr);
    fixture.select(goals.id);
    PersonWindow person(*shown.window, &shown.loader->engine());
    person.show(PersonWindow::compact);

    QQuickItem* area = person.named(QStringLiteral("markdownArea"));
    ASSERT_NE(area, nullptr);
    ASSERT_TRUE(person.click(area));
    // Control and End put the cursor behind the last character, wherever the click landed, so the
    // "!" is appended as `saved` has it.
    person.press(Qt::Key_End, Qt::ControlModifier);
    person.type(QStringLiteral("!"));
    // The first click meets the refusal and the second sends the same text again. The loop waits
    // for the save to end and for the layout to settle, since the error message may move things in
    // the editor.
    for (int attempt = 0; attempt < 2; ++attempt) {
        ASSERT_TRUE(person.clickNamed(QStringLiteral("saveNote")));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !fixture.isSaving(); }, 2000));
        settle(*shown.window);
    }
    // Ends this phase before the next expectation is set, because gmock does not define what
    // happens when expectations and calls are mixed. The default answer for listNotes stays.
    ASSERT_TRUE(::testing::Mock::VerifyAndClearExpectations(store.get()));

    QQuickItem* trash = person.named(QStringLiteral("deleteNote"));
    QQuickItem* pinned = person.named(QStringLiteral("pinnedBox"));
    ASSERT_TRUE(trash && pinned);
    // Both boxes are mapped to scene coordinates, since rectangles relative to two different items
    // could not be compared.
    const QRectF trashBox = trash->mapRectToScene(trash->boundingRect());
    const QRectF pinnedBox = pinned->mapRectToScene(pinned->boundingRect());
    EXPECT_FALSE(trashBox.intersects(pinnedBox));
    YNote unpinned = saved;
    unpinned.pinned = false;
    // The note was pinned from the start, so the click has to send false.
    EXPECT_CALL(*store, updateNote(goals.id, _, _, Eq(std::optional<bool>(false)))).WillOnce(Return(unpinned));
    // Clicks the label and not the box, as the text is also part of what a person aims at.
    ASSERT_TRUE(person.clickText(QStringLiteral("Pinned")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fixture.isSaving(); }, 2000));
    settle(*shown.window);
    EXPECT_FALSE(person.named(QStringLiteral("deleteConfirmation"))) << "the click reached the trash";
    ASSERT_TRUE(::testing::Mock::VerifyAndClearExpectations(store.get()));

    // The second case offers both formats, as a browser does, and the plain text has to win. The
    // first has HTML alone, and its text must come without the bold markup.
    struct Paste {
        const char* name;
        QString plain, html, added;
    } pastes[] = {
        {"HTML alone", {}, QStringLiteral("<p>Buy <b>milk</b></p>"), QStringLiteral("Buy milk")},
        {"plain text", QStringLiteral("**as typed**"), QStringLiteral("<b>as typed</b>"), QStringLiteral("**as typed**")},
    };
    for (const Paste& paste : pastes) {
        SCOPED_TRACE(paste.name);
        // Made with new and never deleted here, because the clipboard takes ownership of the data.
        auto* data = new QMimeData;
        if (!paste.plain.isEmpty())
            data->setText(paste.plain);
        data->setHtml(paste.html);
        QGuiApplication::clipboard()->setMimeData(data);
        ASSERT_TRUE(person.click(area));
        person.press(Qt::Key_End, Qt::ControlModifier);
        // Read after the cursor has gone to the end and right before the paste. The pastes pile up
        // in the same note, so each is checked against the text it started from.
        const QString before = area->property("text").toString();
        person.press(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(area->property("text").toString(), before + paste.added);
    }
    shown.loader->expectClean();
}

// The editor's "Pinned" is the design system's checkbox, in every preset a person can choose: its empty box's
// outline reads at 3:1 on what the card shows through it, and ticked by a click, which pins the new note's
// draft, its mark reads at 3:1 on the box's fill.
TEST_F(PersonalViews, ThePinnedBoxReadsInEveryPresetAndAClickPinsTheDraft)
{
    const ThemePreset previous = YTheme::currentPreset();
    // A new window is built for each preset, so that a colour kept from the one before cannot pass
    // for the right one.
    for (const ThemePreset preset : selectablePresets()) {
        SCOPED_TRACE(wireString(preset).toStdString());
        YTheme::setCurrentPreset(preset);
        Shown shown = show("PersonalNotesBoard { anchors.fill: parent; model: fixture }", {1280, 820});
        ASSERT_NE(shown.root, nullptr);
        fixture.startNewNote();
        PersonWindow person(*shown.window, &shown.loader->engine());
        person.show(PersonWindow::compact);
        QQuickItem* pin = person.named(QStringLiteral("pinnedBox"));
        QQuickItem* box = checkBoxBox(pin);
        ASSERT_NE(box, nullptr) << "the pin is a checkbox with a box";
        // The draft is read through the pane's property, as the checkbox has to change the draft
        // itself and not merely its own tick.
        QObject* draft = person.named(QStringLiteral("editorPane"))->property("draft").value<QObject*>();
        ASSERT_FALSE(draft->property("pinned").toBool()) << "a new note starts unpinned";
        // Measured before the click, because the outline of the empty box is gone from view once
        // the box is filled.
        const double empty = emptyBoxContrast(*shown.window, *box);
        EXPECT_GE(empty, 3.0) << "the empty box's outline on the card: " << empty;

        ASSERT_TRUE(person.click(pin, QStringLiteral("tick Pinned")));
        EXPECT_TRUE(draft->property("pinned").toBool()) << "the click pins the draft";
        const double ticked = tickMarkContrast(*shown.window, *box);
        EXPECT_GE(ticked, 3.0) << "the mark on the ticked box's fill: " << ticked;
        // From the keyboard, Return unticks it as Space does.
        person.press(Qt::Key_Backtab);
        // Going back one stop and forward again brings the focus to the checkbox by keyboard, and
        // the next line makes sure it got there before Return is pressed.
        person.tab();
        ASSERT_EQ(shown.window->activeFocusItem(), pin);
        person.enter();
        EXPECT_FALSE(draft->property("pinned").toBool()) << "Return unticks it";
        // The model is shared by all rounds of the loop. Leaving the new note here lets the next
        // preset begin with a fresh, unpinned draft.
        fixture.cancelNewNote();
        shown.loader->expectClean();
    }
    YTheme::setCurrentPreset(previous);
}

// A list row's title too long for its line ends in an ellipsis on one line rather than stopping at a word; a
// row and a card keep room for a short author name whole and show the date and time whole, in English and in
// German's longer dates, at both window sizes.
TEST_F(PersonalViews, ListTitlesEndInAnEllipsisAndCardsKeepTheAuthorAndTheTime)
{
    // German cards get the larger window and the other three cases the smaller one.
    for (const auto& [mode, language, size] : {std::tuple{"list", "en", QSize(1280, 820)}, std::tuple{"grid", "en", QSize(1280, 820)},
                                                std::tuple{"list", "de", QSize(1280, 820)}, std::tuple{"grid", "de", QSize(1600, 1000)}}) {
        SCOPED_TRACE(std::string(mode) + " " + language);
        // Set on the model before the view is made, so the dates in the rows are in this language
        // from the first layout on.
        fixture.setLanguageCode(QString::fromLatin1(language));
        Shown shown = show(QByteArray("PersonalNotesBoard { anchors.fill: parent; model: fixture; displayMode: \"") + mode
                               + "\" }",
                           size);
        ASSERT_NE(shown.root, nullptr);
        const QList<QQuickItem*> titles = findAllVisible(shown.root, QStringLiteral("noteTitle"));
        ASSERT_FALSE(titles.isEmpty());
        const bool list = QByteArray(mode) == "list";
        bool anyLong = false;
        for (QQuickItem* title : titles) {
            // A row has one line for its title, a card may use two.
            EXPECT_LE(title->property("lineCount").toInt(), list ? 1 : 2);
            // Titles that fit have nothing to cut and are passed over, with one pixel of slack for
            // rounding. Cards are passed over too, since their titles may wrap.
            if (!list || title->implicitWidth() <= title->width() + 1)
                continue;
            anyLong = true;
            // Wrapped to one line, Qt cuts at a word and draws no ellipsis; unwrapped, it elides.
            EXPECT_EQ(title->property("wrapMode").toInt(), 0) << title->property("text").toString().toStdString();
            EXPECT_TRUE(title->property("truncated").toBool()) << title->property("text").toString().toStdString();
        }
        // Without this a fixture of short titles would pass the loop above with no ellipsis ever
        // looked at.
        if (list) {
            EXPECT_TRUE(anyLong) << "the fixture has a title longer than its line";
        }
        // An author needs the full width up to 72 pixels and may be cut beyond that. A name 50
        // wide must get 50, one 140 wide at least 72, each with one pixel of slack.
        for (QQuickItem* author : findAllVisible(shown.root, QStringLiteral("noteAuthor")))
            EXPECT_GE(author->width() + 1, std::min(author->implicitWidth(), 72.0))
                << author->property("text").toString().toStdString();
        const QList<QQuickItem*> times = findAllVisible(shown.root, QStringLiteral("noteUpdated"));
        // Guards the loop below, which would pass without a check if the times were not found.
        ASSERT_FALSE(times.isEmpty());
        for (QQuickItem* time : times)
            EXPECT_FALSE(time->property("truncated").toBool()) << time->property("text").toString().toStdString();
        shown.loader->expectClean();
    }
}

// A create that was refused, then one that was kept: the new note's trash stands in its own slot, clear of
// Pinned, and a click on Pinned never reaches it.
TEST_F(PersonalViews, AfterARefusedCreateTheTrashKeepsItsOwnPlace)
{
    // The store's answer to the second create: an untitled, unpinned note with an id of its own
    // and the text typed below.
    YNote kept = fixture.notes().last();
    kept.id = QUuid::createUuid();
    kept.body = QStringLiteral("A new thought");
    EXPECT_CALL(*store, createNote(_, _, _, _, _))
        .WillOnce(::testing::Throw(Error(QStringLiteral("The backend said no."))))
        .WillOnce(Return(kept));
    Shown shown = show("PersonalNotesBoard { anchors.fill: parent; model: fixture }", {1280, 820});
    ASSERT_NE(shown.root, nullptr);
    PersonWindow person(*shown.window, &shown.loader->engine());
    person.show(PersonWindow::compact);
    ASSERT_TRUE(person.clickNamed(QStringLiteral("newNoteButton")));
    ASSERT_TRUE(person.click(person.named(QStringLiteral("markdownArea"))));
    person.type(kept.body);
    // Nothing is typed again between the attempts, so the second create also shows that the
    // refusal left the text in the editor.
    for (int attempt = 0; attempt < 2; ++attempt) {
        ASSERT_TRUE(person.clickNamed(QStringLiteral("saveNote")));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !fixture.isSaving(); }, 2000));
        settle(*shown.window);
    }
    ASSERT_FALSE(fixture.isCreating());
    QQuickItem* trash = person.named(QStringLiteral("deleteNote"));
    QQuickItem* pinned = person.named(QStringLiteral("pinnedBox"));
    ASSERT_TRUE(trash && pinned);
    // A trash without width would overlap nothing and pass the next check, so it has to be shown
    // to take up room first.
    EXPECT_GT(trash->width(), 0);
    EXPECT_FALSE(trash->mapRectToScene(trash->boundingRect()).intersects(pinned->mapRectToScene(pinned->boundingRect())));
    shown.loader->expectClean();
}

// A new note written in German at the width the window gives the board: the header stays inside the pane and
// no button moves while the person types, so a click aimed at Save lands on Save. On this computer the title and
// Pinned are off, with their reason, before anything is typed. Cancel with text asks first: Escape and "Keep
// Writing" keep the note, "Discard" leaves it.
TEST_F(PersonalViews, ANewGermanNoteKeepsItsButtonsInThePaneAndIsNotLostByOneClick)
{
    // The demo's store: everything stays on this computer.
    struct OnThisComputer : LocalProjectDataStore, StoreReach {
        using LocalProjectDataStore::LocalProjectDataStore;
        // Tells the board that the notes stay on this computer. The title field and the pin box
        // are expected off for a store that answers like this.
        bool reachesCloud() const override { return false; }
    };
    auto demo = std::make_shared<OnThisComputer>(QStringLiteral("demo"), dir.filePath(QStringLiteral("demo.sqlite")));
    demo->createNote(QUuid::createUuid(), NoteListContext::personal(), QStringLiteral("Call the bank about the card"));
    // show() wraps `local` in the handle it passes to the QML, so the store has to be swapped
    // before that call.
    local = demo;
    // The board gets a store and no model here, so it makes its own. The test has to read that
    // model from the board below, as `fixture` plays no part.
    Shown shown = show("PersonalNotesBoard { objectName: \"board\"; anchors.fill: parent; store: storeHandle }", {1040, 740});
    ASSERT_NE(shown.root, nullptr);
    // Asks for the dialog's state anew at each call, since it opens and closes several times in
    // this test.
    const auto discardShown = [&] {
        return shown.root->findChild<QObject*>(QStringLiteral("discardConfirmation"))->property("opened").toBool();
    };
    // The language belongs to the QML singleton of this engine. It is switched after loading, so
    // the texts have to change in a view that is already shown.
    auto* localization = shown.loader->engine().singletonInstance<LocalizationEnvironment*>(
        qmlTypeId("Yorvane.Localization", 1, 0, "Loc"));
    ASSERT_NE(localization, nullptr);
    localization->setLanguageCode(QStringLiteral("de"));
    PersonWindow person(*shown.window, &shown.loader->engine());
    person.show({1040, 740});
    auto* model = child(shown.root, "board")->property("model").value<PersonalNotesBoardModel*>();
    ASSERT_NE(model, nullptr);
    // The inline scope of SetUp has ended, so the board's own load may take a moment. The one note
    // in the demo store shows that it is through.
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->noteCount() == 1; }, 2000));

    ASSERT_TRUE(person.clickNamed(QStringLiteral("newNoteButton")));
    ASSERT_TRUE(model->isCreating());
    // All three are checked before a key is pressed: a person should learn that titles and pins
    // are off before writing, not from a refused save.
    EXPECT_FALSE(person.named(QStringLiteral("titleField"))->isEnabled());
    EXPECT_FALSE(person.named(QStringLiteral("pinnedBox"))->isEnabled());
    EXPECT_TRUE(person.showsNamed(QStringLiteral("titlesNeedCloud")));
    QQuickItem* pane = person.named(QStringLiteral("editorPane"));
    QQuickItem* save = person.named(QStringLiteral("saveNote"));
    QQuickItem* copy = person.named(QStringLiteral("copyMarkdown"));
    ASSERT_TRUE(pane && save && copy);
    EXPECT_FALSE(copy->isEnabled()) << "Copy is in its place, off while there is nothing to copy";
    // Taken while the draft is still empty. Copy turns on with the first text, and if it were to
    // appear only then, it would push Save aside.
    const QRectF saveBefore = save->mapRectToScene(save->boundingRect());

    ASSERT_TRUE(person.click(person.named(QStringLiteral("markdownArea"))));
    person.type(QStringLiteral("Milch und Brot"));
    EXPECT_TRUE(copy->isEnabled());
    // Position and size have to be the same, as the whole rectangle is compared.
    EXPECT_EQ(save->mapRectToScene(save->boundingRect()), saveBefore) << "Save moved while the person typed";
    const QRectF paneBox = pane->mapRectToScene(pane->boundingRect());
    // German labels are longer, so these are the items that would be pushed over the edge first.
    // Each one must lie wholly within the pane, not merely touch it.
    for (const char* name : {"editorHeader", "copyMarkdown", "exportMarkdown", "pinnedBox", "cancelNewNote", "saveNote"}) {
        QQuickItem* item = person.named(QString::fromLatin1(name));
        ASSERT_NE(item, nullptr) << name;
        const QRectF box = item->mapRectToScene(item->boundingRect());
        EXPECT_TRUE(paneBox.contains(box)) << name << " runs out of the editor pane";
    }

    ASSERT_TRUE(person.clickNamed(QStringLiteral("cancelNewNote")));
    ASSERT_TRUE(discardShown());
    // Escape must close the question alone. If it reached the editor as well, the note would be
    // lost, hence the check of isCreating().
    person.escape();
    EXPECT_FALSE(discardShown());
    EXPECT_TRUE(model->isCreating());
    ASSERT_TRUE(person.clickNamed(QStringLiteral("cancelNewNote")));
    person.enter();
    EXPECT_TRUE(model->isCreating()) << "Return presses Keep Writing, the button the question starts on";
    // Still creating is not enough: the typed text must have come through both refusals to discard
    // it.
    EXPECT_EQ(person.named(QStringLiteral("editorPane"))->property("draft").value<QObject*>()->property("body").toString(),
              QStringLiteral("Milch und Brot"));
    ASSERT_TRUE(person.clickNamed(QStringLiteral("cancelNewNote")));
    ASSERT_TRUE(discardShown());
    // The German label of the button that discards the note. It is found by its text, which also
    // shows that the dialog follows the language.
    ASSERT_TRUE(person.clickText(QStringLiteral("Verwerfen")));
    EXPECT_FALSE(model->isCreating());
    // Puts English back while the engine still exists, so the language does not carry over to what
    // runs next.
    localization->setLanguageCode(QStringLiteral("en"));
    shown.loader->expectClean();
}

// The section tabs are a tab bar to the keyboard: Tab reaches the strip with its ring, the arrows choose the tab
// beside, and Return and Space choose the focused one.
TEST_F(PersonalViews, TheSectionTabsAreReachedByTabAndMovedByTheArrows)
{
    const QByteArray module = QByteArray("PersonalModuleView { id: module; objectName: \"module\"; anchors.fill: parent; "
                                         "store: storeHandle; sectionSources: ({ tasks: \"")
                              + kTaskBoardUrl
                              + "\", notes: \"qrc:/qt-project.org/imports/Yorvane/Personal/qml/PersonalNotesBoard.qml\" }) }";
    Shown shown = show(module, {1280, 820});
    ASSERT_NE(shown.root, nullptr);
    PersonWindow person(*shown.window, &shown.loader->engine());
    person.show(PersonWindow::compact);
    QQuickItem* view = child(shown.root, "module");
    QQuickItem* tasks = person.named(QStringLiteral("tab-tasks"));
    ASSERT_TRUE(view && tasks);
    EXPECT_TRUE(tasks->activeFocusOnTab());
    // The reason matters: Qt Quick Controls sets visualFocus, and with it the ring, for focus that
    // came by keyboard, and not for focus from a click.
    tasks->forceActiveFocus(Qt::TabFocusReason);
    settle(*shown.window);
    EXPECT_TRUE(tasks->property("visualFocus").toBool());
    // An arrow key does two things at once, choosing the neighbouring tab and taking the focus
    // along. Both are checked, as the next arrow starts from the focused tab.
    person.press(Qt::Key_Right);
    EXPECT_EQ(view->property("section").toString(), QStringLiteral("notes"));
    EXPECT_TRUE(person.named(QStringLiteral("tab-notes"))->hasActiveFocus());
    person.press(Qt::Key_Left);
    EXPECT_EQ(view->property("section").toString(), QStringLiteral("tasks"));
    // Focus alone does not choose. The section is still tasks at this point, so the change to
    // notes below comes from the Space key.
    person.named(QStringLiteral("tab-notes"))->forceActiveFocus(Qt::TabFocusReason);
    person.press(Qt::Key_Space);
    EXPECT_EQ(view->property("section").toString(), QStringLiteral("notes"));
    shown.loader->expectClean();
}

TEST(PersonalPresentationTest, SectionsWidthAndFind)
{
    // The order counts as well as the names, since two lists are equal only item by item.
    EXPECT_EQ(PersonalPresentation::sections(), (QStringList{"tasks", "notes", "finance", "vault", "docs"}));
    EXPECT_TRUE(PersonalPresentation::isSection(QStringLiteral("docs")));
    // Section names are matched with their case, so "Docs" is unknown although "docs" exists.
    EXPECT_FALSE(PersonalPresentation::isSection(QStringLiteral("Docs")));
    // The limit itself belongs to the wide layout: 780 is wide and 779 is stacked.
    EXPECT_TRUE(PersonalPresentation::notesWide(780));
    EXPECT_FALSE(PersonalPresentation::notesWide(779));
    // An area offered just 300 is raised to 520, so the notes keep a usable height.
    EXPECT_EQ(PersonalPresentation::notesAreaHeight(300), 520);

    // "Two" starts at 4 and "two" at 12, and the text is 15 long. Both match, so the search
    // ignores case.
    const QString text = QStringLiteral("one Two one two");
    // Forwards, 7 finds 12, and 15 is past the last match and wraps round to 4. Backwards, a match
    // has to start before `from`: 15 gives 12, 12 gives 4 and not itself, and 4 has none before it
    // and wraps to 12.
    struct Case {
        int from;
        bool backwards;
        int expected;
    } cases[] = {{0, false, 4}, {7, false, 12}, {15, false, 4}, {15, true, 12}, {12, true, 4}, {4, true, 12}};
    for (const Case& c : cases)
        EXPECT_EQ(PersonalPresentation::findMatch(text, QStringLiteral("two"), c.from, c.backwards), c.expected)
            << c.from << (c.backwards ? " back" : "");
    // The search wraps round, so it must also end when no match exists at all, and then it returns
    // -1.
    EXPECT_EQ(PersonalPresentation::findMatch(text, QStringLiteral("three"), 0, false), -1);
}

} // namespace
} // namespace yorvane::test
