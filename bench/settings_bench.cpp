// The settings search picker. Filtering on every keystroke over the time zones (~600), the currencies (~300)
// and four times the time zones, against a bare containment loop over the same searchable texts in the same
// run; and the first frame of the time-zone popover opening, against a bare popup holding a plain list of as
// many texts.

#include "quick_bench_main.h"
#include "features/settings/settings_rules.h"
#include "ui/search_picker_model.h"

#include <benchmark/benchmark.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>
#include <stdexcept>

Q_IMPORT_QML_PLUGIN(Yorvane_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_UIPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_LocalizationPlugin)

namespace {

using namespace yorvane;

// 0: the currencies, 1: the time zones, 2: the time zones four times over.
QList<PickerOption> options(int64_t which)
{
    if (which == 0)
        return settings::currencyOptions(QStringLiteral("en_GB"));
    const QList<PickerOption> zones = settings::timezoneOptions();
    return which == 1 ? zones : zones + zones + zones + zones;
}

// What a person types, a letter at a time, then takes back.
const QStringList kKeystrokes{QStringLiteral("e"), QStringLiteral("eu"), QStringLiteral("eur"), QStringLiteral("euro"),
                              QStringLiteral("eur"), QStringLiteral("eu"), QStringLiteral("e"), QString()};

void BM_SearchPickerFilter(benchmark::State& state)
{
    SearchPickerModel model;
    model.setOptions(options(state.range(0)));
    qsizetype i = 0;
    for (auto _ : state) {
        model.setQuery(kKeystrokes[i++ % kKeystrokes.size()]);
        benchmark::DoNotOptimize(model.rows().size());
    }
    state.counters["options"] = double(options(state.range(0)).size());
}
BENCHMARK(BM_SearchPickerFilter)->Arg(0)->Arg(1)->Arg(2);

void BM_BareSubstringLoop(benchmark::State& state)
{
    QStringList texts;
    for (const PickerOption& option : options(state.range(0)))
        texts.append(searchableText(option));
    qsizetype i = 0;
    for (auto _ : state) {
        const QString& query = kKeystrokes[i++ % kKeystrokes.size()];
        qsizetype hits = 0;
        for (const QString& text : std::as_const(texts))
            hits += query.isEmpty() || text.contains(query, Qt::CaseInsensitive) ? 1 : 0;
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_BareSubstringLoop)->Arg(0)->Arg(1)->Arg(2);

// A window with the picker (or the bare popup); each iteration opens it and draws the first frame.
struct OpenScene {
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    QObject* root = nullptr;

    explicit OpenScene(const QByteArray& qml, const QVariantList& texts)
    {
        QQmlComponent component(&engine);
        component.setData(qml, QUrl(QStringLiteral("qrc:/bench/open.qml")));
        root = component.createWithInitialProperties({{QStringLiteral("texts"), texts}});
        if (!root)
            throw std::runtime_error(component.errorString().toStdString());
        window = std::make_unique<QQuickWindow>();
        window->resize(800, 600);
        qobject_cast<QQuickItem*>(root)->setParentItem(window->contentItem());
        window->show();
        window->grabWindow();
    }
    ~OpenScene() { delete root; }
};

const QByteArray kPicker = R"(
import QtQuick
import Yorvane.UI
Item {
    id: scene
    width: 800; height: 600
    property var texts
    STSearchPicker { id: picker; x: 400; y: 20; title: "Europe/Berlin"; selectedValue: "Europe/Berlin"; options: scene.texts }
    function open() { picker.open() }
    function close() { picker.close() }
}
)";

const QByteArray kBare = R"(
import QtQuick
import QtQuick.Controls.Basic
Item {
    id: scene
    width: 800; height: 600
    property var texts
    Popup {
        id: popup; x: 40; y: 60; width: 360; height: 330
        ListView { anchors.fill: parent; clip: true; model: scene.texts
            delegate: Text { required property var modelData; text: modelData.title; height: 30 } }
    }
    function open() { popup.open() }
    function close() { popup.close() }
}
)";

void openFirstFrame(benchmark::State& state, const QByteArray& qml)
{
    const QVariantList texts = settings::pickerVariants(settings::timezoneOptions());
    OpenScene scene(qml, texts);
    for (auto _ : state) {
        QMetaObject::invokeMethod(scene.root, "open");
        scene.window->grabWindow();
        state.PauseTiming();
        QMetaObject::invokeMethod(scene.root, "close");
        QCoreApplication::processEvents();
        scene.window->grabWindow();
        state.ResumeTiming();
    }
}

void BM_TimezonePopoverFirstFrame(benchmark::State& state) { openFirstFrame(state, kPicker); }
BENCHMARK(BM_TimezonePopoverFirstFrame)->Unit(benchmark::kMillisecond);

void BM_BarePopupFirstFrame(benchmark::State& state) { openFirstFrame(state, kBare); }
BENCHMARK(BM_BarePopupFirstFrame)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return yorvane::bench::runQuickBenchmarks(argc, argv); }
