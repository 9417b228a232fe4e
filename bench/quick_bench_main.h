#pragma once

// The main of a benchmark that draws Qt Quick scenes: offscreen unless told otherwise, and the software
// renderer, so frame times compare across machines without a GPU.

#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QVariantMap>

#include <benchmark/benchmark.h>

#include <memory>

namespace yorvane::bench {

inline int runQuickBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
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

// One frame per step of 37 points while scrolling the named list through its content, from the top again
// at its end.
inline void scrollFrames(benchmark::State& state, QuickScreen& screen, const QString& list)
{
    QObject* flickable = screen.find(list);
    const double range = flickable->property("contentHeight").toDouble() - QuickScreen::height;
    double y = 0;
    for (auto _ : state) {
        y += 37;
        if (y > range)
            y = 0;
        flickable->setProperty("contentY", y);
        QImage frame = screen.window->grabWindow();
        benchmark::DoNotOptimize(frame);
    }
}

} // namespace yorvane::bench
