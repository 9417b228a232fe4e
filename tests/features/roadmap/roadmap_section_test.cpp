// The Roadmap tab inside the project screen, on the store of this computer: the screen makes the section from
// its URL with the project's id, the store handle and the tab's padding, and a delete happens only once the
// project screen's confirmation is accepted.

#include "core/async.h"
#include "core/ids.h"
#include "store/data_store_handle.h"
#include "store/local/local_project_data_store.h"
#include "support/qml_loader.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

// Visible items of the name, in the order of the visual tree (rows by their place).
QList<QQuickItem*> itemsNamed(QQuickItem* item, const QString& name)
{
    // Depth first, with an item placed before its children.
    QList<QQuickItem*> found;
    if (item->objectName() == name && item->isVisible())
        found.append(item);
    QList<QQuickItem*> children = item->childItems();
    // childItems() need not follow the order on screen for list rows, so siblings are sorted by y.
    // The stable sort keeps those at the same height in tree order.
    std::stable_sort(children.begin(), children.end(), [](QQuickItem* a, QQuickItem* b) { return a->y() < b->y(); });
    for (QQuickItem* child : children)
        found += itemsNamed(child, name);
    return found;
}

// Gives the screen a real local project with two items, Survey at position 0 and Permits at 1, so
// that one is left to look at after a delete.
class RoadmapSection : public TempDirTest {
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        store = std::make_shared<LocalProjectDataStore>(u"roadmap-section"_s, path(u"store.sqlite"_s));
        project = store->createProject(QUuid::createUuid(), u"Harbour Site"_s, ProjectMode::local);
        for (const QString& title : {u"Survey"_s, u"Permits"_s}) {
            CreateRoadmapItemBody body;
            body.id = QUuid::createUuid();
            body.projectId = project.id;
            body.title = title;
            body.position = title == u"Survey" ? 0 : 1;
            store->createRoadmapItem(body);
        }
    }

    void click(QQuickWindow& window, QQuickItem* target)
    {
        // A failed ASSERT here leaves only this helper, not the test that called it.
        ASSERT_NE(target, nullptr);
        // The centre is mapped from the item's own coordinates to the scene's, which are those the
        // window takes for mouse events.
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
        QTest::qWait(30);
    }

    InlineAsyncScope inlineCalls;
    std::shared_ptr<LocalProjectDataStore> store;
    YProject project;
};

TEST_F(RoadmapSection, TheProjectScreenShowsTheRoadmapAndDeletesOnlyAfterItsConfirmation)
{
    QmlLoader loader;
    // The names must match the properties the inline QML declares. The handle wraps the same store
    // the test reads later, so both sides see the same rows.
    loader.setInitialProperties({{"theStore", QVariant::fromValue(DataStoreHandle(store))},
                                 {"theProject", QVariant::fromValue(project)}});
    auto* root = qobject_cast<QQuickItem*>(loader.loadInline(R"(
import QtQuick
import Yorvane.Kit
import Yorvane.Projects
Item {
    width: 1280; height: 820
    property dataStoreHandle theStore
    property var theProject
    ProjectDetailView {
        anchors.fill: parent
        project: parent.theProject
        store: parent.theStore
        selectedTab: "roadmap"
        sectionSources: ({ roadmap: "qrc:/qt-project.org/imports/Yorvane/Roadmap/qml/RoadmapSectionView.qml" })
    }
}
)"));
    ASSERT_NE(root, nullptr) << loader.warnings().join(u'\n').toStdString();
    QQuickWindow window;
    window.resize(1280, 820);
    root->setParentItem(window.contentItem());
    window.show();
    QTest::qWait(30);
    // Grabbing renders a frame, which lays the scene out before its rows are searched and clicked.
    window.grabWindow();

    QQuickItem* section = root->findChild<QQuickItem*>(u"roadmapBoard"_s);
    ASSERT_NE(section, nullptr) << "the roadmap tab shows the board, not its empty state";
    // The id is compared in its ids::lower form, the text form in which the section receives it.
    EXPECT_EQ(section->property("projectId").toString(), ids::lower(project.id));
    EXPECT_GT(section->property("contentHorizontalPadding").toDouble(), 0);
    QList<QQuickItem*> deletes = itemsNamed(window.contentItem(), u"deleteButton"_s);
    ASSERT_EQ(deletes.size(), 2);

    // The buttons are sorted by height on screen, so the first belongs to Survey, the item at
    // position 0.
    click(window, deletes.first());
    QObject* confirm = root->findChild<QObject*>(u"sectionConfirm"_s);
    ASSERT_NE(confirm, nullptr);
    EXPECT_TRUE(confirm->property("visible").toBool());
    EXPECT_EQ(confirm->property("title").toString(), u"Delete “Survey”?"_s);
    // The store itself is asked, so a delete that ran before the answer could not hide behind what
    // the screen shows.
    EXPECT_EQ(store->listRoadmapItems(project.id).size(), 2) << "nothing is deleted before the answer";

    // value(0) gives null when no such button is visible, and click() then reports it instead of
    // reading past the list.
    QQuickItem* accept = itemsNamed(window.contentItem(), u"confirm"_s).value(0);
    click(window, accept);
    const QList<YRoadmapItem> left = store->listRoadmapItems(project.id);
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left.first().title, u"Permits"_s);
    // The store and the board are checked apart: the row must be gone from the file and also from
    // the model the view draws.
    QObject* board = section->property("board").value<QObject*>();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->property("count").toInt(), 1);
    // The loader and the window each have a hold on the root, and the window is destroyed first
    // because it was declared later. The root is taken out of the scene before that.
    root->setParentItem(nullptr);
    loader.expectClean();
}

} // namespace
} // namespace yorvane::test
