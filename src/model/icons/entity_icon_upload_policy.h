#pragma once

#include <QObject>
#include <QString>

namespace yorvane {

// The limits within which an icon image is prepared and uploaded. The backend may send its own; every
// field it leaves out keeps the default.
struct EntityIconUploadPolicy {
    Q_GADGET
    Q_PROPERTY(qint64 maxInputBytes MEMBER maxInputBytes)
    Q_PROPERTY(qint64 recommendedInputSize MEMBER recommendedInputSize)
    Q_PROPERTY(qint64 outputSize MEMBER outputSize)
    Q_PROPERTY(qint64 targetOutputBytes MEMBER targetOutputBytes)
    Q_PROPERTY(qint64 maxOutputBytes MEMBER maxOutputBytes)
    Q_PROPERTY(QString mimeType MEMBER mimeType)

public:
    // Largest file that may be chosen for upload (5 MiB).
    qint64 maxInputBytes = 5'242'880;
    // Recommended side of the source image; carried, not enforced.
    qint64 recommendedInputSize = 256;
    // Side of the square image prepared for upload.
    qint64 outputSize = 512;
    // Target size of the prepared PNG; carried, not read here.
    qint64 targetOutputBytes = 131'072;
    // Largest prepared PNG that may be uploaded (512 KiB).
    qint64 maxOutputBytes = 524'288;
    // The only upload type the backend accepts.
    QString mimeType = QStringLiteral("image/png");

    bool operator==(const EntityIconUploadPolicy&) const = default;

    static EntityIconUploadPolicy defaultPolicy() { return {}; }
};

} // namespace yorvane
