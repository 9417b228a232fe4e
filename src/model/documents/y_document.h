#pragma once

#include "model/y_task_scope.h"

#include <QDateTime>
#include <QHashFunctions>
#include <QObject>
#include <QString>
#include <QUuid>
#include <QVariant>

#include <optional>

namespace yorvane {

// One stored file of the personal space or of a project: a cloud document, or a copy held by the local
// store of a local project. It has no JSON form of its own: the backend sends DocumentDTO and the local
// store keeps its own records.
struct YDocument {
    Q_GADGET
    Q_PROPERTY(QUuid id MEMBER id)
    Q_PROPERTY(QString scope READ scopeText)
    Q_PROPERTY(QVariant projectId READ projectIdValue)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString mimeType MEMBER mimeType)
    Q_PROPERTY(qint64 sizeBytes MEMBER sizeBytes)
    Q_PROPERTY(QString storageProvider MEMBER storageProvider)
    Q_PROPERTY(QVariant thumbnailMimeType READ thumbnailMimeTypeValue)
    Q_PROPERTY(QVariant thumbnailSizeBytes READ thumbnailSizeBytesValue)
    Q_PROPERTY(bool hasThumbnail MEMBER hasThumbnail)
    Q_PROPERTY(QVariant localFilePath READ localFilePathValue)
    Q_PROPERTY(QDateTime createdAt MEMBER createdAt)
    Q_PROPERTY(QDateTime updatedAt MEMBER updatedAt)
    Q_PROPERTY(bool isLocalCopy READ isLocalCopy)

public:
    // The storage provider of every copy that the local store holds.
    static QString localFileProvider() { return QStringLiteral("local_file"); }

    QUuid id;
    YTaskScope scope = YTaskScope::personal;
    std::optional<QUuid> projectId;
    // Shown to the user, extension included.
    QString name;
    QString mimeType;
    qint64 sizeBytes = 0;
    // "local_file" for a local copy, otherwise the cloud provider the backend names.
    QString storageProvider;
    std::optional<QString> thumbnailMimeType;
    std::optional<qint64> thumbnailSizeBytes;
    bool hasThumbnail = false;
    // Set only by the local store, never from the wire.
    std::optional<QString> localFilePath;
    QDateTime createdAt;
    QDateTime updatedAt;

    bool operator==(const YDocument&) const = default;

    // The one rule that tells a local copy from a cloud document, used wherever the two are told apart.
    bool isLocalCopy() const { return localFilePath.has_value() || storageProvider == localFileProvider(); }

    QString scopeText() const { return wireString(scope); }
    QVariant projectIdValue() const;
    QVariant thumbnailMimeTypeValue() const;
    QVariant thumbnailSizeBytesValue() const;
    QVariant localFilePathValue() const;
};

// Equal documents hash alike: by the id and the time of the last change, which tell records and their versions
// apart; the other fields are left to operator==.
inline size_t qHash(const YDocument& document, size_t seed = 0) noexcept
{
    return qHashMulti(seed, document.id, document.updatedAt);
}

} // namespace yorvane
