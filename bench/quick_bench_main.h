#pragma once

// The main of a benchmark that draws Qt Quick scenes: offscreen unless told otherwise, and the software
// renderer, so frame times compare across machines without a GPU.

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QVariantMap>

#include "bench_ratios.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace yorvane::bench {

// `prepare` runs once the application exists (to register benchmarks that need it), `report` after the table
// (to print ratios from the runs).
inline int runQuickBenchmarks(int argc, char** argv, const std::function<void()>& prepare = {},
                              const std::function<void(RatioReporter&)>& report = {})
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (prepare)
        prepare();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (report)
        report(reporter);
    return 0;
}

// A QML scene in a window of its own at the application's smallest size, drawn once.
struct QuickScreen {
    static constexpr int width = 1280;
    static constexpr int height = 820;

    std::unique_ptr<QQmlEngine> engine = std::make_unique<QQmlEngine>();
    std::unique_ptr<QQuickWindow> window = std::make_unique<QQuickWindow>();
    QQuickItem* root = nullptr;

    QuickScreen(const QByteArray& qml, const QVariantMap& properties)
    {
        QQmlComponent component(engine.get());
        component.setData(qml, QUrl(QStringLiteral("bench.qml")));
        root = qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties));
        if (!root)
            qFatal("%s", qPrintable(component.errorString()));
        window->resize(width, height);
        root->setParentItem(window->contentItem());
        window->show();
        window->grabWindow();
    }
    ~QuickScreen()
    {
        root->setParentItem(nullptr);
        delete root;
    }
    QuickScreen(const QuickScreen&) = delete;
    QuickScreen& operator=(const QuickScreen&) = delete;

    QObject* find(const QString& name) const { return root->findChild<QObject*>(name); }
};

// One frame per step of 37 points while scrolling `flickable` through its content, from the top again at its
// end. With `deliverEvents` what the step set going (pictures arriving from workers) reaches the scene before
// the frame is drawn, as the application's event loop would deliver it.
inline void scrollFramesOf(benchmark::State& state, QObject* flickable, QQuickWindow& window, bool deliverEvents = false)
{
    if (!flickable)
        qFatal("no list to scroll");
    const double range = flickable->property("contentHeight").toDouble() - flickable->property("height").toDouble();
    if (range <= 0)
        qFatal("the list %s does not scroll", qPrintable(flickable->objectName()));
    double y = 0;
    for (auto _ : state) {
        y += 37;
        if (y > range)
            y = 0;
        flickable->setProperty("contentY", y);
        if (deliverEvents)
            QCoreApplication::processEvents();
        QImage frame = window.grabWindow();
        benchmark::DoNotOptimize(frame);
    }
}

inline void scrollFrames(benchmark::State& state, QuickScreen& screen, const QString& list)
{
    scrollFramesOf(state, screen.find(list), *screen.window);
}

} // namespace yorvane::bench
