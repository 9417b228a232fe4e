#pragma once

// A project's board of many tasks in a real window at the size people meet it, over the store of this computer
// in a temporary folder, driven as a person drives it.

#include "task_board_fixture.h"

#include "store/local/local_project_data_store.h"
#include "support/person_window.h"
#include "support/qml_loader.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>

#include <optional>

namespace yorvane::test {

class LongBoardWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    // A file for the store in the test's folder, the user defaults there too.
    QString storeFile()
    {
        EXPECT_TRUE(dir.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.filePath(QStringLiteral("defaults")));
        QSettings().clear();
        return dir.filePath(QStringLiteral("local.store"));
    }

    // "Bulk task 1" … "Bulk task <count>" in a new project of `store`, shown on its board; the team from
    // `team`, else from the store.
    void open(std::shared_ptr<LocalProjectDataStore> store, int count, std::shared_ptr<TeamStore> team = nullptr)
    {
        local = std::move(store);
        ASSERT_TRUE(local->isAvailable());
        project = local->createProject(QUuid::createUuid(), QStringLiteral("Long board"), ProjectMode::local).id;
        QString csv = QStringLiteral("title\n");
        for (int n = 1; n <= count; ++n)
            csv += QStringLiteral("Bulk task %1\n").arg(n);
        ASSERT_EQ(local->importTasksCSV(TaskListContext::project(project), csv).summary.importedRows, count);
        board = std::make_unique<TaskBoardModel>(TaskListContext::project(project), local,
                                                 team ? team : std::shared_ptr<TeamStore>(local));
        board->load();

        loader.setInitialProperties({{QStringLiteral("board"), QVariant::fromValue<QObject*>(board.get())}});
        window = qobject_cast<QQuickWindow*>(loader.loadInline(
            "import QtQuick\nimport Yorvane.UI\nimport Yorvane.Tasks\nWindow {\n id: shown\n width: 1280; height: 820\n"
            " property TaskBoardModel board\n YPageBackground { anchors.fill: parent }\n"
            " TaskBoardView { anchors.fill: parent; board: shown.board; insetTop: 16 }\n}\n"));
        ASSERT_NE(window, nullptr) << loader.warnings().join(u'\n').toStdString();
        person.emplace(*window, &loader.engine());
        person->show(PersonWindow::compact);
        ASSERT_TRUE(person->waitForText(QStringLiteral("Bulk task 1"), true, 5000));
    }

    // The table's row of that title, the item that takes the keyboard and shows the hover.
    QQuickItem* rowTitled(const QString& title)
    {
        QQuickItem* row = person->withText(title, person->named(QStringLiteral("taskTable")));
        while (row && row->objectName() != QStringLiteral("taskRow"))
            row = row->parentItem();
        return row;
    }

    QTemporaryDir dir;
    std::shared_ptr<LocalProjectDataStore> local;
    QUuid project;
    std::unique_ptr<TaskBoardModel> board;
    QmlLoader loader;
    QQuickWindow* window = nullptr;
    std::optional<PersonWindow> person;
};

} // namespace yorvane::test
