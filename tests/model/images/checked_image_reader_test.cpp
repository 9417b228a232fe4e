// The checked image reader against hostile files (tests/data/images): each is refused, in a child process that
// may take only a few hundred megabytes more than it holds, with not a word from the image library; the icon
// reader refuses the same files through the same checks. Ordinary pictures are read, by their content whatever
// their name says, and no larger than asked.

#include "model/icons/entity_icon_png_processor.h"
#include "model/images/checked_image_reader.h"
#include "support/bounded_child.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

QString fixture(const char* name)
{
    return qEnvironmentVariable("YORVANE_SOURCE_DIR") + u"/tests/data/images/"_s + QLatin1String(name);
}

QByteArray bytesOf(const char* name)
{
    QFile file(fixture(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The icon reader's refusal, or empty when it took the file.
std::string iconRefusal(const QByteArray& bytes)
{
    try {
        EntityIconPNGProcessor::preparedPNG(bytes, 4 * 1024 * 1024, 256, 4 * 1024 * 1024);
    } catch (const EntityIconPreparationError& error) {
        return error.message().toStdString();
    }
    return {};
}

constexpr qint64 kHeadroomMegabytes = 384;

// A PNG chunk: length, type, data and the CRC-32 of type and data.
QByteArray chunk(const char* type, const QByteArray& data)
{
    const QByteArray body = QByteArray(type, 4) + data;
    quint32 crc = 0xffffffffu;
    for (const char byte : body) {
        crc ^= uchar(byte);
        for (int k = 0; k < 8; ++k)
            crc = (crc & 1) ? 0xedb88320u ^ (crc >> 1) : crc >> 1;
    }
    crc ^= 0xffffffffu;
    const auto bigEndian = [](quint32 v) {
        const char b[4] = {char(v >> 24), char(v >> 16 & 0xff), char(v >> 8 & 0xff), char(v & 0xff)};
        return QByteArray(b, 4);
    };
    return bigEndian(quint32(data.size())) + body + bigEndian(crc);
}

TEST(CheckedImageReader, HostileFilesAreRefusedInLittleMemoryWithoutAWordFromTheImageLibrary)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        const char* file;
        // What the icon reader says of it.
        const char* icon;
    } cases[] = {
        {"lying-chunk.png", "Could not read this PNG file."},
        {"huge-header.png", "Could not read this PNG file."},
        {"bad-crc.png", "Could not read this PNG file."},
        {"signature-garbage.png", "Could not read this PNG file."},
        {"empty.png", "Workspace icon uploads must be PNG files."},
        {"huge-frame-jpeg.png", "Workspace icon uploads must be PNG files."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(QFile::exists(fixture(c.file)));
        EXPECT_EXIT(runBounded(kHeadroomMegabytes,
                               [&] {
                                   const QByteArray bytes = bytesOf(c.file);
                                   QBuffer buffer;
                                   buffer.setData(bytes);
                                   buffer.open(QIODevice::ReadOnly);
                                   return !CheckedImageReader::inspect(buffer)
                                          && CheckedImageReader::readFile(fixture(c.file), {360, 240}).isNull()
                                          && CheckedImageReader::readBytes(bytes, {}).isNull()
                                          && iconRefusal(bytes) == c.icon;
                               }),
                    ::testing::ExitedWithCode(0), "");
    }
}

TEST(CheckedImageReader, PicturesAreReadByTheirContentAndNoLargerThanAsked)
{
    const std::optional<CheckedImageReader::Header> png = CheckedImageReader::inspectFile(fixture("good.png"));
    ASSERT_TRUE(png.has_value());
    EXPECT_EQ(png->format, "png");
    EXPECT_EQ(png->size, QSize(2, 2));
    EXPECT_FALSE(CheckedImageReader::readFile(fixture("good.png"), {}).isNull());

    // A photograph under a PNG's name is a JPEG.
    const std::optional<CheckedImageReader::Header> photo = CheckedImageReader::inspectFile(fixture("photo-jpeg.png"));
    ASSERT_TRUE(photo.has_value());
    EXPECT_EQ(photo->format, "jpeg");
    EXPECT_EQ(CheckedImageReader::readFile(fixture("photo-jpeg.png"), {}).size(), QSize(16, 12));

    QImage large(4000, 3000, QImage::Format_RGB32);
    large.fill(Qt::darkCyan);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    ASSERT_TRUE(large.save(&out, "PNG"));
    const struct {
        const char* name;
        QSize box;
        Qt::AspectRatioMode mode;
        QSize read;
    } cases[] = {
        {"fitting in the box", {360, 240}, Qt::KeepAspectRatio, {320, 240}},
        {"covering the box", {360, 240}, Qt::KeepAspectRatioByExpanding, {360, 270}},
        {"never larger than itself", {8000, 8000}, Qt::KeepAspectRatio, {4000, 3000}},
        {"whole without a box", {}, Qt::KeepAspectRatio, {4000, 3000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CheckedImageReader::readBytes(out.data(), c.box, c.mode).size(), c.read);
    }
}

// Each rule of the PNG check on its own: a file that breaks one is refused, the same file whole is read.
TEST(CheckedImageReader, EachBrokenRuleOfAPngIsRefused)
{
    const QByteArray good = bytesOf("good.png");
    ASSERT_FALSE(good.isEmpty());
    const qsizetype idat = good.indexOf("IDAT") - 4;
    const qsizetype iend = good.indexOf("IEND") - 4;
    // A text chunk larger than any a picture needs, its length and checksum right.
    const QByteArray text = "Comment" + QByteArray(1, '\0') + QByteArray(9 * 1000 * 1000, 'x');
    const QByteArray bigText = good.left(idat) + chunk("tEXt", text) + good.mid(idat);
    CheckedImageReader::Limits small;
    small.maximumSide = 1;
    const struct {
        const char* name;
        QByteArray bytes;
        CheckedImageReader::Limits limits;
    } cases[] = {
        {"no image data", good.left(idat) + good.mid(iend), {}},
        {"no end", good.left(iend), {}},
        {"cut inside a chunk", good.left(iend - 3), {}},
        {"a second header", good.left(idat) + good.mid(8, 25) + good.mid(idat), {}},
        {"data before the header", good.left(8) + good.mid(idat, iend - idat) + good.mid(8), {}},
        {"a text chunk over the limit", bigText, {}},
        {"a side over the limit", good, small},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QBuffer buffer;
        buffer.setData(c.bytes);
        buffer.open(QIODevice::ReadOnly);
        EXPECT_FALSE(CheckedImageReader::inspect(buffer, c.limits).has_value());
    }
    QBuffer whole;
    whole.setData(good);
    whole.open(QIODevice::ReadOnly);
    EXPECT_TRUE(CheckedImageReader::inspect(whole).has_value());
}

} // namespace
} // namespace yorvane::test
