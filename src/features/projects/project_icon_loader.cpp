/*
 * Turns a project's stored icon into a rounded PNG data URL for its tile. The setters lead to
 * reload(), which compares a key of the project's state with the last one and starts a fetch only
 * when it differs. Fetching, decoding, rounding and encoding run through runAsync, and the result
 * becomes the source only if its ticket is still current.
 */
#include "features/projects/project_icon_loader.h"

#include "model/icons/entity_icon_png_processor.h"
#include "model/images/checked_image_reader.h"
#include "model/y_project.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <utility>

namespace yorvane {

ProjectIconLoader::ProjectIconLoader(QObject* parent)
    : QObject(parent)
{
}

ProjectIconLoader::ProjectIconLoader(std::shared_ptr<ProjectStore> store, QObject* parent)
    : QObject(parent)
    , store_(std::move(store))
{
}

void ProjectIconLoader::setStore(const DataStoreHandle& handle)
{
    if (handle == handle_)
        return;
    handle_ = handle;
    store_ = handle.area<ProjectStore>();
    Q_EMIT storeChanged();
    // The key covers neither the store nor the size, so it is cleared here and in setSize();
    // otherwise reload() would see the same project and stop.
    key_.clear();
    reload();
}

void ProjectIconLoader::setProject(const QVariant& project)
{
    // Not compared with the old value: reload() finds out by its key whether the icon needs
    // another fetch.
    project_ = project;
    Q_EMIT projectChanged();
    reload();
}

void ProjectIconLoader::setSize(double size)
{
    if (size == size_)
        return;
    size_ = size;
    Q_EMIT sizeChanged();
    key_.clear();
    reload();
}

// Uses no member state, as it runs inside background work here and in the new-project sheet. A
// 200x100 image with side 64 is scaled to 128x64 and drawn at x = -32, which cuts 32 columns from
// each edge; the default corner is 64 * 0.28 = 17.92 pixels.
QImage ProjectIconLoader::roundedTile(const QImage& image, int side, std::optional<double> radius)
{
    QImage out(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, so the corners outside the clip need this fill to be
    // transparent.
    out.fill(Qt::transparent);
    const QImage scaled = image.scaled(side, side, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    const double corner = radius.value_or(side * 0.28);
    clip.addRoundedRect(QRectF(0, 0, side, side), corner, corner);
    painter.setClipPath(clip);
    painter.drawImage(QPointF((side - scaled.width()) / 2.0, (side - scaled.height()) / 2.0), scaled);
    return out;
}

void ProjectIconLoader::setSource(const QString& source)
{
    if (source == source_)
        return;
    source_ = source;
    Q_EMIT sourceChanged();
}

void ProjectIconLoader::reload()
{
    const YProject project = project_.value<YProject>();
    // The modification time in milliseconds makes a replaced icon count as new although the id and
    // the flag stay the same.
    const QString key = project.id.toString() + (project.hasCustomIcon ? QStringLiteral("-true-") : QStringLiteral("-false-"))
                        + QString::number(project.updatedAt.toMSecsSinceEpoch());
    if (key == key_)
        return;
    key_ = key;
    // Taken before the custom-icon test, so a fetch still running for the previous state cannot
    // overwrite the source emptied below.
    const Generation::Ticket ticket = generation_.next();
    if (!project.hasCustomIcon) {
        setSource({});
        return;
    }
    // A project set before its store still gets its picture, because setStore() clears the key and
    // reloads.
    if (!store_)
        return;
    // The previous picture stays until the new one is here.
    runAsync(
        this,
        [store = store_, id = project.id, side = qMax(1, qRound(size_ * 2))] {
            // The stored icon may come from the cloud: it is read as any picture from outside is.
            const QImage image = CheckedImageReader::readBytes(store->fetchProjectIcon(id), QSize(side, side),
                                                               Qt::KeepAspectRatioByExpanding,
                                                               EntityIconPNGProcessor::sourceLimits());
            if (image.isNull())
                return QByteArray();
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            roundedTile(image, side).save(&buffer, "PNG");
            return png;
        },
        [this, ticket](const QByteArray& bytes) {
            if (!generation_.isCurrent(ticket))
                return;
            setSource(bytes.isEmpty() ? QString()
                                      : QStringLiteral("data:image/png;base64,") + QString::fromLatin1(bytes.toBase64()));
        },
        [](const QString&) {});
}

} // namespace yorvane
