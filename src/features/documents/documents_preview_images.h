#pragma once

// The pictures the preview window shows. The previewer decodes a picture through the checked reader off the
// GUI thread and keeps it here under a key; the window's Image asks this module's image provider for the key,
// so the window never reads a file itself, and what the reader refused never reaches it.

#include <QImage>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace yorvane {

class DocumentsPreviewImages : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static constexpr const char* providerId = "documents-preview";

    // Every engine that shows the preview window gets the provider with this object.
    static DocumentsPreviewImages* create(QQmlEngine* engine, QJSEngine* scriptEngine);

    // The source of an Image that shows the picture kept under `key`; empty for no key.
    Q_INVOKABLE QUrl url(const QString& key) const;

    // Keeps a picture until it is forgotten; its key.
    static QString keep(const QImage& image);
    static void forget(const QString& key);
    static QImage find(const QString& key);

private:
    // Made only by create(): a singleton that Qt can make without arguments would skip create().
    struct Made {};
    explicit DocumentsPreviewImages(Made);
};

} // namespace yorvane
