// The documents screen's library grid and its thumbnails, each beside a bare baseline in the same run.
//
//   GridScrollFrame       one frame while scrolling the library's grid of N cloud documents, each with a stored
//                         thumbnail, on the whole documents screen: the grid moves, the pictures that arrived
//                         are taken in (the event loop runs once), and the window is drawn.
//   PlainGridScrollFrame  the same for a bare grid view of N cells of the same size, each a rectangle with
//                         a line of text: the baseline.
//   ScrollPassStoreCalls  one pass over the whole grid, a page at a time: the counters say how often the store
//                         was asked for thumbnails, per item and at most for any one item (a count, not a time).
//                         The first screen's pictures are asked for before the count starts. Run it with
//                         QT_SCALE_FACTOR=2 for a screen of pixel ratio 2.
//
// Sizes: 200, 2,000 and 20,000 documents. Frames are drawn on the software renderer, offscreen.
//
//   CachedThumbnail       the picture of a file of this computer that was shown lately: the thumbnail cache
//                         gives it from memory.
//   CachedThumbnailFile   the same picture when the cache has only its file (the first appearance after a
//                         start of the application).
//   DecodeFromFile        QImageReader decoding the same file scaled to the tile's size: the baseline of both.
//
// Sizes: pictures (JPEG, a photograph's noise) of 1,024, 2,048 and 4,096 pixels across, at 4:3.

#include "bench_ratios.h"
#include "quick_bench_main.h"
#include "support/fake_document_store.h"

#include "core/async.h"
#include "features/documents/documents_board_model.h"
#include "features/documents/documents_browser_entry.h"
#include "features/documents/documents_thumbnails.h"
#include "platform/in_memory_file_manager.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <map>
#include <memory>

Q_IMPORT_QML_PLUGIN(Yorvane_DocumentsPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_UIPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_LocalizationPlugin)

namespace {

using namespace yorvane;
using Screen = bench::QuickScreen;

QTemporaryDir& scratch()
{
    static QTemporaryDir dir;
    return dir;
}

QByteArray pngOf(QColor color)
{
    QImage image(DocumentsThumbnails::kBox, QImage::Format_RGB32);
    image.fill(color);
    QPainter painter(&image);
    painter.fillRect(QRect(40, 40, 120, 80), color.darker());
    painter.end();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

// N cloud documents with a stored thumbnail each, of eight colours; the account's thumbnail folder is new for
// each board, so the first pass asks the store for every picture.
struct Library {
    std::shared_ptr<test::FakeDocumentStore> store = std::make_shared<test::FakeDocumentStore>();
    std::unique_ptr<DocumentsBoardModel> board;

    explicit Library(int count)
    {
        static int boards = 0;
        static const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::cyan, Qt::magenta, Qt::yellow, Qt::gray, Qt::darkGreen};
        QByteArray pictures[8];
        for (int c = 0; c < 8; ++c)
            pictures[c] = pngOf(colours[c]);
        const QDateTime base(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC);
        for (int i = 0; i < count; ++i) {
            YDocument d;
            d.id = QUuid::createUuid();
            d.name = QStringLiteral("Scan %1 of the harbour.png").arg(i);
            d.mimeType = QStringLiteral("image/png");
            d.storageProvider = QStringLiteral("s3");
            d.sizeBytes = 20'000 + i;
            d.createdAt = d.updatedAt = base.addSecs(i * 60);
            d.hasThumbnail = true;
            store->documents.append(d);
            store->thumbnails.insert(d.id, pictures[i % 8]);
        }
        const QString root = scratch().filePath(QStringLiteral("board%1").arg(++boards));
        board = std::make_unique<DocumentsBoardModel>(
            DocumentContext::personal(),
            DocumentsBoardModel::Stores{store, std::make_shared<InMemoryFileManager>(), root + QStringLiteral("/open"),
                                        root + QStringLiteral("/thumbnails")});
        board->setAccountScope(QStringLiteral("someone@example.org"));
        board->setLocaleId(QStringLiteral("en"));
    }
};

const QByteArray kScreen = R"(
import QtQuick
import Yorvane.UI
import Yorvane.Documents
Item {
    width: 1280; height: 820
    property DocumentsBoardModel board
    YPageBackground { anchors.fill: parent }
    DocumentsBoardView { anchors.fill: parent; board: parent.board }
}
)";

// The cell of the library's grid at its default card size.
const QByteArray kPlain = R"(
import QtQuick
Item {
    width: 1280; height: 820
    property int cells
    GridView {
        objectName: "itemGrid"
        anchors.fill: parent
        anchors.margins: 12
        model: cells
        cellWidth: 244; cellHeight: 260
        delegate: Rectangle {
            required property int index
            width: 232; height: 248
            radius: 12
            color: "#f4f4f6"
            border.color: "#d0d0d6"
            Rectangle { x: 9; y: 45; width: 214; height: 120; radius: 10; color: "#e6eefb" }
            Text { x: 9; y: 175; width: 214; text: "Scan " + index + " of the harbour.png"; elide: Text.ElideMiddle }
        }
    }
}
)";

// Lets the board's load and the pictures in flight arrive.
void settle()
{
    asyncPool().waitForDone();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

std::unique_ptr<Screen> screenOf(Library& library)
{
    auto screen = std::make_unique<Screen>(kScreen, QVariantMap{{QStringLiteral("board"),
                                                                 QVariant::fromValue<QObject*>(library.board.get())}});
    QElapsedTimer waited;
    waited.start();
    while (library.board->shownCount() < library.store->documents.size() && waited.elapsed() < 60'000)
        settle();
    if (library.board->shownCount() != library.store->documents.size())
        qFatal("The library did not load");
    settle();
    screen->window->grabWindow();
    return screen;
}

// The event loop runs before each frame, as the application's would, so that the pictures that arrived are
// drawn.
void scrollGrid(benchmark::State& state, Screen& screen)
{
    bench::scrollFramesOf(state, screen.find(QStringLiteral("itemGrid")), *screen.window, true);
}

void GridScrollFrame(benchmark::State& state)
{
    Library library(int(state.range(0)));
    auto screen = screenOf(library);
    scrollGrid(state, *screen);
    screen.reset();
    settle();
}

void PlainGridScrollFrame(benchmark::State& state)
{
    Screen screen(kPlain, {{QStringLiteral("cells"), int(state.range(0))}});
    scrollGrid(state, screen);
}

// One pass from top to bottom a page at a time, with a frame per page; then every picture asked for arrives.
void ScrollPassStoreCalls(benchmark::State& state)
{
    const int count = int(state.range(0));
    Library library(count);
    auto screen = screenOf(library);
    QObject* grid = screen->find(QStringLiteral("itemGrid"));
    const double page = grid->property("height").toDouble();
    library.store->clearCalls();
    for (auto _ : state) {
        const double range = grid->property("contentHeight").toDouble() - page;
        for (double y = 0; y <= range + page; y += page) {
            grid->setProperty("contentY", std::min(y, range));
            QCoreApplication::processEvents();
            QImage frame = screen->window->grabWindow();
            benchmark::DoNotOptimize(frame);
        }
        settle();
    }
    const QStringList calls = library.store->calls();
    std::map<QString, int> perItem;
    int thumbnails = 0;
    for (const QString& call : calls) {
        if (call.startsWith(QStringLiteral("downloadDocumentThumbnail"))) {
            ++thumbnails;
            ++perItem[call];
        }
    }
    int most = 0;
    for (const auto& [call, times] : perItem)
        most = std::max(most, times);
    state.counters["storeCalls"] = double(calls.size());
    state.counters["thumbnailCallsPerItem"] = double(thumbnails) / count;
    state.counters["itemsAsked"] = double(perItem.size());
    state.counters["mostForOneItem"] = double(most);
    screen.reset();
    settle();
}

// A photograph-like JPEG of `width` pixels across at 4:3, made once per size.
QString picture(int width)
{
    static std::map<int, QString> made;
    if (!made.count(width)) {
        QImage image(width, width * 3 / 4, QImage::Format_RGB32);
        QRandomGenerator noise(width);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const int shade = (x * 255 / image.width() + int(noise.bounded(40))) & 0xff;
                line[x] = qRgb(shade, (y * 255 / image.height()) & 0xff, (shade + 90) & 0xff);
            }
        }
        const QString path = scratch().filePath(QStringLiteral("picture-%1.jpg").arg(width));
        if (!image.save(path, "JPEG", 90))
            qFatal("No picture");
        made[width] = path;
    }
    return made[width];
}

DocumentsThumbnails::Request pictureRequest(const QString& file)
{
    DocumentsThumbnails::Request request;
    request.kind = DocumentsThumbnails::Kind::picture;
    request.folder = scratch().filePath(QStringLiteral("picture-thumbnails"));
    request.filePath = file;
    request.box = DocumentsThumbnails::kBox;
    return request;
}

void CachedThumbnail(benchmark::State& state)
{
    const DocumentsThumbnails::Request request = pictureRequest(picture(int(state.range(0))));
    // Made and written to the cache once.
    if (DocumentsThumbnails::load(request, nullptr).isNull())
        qFatal("No thumbnail");
    for (auto _ : state) {
        QImage image = DocumentsThumbnails::load(request, nullptr);
        benchmark::DoNotOptimize(image);
    }
}

void CachedThumbnailFile(benchmark::State& state)
{
    const DocumentsThumbnails::Request request = pictureRequest(picture(int(state.range(0))));
    if (DocumentsThumbnails::load(request, nullptr).isNull())
        qFatal("No thumbnail");
    for (auto _ : state) {
        DocumentsThumbnails::forgetRecentPictures();
        QImage image = DocumentsThumbnails::load(request, nullptr);
        benchmark::DoNotOptimize(image);
    }
}

void DecodeFromFile(benchmark::State& state)
{
    const QString file = picture(int(state.range(0)));
    for (auto _ : state) {
        QImageReader reader(file);
        reader.setAutoTransform(true);
        reader.setScaledSize(reader.size().scaled(DocumentsThumbnails::kBox, Qt::KeepAspectRatioByExpanding));
        QImage image = reader.read();
        benchmark::DoNotOptimize(image);
    }
}

BENCHMARK(GridScrollFrame)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainGridScrollFrame)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(ScrollPassStoreCalls)->Arg(200)->Arg(2000)->Arg(20000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(CachedThumbnail)->Arg(1024)->Arg(2048)->Arg(4096)->Unit(benchmark::kMicrosecond);
BENCHMARK(CachedThumbnailFile)->Arg(1024)->Arg(2048)->Arg(4096)->Unit(benchmark::kMicrosecond);
BENCHMARK(DecodeFromFile)->Arg(1024)->Arg(2048)->Arg(4096)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return yorvane::bench::runQuickBenchmarks(argc, argv, {}, [](yorvane::bench::RatioReporter& reporter) {
        std::printf("\nFrame goal: 16 ms while scrolling (GridScrollFrame's own time, above).\n");
        reporter.printRatio("GridScrollFrame", "PlainGridScrollFrame", 0, false);
        reporter.printRatio("CachedThumbnail", "DecodeFromFile", 0.2, false);
        reporter.printRatio("CachedThumbnailFile", "DecodeFromFile", 0.2, false);
        // The table's two decimals round the picture from memory to nothing.
        const auto& decoded = reporter.seconds["DecodeFromFile"];
        for (const auto& [size, time] : reporter.seconds["CachedThumbnail"]) {
            if (decoded.count(size))
                std::printf("  CachedThumbnail/%lld: %.4fx of DecodeFromFile\n", size, time / decoded.at(size));
        }
        reporter.printGrowth();
    });
}
