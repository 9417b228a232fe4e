// Thumbnails: a document's picture is asked of the store once and read from the cache afterwards (from memory
// while it was shown lately, else from its file), a folder's pictures and PDFs are made from their files, the
// cache files are owner-only, and an answer for an entry the tile no longer shows is dropped.

#include "documents_fixture.h"

#include "core/async.h"
#include "core/ids.h"
#include "features/documents/documents_board_model.h"
#include "features/documents/documents_browser_entry.h"
#include "features/documents/documents_thumbnails.h"
#include "platform/bounded_render.h"
#include "platform/in_memory_file_manager.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QThread>
#include <QImage>
#include <QSemaphore>
#include <QTest>
#include <QThreadPool>

#include <atomic>
#include <cstdlib>
#include <memory>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

QByteArray pngOf(QColor color, QSize size = {40, 30})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

// A picture read back from a JPEG file is a shade off.
bool near(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3 && std::abs(a.blue() - b.blue()) <= 3;
}

class DocumentsThumbnailsTest : public DiskTest {
protected:
    void SetUp() override
    {
        DiskTest::SetUp();
        board = std::make_unique<DocumentsBoardModel>(
            DocumentContext::personal(),
            DocumentsBoardModel::Stores{store, std::make_shared<InMemoryFileManager>(), path(u"open"_s),
                                        path(u"thumbnails"_s)});
        board->setAccountScope(u"someone@example.org"_s);
    }
    void TearDown() override
    {
        store->gate = nullptr;
        asyncPool().waitForDone();
        DiskTest::TearDown();
    }

    YDocument storedDocument(QColor color, const char* updated = "2026-12-01T10:00:00Z")
    {
        YDocument d = document(u"Scan.png"_s, u"image/png"_s, updated);
        d.hasThumbnail = true;
        store->thumbnails.insert(d.id, pngOf(color));
        return d;
    }
    static QVariant entryOf(const YDocument& d) { return QVariant::fromValue(DocumentsBrowserEntry::of(DocumentsBrowserItem(d))); }
    static QVariant entryOf(const DocumentsLocalFileItem& f)
    {
        return QVariant::fromValue(DocumentsBrowserEntry::of(DocumentsBrowserItem(f)));
    }

    std::unique_ptr<DocumentsThumbnail> tile(const QVariant& entry)
    {
        auto item = std::make_unique<DocumentsThumbnail>();
        item->setBoard(board.get());
        item->setEntry(entry);
        return item;
    }
    // Lets every picture in flight arrive.
    static void settle()
    {
        // A PDF's page is drawn by a child program, whose answer is then read on the pool: until neither runs.
        for (bool drawing = true; drawing;) {
            asyncPool().waitForDone();
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents();
            drawing = !BoundedRender::isIdle();
            if (drawing)
                QThread::msleep(5);
        }
        asyncPool().waitForDone();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
    }
    int thumbnailCalls() const { return int(store->calls().filter(u"downloadDocumentThumbnail"_s).size()); }
    QStringList cacheFiles() const { return QDir(board->thumbnailFolder()).entryList(QDir::Files); }

    std::shared_ptr<FakeDocumentStore> store = std::make_shared<FakeDocumentStore>();
    std::unique_ptr<DocumentsBoardModel> board;
};

TEST_F(DocumentsThumbnailsTest, StoredThumbnailIsFetchedOnceAndThenReadFromTheCache)
{
    YDocument scan = storedDocument(Qt::red);
    {
        auto first = tile(entryOf(scan));
        settle();
        ASSERT_TRUE(first->isReady());
        EXPECT_EQ(first->image().pixelColor(5, 5), QColor(Qt::red));
    }
    ASSERT_EQ(thumbnailCalls(), 1);

    // The cache file is named by the document and its update time, and only its owner may read it; the
    // account's folder is named by a hash, so no address shows in the path.
    const QStringList files = cacheFiles();
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files[0].startsWith(u"document-"_s + ids::lower(scan.id) + u'-'
                                    + QString::number(scan.updatedAt.toMSecsSinceEpoch())));
    EXPECT_TRUE(files[0].endsWith(u".jpg"_s)) << "an opaque picture is kept as JPEG";
    EXPECT_EQ(mode(QDir(board->thumbnailFolder()).filePath(files[0])), 0600);
    EXPECT_EQ(mode(board->thumbnailFolder()), 0700);
    EXPECT_FALSE(board->thumbnailFolder().contains(u"example"_s));

    // The tile appears again (scrolled back into sight): the picture comes from the cache, not the store.
    auto again = tile(entryOf(scan));
    settle();
    ASSERT_TRUE(again->isReady());
    EXPECT_EQ(again->image().pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(thumbnailCalls(), 1);

    // The document changed: its new picture is asked for.
    scan.updatedAt = scan.updatedAt.addSecs(60);
    store->thumbnails.insert(scan.id, pngOf(Qt::green));
    again->setEntry(entryOf(scan));
    settle();
    EXPECT_EQ(thumbnailCalls(), 2);
    EXPECT_EQ(again->image().pixelColor(5, 5), QColor(Qt::green));
}

TEST_F(DocumentsThumbnailsTest, PictureShownLatelyComesFromMemoryThenFromItsFile)
{
    const YDocument scan = storedDocument(Qt::red);
    const auto shows = [&](const char* step, int storeCalls) {
        SCOPED_TRACE(step);
        auto item = tile(entryOf(scan));
        settle();
        ASSERT_TRUE(item->isReady());
        EXPECT_TRUE(near(item->image().pixelColor(5, 5), Qt::red));
        EXPECT_EQ(thumbnailCalls(), storeCalls);
    };
    shows("first appearance: asked of the store", 1);
    ASSERT_EQ(cacheFiles().size(), 1);
    QFile file(QDir(board->thumbnailFolder()).filePath(cacheFiles()[0]));

    // The file is spoiled: a tile showing the picture again does not read it.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("not a picture");
    file.close();
    shows("again, from memory", 1);

    // Without the pictures in memory, as after a new start, the spoiled file is made again from the store, and
    // the start after that reads the new file.
    DocumentsThumbnails::forgetRecentPictures();
    shows("a new start over a spoiled file", 2);
    DocumentsThumbnails::forgetRecentPictures();
    shows("a new start over a good file", 2);

    // A sign-out takes the account's pictures, those in memory too: the next appearance asks the store again.
    DocumentsThumbnails::purgeAll(path(u"thumbnails"_s));
    EXPECT_TRUE(cacheFiles().isEmpty());
    shows("after a sign-out", 3);
}

TEST_F(DocumentsThumbnailsTest, WhatEachEntryShows)
{
    QImage big(4000, 3000, QImage::Format_RGB32);
    big.fill(Qt::blue);
    makeFolder(u"Work"_s);
    ASSERT_TRUE(big.save(path(u"Work/Harbour.png"_s)));
    QImage logo(400, 300, QImage::Format_ARGB32);
    logo.fill(QColor(0, 0, 255, 128));
    ASSERT_TRUE(logo.save(path(u"Work/Logo.png"_s)));
    makeFile(u"Work/Report.pdf"_s, tinyPdf());
    makeFile(u"Work/Broken.png"_s, "not a picture");

    YDocument plain = document(u"Notes.txt"_s, u"text/plain"_s);
    YDocument unreadable = storedDocument(Qt::red);
    store->thumbnails.insert(unreadable.id, "not a picture");

    const struct {
        const char* name;
        QVariant entry;
        bool ready;
        int storeCalls;
        // The ending of the one cache file written; none when empty.
        const char* kept;
    } cases[] = {
        {"a picture of the folder, read scaled", entryOf(folderFile(u"Harbour.png"_s, u"image/png"_s, {}, path(u"Work"_s))),
         true, 0, ".jpg"},
        {"a picture with transparency", entryOf(folderFile(u"Logo.png"_s, u"image/png"_s, {}, path(u"Work"_s))), true, 0,
         ".png"},
        {"page one of a PDF of the folder", entryOf(folderFile(u"Report.pdf"_s, u"application/pdf"_s, {}, path(u"Work"_s))),
         true, 0, ".png"},
        {"a broken picture of the folder", entryOf(folderFile(u"Broken.png"_s, u"image/png"_s, {}, path(u"Work"_s))),
         false, 0, ""},
        {"a file of the folder that is gone", entryOf(folderFile(u"Gone.png"_s, u"image/png"_s, {}, path(u"Work"_s))),
         false, 0, ""},
        {"a document without a thumbnail", entryOf(plain), false, 0, ""},
        {"a document whose thumbnail is no picture", entryOf(unreadable), false, 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store->clearCalls();
        QDir(board->thumbnailFolder()).removeRecursively();
        auto item = tile(c.entry);
        settle();
        EXPECT_EQ(item->isReady(), c.ready);
        EXPECT_EQ(thumbnailCalls(), c.storeCalls);
        const QStringList files = cacheFiles();
        ASSERT_EQ(files.size(), *c.kept ? 1 : 0);
        if (*c.kept) {
            EXPECT_TRUE(files[0].endsWith(QLatin1String(c.kept))) << files[0].toStdString();
            // Transparency survives the file; an opaque picture gets none.
            const QImage read(QDir(board->thumbnailFolder()).filePath(files[0]));
            ASSERT_FALSE(read.isNull());
            EXPECT_EQ(read.hasAlphaChannel(), QLatin1String(c.kept) == u".png");
        }
        if (c.ready) {
            // Made at the tile's size (covering it or fitting in it), never at the picture's own.
            const QSize made = item->image().size();
            const QSize box = DocumentsThumbnails::kBox;
            EXPECT_TRUE(made.width() == box.width() || made.height() == box.height()) << made.width() << 'x' << made.height();
            EXPECT_LE(made.width() * made.height(), 2 * box.width() * box.height());
        }
    }
}

TEST_F(DocumentsThumbnailsTest, FolderFileIsNamedByPathTimeAndSize)
{
    makeFolder(u"Work"_s);
    const QString file = path(u"Work/Harbour.png"_s);
    const DocumentsLocalFileItem harbour = folderFile(u"Harbour.png"_s, u"image/png"_s, {}, path(u"Work"_s));
    const DocumentsThumbnails::Request request = DocumentsThumbnails::requestFor(
        DocumentsBrowserEntry::of(DocumentsBrowserItem(harbour)), board->thumbnailFolder(), {360, 240});
    ASSERT_EQ(request.kind, DocumentsThumbnails::Kind::picture);

    QImage picture(80, 60, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(file, "PNG"));
    const QString first = DocumentsThumbnails::cacheFile(request);
    EXPECT_TRUE(first.startsWith(board->thumbnailFolder() + u"/file-"_s));
    EXPECT_FALSE(first.contains(u"Harbour"_s));

    // Saved again with another time: another name.
    QFile touched(file);
    ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
    ASSERT_TRUE(touched.setFileTime(utcAt("2026-12-02T10:00:00Z"), QFileDevice::FileModificationTime));
    touched.close();
    const QString retimed = DocumentsThumbnails::cacheFile(request);
    EXPECT_NE(retimed, first);

    // Another size at the same time: another name.
    picture = QImage(160, 60, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(file, "PNG"));
    ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
    ASSERT_TRUE(touched.setFileTime(utcAt("2026-12-02T10:00:00Z"), QFileDevice::FileModificationTime));
    touched.close();
    EXPECT_NE(DocumentsThumbnails::cacheFile(request), retimed);
}

TEST_F(DocumentsThumbnailsTest, AnswerForAnEntryNoLongerShownIsDropped)
{
    const YDocument before = storedDocument(Qt::red);
    const YDocument after = storedDocument(Qt::blue);
    // The first fetch (the earlier entry's) waits until the tile shows the later entry's picture.
    auto release = std::make_shared<QSemaphore>();
    auto calls = std::make_shared<std::atomic_int>(0);
    store->gate = [release, calls](const QString& operation) {
        if (operation == u"downloadDocumentThumbnail" && calls->fetch_add(1) == 0)
            release->acquire();
    };

    auto item = tile(entryOf(before));
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls->load() == 1; }, 5000));
    item->setEntry(entryOf(after));
    ASSERT_TRUE(QTest::qWaitFor([&] { return item->isReady(); }, 5000));
    EXPECT_EQ(item->image().pixelColor(5, 5), QColor(Qt::blue));

    release->release();
    settle();
    EXPECT_EQ(item->image().pixelColor(5, 5), QColor(Qt::blue));
    EXPECT_EQ(thumbnailCalls(), 2);
}

} // namespace
} // namespace yorvane::test
