#pragma once

#include "core/async.h"
#include "store/data_store_handle.h"
#include "store/project_store.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace yorvane {

// The uploaded icon of one project tile, fetched off the GUI thread whenever the project id, its custom-icon
// flag or its modification time change. A failed fetch or bytes that are no image keep what the tile showed.
class ProjectIconLoader : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(yorvane::DataStoreHandle store READ store WRITE setStore NOTIFY storeChanged)
    // The tile's YProject.
    Q_PROPERTY(QVariant project READ project WRITE setProject NOTIFY projectChanged)
    // The tile's side; the picture is cut to the tile's rounded square at twice this size.
    Q_PROPERTY(double size READ size WRITE setSize NOTIFY sizeChanged)
    // A data URL of the picture, or empty while the tile shows initials.
    Q_PROPERTY(QString source READ source NOTIFY sourceChanged)

public:
    explicit ProjectIconLoader(QObject* parent = nullptr);
    ProjectIconLoader(std::shared_ptr<ProjectStore> store, QObject* parent = nullptr);

    DataStoreHandle store() const { return handle_; }
    void setStore(const DataStoreHandle& handle);
    QVariant project() const { return project_; }
    void setProject(const QVariant& project);
    QString source() const { return source_; }
    double size() const { return size_; }
    void setSize(double size);

    // The image scaled to fill a square of `side` pixels, corners rounded as the tile's (0.28 of the side),
    // or by `radius` pixels.
    static QImage roundedTile(const QImage& image, int side, std::optional<double> radius = std::nullopt);

Q_SIGNALS:
    void storeChanged();
    void projectChanged();
    void sourceChanged();
    void sizeChanged();

private:
    void reload();
    void setSource(const QString& source);

    DataStoreHandle handle_;
    std::shared_ptr<ProjectStore> store_;
    QVariant project_;
    QString key_;
    QString source_;
    double size_ = 32;
    Generation generation_;
};

} // namespace yorvane
