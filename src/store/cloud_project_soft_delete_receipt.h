#pragma once

// The backend's confirmation, after a project moved to this computer, that its cloud copy is marked for
// deletion and from when it may be purged.

#include <QDateTime>
#include <QJsonObject>
#include <QUuid>

namespace yorvane {

struct CloudProjectSoftDeleteReceipt {
    QUuid cloudProjectId;
    // The local project that now holds the data.
    QUuid localProjectId;
    bool deleted = false;
    QDateTime deletedAt;
    QDateTime purgeAfter;
    qint64 softDeleteDays = 0;

    bool operator==(const CloudProjectSoftDeleteReceipt&) const = default;

    // Every key required. The ids must be UUID text; the two times are read the way the backend client reads
    // dates (epoch numbers or several text forms). Anything else fails the whole reply.
    static CloudProjectSoftDeleteReceipt fromJson(const QJsonObject& object);
};

} // namespace yorvane
