#pragma once

#include "model/value_hash.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QUuid>
#include <QVariant>

#include <optional>

namespace yorvane {

// The task a task note belongs to, as shown beside the note.
struct YNoteTaskSummary {
    Q_GADGET
    Q_PROPERTY(QUuid id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(QVariant assigneeUserId READ assigneeUserIdValue)

public:
    QUuid id;
    QString title;
    // The task's status text exactly as delivered.
    QString status;
    std::optional<QUuid> assigneeUserId;

    bool operator==(const YNoteTaskSummary&) const = default;

    static YNoteTaskSummary fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

    QVariant assigneeUserIdValue() const;
};

// Consistent with operator==: equal values hash alike.
inline size_t qHash(const YNoteTaskSummary& v, size_t seed = 0) noexcept
{
    return qHashMulti(seed, v.id, v.title, v.status, valuehash::optional(v.assigneeUserId));
}

} // namespace yorvane
