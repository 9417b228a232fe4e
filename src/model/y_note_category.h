/*
 * Carries one notes-board category as a plain value that can be compared, hashed, turned into JSON
 * and back, and read through Qt's meta-object system. Most properties bind straight to the
 * members; the optional ones go through getters that return a QVariant, because their property
 * type is QVariant and not std::optional.
 */
#pragma once

#include "model/value_hash.h"

#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QUuid>
#include <QVariant>

#include <optional>

namespace yorvane {

// A category of a project's notes board.
struct YNoteCategory {
    // Q_GADGET leaves the access level at private, so the public: label after the properties is
    // what keeps the members reachable.
    Q_GADGET
    Q_PROPERTY(QUuid id MEMBER id)
    Q_PROPERTY(QUuid projectId MEMBER projectId)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString slug MEMBER slug)
    Q_PROPERTY(QVariant icon READ iconValue)
    Q_PROPERTY(QVariant color READ colorValue)
    Q_PROPERTY(qint64 position MEMBER position)
    Q_PROPERTY(QVariant archivedAt READ archivedAtValue)
    Q_PROPERTY(QDateTime createdAt MEMBER createdAt)
    Q_PROPERTY(QDateTime updatedAt MEMBER updatedAt)

public:
    QUuid id;
    QUuid projectId;
    QString name;
    QString slug;
    // An absent icon and a present but empty string compare unequal, since std::optional also
    // compares whether it holds a value.
    std::optional<QString> icon;
    std::optional<QString> color;
    qint64 position = 0;
    std::optional<QDateTime> archivedAt;
    QDateTime createdAt;
    QDateTime updatedAt;

    bool operator==(const YNoteCategory&) const = default;

    static YNoteCategory fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

    QVariant iconValue() const;
    QVariant colorValue() const;
    QVariant archivedAtValue() const;
};

// Consistent with operator==: equal values hash alike.
inline size_t qHash(const YNoteCategory& v, size_t seed = 0) noexcept
{
    seed = qHashMulti(seed, v.id, v.projectId, v.name, v.slug, valuehash::optional(v.icon));
    return qHashMulti(seed, valuehash::optional(v.color), valuehash::optional(v.archivedAt), v.createdAt, v.updatedAt);
}

} // namespace yorvane
