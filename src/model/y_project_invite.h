/*
 * Models a project invitation together with the text form of its status. The status enum and its
 * string table serve both JSON and the text getters, so the two show the same words. The value
 * itself is passive: its status, expiry and acceptance time are stored side by side, and no method
 * here updates one from another.
 */
#pragma once

#include "model/value_hash.h"
#include "model/wire_enum.h"
#include "model/y_project_access.h"

#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QUuid>
#include <QVariant>

#include <array>
#include <optional>
#include <utility>

namespace yorvane {

// A passed expiresAt does not by itself turn pending into expired here; the status changes only
// when it is assigned.
enum class YProjectInviteStatus { pending, accepted, declined, revoked, expired };

template <> struct WireStrings<YProjectInviteStatus> {
    // Class template argument deduction turns each literal into a const char16_t pointer, so the
    // pairs share one type and the array takes its length from the list. A new enumerator needs
    // its own pair here, as the compiler does not check that the table is complete.
    static constexpr std::array table{std::pair{YProjectInviteStatus::pending, u"pending"},
                                      std::pair{YProjectInviteStatus::accepted, u"accepted"},
                                      std::pair{YProjectInviteStatus::declined, u"declined"},
                                      std::pair{YProjectInviteStatus::revoked, u"revoked"},
                                      std::pair{YProjectInviteStatus::expired, u"expired"}};
    static constexpr const char* name = "an invite status";
};

// An invitation to join a project.
struct YProjectInvite {
    // MEMBER properties can be written through the meta-object; those with only a READ getter,
    // such as status and role, cannot.
    Q_GADGET
    Q_PROPERTY(QUuid id MEMBER id)
    Q_PROPERTY(QUuid projectId MEMBER projectId)
    Q_PROPERTY(QUuid inviterUserId MEMBER inviterUserId)
    Q_PROPERTY(QString inviteeEmail MEMBER inviteeEmail)
    Q_PROPERTY(QVariant inviteeUserId READ inviteeUserIdValue)
    Q_PROPERTY(QString status READ statusText)
    Q_PROPERTY(QString role READ roleText)
    Q_PROPERTY(QVariant jobFunction READ jobFunctionValue)
    Q_PROPERTY(yorvane::YProjectSectionPermissions sections MEMBER sections)
    Q_PROPERTY(QDateTime expiresAt MEMBER expiresAt)
    Q_PROPERTY(QVariant acceptedAt READ acceptedAtValue)
    Q_PROPERTY(QDateTime createdAt MEMBER createdAt)
    Q_PROPERTY(QDateTime updatedAt MEMBER updatedAt)

public:
    QUuid id;
    QUuid projectId;
    QUuid inviterUserId;
    QString inviteeEmail;
    std::optional<QUuid> inviteeUserId;
    // A default-built invite is pending with the member role, the lowest rank, and its section
    // flags all start false.
    YProjectInviteStatus status = YProjectInviteStatus::pending;
    YProjectMemberRole role = YProjectMemberRole::member;
    std::optional<QString> jobFunction;
    // Opaque, as the backend issued it; not shown to views.
    QString token;
    YProjectSectionPermissions sections;
    QDateTime expiresAt;
    std::optional<QDateTime> acceptedAt;
    QDateTime createdAt;
    QDateTime updatedAt;

    // Compares the token too, so two invites that look the same through their properties can still
    // be unequal.
    bool operator==(const YProjectInvite&) const = default;

    static YProjectInvite fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

    QString statusText() const { return wireString(status); }
    QString roleText() const { return wireString(role); }
    QVariant inviteeUserIdValue() const;
    QVariant jobFunctionValue() const;
    QVariant acceptedAtValue() const;
};

// Consistent with operator==: equal values hash alike.
inline size_t qHash(const YProjectInvite& v, size_t seed = 0) noexcept
{
    // The first result seeds the second call, so fields from both groups shape the final hash.
    seed = qHashMulti(seed, v.id, v.projectId, v.inviterUserId, v.inviteeEmail, valuehash::optional(v.inviteeUserId),
                      valuehash::wire(v.status), valuehash::wire(v.role));
    return qHashMulti(seed, valuehash::optional(v.jobFunction), v.token, v.sections, v.expiresAt,
                      valuehash::optional(v.acceptedAt), v.createdAt, v.updatedAt);
}

} // namespace yorvane
