#include "ui/surface_renderer.h"

#include <gtest/gtest.h>

#include <QImage>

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

} // namespace
} // namespace yorvane
