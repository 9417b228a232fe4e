#pragma once

#include "model/value_hash.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QUuid>

namespace yorvane {

// One entry of a task's checklist.
struct YChecklistItem {
    Q_GADGET
    Q_PROPERTY(QUuid id MEMBER id)
    Q_PROPERTY(QUuid taskId MEMBER taskId)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(bool done MEMBER done)
    Q_PROPERTY(qint64 position MEMBER position)

public:
    QUuid id;
    QUuid taskId;
    QString title;
    bool done = false;
    qint64 position = 0;

    bool operator==(const YChecklistItem&) const = default;

    // Every key is required; there are no defaults.
    static YChecklistItem fromJson(const QJsonObject& object);
    QJsonObject toJson() const;
};

// Consistent with operator==: equal values hash alike.
inline size_t qHash(const YChecklistItem& v, size_t seed = 0) noexcept
{
    return qHashMulti(seed, v.id, v.taskId, v.title, v.done, v.position);
}

} // namespace yorvane
