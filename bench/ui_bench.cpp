// Frame time of a dashboard of fifty cards scrolling on the software renderer (no GPU), per preset: the
// plain presets draw flat cards; the glass presets add glow, frosted material, tint and sheen. And the first
// frame of a window of many cards and pills of a few sizes, against the same window of Qt's own rounded
// rectangles: equal surfaces share one texture, so their cost follows the distinct surfaces, not the items.
// And the drawing of one glass card's picture (glow and shadow) against a plain rounded rectangle of its size,
// and the wide blur of those pictures against the same blur shrunk and grown by Qt's smooth scaling; and the
// same glass card's picture read back from the disk cache a later start finds it in, against drawing it.
// And a card growing from 400 to 6,000 points in twenty steps (rows made a few at a time, a list growing), a
// frame after each, against as many frames of a card whose height stays: what a change of height costs.
// And a window of 300 of one shared control (text, symbol, button, round button, pill, titled card, a title
// cut short with its tip, a control with its focus ring) to its first frame, against the same window of bare
// Qt Quick items that draw alike: what the shared controls cost to make beyond what they show, the cost every
// screen pays for each of them.

#include "bench_ratios.h"
#include "quick_bench_main.h"
#include "ui/surface_disk_cache.h"
#include "ui/surface_images.h"
#include "ui/surface_layers.h"
#include "ui/surface_renderer.h"
#include "ui/y_theme.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include <cmath>
#include <memory>

Q_IMPORT_QML_PLUGIN(Yorvane_UIPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_LocalizationPlugin)

namespace {

using yorvane::ThemePreset;

const QByteArray kScreen = R"(
import QtQuick
import QtQuick.Layouts
import Yorvane.UI

Item {
    width: 1280
    height: 820
    property alias flick: flick

    YPageBackground { anchors.fill: parent }

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: grid.height + 48

        GridLayout {
            id: grid
            x: 28
            y: 24
            width: parent.width - 56
            columns: 3
            columnSpacing: 16
            rowSpacing: 16

            Repeater {
                model: 50

                DashboardCard {
                    required property int index
                    Layout.preferredHeight: 180
                    title: "Card " + (index + 1)
                    icon: ["calendar", "chart.bar", "folder", "lock.shield", "bell"][index % 5]
                    subtitle: index % 2 === 0 ? "Due this week, across every project" : ""
                    trailing: Component { YText { text: "See all"; size: 12; color: YTheme.accent } }
                    footer: Component { YText { text: "Updated just now"; size: 11.5; color: YTheme.textTertiary } }

                    Repeater {
                        model: 3
                        RowLayout {
                            required property int index
                            Layout.fillWidth: true
                            spacing: 8
                            YIcon { name: "checkmark.circle"; size: 13; color: YTheme.success }
                            YText { Layout.fillWidth: true; text: "Item " + (index + 1); color: YTheme.textSecondary; elide: Text.ElideRight }
                            YTabularText { text: String(12 + index * 7) + ".00"; size: 12; color: YTheme.textPrimary }
                        }
                    }
                }
            }
        }
    }
}
)";

struct Screen {
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    QQuickItem* root = nullptr;
    QObject* flick = nullptr;

    Screen()
    {
        engine = std::make_unique<QQmlEngine>();
        QQmlComponent component(engine.get());
        component.setData(kScreen, QUrl(QStringLiteral("bench.qml")));
        root = qobject_cast<QQuickItem*>(component.create());
        if (!root)
            qFatal("%s", qPrintable(component.errorString()));
        window = std::make_unique<QQuickWindow>();
        window->resize(1280, 820);
        root->setParentItem(window->contentItem());
        window->show();
        flick = root->property("flick").value<QObject*>();
    }
    ~Screen()
    {
        root->setParentItem(nullptr);
        delete root;
    }
};

void setPreset(benchmark::State& state)
{
    const auto preset = ThemePreset(state.range(0));
    yorvane::YTheme::setCurrentPreset(preset);
    state.SetLabel(yorvane::wireString(preset).toStdString());
}

// One frame while scrolling: the list moves and the whole window is drawn again.
void BM_ScrollFrame(benchmark::State& state)
{
    setPreset(state);
    Screen screen;
    screen.window->grabWindow(); // the first frame paints and caches every card surface
    yorvane::bench::scrollFramesOf(state, screen.flick, *screen.window);
}

// Building the screen and drawing its first frame (surfaces painted once, then shared by equal cards).
void BM_FirstFrame(benchmark::State& state)
{
    setPreset(state);
    for (auto _ : state) {
        Screen screen;
        QImage frame = screen.window->grabWindow();
        benchmark::DoNotOptimize(frame);
    }
}

void presets(benchmark::internal::Benchmark* b)
{
    for (ThemePreset p : {ThemePreset::lightCalm, ThemePreset::midnight, ThemePreset::yorvane,
                          ThemePreset::yorvaneDarkGlassy, ThemePreset::yorvaneFullGlassy})
        b->Arg(int(p));
    b->Unit(benchmark::kMillisecond);
}

// `count` of `delegate` in a flow filling a 1280x820 window.
QByteArray flowOf(int count, const QByteArray& delegate)
{
    return QByteArray(R"(
import QtQuick
import QtQuick.Layouts
import Yorvane.UI

Item {
    width: 1280
    height: 820
    Flow {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 6
        Repeater {
            model: )") + QByteArray::number(count) + "\n" + delegate + R"(
        }
    }
}
)";
}

// `count` cards and as many pills in a flow, in four widths each, as a list of projects or tasks has them.
QByteArray manySurfaces(int count, const char* card, const char* cardLook, const char* pill, const char* pillLook)
{
    return flowOf(count, QByteArray(R"(
            Item {
                required property int index
                width: 150 + (index % 4) * 10
                height: 64
                )") + card + R"( { anchors.fill: parent; )" + cardLook + R"( }
                )" + pill + R"( { x: 8; y: 8; width: 56 + (index % 4) * 4; height: 22; )" + pillLook + R"( }
            })");
}

// A new window of `count` surfaces to its first frame; the drawn surfaces are in the process's image cache
// after the first round, as they are once a module has been shown.
void firstFrameOf(benchmark::State& state, const QByteArray& qml)
{
    yorvane::YTheme::setCurrentPreset(ThemePreset::yorvaneDarkGlassy);
    QQmlEngine engine;
    for (auto _ : state) {
        QQmlComponent component(&engine);
        component.setData(qml, QUrl(QStringLiteral("surfaces.qml")));
        std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem*>(component.create()));
        if (!root)
            qFatal("%s", qPrintable(component.errorString()));
        QQuickWindow window;
        window.resize(1280, 820);
        root->setParentItem(window.contentItem());
        window.show();
        QImage frame = window.grabWindow();
        benchmark::DoNotOptimize(frame);
        root->setParentItem(nullptr);
    }
}

void BM_SurfacesFirstFrame(benchmark::State& state)
{
    firstFrameOf(state, manySurfaces(int(state.range(0)), "YSurface", "radius: 12", "YCapsuleSurfaceBackground",
                                     "kind: YTheme.Control; stroke: true"));
}

void BM_RectanglesFirstFrame(benchmark::State& state)
{
    firstFrameOf(state, manySurfaces(int(state.range(0)), "Rectangle", "radius: 12; color: \"#404448\"", "Rectangle",
                                     "radius: 11; color: \"#505458\"; border.width: 1"));
}

// 300 of one control in a flow, each with its own text or count where it has one.
QByteArray manyOf(const char* control) { return flowOf(300, control); }

struct ControlKind {
    const char* name;
    const char* shared;
    const char* bare;
};

// The bare items draw what the shared control draws at rest (no focus ring, hover or tooltip).
const ControlKind kControlKinds[] = {
    {"text", R"(YText { required property int index; text: "Budget " + index; color: YTheme.textSecondary })",
     R"(Text { required property int index; text: "Budget " + index; font.family: YTheme.fontFamily;
               font.pointSize: YTheme.pt(13); color: YTheme.textSecondary })"},
    {"icon", R"(YIcon { name: "folder"; size: YTheme.iconM })",
     R"(Image { width: 16; height: 16; sourceSize.width: 16; sourceSize.height: 16;
                source: "image://" + YTheme.iconProvider + "/folder?color=" + encodeURIComponent(YTheme.textSecondary.toString()) })"},
    {"button", R"(YButton { required property int index; text: "Save " + index })",
     R"(Rectangle { required property int index; width: label.implicitWidth + 28; height: label.implicitHeight + 12;
                    radius: 6; color: YTheme.primaryAction
                    Text { id: label; anchors.centerIn: parent; text: "Save " + index; font: YTheme.body; color: "white" } })"},
    {"roundButton", R"(CornerIconButton { systemImage: "plus"; helpText: "Add" })",
     R"(Rectangle { width: YTheme.cornerButtonSize; height: width; radius: width / 2; color: YTheme.controlSurface
                    Image { anchors.centerIn: parent; width: 14; height: 14; sourceSize.width: 14; sourceSize.height: 14;
                            source: "image://" + YTheme.iconProvider + "/plus?color=" + encodeURIComponent(YTheme.textSecondary.toString()) } })"},
    {"pill", R"(StatusPill { required property int index; label: "Active " + index; tint: YTheme.success; withDot: true })",
     R"(Rectangle { required property int index; width: word.implicitWidth + 24; height: word.implicitHeight + 6; radius: height / 2;
                    color: YTheme.opacity(YTheme.success, 0.15)
                    Text { id: word; anchors.centerIn: parent; text: "Active " + index; font: YTheme.font(11, Font.Medium); color: YTheme.success } })"},
    {"card", R"(ContentCard { required property int index; width: 200; title: "Card " + index; subtitle: "Subtitle" })",
     R"(Rectangle { required property int index; width: 200; height: 80; radius: 12; color: YTheme.cardSurface
                    Column { x: 16; y: 16; Text { text: "Card " + index; font: YTheme.heading; color: YTheme.textPrimary }
                             Text { text: "Subtitle"; font: YTheme.body; color: YTheme.textTertiary } } })"},
    {"tippedTitle", R"(YText { id: title; required property int index; width: 60; text: "A long title " + index;
                               elide: Text.ElideRight; HoverHandler { id: hover }
                               YTextTip { shown: title.truncated && hover.hovered; text: title.text } })",
     R"(Text { required property int index; width: 60; text: "A long title " + index; elide: Text.ElideRight;
               font.family: YTheme.fontFamily; font.pointSize: YTheme.pt(13); color: YTheme.textPrimary; HoverHandler {} })"},
    {"ringedControl", R"(Item { width: 60; height: 24; activeFocusOnTab: true; YFocusRing { shown: parent.activeFocus; radius: 6 } })",
     R"(Item { width: 60; height: 24; activeFocusOnTab: true })"},
};

void controlsFirstFrame(benchmark::State& state, bool shared)
{
    const ControlKind& kind = kControlKinds[state.range(0)];
    state.SetLabel(kind.name);
    firstFrameOf(state, manyOf(shared ? kind.shared : kind.bare));
}

void BM_SharedControlsFirstFrame(benchmark::State& state) { controlsFirstFrame(state, true); }
void BM_BareItemsFirstFrame(benchmark::State& state) { controlsFirstFrame(state, false); }

void controlKinds(benchmark::internal::Benchmark* b)
{
    for (int i = 0; i < int(std::size(kControlKinds)); ++i)
        b->Arg(i);
    b->Unit(benchmark::kMillisecond);
}

// A card of `width` × 0.4 `width` in the dark glass preset, margin for glow and shadow included.
struct GlassCard {
    GlassCard(int width)
        : preset(ThemePreset::yorvaneDarkGlassy)
        , theme(yorvane::SurfaceTheme::current())
        , layers(yorvane::surfaceLayers(yorvane::YSurfaceKind::card, true, true, false))
        , margin(yorvane::surfaceMargin(layers))
        , shape(width, width * 0.4)
    {
    }
    struct Preset {
        explicit Preset(ThemePreset p) { yorvane::YTheme::setCurrentPreset(p); }
    } preset;
    yorvane::SurfaceTheme theme;
    yorvane::SurfaceLayers layers;
    double margin;
    QSizeF shape;
};

void BM_GlassCardPicture(benchmark::State& state)
{
    const GlassCard card(int(state.range(0)));
    for (auto _ : state) {
        QImage image = yorvane::renderSurface(card.theme, card.layers, yorvane::SurfaceShape::roundedRectangle,
                                              card.shape, 16, card.margin, 1.0);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_GlassCardPictureFromDiskCache(benchmark::State& state)
{
    const GlassCard card(int(state.range(0)));
    const QTemporaryDir folder;
    yorvane::SurfaceDiskCache cache(folder.path());
    cache.store("glass card", yorvane::renderSurface(card.theme, card.layers, yorvane::SurfaceShape::roundedRectangle,
                                                     card.shape, 16, card.margin, 1.0));
    cache.flush();
    for (auto _ : state) {
        QImage image = cache.load("glass card");
        if (image.isNull()) {
            state.SkipWithError("the picture was not kept");
            break;
        }
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_RoundedRectanglePicture(benchmark::State& state)
{
    const GlassCard card(int(state.range(0)));
    const QSize pixels = (card.shape + QSizeF(2 * card.margin, 2 * card.margin)).toSize();
    for (auto _ : state) {
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(QPointF(card.margin, card.margin), card.shape), 16, 16);
        painter.fillPath(path, QColor(64, 68, 72));
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

// What a glow's blur starts from: a filled card in a margin-wide transparent frame.
QImage glowFill(int width)
{
    const int margin = 40;
    QImage image(width + 2 * margin, int(width * 0.4) + 2 * margin, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.fillRect(QRect(margin, margin, width, int(width * 0.4)), QColor(40, 90, 160, 120));
    return image;
}

constexpr double kGlowSigma = 12; // a glass card's glow; the blur works on a copy four times smaller

void BM_WideBlur(benchmark::State& state)
{
    const QImage fill = glowFill(int(state.range(0)));
    for (auto _ : state) {
        QImage image = fill;
        yorvane::blurImage(image, kGlowSigma);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_WideBlurSmoothScaled(benchmark::State& state)
{
    const QImage fill = glowFill(int(state.range(0)));
    const int factor = 4;
    for (auto _ : state) {
        QImage small = fill.scaled((fill.width() + factor - 1) / factor, (fill.height() + factor - 1) / factor,
                                   Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        yorvane::blurImage(small, kGlowSigma / factor);
        QImage image = small.scaled(fill.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        benchmark::DoNotOptimize(image.constBits());
    }
}

// The page canvas of a window (glass preset: material, ramps and two wide glows) against an image of its size
// filled with one colour, the least a canvas of that size costs.
QSize canvasSize(int width) { return {width, width * 6 / 10}; }

void BM_PageCanvas(benchmark::State& state)
{
    yorvane::YTheme::setCurrentPreset(ThemePreset::yorvaneDarkGlassy);
    const yorvane::ThemePalette palette = yorvane::YTheme::palette();
    const yorvane::YPageBackgroundValues values = yorvane::YPageBackgroundValues::current();
    const QSize size = canvasSize(int(state.range(0)));
    for (auto _ : state) {
        QImage image = yorvane::renderPageBackground(palette, values, QSizeF(size), 1.0);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_FilledImage(benchmark::State& state)
{
    const QSize size = canvasSize(int(state.range(0)));
    for (auto _ : state) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(QColor(40, 44, 48));
        benchmark::DoNotOptimize(image.constBits());
    }
}

// One card 600 points wide in a window, growing or kept at the tallest height; each round starts from an
// empty picture store, as a card first shown. "pictures" counts those drawn per change.
void cardHeightFrames(benchmark::State& state, bool grows)
{
    setPreset(state);
    yorvane::bench::QuickScreen screen(R"(
import QtQuick
import Yorvane.UI
Item {
    width: 1280
    height: 820
    YPageBackground { anchors.fill: parent }
    YSurface { objectName: "card"; x: 40; y: 20; width: 600; height: 400; radius: 16; stroke: true; shadow: true }
}
)",
                                       {});
    auto* card = qobject_cast<QQuickItem*>(screen.find(QStringLiteral("card")));
    constexpr int steps = 20;
    constexpr double from = 400;
    constexpr double to = 6000;
    yorvane::SurfaceImages& images = yorvane::SurfaceImages::instance();
    int drawn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        images.waitForWorkers();
        images.clear();
        card->setHeight(grows ? from : to);
        screen.window->grabWindow();
        images.waitForWorkers();
        const int before = images.drawn();
        state.ResumeTiming();
        for (int i = 1; i <= steps; ++i) {
            card->setHeight(grows ? std::round(from + (to - from) * i / steps) : to);
            QCoreApplication::processEvents();
            QImage frame = screen.window->grabWindow();
            benchmark::DoNotOptimize(frame);
        }
        state.PauseTiming();
        images.waitForWorkers();
        drawn += images.drawn() - before;
        state.ResumeTiming();
    }
    state.counters["changes"] = steps;
    state.counters["pictures"] = double(drawn) / double(steps * state.iterations());
}

void BM_CardHeightChanging(benchmark::State& state) { cardHeightFrames(state, true); }
void BM_CardHeightFixed(benchmark::State& state) { cardHeightFrames(state, false); }

void cardPresets(benchmark::internal::Benchmark* b)
{
    for (ThemePreset p : {ThemePreset::lightCalm, ThemePreset::midnight, ThemePreset::yorvaneDarkGlassy,
                          ThemePreset::yorvaneLightGlassy})
        b->Arg(int(p));
    b->Unit(benchmark::kMillisecond)->Iterations(5);
}

void widths(benchmark::internal::Benchmark* b)
{
    b->Arg(300)->Arg(600)->Arg(1200)->Unit(benchmark::kMillisecond);
}

void counts(benchmark::internal::Benchmark* b)
{
    b->Arg(60)->Arg(120)->Arg(240)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_ScrollFrame)->Apply(presets);
BENCHMARK(BM_FirstFrame)->Apply(presets)->Iterations(3);
BENCHMARK(BM_SurfacesFirstFrame)->Apply(counts);
BENCHMARK(BM_RectanglesFirstFrame)->Apply(counts);
BENCHMARK(BM_GlassCardPicture)->Apply(widths);
BENCHMARK(BM_GlassCardPictureFromDiskCache)->Apply(widths);
BENCHMARK(BM_RoundedRectanglePicture)->Apply(widths);
BENCHMARK(BM_WideBlur)->Apply(widths);
BENCHMARK(BM_WideBlurSmoothScaled)->Apply(widths);
BENCHMARK(BM_PageCanvas)->Apply(widths);
BENCHMARK(BM_FilledImage)->Apply(widths);
BENCHMARK(BM_CardHeightChanging)->Apply(cardPresets);
BENCHMARK(BM_CardHeightFixed)->Apply(cardPresets);
BENCHMARK(BM_SharedControlsFirstFrame)->Apply(controlKinds);
BENCHMARK(BM_BareItemsFirstFrame)->Apply(controlKinds);

} // namespace

int main(int argc, char** argv)
{
    return yorvane::bench::runQuickBenchmarks(argc, argv, {}, [](yorvane::bench::RatioReporter& reporter) {
        reporter.printRatio("BM_SurfacesFirstFrame", "BM_RectanglesFirstFrame", 0, false);
        reporter.printRatio("BM_GlassCardPicture", "BM_RoundedRectanglePicture", 0, false);
        reporter.printRatio("BM_GlassCardPictureFromDiskCache", "BM_GlassCardPicture", 0, false);
        reporter.printRatio("BM_WideBlur", "BM_WideBlurSmoothScaled", 0, false);
        reporter.printRatio("BM_PageCanvas", "BM_FilledImage", 0, false);
        reporter.printRatio("BM_CardHeightChanging", "BM_CardHeightFixed", 0, false);
        reporter.printRatio("BM_SharedControlsFirstFrame", "BM_BareItemsFirstFrame", 0, false);
    });
}
