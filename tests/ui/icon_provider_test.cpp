#include "ui/icon_provider.h"

#include "support/message_capture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QThread>

#include <vector>

namespace yorvane {
namespace {

int opaquePixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 0;
    return count;
}

TEST(IconProvider, EveryNameInTheTableResolvesToAnInstalledSvg)
{
    const QStringList names = IconProvider::knownNames();
    ASSERT_GT(names.size(), 200);
    for (const char* common : {"xmark", "chevron.left", "chevron.right", "chevron.up", "chevron.down", "plus",
                               "minus", "gearshape", "person", "magnifyingglass", "checkmark", "calendar", "clock",
                               "trash", "pencil", "folder", "doc", "bell", "house", "star", "ellipsis",
                               "sidebar.leading", "sidebar.trailing",
                               // Symbols of the finance catalog, the checklists and the date shortcuts.
                               "apple.logo", "sparkles", "briefcase", "iphone", "megaphone", "triangle",
                               "paintpalette", "square", "receipt", "sunrise", "externaldrive"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(common))) << common;
    // With YORVANE_UI_RENDER_DIR set, the symbols are also drawn on a sheet with their names, to review by eye.
    QStringList sorted = names;
    sorted.sort();
    const int columns = 6;
    const int cellWidth = 230;
    const int cellHeight = 34;
    QImage sheet(columns * cellWidth, int((sorted.size() + columns - 1) / columns) * cellHeight, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    QFont font(QStringLiteral("Inter"));
    font.setPixelSize(11);
    painter.setFont(font);
    painter.setPen(QColor(0x50, 0x50, 0x50));
    for (int i = 0; i < sorted.size(); ++i) {
        const QString& name = sorted[i];
        SCOPED_TRACE(name.toStdString());
        const QString path = IconProvider::filePath(name);
        EXPECT_TRUE(QFileInfo::exists(path)) << "mapped file missing";
        bool found = false;
        const QImage image = IconProvider::render(name, QColor(0x20, 0x30, 0x40), 20, &found);
        EXPECT_TRUE(found);
        EXPECT_GT(opaquePixels(image), 8) << "the icon draws something";
        const QPoint cell((i % columns) * cellWidth, (i / columns) * cellHeight);
        painter.drawImage(cell + QPoint(6, 7), image);
        painter.drawText(QRect(cell + QPoint(34, 0), QSize(cellWidth - 36, cellHeight)), Qt::AlignVCenter, name);
    }
    painter.end();
    const QString dir = qEnvironmentVariable("YORVANE_UI_RENDER_DIR");
    if (!dir.isEmpty()) {
        QDir().mkpath(dir);
        EXPECT_TRUE(sheet.save(dir + QStringLiteral("/icons.png")));
    }
}

// Symbols that mean different things must not draw the same picture: a person tells them apart by the glyph.
TEST(IconProvider, SymbolsOfDifferentMeaningDrawDifferentPictures)
{
    const struct {
        const char* a;
        const char* b;
    } pairs[] = {
        // An application with a badge is no notification bell.
        {"app.badge", "bell"},
        {"app.badge", "bell.badge"},
        // Two of the default entity icons.
        {"app.fill", "square.grid.2x2.fill"},
        {"app.fill", "square.grid.2x2"},
    };
    for (const auto& pair : pairs) {
        SCOPED_TRACE(std::string(pair.a) + " / " + pair.b);
        bool foundA = false;
        bool foundB = false;
        const QImage a = IconProvider::render(QString::fromLatin1(pair.a), Qt::black, 24, &foundA);
        const QImage b = IconProvider::render(QString::fromLatin1(pair.b), Qt::black, 24, &foundB);
        ASSERT_TRUE(foundA && foundB);
        EXPECT_NE(IconProvider::filePath(QString::fromLatin1(pair.a)), IconProvider::filePath(QString::fromLatin1(pair.b)));
        EXPECT_NE(a, b);
    }
    // The updates page's beta channel row.
    bool found = false;
    EXPECT_GT(opaquePixels(IconProvider::render(QStringLiteral("flask"), Qt::black, 20, &found)), 8);
    EXPECT_TRUE(found);
}

TEST(IconProvider, RecoloursToTheRequestedColourAndSize)
{
    IconProvider provider;
    QSize size;
    const QImage image = provider.requestImage(QStringLiteral("xmark?color=%23ff0000"), &size, QSize(32, 32));
    EXPECT_EQ(size, QSize(32, 32));
    int red = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() == 0)
                continue;
            EXPECT_EQ(c.red(), 255);
            EXPECT_EQ(c.green(), 0);
            EXPECT_EQ(c.blue(), 0);
            ++red;
        }
    }
    EXPECT_GT(red, 20);
}

// A symbol's drawing is parsed once and shared: it gives the same picture in every colour and size, drawn on its
// own or by several threads at the same moment (the GUI thread and Qt Quick's image reader both ask, while a
// worker reads the drawings ahead).
TEST(IconProvider, ASharedDrawingGivesTheSamePictureFromEveryThread)
{
    struct Case {
        const char* name;
        QColor color;
        int pixels;
    };
    const Case cases[] = {{"xmark", Qt::red, 16}, {"xmark", Qt::blue, 16}, {"xmark", Qt::red, 40},
                          {"chevron.left", Qt::black, 24}, {"no.such.drawing", Qt::green, 20}};
    std::vector<QImage> alone;
    for (const Case& c : cases)
        alone.push_back(IconProvider::render(QString::fromLatin1(c.name), c.color, c.pixels));
    // The shape does not depend on the colour.
    ASSERT_EQ(alone[0].size(), alone[1].size());
    for (int y = 0; y < alone[0].height(); ++y)
        for (int x = 0; x < alone[0].width(); ++x)
            ASSERT_EQ(qAlpha(alone[0].pixel(x, y)), qAlpha(alone[1].pixel(x, y))) << x << "," << y;

    // A provider reads every drawing ahead on a worker (in this test's process, from here on): the drawings
    // it parses meanwhile are the same ones.
    const IconProvider provider;
    constexpr int threads = 8;
    std::vector<std::vector<QImage>> drawn(threads);
    std::vector<std::unique_ptr<QThread>> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back(QThread::create([&, t] {
            for (int round = 0; round < 20; ++round)
                for (const Case& c : cases)
                    drawn[t].push_back(IconProvider::render(QString::fromLatin1(c.name), c.color, c.pixels));
        }));
        workers.back()->start();
    }
    for (auto& worker : workers)
        ASSERT_TRUE(worker->wait(30000));
    for (int t = 0; t < threads; ++t) {
        ASSERT_EQ(drawn[t].size(), std::size(cases) * 20);
        for (size_t i = 0; i < drawn[t].size(); ++i)
            ASSERT_EQ(drawn[t][i], alone[i % std::size(cases)]) << cases[i % std::size(cases)].name << " on thread " << t;
    }
}

TEST(IconProvider, AnUnknownNameDrawsAPlaceholderAndIsLoggedOnce)
{
    test::MessageCapture capture(test::MessageCapture::category("yorvane.ui.icons"));
    bool found = true;
    const QImage first = IconProvider::render(QStringLiteral("no.such.symbol"), Qt::blue, 20, &found);
    EXPECT_FALSE(found);
    EXPECT_GT(opaquePixels(first), 0);
    IconProvider::render(QStringLiteral("no.such.symbol"), Qt::red, 40);
    const QStringList messages = capture.messages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains(QStringLiteral("no.such.symbol")));
}

} // namespace
} // namespace yorvane
