// Thumbnails on a screen of pixel ratio 2: a tile a view makes asks for its picture once, at the screen's
// size, and asks nothing more when the view lets it go.

#include "features/documents/documents_fixture.h"

#include "core/async.h"
#include "features/documents/documents_board_model.h"
#include "features/documents/documents_browser_entry.h"
#include "features/documents/documents_thumbnails.h"
#include "platform/in_memory_file_manager.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThreadPool>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

// A QML module linked statically is known to the engine only when its plugin class is referenced
// here; without that, the import in the inline QML below would not resolve.
Q_IMPORT_QML_PLUGIN(Yorvane_DocumentsPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_UIPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_LocalizationPlugin)

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

// Read when the application starts, which is after the program's statics are made.
const bool kRatioTwo = qputenv("QT_SCALE_FACTOR", "2");

class DocumentsHidpiTest : public DiskTest {
protected:
    void TearDown() override
    {
        // Pool jobs finish first, so none still runs while the base class takes down its part.
        asyncPool().waitForDone();
        DiskTest::TearDown();
    }
    static void settle()
    {
        // The order matters: worker jobs end first, then the events they posted to this thread are
        // delivered.
        asyncPool().waitForDone();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
    }
    // The filter matches substrings, so a recorded call counts whatever follows its name.
    int thumbnailCalls() const { return int(store->calls().filter(u"downloadDocumentThumbnail"_s).size()); }

    std::shared_ptr<FakeDocumentStore> store = std::make_shared<FakeDocumentStore>();
};

TEST_F(DocumentsHidpiTest, TileOfAViewAsksOnceAtTheScreensSize)
{
    // qputenv reports whether the variable was set, so a failure stops the test here.
    ASSERT_TRUE(kRatioTwo);
    DocumentsBoardModel board(DocumentContext::personal(),
                              DocumentsBoardModel::Stores{store, std::make_shared<InMemoryFileManager>(), path(u"open"_s),
                                                          path(u"thumbnails"_s)});
    board.setAccountScope(u"someone@example.org"_s);
    QVariantList entries;
    for (int i = 0; i < 3; ++i) {
        YDocument d = document(u"Scan %1.png"_s.arg(i), u"image/png"_s);
        d.hasThumbnail = true;
        QImage picture(1200, 900, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        picture.save(&png, "PNG");
        // Stored under the document's id before a tile exists, so the picture is there when it is
        // asked for.
        store->thumbnails.insert(d.id, png.data());
        entries.append(QVariant::fromValue(DocumentsBrowserEntry::of(DocumentsBrowserItem(d))));
    }

    // Declared after the board, so the engine and what it made are destroyed before the board they
    // point to.
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
import QtQuick
import Yorvane.Documents
ListView {
    property var board
    width: 400; height: 400
    delegate: DocumentsThumbnail {
        required property var modelData
        width: 120; height: 80
        board: ListView.view.board
        entry: modelData
    }
}
)",
                      QUrl(u"tiles.qml"_s));
    std::unique_ptr<QObject> made(component.createWithInitialProperties(
        {{u"board"_s, QVariant::fromValue<QObject*>(&board)}}));
    ASSERT_NE(made, nullptr) << component.errorString().toStdString();
    auto* view = qobject_cast<QQuickItem*>(made.get());
    QQuickWindow window;
    window.resize(400, 400);
    view->setParentItem(window.contentItem());
    window.show();
    ASSERT_EQ(window.effectiveDevicePixelRatio(), 2.0);

    // The model is set only now, so each tile is made in a shown window whose ratio is already 2.
    view->setProperty("model", entries);
    settle();
    EXPECT_EQ(thumbnailCalls(), 3);
    QList<DocumentsThumbnail*> shown;
    // The list's content item can hold other children than tiles, hence the cast.
    for (QQuickItem* child : view->property("contentItem").value<QQuickItem*>()->childItems()) {
        if (auto* tile = qobject_cast<DocumentsThumbnail*>(child))
            shown.append(tile);
    }
    // Three tiles of height 80 take 240 of the view's 400, so the view makes them all.
    ASSERT_EQ(shown.size(), 3);
    for (DocumentsThumbnail* tile : shown) {
        ASSERT_TRUE(tile->isReady());
        // Made for the screen: twice the picture size in each direction.
        EXPECT_EQ(tile->image().width(), 2 * DocumentsThumbnails::kBox.width());
    }

    // The view lets its tiles go.
    view->setProperty("model", QVariant());
    // From here the pointers in `shown` may dangle; only the store's record is read, where a
    // fourth call would mean that a leaving tile asked again.
    settle();
    EXPECT_EQ(thumbnailCalls(), 3);
}

} // namespace
} // namespace yorvane::test
