// Hostile pictures (tests/data/images) in every place the documents library reads one: a file of a linked
// folder, a local copy, a thumbnail the store sends, and the preview. Each is made into no thumbnail and
// previews as its name and size, in a child process that may take only a few hundred megabytes more than it
// holds, with not a word from the image library; the preview window shows the name and size without a QML
// warning.

#include "documents_fixture.h"

#include "core/async.h"
#include "features/documents/documents_browser_entry.h"
#include "features/documents/documents_previewer.h"
#include "features/documents/documents_thumbnails.h"
#include "platform/in_memory_file_manager.h"
#include "support/bounded_child.h"
#include "support/qml_loader.h"
#include "support/visual_items.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

const char* const kHostile[] = {"lying-chunk.png", "huge-header.png", "bad-crc.png", "signature-garbage.png",
                                "empty.png", "huge-frame-jpeg.png"};

QByteArray fixture(const char* name)
{
    QFile file(qEnvironmentVariable("YORVANE_SOURCE_DIR") + u"/tests/data/images/"_s + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

constexpr qint64 kHeadroomMegabytes = 384;

class DocumentsHostileImagesTest : public DiskTest {};

TEST_F(DocumentsHostileImagesTest, AHostilePictureGetsNoThumbnailAndPreviewsAsItsNameInLittleMemory)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const char* name : kHostile) {
        SCOPED_TRACE(name);
        const QString file = QString::fromLatin1(name);
        const QByteArray bytes = fixture(name);
        const QString linked = makeFile(u"Linked/"_s + file, bytes);
        const QString copy = makeFile(u"Copies/"_s + file, bytes);
        auto store = std::make_shared<FakeDocumentStore>();
        YDocument sent = document(file, u"image/png"_s);
        sent.hasThumbnail = true;
        store->thumbnails.insert(sent.id, bytes);
        const struct {
            const char* where;
            DocumentsBrowserEntry entry;
        } places[] = {
            {"a file of a linked folder",
             DocumentsBrowserEntry::of(DocumentsBrowserItem(folderFile(file, u"image/png"_s, {}, path(u"Linked"_s))))},
            {"a local copy",
             DocumentsBrowserEntry::of(DocumentsBrowserItem(document(file, u"image/png"_s, "2026-12-01T10:00:00Z",
                                                                     bytes.size(), copy)))},
            {"a thumbnail the store sends", DocumentsBrowserEntry::of(DocumentsBrowserItem(sent))},
        };
        for (const auto& place : places) {
            SCOPED_TRACE(place.where);
            const DocumentsThumbnails::Request request =
                DocumentsThumbnails::requestFor(place.entry, path(u"thumbnails"_s), DocumentsThumbnails::kBox);
            ASSERT_NE(request.kind, DocumentsThumbnails::Kind::none);
            EXPECT_EXIT(runBounded(kHeadroomMegabytes, [&] { return DocumentsThumbnails::load(request, store).isNull(); }),
                        ::testing::ExitedWithCode(0), "");
        }
        EXPECT_EXIT(runBounded(kHeadroomMegabytes,
                               [&] {
                                   const InlineAsyncScope inlineCalls;
                                   DocumentsPreviewer previewer(std::make_shared<InMemoryFileManager>());
                                   previewer.show(linked, file, DocumentsPreviewer::Origin::folderFile);
                                   return previewer.kind() == u"other" && previewer.imageKey().isEmpty();
                               }),
                    ::testing::ExitedWithCode(0), "");
    }
}

TEST_F(DocumentsHostileImagesTest, ThePreviewWindowShowsAHostilePictureAsItsNameAndSizeWithoutAWarning)
{
    const InlineAsyncScope inlineCalls;
    DocumentsPreviewer previewer(std::make_shared<InMemoryFileManager>());
    QmlLoader loader;
    loader.setInitialProperties({{u"previewer"_s, QVariant::fromValue<QObject*>(&previewer)}});
    auto* window = qobject_cast<QQuickWindow*>(loader.loadType(u"Yorvane.Documents"_s, u"DocumentsPreviewWindow"_s));
    ASSERT_NE(window, nullptr);
    window->resize(1280, 820);
    for (const char* name : kHostile) {
        SCOPED_TRACE(name);
        const QString file = makeFile(QString::fromLatin1(name), fixture(name));
        previewer.show(file, QString::fromLatin1(name), DocumentsPreviewer::Origin::folderFile);
        settleWindow(*window);
        QQuickItem* fallback = findVisual(window->contentItem(), u"previewFallback"_s);
        QQuickItem* image = findVisual(window->contentItem(), u"previewImage"_s);
        ASSERT_NE(fallback, nullptr);
        ASSERT_NE(image, nullptr);
        EXPECT_TRUE(fallback->isVisible());
        EXPECT_FALSE(image->isVisible());
        EXPECT_FALSE(findVisibleText(fallback, QString::fromLatin1(name)).isEmpty());
        EXPECT_FALSE(findVisibleText(fallback, previewer.sizeLabel()).isEmpty());
    }
    // A picture the reader takes is shown from its provider.
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    const QString good = path(u"Harbour.png"_s);
    ASSERT_TRUE(picture.save(good));
    previewer.show(good, u"Harbour.png"_s, DocumentsPreviewer::Origin::folderFile);
    settleWindow(*window);
    QQuickItem* image = findVisual(window->contentItem(), u"previewImage"_s);
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return image->property("status").toInt() == 1; }, 3000));
    previewer.close();
    loader.expectClean();
}

} // namespace
} // namespace yorvane::test
