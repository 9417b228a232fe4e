#pragma once

// The backend's JSON of the notification centre: the list, and the replies to marking one notification or a
// category read. Read after the client turned snake_case keys into camelCase. Every key may be missing or
// null; a present value of another JSON type (an id sent as a number, "true" for a boolean) or a date in no
// accepted form fails the record, and with it the whole reply: one malformed notification fails the list.
// toModel() never fails; it settles every missing value, and only a notification without a usable id gives
// nothing.

#include "model/notifications/notification_center_status.h"
#include "model/notifications/y_notification_item.h"
#include "store/wire/project_wire.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

namespace yorvane {

struct NotificationSourceDTO {
    std::optional<QString> type;
    std::optional<QString> id;

    bool operator==(const NotificationSourceDTO&) const = default;
    static NotificationSourceDTO fromJson(const QJsonObject& object);
};

struct NotificationActorDTO {
    std::optional<QString> displayName;
    std::optional<QString> email;

    bool operator==(const NotificationActorDTO&) const = default;
    static NotificationActorDTO fromJson(const QJsonObject& object);
};

struct NotificationProjectDTO {
    std::optional<QString> id;
    std::optional<QString> name;

    bool operator==(const NotificationProjectDTO&) const = default;
    static NotificationProjectDTO fromJson(const QJsonObject& object);
    // Nothing without a name; an id that is no UUID (surrounding blanks included) leaves only the id out.
    std::optional<YNotificationProject> toModel() const;
};

struct NotificationEnterpriseDTO {
    std::optional<QString> id;
    std::optional<QString> name;

    bool operator==(const NotificationEnterpriseDTO&) const = default;
    static NotificationEnterpriseDTO fromJson(const QJsonObject& object);
};

struct NotificationActionDTO {
    std::optional<QString> kind;
    std::optional<QString> method;
    std::optional<QString> href;
    std::optional<QString> label;

    bool operator==(const NotificationActionDTO&) const = default;
    static NotificationActionDTO fromJson(const QJsonObject& object);
};

struct NotificationItemDTO {
    std::optional<QString> id;
    std::optional<QString> type;
    std::optional<QString> category;
    std::optional<NotificationSourceDTO> source;
    std::optional<QString> title;
    std::optional<QString> message;
    std::optional<QString> actionStatus;
    std::optional<QString> priority;
    std::optional<bool> unread;
    std::optional<QDateTime> readAt;
    std::optional<QDateTime> eventAt;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;
    std::optional<QDateTime> expiresAt;
    std::optional<QString> token;
    std::optional<QString> inviteeEmail;
    std::optional<NotificationActorDTO> inviter;
    std::optional<NotificationProjectDTO> project;
    std::optional<NotificationEnterpriseDTO> enterprise;
    std::optional<QString> role;
    std::optional<QString> jobFunction;
    std::optional<ProjectSectionPermissionsDTO> permissions;
    std::optional<QList<NotificationActionDTO>> actions;
    // Scalars as their text; null, arrays and objects as the empty text.
    std::optional<QMap<QString, QString>> metadata;

    bool operator==(const NotificationItemDTO&) const = default;
    static NotificationItemDTO fromJson(const QJsonObject& object);
    // Nothing when the id is missing or blank.
    std::optional<YNotificationItem> toModel() const;
};

struct NotificationsCountSummaryDTO {
    std::optional<qint64> totalUnread;
    std::optional<qint64> invitesUnread;
    std::optional<qint64> remindersUnread;
    std::optional<qint64> workUnread;
    std::optional<qint64> pendingInvites;

    bool operator==(const NotificationsCountSummaryDTO&) const = default;
    static NotificationsCountSummaryDTO fromJson(const QJsonObject& object);
    YNotificationsCountSummary toModel() const;
};

struct NotificationsPageDTO {
    std::optional<qint64> limit;
    std::optional<QString> nextCursor;
    std::optional<bool> hasMore;

    bool operator==(const NotificationsPageDTO&) const = default;
    static NotificationsPageDTO fromJson(const QJsonObject& object);
};

struct NotificationsResponseDTO {
    std::optional<QDateTime> generatedAt;
    std::optional<QList<NotificationItemDTO>> notifications;
    std::optional<NotificationsCountSummaryDTO> counts;
    std::optional<NotificationsPageDTO> page;
    std::optional<QStringList> assumptions;

    bool operator==(const NotificationsResponseDTO&) const = default;
    static NotificationsResponseDTO fromJson(const QJsonObject& object);
    // The notifications that have an id, in the backend's order.
    QList<YNotificationItem> items() const;
};

struct MarkNotificationReadResponseDTO {
    std::optional<NotificationItemDTO> notification;
    std::optional<NotificationsCountSummaryDTO> counts;

    bool operator==(const MarkNotificationReadResponseDTO&) const = default;
    static MarkNotificationReadResponseDTO fromJson(const QJsonObject& object);
};

struct MarkNotificationsReadResponseDTO {
    std::optional<qint64> updated;
    std::optional<NotificationsCountSummaryDTO> counts;

    bool operator==(const MarkNotificationsReadResponseDTO&) const = default;
    static MarkNotificationsReadResponseDTO fromJson(const QJsonObject& object);
};

} // namespace yorvane
