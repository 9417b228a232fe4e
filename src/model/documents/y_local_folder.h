#pragma once

#include "model/y_task_scope.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUuid>
#include <QVariant>

#include <optional>

namespace yorvane {

// A folder on this computer that the user linked to the personal space or a project. Links live only in
// the local store and never travel to the backend.
struct YLocalFolder {
    Q_GADGET
    Q_PROPERTY(QUuid id MEMBER id)
    Q_PROPERTY(QString scope READ scopeText)
    Q_PROPERTY(QVariant projectId READ projectIdValue)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QDateTime createdAt MEMBER createdAt)
    Q_PROPERTY(QDateTime updatedAt MEMBER updatedAt)

public:
    QUuid id;
    YTaskScope scope = YTaskScope::personal;
    std::optional<QUuid> projectId;
    // The folder's display name.
    QString name;
    // The opaque record that finds the folder again and checks it is still the one that was linked.
    QByteArray bookmarkData;
    QDateTime createdAt;
    QDateTime updatedAt;

    bool operator==(const YLocalFolder&) const = default;

    QString scopeText() const { return wireString(scope); }
    QVariant projectIdValue() const;
};

} // namespace yorvane
