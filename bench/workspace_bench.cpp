// The workspace icon: preparing a chosen PNG beside decoding the same file alone (the preparation adds one
// canvas draw and a small encode, so it should stay within twice the decode), at three source sides; and the
// icon view's asset test, which must look a name up once however many views ask.

#include "quick_bench_main.h"
#include "features/workspace/entity_icon_asset_registry.h"
#include "features/workspace/entity_icon_look.h"
#include "model/icons/entity_icon_png_processor.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QRandomGenerator>

namespace yorvane {
namespace {

// A photo-like source: a gradient with grain, which compresses about as badly as a real picture.
const QByteArray& sourcePng(int side)
{
    static QHash<int, QByteArray> made;
    auto it = made.find(side);
    if (it != made.end())
        return *it;
    QImage image(side, side, QImage::Format_ARGB32);
    QRandomGenerator random(11);
    for (int y = 0; y < side; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < side; ++x) {
            const int grain = int(random.bounded(24));
            line[x] = qRgba((x * 255 / side + grain) & 0xff, (y * 255 / side + grain) & 0xff, (128 + grain) & 0xff, 255);
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return *made.insert(side, bytes);
}

void BM_DecodeAlone(benchmark::State& state)
{
    const QByteArray& png = sourcePng(int(state.range(0)));
    for (auto _ : state) {
        QBuffer buffer;
        buffer.setData(png);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "png");
        benchmark::DoNotOptimize(reader.read());
    }
    state.counters["bytes"] = double(png.size());
}

void BM_PrepareIcon(benchmark::State& state)
{
    const QByteArray& png = sourcePng(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(EntityIconPNGProcessor::preparedPNG(png, png.size(), 512, 524'288));
    state.counters["bytes"] = double(png.size());
}

void BM_AssetTestOfManyViews(benchmark::State& state)
{
    const int before = EntityIconAssetRegistry::lookups();
    for (auto _ : state) {
        for (int i = 0; i < state.range(0); ++i) {
            EntityIconLook look;
            EntityIconState icon;
            icon.key = QStringLiteral("briefcase.fill");
            look.setIcon(icon);
            benchmark::DoNotOptimize(look.content());
        }
    }
    state.counters["lookups"] = double(EntityIconAssetRegistry::lookups() - before);
}

BENCHMARK(BM_DecodeAlone)->Arg(1024)->Arg(2048)->Arg(4096)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrepareIcon)->Arg(1024)->Arg(2048)->Arg(4096)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AssetTestOfManyViews)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace yorvane

int main(int argc, char** argv)
{
    return yorvane::bench::runQuickBenchmarks(argc, argv);
}
