#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>

namespace yorvane {

// A member of the company. Role, job function and status are kept as the backend sent them.
struct EnterpriseMember {
    QString id;
    QString enterpriseAccountId;
    QString workspaceId;
    // Absent while the member has no linked account.
    std::optional<QUuid> userId;
    // Trimmed, letter case kept.
    QString email;
    std::optional<QString> name;
    QString role = QStringLiteral("member");
    std::optional<QString> jobFunction;
    QString status = QStringLiteral("invited");
    bool managed = true;
    std::optional<QDateTime> joinedAt;
    std::optional<QDateTime> removedAt;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;

    bool operator==(const EnterpriseMember&) const = default;

    // What the screens offer, in this order.
    static const QStringList& roles();
    // The owner is never handed out.
    static const QStringList& assignableRoles();
    static const QStringList& jobFunctions();
    static const QStringList& statuses();

    static QString roleLabel(const QString& role);
    // The known functions by name; any other key spelled out in words ("project_lead" is "Project Lead").
    static QString jobFunctionLabel(const QString& jobFunction);
    // The palette token the status shows in: success, info, warning, textTertiary or textSecondary.
    static QString statusToken(const QString& status);
    // "Active", "Invited", "Suspended" or "Removed"; any other status as its words, each capitalised.
    static QString statusLabel(const QString& status);
};

} // namespace yorvane
