/*
 * Creates QML objects from a URL, a path, a module type or inline text. Each way in ends in
 * finish(), which builds the root and keeps it for the destructor; warnings() joins component
 * errors, engine warnings and the captured log.
 */
#include "support/qml_loader.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>

namespace yorvane::test {

QmlLoader::QmlLoader()
    : capture_(std::make_unique<MessageCapture>(MessageCapture::qmlWarnings()))
    , engine_(std::make_unique<QQmlEngine>())
{
    QObject::connect(engine_.get(), &QQmlEngine::warnings, engine_.get(), [this](const QList<QQmlError>& errors) {
        for (const QQmlError& error : errors)
            messages_.append(error.toString());
    });
}

QmlLoader::~QmlLoader()
{
    // Roots go before their engine. The engine is reset by hand because members die in reverse
    // order, which would destroy messages_ while the engine's handler could still append to it.
    qDeleteAll(roots_);
    engine_.reset();
}

QQmlEngine& QmlLoader::engine() { return *engine_; }

// Replaces the earlier set and applies to every later load, not to roots already made.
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
    // finish() creates the root at once, so the component must not still be loading.
    QQmlComponent component(engine_.get(), url, QQmlComponent::PreferSynchronous);
    return finish(component);
}

QObject* QmlLoader::loadFile(const QString& path) { return load(QUrl::fromLocalFile(path)); }

// For "QtQuick" and "Item" the document is "import QtQuick", then "Item {}".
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
    QStringList all = messages_;
    for (const QString& logged : capture_->messages()) {
        // One warning can arrive by both the engine's signal and the log; it is listed once.
        if (!all.contains(logged))
            all.append(logged);
    }
    return all;
}

void QmlLoader::expectClean() const
{
    const QStringList list = warnings();
    EXPECT_TRUE(list.isEmpty()) << "QML reported:\n" << list.join(QLatin1Char('\n')).toStdString();
}

} // namespace yorvane::test
