// The import's line on a project's board in a real window at 1280×820, in German, over the store of this
// computer: a file of one date-only row and then two million blank lines imports its row, and its line opens the
// warnings the store returned, each kind one sentence with its count and first rows in the German number format.

#include "task_board_fixture.h"

#include "localization/localization_environment.h"
#include "model/scoped_device_zone.h"
#include "store/local/local_project_data_store.h"
#include "support/person_window.h"
#include "support/qml_loader.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>

#include <functional>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

// Stands apart from TaskBoardTest: real store, no inline calls and no fixed clock, so results are
// waited for. Members are destroyed in reverse order, which takes the person and the QML loader
// down before the board they show.
class TaskBoardImportView : public ::testing::Test {
protected:
    // The graphics API has to be chosen before the first window is drawn, hence once for the
    // suite; the software renderer needs no GPU.
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so the body can rely on the
        // window and person.
        ASSERT_TRUE(dir.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.filePath(u"defaults"_s));
        QSettings().clear();
        local = std::make_shared<LocalProjectDataStore>(u"demo"_s, dir.filePath(u"local.store"_s));
        ASSERT_TRUE(local->isAvailable());
        const QUuid project = QUuid::createUuid();
        local->createProject(project, u"Website Rebuild"_s, ProjectMode::local);
        // The local store serves as both task store and team store.
        board = std::make_unique<TaskBoardModel>(TaskListContext::project(project), local, local);
        board->setLanguageCode(u"de"_s);
        board->load();
        // Set before loading, so the view's bindings find a board from their first run. The
        // fixture keeps ownership.
        loader.setInitialProperties({{u"board"_s, QVariant::fromValue<QObject*>(board.get())}});
        window = qobject_cast<QQuickWindow*>(loader.loadInline(
            "import QtQuick\nimport Yorvane.UI\nimport Yorvane.Tasks\nWindow {\n id: shown\n width: 1280; height: 820\n"
            " property TaskBoardModel board\n YPageBackground { anchors.fill: parent }\n"
            " TaskBoardView { x: 220; width: parent.width - 220; height: parent.height; board: shown.board;"
            " insetTop: 16 }\n}\n"));
        ASSERT_NE(window, nullptr) << loader.warnings().join(u'\n').toStdString();
        // The singleton belongs to this engine and is separate from the board's language code, so
        // German is set on both.
        auto* localization = loader.engine().singletonInstance<LocalizationEnvironment*>(
            qmlTypeId("Yorvane.Localization", 1, 0, "Loc"));
        ASSERT_NE(localization, nullptr);
        localization->setLanguageCode(u"de"_s);
        person.emplace(*window, &loader.engine());
        person->show(PersonWindow::compact);
    }

    // The warning lines drawn, in the order of the visual tree (a repeater's lines are items of its column).
    QStringList shownWarnings() const
    {
        QStringList out;
        // A std::function, because the lambda has to call itself by name. Returning at an
        // invisible item leaves out its whole subtree, so closed warnings give an empty list.
        const std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
            if (!item->isVisible())
                return;
            if (item->objectName() == u"importWarning")
                out.append(item->property("text").toString());
            for (QQuickItem* child : item->childItems())
                visit(child);
        };
        visit(window->contentItem());
        return out;
    }

    // Set before the store and board exist and restored after they are gone. Its name appears in
    // the expected date warning.
    ScopedPersonZone zone{"Pacific/Honolulu"};
    QTemporaryDir dir;
    std::shared_ptr<LocalProjectDataStore> local;
    std::unique_ptr<TaskBoardModel> board;
    QmlLoader loader;
    QQuickWindow* window = nullptr;
    std::optional<PersonWindow> person;
};

TEST_F(TaskBoardImportView, TheImportsLineOpensItsWarningsInGerman)
{
    board->importTasksCSV(u"title,due\nZone date only Jan 5,2027-01-05\n"_s + QString(2'000'000, u'\n'));
    // The import may still be running when the call returns, so its line gets up to 20 seconds to
    // appear.
    ASSERT_TRUE(person->waitForNamed(u"importLine"_s, true, 20000))
        << board->errorMessage().value_or(QString()).toStdString();
    ASSERT_TRUE(person->waitForText(u"Zone date only Jan 5"_s, true, 5000))
        << board->importMessage().value_or(QString()).toStdString() << " / "
        << board->errorMessage().value_or(QString()).toStdString() << " / " << board->tasks().size();
    ASSERT_TRUE(person->waitForNamed(u"importWarningsToggle"_s));
    // The 2 counts kinds of warning, not rows: one date-only row and two million blank ones make
    // two.
    EXPECT_TRUE(person->showsText(u"1 Zeile importiert. 0 Fehler, 2 Warnungen."_s));
    EXPECT_TRUE(shownWarnings().isEmpty()) << "closed until the person opens them";

    ASSERT_TRUE(person->clickText(u"2 Warnungen zeigen"_s));
    EXPECT_EQ(shownWarnings(),
              (QStringList{u"1 Zeile (2): dueAt enthielt nur ein Datum und wurde mit 09:00 Uhr (Pacific/Honolulu) "
                           u"importiert."_s,
                           u"2.000.000 Zeilen (3, 4, 5, 6, 7, …): Leere Zeile wurde übersprungen."_s}));
    // The text property holds the full sentence even where the drawing is cut off, so each one is
    // also looked for on screen.
    for (const QString& text : shownWarnings())
        EXPECT_TRUE(person->showsText(text)) << text.toStdString() << " is in sight and whole";

    // The toggle's caption changes with its state, so closing goes by the other text, and the
    // first caption has to return.
    ASSERT_TRUE(person->clickText(u"Warnungen ausblenden"_s));
    EXPECT_TRUE(shownWarnings().isEmpty());
    EXPECT_TRUE(person->showsText(u"2 Warnungen zeigen"_s));
}

} // namespace
} // namespace yorvane::test
