#include "support/qml_loader.h"

#include <gtest/gtest.h>

#include <QMutex>
#include <QQmlComponent>
#include <QQmlEngine>

namespace yorvane::test {
namespace {

// Messages of the QML engine can arrive outside the engine's warnings signal (console.warn, binding
// loops reported through qWarning), so a message handler collects them while a loader is alive.
QMutex g_mutex;
QStringList* g_sink = nullptr;
QtMessageHandler g_previous = nullptr;

void collect(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    {
        QMutexLocker lock(&g_mutex);
        const QByteArray category = context.category ? QByteArray(context.category) : QByteArray();
        const bool fromQml = category.startsWith("qml") || category.startsWith("js") || category == "default";
        if (g_sink && type != QtDebugMsg && type != QtInfoMsg && fromQml)
            g_sink->append(message);
    }
    if (g_previous)
        g_previous(type, context, message);
}

} // namespace

QmlLoader::QmlLoader()
    : engine_(std::make_unique<QQmlEngine>())
{
    QMutexLocker lock(&g_mutex);
    g_sink = &messages_;
    g_previous = qInstallMessageHandler(collect);
    QObject::connect(engine_.get(), &QQmlEngine::warnings, engine_.get(), [this](const QList<QQmlError>& errors) {
        QMutexLocker lock(&g_mutex);
        for (const QQmlError& error : errors)
            messages_.append(error.toString());
    });
}

QmlLoader::~QmlLoader()
{
    qDeleteAll(roots_);
    engine_.reset();
    QMutexLocker lock(&g_mutex);
    qInstallMessageHandler(g_previous);
    g_sink = nullptr;
    g_previous = nullptr;
}

QQmlEngine& QmlLoader::engine() { return *engine_; }

void QmlLoader::setInitialProperties(const QVariantMap& properties) { initial_ = properties; }

QObject* QmlLoader::finish(QQmlComponent& component)
{
    if (component.isError()) {
        for (const QQmlError& error : component.errors())
            messages_.append(error.toString());
        return nullptr;
    }
    QObject* root = component.createWithInitialProperties(initial_);
    if (!root) {
        for (const QQmlError& error : component.errors())
            messages_.append(error.toString());
        return nullptr;
    }
    roots_.append(root);
    return root;
}

QObject* QmlLoader::load(const QUrl& url)
{
    QQmlComponent component(engine_.get(), url, QQmlComponent::PreferSynchronous);
    return finish(component);
}

QObject* QmlLoader::loadFile(const QString& path) { return load(QUrl::fromLocalFile(path)); }

QObject* QmlLoader::loadType(const QString& uri, const QString& typeName)
{
    // Qt 6.4 has no QQmlComponent::loadFromModule; a one-line document does the same.
    const QByteArray qml = "import " + uri.toUtf8() + "\n" + typeName.toUtf8() + " {}\n";
    return loadInline(qml);
}

QObject* QmlLoader::loadInline(const QByteArray& qml)
{
    QQmlComponent component(engine_.get());
    component.setData(qml, QUrl(QStringLiteral("inline.qml")));
    return finish(component);
}

QStringList QmlLoader::warnings() const
{
    QMutexLocker lock(&g_mutex);
    return messages_;
}

void QmlLoader::expectClean() const
{
    const QStringList list = warnings();
    EXPECT_TRUE(list.isEmpty()) << "QML reported:\n" << list.join(QLatin1Char('\n')).toStdString();
}

} // namespace yorvane::test
