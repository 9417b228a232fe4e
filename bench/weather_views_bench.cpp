// The weather views' costs that a person feels. The sky: one frame of the heaviest sky (a storm at night) at
// half, full and double card size, against a bare painter that fills the same area with the same gradient
// (counter vs_gradient); and a still sky in a shown window, whose repaints over ten seconds must be zero. The
// region sheet's time zone picker: one keystroke's filtering of the ~600 zones, against a bare loop of
// substring tests over the same folded texts (counter vs_bare).

#include "app/region_setup_model.h"
#include "core/icu_locale.h"
#include "features/weather/weather_atmosphere_item.h"
#include "model/app_timezone_catalog.h"
#include "quick_bench_main.h"

#include <QElapsedTimer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTimeZone>

namespace {

using namespace yorvane;

const QSize kSizes[] = {{210, 110}, {420, 220}, {840, 440}};

void BM_StormSkyFrame(benchmark::State& state)
{
    const QSize size = kSizes[state.range(0)];
    WeatherAtmosphereItem item;
    item.setSize(size);
    item.setWeatherState(QStringLiteral("ready"));
    item.setVisualKind(QStringLiteral("thunderstorm"));
    item.setIsDayValue(false);
    item.setCornerRadius(14);
    // At the crest of a flash, so the bolt and its glow are drawn too.
    const QDateTime flash = sky::referenceDate().addMSecs(qint64(1000 * std::numbers::pi / 2.5));
    item.setClock([flash] { return flash; });
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    double ours = 0;
    for (auto _ : state) {
        image.fill(Qt::transparent);
        QElapsedTimer timer;
        timer.start();
        QPainter painter(&image);
        item.paint(&painter);
        painter.end();
        ours += double(timer.nsecsElapsed());
        benchmark::DoNotOptimize(image.constBits());
    }
    // The baseline in the same run: the gradient alone, on the same image.
    const sky::Gradient colors = sky::gradient(HomeWeatherVisualKind::thunderstorm, false, false, QColor());
    double bare = 0;
    const int rounds = int(state.iterations());
    for (int i = 0; i < rounds; ++i) {
        image.fill(Qt::transparent);
        QElapsedTimer timer;
        timer.start();
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        QLinearGradient fill(QPointF(size.width(), 0), QPointF(0, size.height()));
        fill.setColorAt(0, colors.colors[0]);
        fill.setColorAt(0.5, colors.colors[1]);
        fill.setColorAt(1, colors.colors[2]);
        painter.fillRect(QRectF(QPointF(), size), fill);
        painter.end();
        bare += double(timer.nsecsElapsed());
    }
    state.counters["ms_per_frame"] = ours / double(rounds) / 1e6;
    state.counters["vs_gradient"] = ours / std::max(bare, 1.0);
}
BENCHMARK(BM_StormSkyFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// A sky that may not move, shown in a window for ten seconds: not one repaint after its first picture.
void BM_StillSkyRepaintsOverTenSeconds(benchmark::State& state)
{
    for (auto _ : state) {
        QQuickWindow window;
        window.resize(420, 220);
        WeatherAtmosphereItem item(window.contentItem());
        item.setSize(QSizeF(420, 220));
        item.setWeatherState(QStringLiteral("ready"));
        item.setVisualKind(QStringLiteral("thunderstorm"));
        item.setLowPower(true);
        window.show();
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 300)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        const int first = item.paintCount();
        QElapsedTimer watch;
        watch.start();
        while (watch.elapsed() < 10'000)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 100);
        state.counters["first_paints"] = first;
        state.counters["repaints"] = item.paintCount() - first;
        state.counters["timer_active"] = item.frameTimer().isActive() ? 1 : 0;
    }
}
BENCHMARK(BM_StillSkyRepaintsOverTenSeconds)->Iterations(1)->Unit(benchmark::kSecond);

// One keystroke in the time zone picker: queries of one, three and six letters.
const QString kQueries[] = {QStringLiteral("a"), QStringLiteral("ber"), QStringLiteral("buenos")};

void BM_TimezonePickerKeystroke(benchmark::State& state)
{
    const RegionSetupModel model(nullptr, {QStringLiteral("en_US"), QStringLiteral("America/New_York"), QStringLiteral("US")});
    const QString query = kQueries[state.range(0)];
    benchmark::DoNotOptimize(model.timezoneOptions(query)); // the list is made once per process
    QStringList folded;
    for (const QString& identifier : commonTimezones())
        folded.append(icu::fold(identifier + u' ' + identifier.section(u'/', -1) + u' '
                                + AppTimezoneCatalog::offsetText(identifier)));
    double ours = 0;
    qsizetype found = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        found = model.timezoneOptions(query).size();
        ours += double(timer.nsecsElapsed());
    }
    // The bare loop: fold the query, test each folded text, keep the hits' indexes.
    double bare = 0;
    const int rounds = int(state.iterations());
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        const QString needle = icu::fold(query);
        QList<qsizetype> hits;
        for (qsizetype k = 0; k < folded.size(); ++k) {
            if (folded.at(k).contains(needle))
                hits.append(k);
        }
        benchmark::DoNotOptimize(hits.data());
        bare += double(timer.nsecsElapsed());
    }
    state.counters["zones"] = double(folded.size());
    state.counters["found"] = double(found);
    state.counters["vs_bare"] = ours / std::max(bare, 1.0);
}
BENCHMARK(BM_TimezonePickerKeystroke)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return yorvane::bench::runQuickBenchmarks(argc, argv); }
