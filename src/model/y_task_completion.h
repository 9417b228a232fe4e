#pragma once

#include "model/value_hash.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QUuid>

namespace yorvane {

// One completed occurrence of a repeating task: a repeating task is never done as a whole.
struct YTaskCompletion {
    Q_GADGET
    Q_PROPERTY(QUuid taskId MEMBER taskId)
    Q_PROPERTY(QString occurrenceDate MEMBER occurrenceDate)

public:
    QUuid taskId;
    // Day key of the occurrence, kept as given (not checked).
    QString occurrenceDate;

    bool operator==(const YTaskCompletion&) const = default;

    static YTaskCompletion fromJson(const QJsonObject& object);
    QJsonObject toJson() const;
};

// Consistent with operator==: equal values hash alike.
inline size_t qHash(const YTaskCompletion& v, size_t seed = 0) noexcept
{
    return qHashMulti(seed, v.taskId, v.occurrenceDate);
}

} // namespace yorvane
