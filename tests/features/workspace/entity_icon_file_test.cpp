// The preparation of a chosen icon file, from real files on disk.

#include "features/workspace/entity_icon_file.h"
#include "model/icons/entity_icon_png_processor.h"
#include "support/printers.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

using namespace Qt::StringLiterals;

namespace yorvane {
namespace {

// Helpers that put bytes or images on disk and turn a refusal into text that a table can compare.
class EntityIconFileTest : public test::TempDirTest {
protected:
    QString write(const QString& name, const QByteArray& bytes)
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    // The format argument decides the content whatever the suffix says, which is how a JPEG gets a
    // .png name.
    QString writeImage(const QString& name, const QImage& image, const char* format = "png")
    {
        EXPECT_TRUE(image.save(path(name), format));
        return path(name);
    }
    // Only Error is caught; an exception of another type escapes and fails the test.
    static std::string failure(const QString& file, const EntityIconUploadPolicy& policy = {})
    {
        try {
            preparedIconFromFile(file, policy);
        } catch (const Error& error) {
            return error.message().toStdString();
        }
        // Reached when nothing was thrown, so a file accepted by mistake shows up as a readable
        // mismatch.
        return "<no error>";
    }
};

TEST_F(EntityIconFileTest, RefusesFilesThatCannotBecomeAnIcon)
{
    QImage photo(32, 32, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    struct Case {
        const char* name;
        QString file;
        const char* message;
    };
    // The signature adds 8 bytes: 8 + 5,242,880 - 7 = 5,242,881, one above the limit. The exact
    // file further down uses - 8 and lands on 5,242,880.
    const Case cases[] = {
        {"one byte over 5 MiB", write(u"big.png"_s, signature + QByteArray(5 * 1024 * 1024 - 7, 'x')),
         "PNG is too large. Max size is 5.0 MB."},
        {"JPEG named png", writeImage(u"photo.png"_s, photo, "jpg"), "Workspace icon uploads must be PNG files."},
        {"text", write(u"notes.png"_s, "plain words"), "Workspace icon uploads must be PNG files."},
        {"empty", write(u"empty.png"_s, {}), "Workspace icon uploads must be PNG files."},
        {"signature then garbage", write(u"garbage.png"_s, signature + QByteArray(300, '\x7f')),
         "Could not read this PNG file."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(failure(c.file), c.message);
    }
    // A file of exactly the limit gets past the size test (and fails later, as it is no image).
    EXPECT_EQ(failure(write(u"exact.png"_s, signature + QByteArray(5 * 1024 * 1024 - 8, 'x'))),
              "Could not read this PNG file.");
    // A file the system cannot open says why, in the system's words.
    const std::string missing = failure(path(u"missing.png"_s));
    EXPECT_NE(missing, "<no error>");
    // Each refusal above contains "PNG" in capitals, so its absence shows that the text is not one
    // of them. The search is case-sensitive, so "missing.png" in the text does no harm.
    EXPECT_EQ(missing.find("PNG"), std::string::npos) << missing;
}

TEST_F(EntityIconFileTest, KeepsTransparencyAndCentresANonSquareImage)
{
    QImage image(1000, 500, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // The block covers x 200 to 799 and y 100 to 399. Scaled by 0.512 and moved down 128 rows, it
    // spans about x 102 to 410 and y 179 to 333, so (256, 256) lies inside and (20, 256) in the
    // clear border.
    for (int y = 100; y < 400; ++y)
        for (int x = 200; x < 800; ++x)
            image.setPixelColor(x, y, QColor(220, 40, 40, 128));
    const QByteArray png = preparedIconFromFile(writeImage(u"wide.png"_s, image), {});
    const QImage out = QImage::fromData(png, "png");
    ASSERT_EQ(out.size(), QSize(512, 512));
    // Drawn 512 x 256 from row 128: bands above and below stay clear, and so does the source's own clear border.
    EXPECT_EQ(qAlpha(out.pixel(256, 20)), 0);
    EXPECT_EQ(qAlpha(out.pixel(256, 500)), 0);
    EXPECT_EQ(qAlpha(out.pixel(20, 256)), 0);
    // The tolerance leaves room for rounding while scaling and blending.
    EXPECT_NEAR(qAlpha(out.pixel(256, 256)), 128, 2);
}

TEST_F(EntityIconFileTest, AnOversizedCanvasIsRefusedBeforeItIsDecoded)
{
    // A valid PNG with only 18,000 pixels and a small file, so neither the signature nor the byte
    // limit can refuse it; the width of 9000 does.
    QImage strip(9000, 2, QImage::Format_ARGB32);
    strip.fill(Qt::blue);
    EXPECT_EQ(failure(writeImage(u"strip.png"_s, strip)), "Could not read this PNG file.");
}

} // namespace
} // namespace yorvane
