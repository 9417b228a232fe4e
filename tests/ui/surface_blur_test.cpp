#include "ui/surface_renderer.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <optional>

namespace yorvane {
namespace {

QImage transparent(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The stored, premultiplied value: pixel() would convert it.
QRgb raw(const QImage& image, int x, int y) { return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x]; }

int alphaSum(const QImage& image)
{
    int sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += qAlpha(raw(image, x, y));
    return sum;
}

// Rows and columns are blurred by different code: a mix-up of the two shows as a square that spreads unevenly.
// Each pass rounds down, so rows and columns may differ by that rounding and a little weight goes.
TEST(SurfaceBlurTest, ASquareSpreadsAlikeAlongRowsAndColumnsAndKeepsItsWeight)
{
    QImage image = transparent(81, 61);
    for (int y = 23; y < 38; ++y)
        for (int x = 33; x < 48; ++x)
            reinterpret_cast<QRgb*>(image.scanLine(y))[x] = qRgba(255, 255, 255, 255);
    const int before = alphaSum(image);
    blurImage(image, 3.0);
    for (int d = 0; d <= 20; ++d) {
        SCOPED_TRACE(d);
        EXPECT_EQ(raw(image, 40 + d, 30), raw(image, 40 - d, 30));
        EXPECT_EQ(raw(image, 40, 30 + d), raw(image, 40, 30 - d));
        EXPECT_NEAR(qAlpha(raw(image, 40 + d, 30)), qAlpha(raw(image, 40, 30 + d)), 2);
    }
    EXPECT_GE(qAlpha(raw(image, 40, 30)), qAlpha(raw(image, 46, 30)));
    EXPECT_GT(qAlpha(raw(image, 50, 30)), 0);
    EXPECT_LT(qAlpha(raw(image, 50, 30)), qAlpha(raw(image, 46, 30)));
    EXPECT_GT(alphaSum(image), before * 95 / 100);
    EXPECT_LE(alphaSum(image), before);
}

TEST(SurfaceBlurTest, AnEvenAreaStaysEvenInsideAndFadesAtTheImageEdge)
{
    QImage image(80, 50, QImage::Format_ARGB32_Premultiplied);
    image.fill(qRgba(40, 80, 120, 200));
    blurImage(image, 3.0);
    EXPECT_EQ(raw(image, 40, 25), qRgba(40, 80, 120, 200));
    EXPECT_LT(qAlpha(raw(image, 0, 25)), 200);
    EXPECT_LT(qAlpha(raw(image, 40, 49)), 200);
    EXPECT_EQ(raw(image, 0, 25), raw(image, 79, 25));
}

// A wide blur works on a smaller copy: what comes back must have the image's size, pixel ratio and format,
// and spread alike in every direction with its weight kept.
TEST(SurfaceBlurTest, AWideBlurKeepsTheImageItsShapeAndItsWeight)
{
    QImage image = transparent(161, 121);
    image.setDevicePixelRatio(2.0);
    for (int y = 40; y < 81; ++y)
        for (int x = 60; x < 101; ++x)
            reinterpret_cast<QRgb*>(image.scanLine(y))[x] = qRgba(200, 100, 50, 255);
    const int before = alphaSum(image);
    blurImage(image, 8.0);
    EXPECT_EQ(image.size(), QSize(161, 121));
    EXPECT_EQ(image.devicePixelRatio(), 2.0);
    EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
    for (int d = 0; d <= 40; d += 4) {
        SCOPED_TRACE(d);
        EXPECT_NEAR(qAlpha(raw(image, 80 + d, 60)), qAlpha(raw(image, 80 - d, 60)), 3);
        EXPECT_NEAR(qAlpha(raw(image, 80, 60 + d)), qAlpha(raw(image, 80, 60 - d)), 3);
        EXPECT_NEAR(qAlpha(raw(image, 80 + d, 60)), qAlpha(raw(image, 80, 60 + d)), 3);
    }
    EXPECT_GT(qAlpha(raw(image, 80, 60)), qAlpha(raw(image, 100, 60)));
    EXPECT_GT(qAlpha(raw(image, 115, 60)), 0);
    EXPECT_NEAR(double(alphaSum(image)), double(before), before * 0.05);
}

// A wide blur as it was first done: Qt's smooth scaling down by the factor, the box passes, and back up.
QImage blurredThroughSmoothScaling(const QImage& image, double sigma, int factor)
{
    QImage small = image.scaled((image.width() + factor - 1) / factor, (image.height() + factor - 1) / factor,
                                Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    blurImage(small, sigma / factor);
    return small.scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

int largestChannelDifference(const QImage& a, const QImage& b)
{
    int most = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = raw(a, x, y);
            const QRgb q = raw(b, x, y);
            most = std::max({most, std::abs(qAlpha(p) - qAlpha(q)), std::abs(qRed(p) - qRed(q)),
                             std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return most;
}

// The shrinking and growing around a wide blur are our own: the pictures of glows and shadows must not be told
// apart from those of Qt's smooth scaling, at sizes that do and do not divide by the factor (sizes with rows
// padded to whole words, and not, for the 8-bit coverage).
TEST(SurfaceBlurTest, AWideBlurLooksAsWithSmoothScaling)
{
    struct Case {
        int width;
        int height;
        double sigma;
        int factor; // what the blur picks for this sigma
    };
    const Case cases[] = {
        {97, 61, 4.5, 2}, {160, 120, 8.0, 4}, {403, 131, 12.0, 4}, {1303, 370, 15.0, 4}, {250, 251, 6.0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " sigma " << c.sigma);
        // A glow's fill: a rounded shape with a fading diagonal gradient, set in from the edges by the reach of
        // the blur, and a hard bright bar along one side.
        QImage image = transparent(c.width, c.height);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            const double margin = 3 * c.sigma;
            const QRectF rect(margin, margin, c.width - 2 * margin, c.height - 2 * margin);
            QLinearGradient g(rect.topLeft(), rect.bottomRight());
            g.setColorAt(0, QColor(90, 140, 255, 120));
            g.setColorAt(0.5, QColor(40, 200, 220, 80));
            g.setColorAt(1, QColor(40, 200, 220, 0));
            QPainterPath path;
            path.addRoundedRect(rect, 18, 18);
            painter.fillPath(path, g);
            painter.fillRect(QRectF(margin, margin, rect.width() / 3, 6), QColor(255, 255, 255, 230));
        }
        const QImage expected = blurredThroughSmoothScaling(image, c.sigma, c.factor);
        QImage coverage = image.convertToFormat(QImage::Format_Alpha8);
        blurImage(image, c.sigma);
        ASSERT_EQ(image.size(), expected.size());
        EXPECT_LE(largestChannelDifference(image, expected), 3);

        // A shadow blurs its coverage alone: it must come out as the alpha of the colour blur.
        blurImage(coverage, c.sigma);
        ASSERT_EQ(coverage.format(), QImage::Format_Alpha8);
        int most = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                most = std::max(most, std::abs(int(coverage.constScanLine(y)[x]) - qAlpha(raw(image, x, y))));
        EXPECT_EQ(most, 0);
    }
}


// A shadow is laid under the finished picture in place: it must come out as the picture composed over a
// shadow layer by QPainter (the coverage's blur coloured through DestinationIn, the picture drawn over it).
TEST(SurfaceBlurTest, AShadowLaidUnderThePictureLooksAsOneComposedUnderIt)
{
    struct Case {
        const char* what;
        QColor fill;
        std::optional<QColor> stroke;
        QColor shadow;
        double radius;
        double y;
    };
    const Case cases[] = {
        {"an opaque card", QColor(40, 44, 48), std::nullopt, QColor(0, 0, 0, 90), 10, 4},
        {"a translucent card with a stroke", QColor(255, 255, 255, 60), QColor(255, 255, 255, 120), QColor(0, 0, 0, 150), 18, 8},
        {"a faint tinted shadow", QColor(120, 160, 240, 200), std::nullopt, QColor(20, 40, 90, 40), 6, 0},
    };
    const SurfaceTheme theme;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SurfaceLayers layers;
        layers.fill = c.fill;
        layers.stroke = c.stroke;
        layers.lineWidth = c.stroke ? 1.5 : 0;
        layers.shadowColor = c.shadow;
        layers.shadowRadius = c.radius;
        layers.shadowY = c.y;
        const double margin = surfaceMargin(layers);
        const QSizeF shape(173, 91);
        const QImage actual = renderSurface(theme, layers, SurfaceShape::roundedRectangle, shape, 14, margin, 1.0);

        SurfaceLayers plain = layers;
        plain.shadowColor = Qt::transparent;
        const QImage content = renderSurface(theme, plain, SurfaceShape::roundedRectangle, shape, 14, margin, 1.0);
        QImage coverage(content.size(), QImage::Format_Alpha8);
        coverage.fill(0);
        {
            QPainter painter(&coverage);
            painter.drawImage(QPointF(0, c.y), content);
        }
        blurImage(coverage, c.radius / 2);
        QImage expected(content.size(), QImage::Format_ARGB32_Premultiplied);
        expected.fill(c.shadow);
        {
            QPainter painter(&expected);
            painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            painter.drawImage(QPointF(0, 0), coverage);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            painter.drawImage(QPointF(0, 0), content);
        }
        ASSERT_EQ(actual.size(), expected.size());
        EXPECT_LE(largestChannelDifference(actual, expected), 1);
        // The shadow shows below the card, where the card is not.
        const int below = int(margin + shape.height() + c.y / 2 + 1);
        EXPECT_GT(qAlpha(raw(actual, actual.width() / 2, below)), 0);
    }
}

} // namespace
} // namespace yorvane
