/*
 * Decoded pictures live in one process-wide hash behind a mutex. keep() files a picture under a
 * new key, url() turns that key into an image address, and the provider looks the key up when an
 * Image loads the address. A picture stays in memory until forget() is given its key, so whoever
 * calls keep() must hold on to the key and hand it back.
 */
#include "features/documents/documents_preview_images.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QQmlEngine>
#include <QQuickImageProvider>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

struct Kept {
    QMutex mutex;
    QHash<QString, QImage> images;
    // Only counts up, so a key is not used again after forget(), and an address already loaded in
    // QML can not come to mean another picture.
    quint64 next = 0;
};

// Never destroyed: Qt's image thread may still ask for a picture while the program's statics go at exit.
Kept& kept()
{
    static auto* pictures = new Kept;
    return *pictures;
}

// Hands the window a kept picture, no larger than the Image asks for. The provider runs on Qt's image thread.
class PreviewImageProvider : public QQuickImageProvider {
public:
    PreviewImageProvider()
        : QQuickImageProvider(QQuickImageProvider::Image)
    {
    }

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override
    {
        QImage image = DocumentsPreviewImages::find(id);
        // Shrinks only: a 4000x3000 picture asked for at 800x800 goes out as 800x600, while a
        // smaller one keeps its size. With an invalid or empty requested size the picture goes out
        // whole.
        if (!image.isNull() && requestedSize.isValid() && !requestedSize.isEmpty()
            && (image.width() > requestedSize.width() || image.height() > requestedSize.height()))
            image = image.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (size)
            *size = image.size();
        return image;
    }
};

} // namespace

DocumentsPreviewImages::DocumentsPreviewImages(Made)
    : QObject(nullptr)
{
}

DocumentsPreviewImages* DocumentsPreviewImages::create(QQmlEngine* engine, QJSEngine* scriptEngine)
{
    Q_UNUSED(scriptEngine);
    const QString id = QString::fromLatin1(providerId);
    if (engine && !engine->imageProvider(id))
        engine->addImageProvider(id, new PreviewImageProvider);
    auto* images = new DocumentsPreviewImages(Made{});
    QQmlEngine::setObjectOwnership(images, QQmlEngine::JavaScriptOwnership);
    return images;
}

QUrl DocumentsPreviewImages::url(const QString& key) const
{
    if (key.isEmpty())
        return {};
    return QUrl(u"image://"_s + QString::fromLatin1(providerId) + u'/' + key);
}

QString DocumentsPreviewImages::keep(const QImage& image)
{
    Kept& pictures = kept();
    const QMutexLocker lock(&pictures.mutex);
    const QString key = u"picture-"_s + QString::number(++pictures.next);
    pictures.images.insert(key, image);
    return key;
}

void DocumentsPreviewImages::forget(const QString& key)
{
    if (key.isEmpty())
        return;
    Kept& pictures = kept();
    const QMutexLocker lock(&pictures.mutex);
    pictures.images.remove(key);
}

QImage DocumentsPreviewImages::find(const QString& key)
{
    Kept& pictures = kept();
    const QMutexLocker lock(&pictures.mutex);
    return pictures.images.value(key);
}

} // namespace yorvane
