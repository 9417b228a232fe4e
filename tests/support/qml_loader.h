#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include <memory>

#include "support/message_capture.h"

class QQmlComponent;
class QQmlEngine;

namespace yorvane::test {

// Instantiates a QML file or module type and collects every QML warning or error on the way.
// Tests call expectClean() (or ASSERT on warnings()) so that a view that loads with warnings fails.
class QmlLoader {
public:
    QmlLoader();
    ~QmlLoader();

    QQmlEngine& engine();

    // Objects made visible to the QML file by name (initial properties of the root object).
    void setInitialProperties(const QVariantMap& properties);

    // Loads a file path or qrc/URL; returns the root object (owned by the loader) or nullptr.
    QObject* load(const QUrl& url);
    QObject* loadFile(const QString& path);
    QObject* loadType(const QString& uri, const QString& typeName);
    QObject* loadInline(const QByteArray& qml);

    QStringList warnings() const;
    // Fails the current test, listing the messages, when anything was reported.
    void expectClean() const;

private:
    QObject* finish(QQmlComponent& component);

    std::unique_ptr<MessageCapture> capture_;
    std::unique_ptr<QQmlEngine> engine_;
    QVariantMap initial_;
    QList<QObject*> roots_;
    QStringList messages_;
};

} // namespace yorvane::test
