/*
 * Describes a person's place in a project: who they are, their role, where their access comes from
 * and which sections are open to them. Enums are stored typed and turned into text only by the
 * getters, so C++ code compares enumerators while property readers see the same strings as JSON.
 */
#pragma once

#include "model/value_hash.h"
#include "model/y_project_access.h"

#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QUuid>
#include <QVariant>

#include <optional>

namespace yorvane {

// One person's membership of a project.
struct YProjectMember {
    // The sections property names its type with the namespace because moc records the type name as
    // written, and the meta-type lookup depends on that text.
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QUuid projectId MEMBER projectId)
    Q_PROPERTY(QUuid userId MEMBER userId)
    Q_PROPERTY(QString email MEMBER email)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString role READ roleText)
    Q_PROPERTY(QVariant jobFunction READ jobFunctionValue)
    Q_PROPERTY(QString accessSource READ accessSourceText)
    Q_PROPERTY(QVariant policyId READ policyIdValue)
    Q_PROPERTY(bool overridden MEMBER overridden)
    Q_PROPERTY(yorvane::YProjectSectionPermissions sections MEMBER sections)
    Q_PROPERTY(QVariant joinedAt READ joinedAtValue)
    Q_PROPERTY(QDateTime createdAt MEMBER createdAt)
    Q_PROPERTY(QDateTime updatedAt MEMBER updatedAt)

public:
    // Identity within the team; text, not necessarily a UUID.
    QString id;
    QUuid projectId;
    // Identifies the person, whereas id identifies the team entry; the two have different types
    // and cannot be compared directly.
    QUuid userId;
    QString email;
    QString name;
    // The default is the last enumerator, so an entry without an assigned role sorts behind owners
    // and managers.
    YProjectMemberRole role = YProjectMemberRole::member;
    std::optional<QString> jobFunction;
    YProjectAccessSource accessSource = YProjectAccessSource::direct;
    // The company access policy that grants the access.
    std::optional<QString> policyId;
    // The member's settings here depart from what the company policy grants.
    bool overridden = false;
    YProjectSectionPermissions sections;
    std::optional<QDateTime> joinedAt;
    QDateTime createdAt;
    QDateTime updatedAt;

    // QDateTime members compare by the moment they represent, so the same instant given in two
    // time zones counts as equal.
    bool operator==(const YProjectMember&) const = default;

    static YProjectMember fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

    QString roleText() const { return wireString(role); }
    QString accessSourceText() const { return wireString(accessSource); }
    QVariant jobFunctionValue() const;
    QVariant policyIdValue() const;
    QVariant joinedAtValue() const;
};

// Consistent with operator==: equal values hash alike.
inline size_t qHash(const YProjectMember& v, size_t seed = 0) noexcept
{
    // Enums and optionals pass through valuehash wrappers, while sections uses the qHash overload
    // declared beside its type.
    seed = qHashMulti(seed, v.id, v.projectId, v.userId, v.email, v.name, valuehash::wire(v.role),
                      valuehash::optional(v.jobFunction));
    return qHashMulti(seed, valuehash::wire(v.accessSource), valuehash::optional(v.policyId), v.overridden, v.sections,
                      valuehash::optional(v.joinedAt), v.createdAt, v.updatedAt);
}

} // namespace yorvane
