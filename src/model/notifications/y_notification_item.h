#pragma once

#include "model/notifications/notification_enums.h"
#include "model/y_project_access.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QUuid>

#include <optional>

namespace yorvane {

// The record a notification is about.
struct YNotificationSource {
    QString type;
    QString id;

    bool operator==(const YNotificationSource&) const = default;
};

// Who sent an invitation.
struct YNotificationActor {
    std::optional<QString> displayName;
    std::optional<QString> email;

    bool operator==(const YNotificationActor&) const = default;
};

struct YNotificationProject {
    std::optional<QUuid> id;
    QString name;

    bool operator==(const YNotificationProject&) const = default;
};

struct YNotificationEnterprise {
    QString id;
    QString name;

    bool operator==(const YNotificationEnterprise&) const = default;
};

// What the backend offers to do with a notification: send `method` to the backend path `href`.
struct YNotificationAction {
    YNotificationActionKind kind = YNotificationActionKind::unknown;
    QString method;
    QString href;
    // The button's caption.
    QString label;

    bool operator==(const YNotificationAction&) const = default;

    // "<kind>:<method>:<href>"; the caption takes no part.
    QString id() const;
};

// One notification of the centre: an invitation, a reminder, a due task, a renewal, a payment or a target.
struct YNotificationItem {
    QString id;
    YNotificationType type = YNotificationType::unknown;
    YNotificationCategory category = YNotificationCategory::all;
    YNotificationSource source;
    QString title;
    QString message;
    // Invites: pending, accepted, declined, expired, revoked; others: unread, read, due, overdue, paid...
    QString actionStatus;
    // "critical", "high" and "low" tint; anything else is ordinary.
    QString priority;
    bool unread = false;
    std::optional<QDateTime> readAt;
    QDateTime eventAt;
    QDateTime createdAt;
    std::optional<QDateTime> updatedAt;
    std::optional<QDateTime> expiresAt;
    std::optional<QString> token;
    std::optional<QString> inviteeEmail;
    std::optional<YNotificationActor> inviter;
    std::optional<YNotificationProject> project;
    std::optional<YNotificationEnterprise> enterprise;
    std::optional<QString> role;
    std::optional<QString> jobFunction;
    std::optional<YProjectSectionPermissions> permissions;
    QList<YNotificationAction> actions;
    QMap<QString, QString> metadata;

    bool operator==(const YNotificationItem&) const = default;

    bool isInvite() const;
    // An invite whose status, ignoring case and separators, is pending, accepted, declined, expired or revoked.
    bool hasInviteLifecycleStatus() const;
    // An invite exactly "pending" that offers both answers.
    bool canRespondToInvite() const;
    // Whether the item belongs in that segment of that tab.
    bool matches(YNotificationCenterSegment segment, YNotificationCenterTab tab) const;
    // "Pending", "Overdue"..., "Unread", or a read item's own status in words (English keys of the lookup).
    QString statusLabel() const;
    // The palette role that tints the item: "danger", "warning", "textSecondary", "accent", "success", "info".
    QString tint() const;
    // The project's name, else the company's, trimmed; nothing when neither has one.
    std::optional<QString> projectOrEnterpriseLabel() const;
    // The first action of a kind.
    std::optional<YNotificationAction> action(YNotificationActionKind kind) const;

    // Lower case without "-", "_", " " and ".": how status and priority words are compared.
    static QString normalized(const QString& text);
    // "_" as a space, each word capitalized ("mark_read" -> "Mark Read").
    static QString capitalizedWords(const QString& text);
};

// The list order: newest event first; the same moment by the greater id first.
bool notificationOrder(const YNotificationItem& a, const YNotificationItem& b);
// Stable in that order.
QList<YNotificationItem> sortedNotifications(QList<YNotificationItem> items);

} // namespace yorvane
