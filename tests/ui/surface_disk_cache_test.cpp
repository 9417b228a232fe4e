/*
 * Checks a disk cache that keeps rendered pictures between runs, one file per identity. Most tests
 * store pictures through one SurfaceDiskCache, flush it, and then read through a second one over
 * the same temporary folder, so that nothing held in memory can answer for the disk. Between the
 * two steps some tests damage, swap or age the files, finding them by the name that fileNameOf()
 * derives from the identity. The last two tests go further: one keeps the picture in a separate
 * process, the other goes through the shared SurfaceImages object and counts how often it draws.
 */
#include "ui/surface_disk_cache.h"
#include "ui/surface_images.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QCoreApplication>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>

namespace yorvane {
namespace {

// A picture whose every pixel differs from its neighbours, so that a shifted or cut line shows.
QImage picture(QImage::Format format, int width = 37, int height = 21, double dpr = 2)
{
    QImage image(width, height, format);
    for (int y = 0; y < height; ++y) {
        uchar* line = image.scanLine(y);
        for (qsizetype i = 0; i < image.bytesPerLine(); ++i)
            line[i] = uchar(i * 7 + y * 13);
    }
    image.setDevicePixelRatio(dpr);
    return image;
}

QString pathOf(const QTemporaryDir& folder, const QByteArray& identity)
{
    return folder.filePath(SurfaceDiskCache::fileNameOf(identity));
}

TEST(SurfaceDiskCacheTest, AKeptPictureIsReadBackWholeByALaterRun)
{
    for (const QImage::Format format :
         {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32, QImage::Format_Alpha8}) {
        SCOPED_TRACE(format);
        QTemporaryDir folder;
        const QImage kept = picture(format);
        {
            // The cache lives in its own block, so it is gone before the later one opens the
            // folder.
            SurfaceDiskCache cache(folder.path());
            cache.store("card|dark|37x21@2", kept);
            cache.flush();
        }
        const SurfaceDiskCache later(folder.path());
        const QImage read = later.load("card|dark|37x21@2");
        EXPECT_EQ(read, kept);
        EXPECT_EQ(read.format(), format);
        // Comparing two QImages leaves out their pixel ratio, so it is checked apart.
        EXPECT_EQ(read.devicePixelRatio(), 2.0);
        EXPECT_TRUE(later.load("card|dark|37x22@2").isNull()) << "another size";
        EXPECT_TRUE(later.load("card|light|37x21@2").isNull()) << "another preset";
    }
}

TEST(SurfaceDiskCacheTest, AFileThatIsNotThePictureAskedForIsIgnoredAndRemoved)
{
    struct Case {
        const char* what;
        // Gets the bytes of the file asked for and of the other one, and returns what is then
        // written under the first one's name.
        std::function<QByteArray(const QByteArray& bytes, const QByteArray& other)> damage;
    };
    const Case cases[] = {
        {"cut short", [](const QByteArray& bytes, const QByteArray&) { return bytes.left(bytes.size() - 40); }},
        {"a pixel changed",
         [](QByteArray bytes, const QByteArray&) {
             // Flipping a bit changes the byte whatever it held, and the file keeps its length, so
             // a check of the size alone would not notice.
             bytes[bytes.size() - 100] = char(bytes[bytes.size() - 100] ^ 0x10);
             return bytes;
         }},
        {"another picture's file under its name", [](const QByteArray&, const QByteArray& other) { return other; }},
        {"no picture file at all", [](const QByteArray&, const QByteArray&) { return QByteArray("PNG\r\n\x1a\n"); }},
        {"empty", [](const QByteArray&, const QByteArray&) { return QByteArray(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        {
            SurfaceDiskCache cache(folder.path());
            cache.store("asked", picture(QImage::Format_ARGB32_Premultiplied));
            // Same size, format and pixel bytes as the first picture, with just the pixel ratio
            // different: in the swapped case the file is well formed, and must still be refused
            // for the identity "asked".
            cache.store("other", picture(QImage::Format_ARGB32_Premultiplied, 37, 21, 1));
            cache.flush();
        }
        QFile asked(pathOf(folder, "asked"));
        QFile other(pathOf(folder, "other"));
        ASSERT_TRUE(asked.open(QIODevice::ReadOnly) && other.open(QIODevice::ReadOnly));
        const QByteArray damaged = c.damage(asked.readAll(), other.readAll());
        asked.close();
        // Truncating matters for the shorter cases: without it the old tail would stay behind the
        // new bytes.
        ASSERT_TRUE(asked.open(QIODevice::WriteOnly | QIODevice::Truncate));
        asked.write(damaged);
        asked.close();

        const SurfaceDiskCache cache(folder.path());
        EXPECT_TRUE(cache.load("asked").isNull());
        // Loading also deletes the file it refused, even through a const cache.
        EXPECT_FALSE(QFile::exists(pathOf(folder, "asked")));
        EXPECT_FALSE(cache.load("other").isNull()) << "the sound file beside it is still read";
    }
}

TEST(SurfaceDiskCacheTest, OnlyTheNewestPicturesOfABurstAreWrittenAndTheFolderKeepsToItsBudget)
{
    QTemporaryDir folder;
    const QImage image = picture(QImage::Format_ARGB32_Premultiplied);
    const auto identity = [](int i) { return QByteArray("size ") + QByteArray::number(i); };
    {
        // A window being resized: a picture per size, faster than the cache waits for quiet.
        SurfaceDiskCache cache(folder.path(), 60'000);
        for (int i = 0; i < SurfaceDiskCache::kPendingLimit + 6; ++i)
            cache.store(identity(i), image);
        cache.flush();
    }
    const QStringList written = QDir(folder.path()).entryList(QDir::Files);
    // Identities 0 to kPendingLimit + 5 were stored, so the first six are dropped and 6 is the
    // oldest one written. The exact count also shows that no other file is left in the folder.
    EXPECT_EQ(written.size(), SurfaceDiskCache::kPendingLimit);
    EXPECT_FALSE(written.contains(SurfaceDiskCache::fileNameOf(identity(5)))) << "an early size";
    EXPECT_TRUE(written.contains(SurfaceDiskCache::fileNameOf(identity(SurfaceDiskCache::kPendingLimit + 5))));

    // Files aged one by one, the first the oldest; a budget of three files keeps the newest three.
    for (int i = 6; i < SurfaceDiskCache::kPendingLimit + 6; ++i) {
        QFile file(pathOf(folder, identity(i)));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // File 6 is dated 994 seconds back and each later one a second less, so their order does
        // not hang on how fast they were written, and the picture stored next, with the present
        // time, is newer than them.
        file.setFileTime(QDateTime::currentDateTime().addSecs(i - 1000), QFileDevice::FileModificationTime);
    }
    const qint64 fileSize = QFileInfo(pathOf(folder, identity(6))).size();
    // Room for four files and 16 bytes: the new picture and the three youngest aged ones,
    // kPendingLimit + 3 to + 5. That makes kPendingLimit + 2 the first to go.
    SurfaceDiskCache cache(folder.path(), 0, 4 * fileSize + 16);
    cache.store("newest", image);
    cache.flush();
    const QStringList kept = QDir(folder.path()).entryList(QDir::Files);
    EXPECT_EQ(kept.size(), 4);
    EXPECT_TRUE(kept.contains(SurfaceDiskCache::fileNameOf("newest")));
    EXPECT_TRUE(kept.contains(SurfaceDiskCache::fileNameOf(identity(SurfaceDiskCache::kPendingLimit + 5))));
    EXPECT_FALSE(kept.contains(SurfaceDiskCache::fileNameOf(identity(SurfaceDiskCache::kPendingLimit + 2))));
}

TEST(SurfaceDiskCacheTest, FileNamesAreDigitsWhateverTheIdentityHolds)
{
    // The identity holds path separators, a line break and over 4096 bytes, none of which may
    // reach the file name or its length.
    const QString name = SurfaceDiskCache::fileNameOf("../../etc/passwd|\n|" + QByteArray(4096, '/'));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{40}\\.picture$")).match(name).hasMatch())
        << name.toStdString();
    EXPECT_NE(SurfaceDiskCache::fileNameOf("a"), SurfaceDiskCache::fileNameOf("b"));
}

// A run of the application is a process of its own: what one process keeps, another must read. This test
// keeps a picture in a process it starts (this program, running this test alone), then reads it here.
TEST(SurfaceDiskCacheTest, APictureKeptByOneProcessIsReadByTheNext)
{
    const QByteArray identity = "card|dark|37x21@2|across processes";
    const QImage kept = picture(QImage::Format_ARGB32_Premultiplied);
    // This branch runs in the started process only. A failed check in it turns into a nonzero exit
    // code, which the parent sees.
    if (const QString into = qEnvironmentVariable("YORVANE_TEST_KEEP_PICTURE_IN"); !into.isEmpty()) {
        SurfaceDiskCache cache(into);
        cache.store(identity, kept);
        cache.flush();
        EXPECT_TRUE(QFile::exists(into + u'/' + SurfaceDiskCache::fileNameOf(identity)));
        // Without this return the started process would go on to start another one, and so on.
        return;
    }
    QTemporaryDir folder;
    QProcess writer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The test runner's own settings (a shard of the cases, a repeat, a report file) are for this run: inherited,
    // a shard can leave this one case out of the writer, which then keeps nothing and still ends well.
    for (const QString& name : environment.keys()) {
        if (name.startsWith(QLatin1String("GTEST_")))
            environment.remove(name);
    }
    environment.insert(QStringLiteral("YORVANE_TEST_KEEP_PICTURE_IN"), folder.path());
    writer.setProcessEnvironment(environment);
    writer.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=SurfaceDiskCacheTest.APictureKeptByOneProcessIsReadByTheNext")});
    ASSERT_TRUE(writer.waitForFinished(30000));
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    ASSERT_EQ(writer.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(writer.exitCode(), 0) << writer.readAllStandardOutput().toStdString();
    // A test program whose filter matches nothing can also end with code 0, so the file itself is
    // looked for.
    ASSERT_TRUE(QFile::exists(pathOf(folder, identity)));
    const SurfaceDiskCache cache(folder.path());
    EXPECT_EQ(cache.load(identity), kept) << "the picture kept by the other process";
    EXPECT_TRUE(QFile::exists(pathOf(folder, identity))) << "and its file is not taken for damaged";
}

// What the application turns on: pictures a run drew are read back by the next one instead of drawn.
TEST(SurfaceDiskCacheTest, ThePicturesOfSurfacesAreDrawnOnceAcrossRuns)
{
    QTemporaryDir folder;
    // This object is shared by the whole process and may have drawn for other tests, so draws are
    // counted from a starting value.
    SurfaceImages& images = SurfaceImages::instance();
    const auto request = [] {
        SurfaceImageRequest r;
        r.theme = SurfaceTheme::current();
        r.layers = surfaceLayers(YSurfaceKind::card, true, true, false);
        r.size = QSizeF(120, 80);
        r.radius = 12;
        r.margin = 10;
        return r;
    };
    const QString key = QStringLiteral("disk cache test card");
    images.useDiskCache(folder.path());
    images.clear();
    const int before = images.drawn();
    const QImage first = images.image(key, request);
    EXPECT_EQ(images.drawn(), before + 1);
    // The next run: nothing in memory, a new cache over the same folder.
    images.useDiskCache(QString());
    images.useDiskCache(folder.path());
    // If the picture stayed in memory, the count below would hold without the folder being read at
    // all.
    images.clear();
    const QImage second = images.image(key, request);
    EXPECT_EQ(images.drawn(), before + 1) << "read back, not drawn";
    EXPECT_EQ(second, first);
    // The shared object outlives this test but the folder does not, so it is turned away from the
    // folder before that is removed.
    images.useDiskCache(QString());
    images.clear();
}

} // namespace
} // namespace yorvane
