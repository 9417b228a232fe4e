/*
 * Checks the icon helpers, from the fallback key and colour to the byte labels, and above all the
 * step that turns an uploaded PNG into a square icon. Images are made in memory, so sizes and
 * contents are known exactly. The PNG tests follow a file through the processor: refusal by size,
 * signature or header, then the choice of side, the drawing, and the retries at smaller sides.
 * Refusals are compared by their message, which the failure helper takes from the exception.
 */
#include "model/icons/entity_icon_byte_label.h"
#include "model/icons/entity_icon_entity_type.h"
#include "model/icons/entity_icon_png_processor.h"
#include "model/icons/entity_icon_upload_policy.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <QBuffer>
#include <QImage>
#include <QRandomGenerator>

namespace yorvane {
namespace {

TEST(EntityIcon, ResolvedKeyAndColour)
{
    struct Case {
        const char* name;
        std::optional<QString> key;
        std::optional<QString> color;
        const char* resolvedKey;
        const char* resolvedColor;
    };
    // Surrounding white space is cut first, and what is then empty falls back to the default just
    // like an absent value. Anything else passes as it is, even a colour such as "red".
    const Case cases[] = {
        {"trimmed", QString(" briefcase.fill \n"), QString("\t#112233 "), "briefcase.fill", "#112233"},
        {"blank", QString("   "), QString(" \n"), "square.grid.2x2.fill", "#2F66F2"},
        {"empty", QString(""), QString(""), "square.grid.2x2.fill", "#2F66F2"},
        {"absent", std::nullopt, std::nullopt, "square.grid.2x2.fill", "#2F66F2"},
        {"not validated", QString("no.such.symbol"), QString("red"), "no.such.symbol", "red"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both modes expect the same answers, so the mode must not influence the resolved key or
        // colour.
        for (EntityIconMode mode : {EntityIconMode::defaultIcon, EntityIconMode::custom}) {
            EntityIconState icon;
            icon.mode = mode;
            icon.key = c.key;
            icon.colorHex = c.color;
            EXPECT_EQ(resolvedKey(icon, EntityIconEntityType::workspace), QString(c.resolvedKey));
            EXPECT_EQ(resolvedColorHex(icon, EntityIconEntityType::workspace), QString(c.resolvedColor));
        }
    }
}

TEST(EntityIcon, EntityTypeAndPolicyDefaults)
{
    EXPECT_EQ(wireString(EntityIconEntityType::workspace), "workspace");
    EXPECT_EQ(fromWireString<EntityIconEntityType>(u"Workspace"), std::nullopt);

    const EntityIconUploadPolicy policy = EntityIconUploadPolicy::defaultPolicy();
    EXPECT_EQ(policy.maxInputBytes, 5242880);
    EXPECT_EQ(policy.recommendedInputSize, 256);
    EXPECT_EQ(policy.outputSize, 512);
    EXPECT_EQ(policy.targetOutputBytes, 131072);
    EXPECT_EQ(policy.maxOutputBytes, 524288);
    EXPECT_EQ(policy.mimeType, "image/png");
}

TEST(EntityIcon, ByteLabel)
{
    // KB are rounded to the nearest whole with halves going up: 511 gives 0, 512 gives 1 and 1536
    // (1.5 KB) gives 2. The unit is chosen from the bytes before rounding, so 1048064 (1023.5 KB)
    // reads "1024 KB" and not "1.0 MB".
    const std::pair<qint64, const char*> cases[] = {
        {0, "0 KB"},          {511, "0 KB"},         {512, "1 KB"},          {1536, "2 KB"},
        {131072, "128 KB"},   {524288, "512 KB"},    {1048064, "1024 KB"},   {1048576, "1.0 MB"},
        {5242880, "5.0 MB"},  {1572864, "1.5 MB"},
    };
    for (const auto& [bytes, label] : cases) {
        SCOPED_TRACE(bytes);
        EXPECT_EQ(EntityIconByteLabel::string(bytes), QString(label));
    }
}

QByteArray encode(const QImage& image, const char* format = "png")
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(image.save(&buffer, format));
    return bytes;
}

QByteArray solidPng(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(QColor(200, 40, 40));
    return encode(image);
}

// Noise compresses badly, so its PNG shrinks only with its side: what the retries need.
QByteArray noisePng(int side)
{
    QImage image(side, side, QImage::Format_ARGB32);
    // The fixed seed gives the same picture on each run, so the sizes measured from it can serve
    // as limits.
    QRandomGenerator random(7);
    for (int y = 0; y < side; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Random colour bits with alpha forced to 255, which keeps each pixel opaque.
        for (int x = 0; x < side; ++x)
            line[x] = random.generate() | 0xff000000u;
    }
    return encode(image);
}

// The format is named, so bytes in another image format do not decode here. A null image is
// reported but still returned, and the callers' size checks then fail as well.
QImage decode(const QByteArray& png)
{
    QImage image = QImage::fromData(png, "png");
    EXPECT_FALSE(image.isNull());
    return image;
}

// Catches only the preparation error; another exception escapes and fails the test. The closing
// text stands for success, so an expected refusal that does not come shows up as a clear mismatch.
std::string failure(const std::function<QByteArray()>& run)
{
    try {
        run();
    } catch (const EntityIconPreparationError& error) {
        return error.message().toStdString();
    }
    return "<no error>";
}

// Far above the sizes used here; passing it switches a limit off in practice, so a test meets only
// the limit it is about.
constexpr qint64 kPlenty = 64 * 1024 * 1024;

TEST(EntityIconPng, RefusesUnusableFiles)
{
    const QByteArray png = solidPng(40, 40);
    // The length is given outright, and the first seven bytes are reused below as a signature that
    // is cut short.
    const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    QImage photo(16, 16, QImage::Format_RGB32);
    photo.fill(Qt::blue);
    struct Case {
        const char* name;
        QByteArray bytes;
        qint64 maxInput;
        const char* message;
    };
    // The order of the checks shows in the messages: 5242881 bytes of 'x' are no PNG, yet the
    // complaint is about size, so size comes first. Next is the signature, which an empty file or
    // seven of its eight bytes fail. Only a file with the whole signature can get as far as being
    // unreadable.
    const Case cases[] = {
        {"one byte over the limit", QByteArray(5242881, 'x'), 5242880, "PNG is too large. Max size is 5.0 MB."},
        {"over a small limit", png, png.size() - 1, nullptr},
        {"JPEG named png", encode(photo, "jpg"), kPlenty, "Workspace icon uploads must be PNG files."},
        {"text", QByteArray("just some text, not an image"), kPlenty, "Workspace icon uploads must be PNG files."},
        {"empty", QByteArray(), kPlenty, "Workspace icon uploads must be PNG files."},
        {"signature cut short", signature.left(7), kPlenty, "Workspace icon uploads must be PNG files."},
        {"signature without an image", signature + QByteArray(64, '\0'), kPlenty, "Could not read this PNG file."},
        // Small on disk and decodable, but wider than any icon source is let be.
        {"header wider than 8192", solidPng(8193, 1), kPlenty, "Could not read this PNG file."},
        {"header taller than 8192", solidPng(1, 8193), kPlenty, "Could not read this PNG file."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string message = failure([&] { return EntityIconPNGProcessor::preparedPNG(c.bytes, c.maxInput, 512, kPlenty); });
        // A null message marks the row whose limit depends on the encoded size, so its text is
        // built from that limit.
        if (c.message)
            EXPECT_EQ(message, c.message);
        else
            EXPECT_EQ(message, "PNG is too large. Max size is " + EntityIconByteLabel::string(c.maxInput).toStdString() + ".");
    }
    // A file of exactly the limit passes, and so does a source of exactly 8192 pixels.
    EXPECT_NO_THROW(EntityIconPNGProcessor::preparedPNG(png, png.size(), 512, kPlenty));
    EXPECT_NO_THROW(EntityIconPNGProcessor::preparedPNG(solidPng(8192, 1), kPlenty, 512, kPlenty));
}

// The largest the process has been, in kilobytes.
long peakResidentKilobytes()
{
    // This is a high-water mark that never falls, so a difference between two readings shows only
    // growth beyond the earlier peak.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// 68 bytes: a good signature and header, then a text chunk whose length field claims 1.7 GB.
TEST(EntityIconPng, AChunkLongerThanTheFileIsRefusedBeforeAnythingIsReserved)
{
    // 33 bytes are the 8 of the signature plus the 25 of the header chunk: length 4, type 4, data
    // 13 and checksum 4. The type therefore starts at byte 12.
    const QByteArray header = solidPng(40, 40).left(33);
    ASSERT_EQ(header.mid(12, 4), QByteArray("IHDR"));
    // 0x66666666 is 1717986918, while only 27 bytes of data follow. With length and type this part
    // has 35 bytes, and 33 + 35 = 68.
    const QByteArray claim = QByteArray::fromHex("66666666") + QByteArray("tEXt") + QByteArray(27, 'x');
    const QByteArray bytes = header + claim;
    ASSERT_EQ(bytes.size(), 68);

    // Read before the call, since the limit applies to the growth: 256 * 1024 kilobytes is far
    // less than the claimed length would take.
    const long before = peakResidentKilobytes();
    EXPECT_EQ(failure([&] { return EntityIconPNGProcessor::preparedPNG(bytes, kPlenty, 512, kPlenty); }),
              "Could not read this PNG file.");
    EXPECT_LT(peakResidentKilobytes() - before, 256 * 1024) << "kilobytes more at the peak";
}

TEST(EntityIconPng, SideFollowsTheRequestWithinLimits)
{
    const QByteArray png = solidPng(40, 40);
    // The requested side is held between 128 and 512: 1000 becomes 512, 64 and even 0 become 128,
    // and 200 stays.
    const std::pair<qint64, int> cases[] = {{1000, 512}, {512, 512}, {200, 200}, {128, 128}, {64, 128}, {0, 128}};
    for (const auto& [target, side] : cases) {
        SCOPED_TRACE(target);
        const QImage out = decode(EntityIconPNGProcessor::preparedPNG(png, kPlenty, target, kPlenty));
        EXPECT_EQ(out.size(), QSize(side, side));
    }
}

TEST(EntityIconPng, DrawsTheWholeImageCentredOnTransparency)
{
    const QImage wide = decode(EntityIconPNGProcessor::preparedPNG(solidPng(1000, 500), kPlenty, 512, kPlenty));
    ASSERT_EQ(wide.size(), QSize(512, 512));
    // Drawn 512 x 256 with its top edge at 128.
    for (int y : {0, 100, 126})
        EXPECT_EQ(qAlpha(wide.pixel(256, y)), 0) << "row " << y;
    // The picture covers rows 128 to 383. The probed rows keep a little away from both edges,
    // where smoothing may leave partly transparent pixels.
    for (int y : {129, 256, 382})
        EXPECT_EQ(qAlpha(wide.pixel(256, y)), 255) << "row " << y;
    for (int y : {385, 450, 511})
        EXPECT_EQ(qAlpha(wide.pixel(256, y)), 0) << "row " << y;
    EXPECT_EQ(qAlpha(wide.pixel(1, 256)), 255);
    EXPECT_EQ(qAlpha(wide.pixel(510, 256)), 255);

    // A small image is scaled up to fill the square.
    const QImage small = decode(EntityIconPNGProcessor::preparedPNG(solidPng(64, 64), kPlenty, 512, kPlenty));
    for (QPoint p : {QPoint(1, 1), QPoint(510, 1), QPoint(1, 510), QPoint(510, 510), QPoint(256, 256)})
        EXPECT_EQ(qAlpha(small.pixel(p)), 255);
}

TEST(EntityIconPng, RetriesSmallerSidesWhileTooLarge)
{
    const QByteArray source = noisePng(512);
    // Measures with a generous output limit, so the size belongs to exactly the side asked for and
    // no retry takes part.
    auto sizeAt = [&](qint64 side) { return EntityIconPNGProcessor::preparedPNG(source, kPlenty, side, kPlenty).size(); };
    const qint64 at512 = sizeAt(512), at300 = sizeAt(300), at256 = sizeAt(256), at200 = sizeAt(200), at128 = sizeAt(128);
    // The table needs this strict order: a limit one byte below the size at one side must still
    // admit the next smaller side, or the rows would not test what their names say.
    ASSERT_GT(at512, at300);
    ASSERT_GT(at300, at256);
    ASSERT_GT(at256, at200);
    ASSERT_GT(at200, at128);

    struct Case {
        const char* name;
        qint64 target;
        qint64 maxOutput;
        int side; // 0: refused
    };
    // A result over the limit is rendered again at 256 and then 128, using only sides smaller than
    // the last. With the limit at256 - 1, the tries at 512 and 256 fail and 128 fits. A start at
    // 200 skips 256, and a request for 100 is raised to 128, which leaves nothing smaller to try.
    const Case cases[] = {
        {"fits at once", 512, at512, 512},
        {"second try at 256", 512, at512 - 1, 256},
        {"exactly the limit at 256", 512, at256, 256},
        {"third try at 128", 512, at256 - 1, 128},
        {"300 retries at 256", 300, at300 - 1, 256},
        {"200 goes straight to 128", 200, at200 - 1, 128},
        {"still too large", 512, at128 - 1, 0},
        {"100 renders at 128 with no retry", 100, at128 - 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.side == 0) {
            EXPECT_EQ(failure([&] { return EntityIconPNGProcessor::preparedPNG(source, kPlenty, c.target, c.maxOutput); }),
                      "Prepared PNG is still larger than " + EntityIconByteLabel::string(c.maxOutput).toStdString()
                          + ". Try a simpler square PNG.");
        } else {
            const QByteArray out = EntityIconPNGProcessor::preparedPNG(source, kPlenty, c.target, c.maxOutput);
            EXPECT_LE(out.size(), c.maxOutput);
            EXPECT_EQ(decode(out).size(), QSize(c.side, c.side));
        }
    }
}

} // namespace
} // namespace yorvane
