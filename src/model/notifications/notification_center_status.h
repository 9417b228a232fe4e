#pragma once

#include "model/notifications/y_notification_item.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace yorvane {

struct YNotificationsCountSummary {
    qint64 totalUnread = 0;
    qint64 invitesUnread = 0;
    qint64 remindersUnread = 0;
    qint64 workUnread = 0;
    qint64 pendingInvites = 0;

    bool operator==(const YNotificationsCountSummary&) const = default;
};

struct YNotificationsPageInfo {
    // The page size asked for.
    qint64 limit = 30;
    std::optional<QString> nextCursor;
    bool hasMore = false;

    bool operator==(const YNotificationsPageInfo&) const = default;
};

// The whole notification centre as the application state holds it.
struct NotificationCenterStatus {
    std::optional<QDateTime> generatedAt;
    QList<YNotificationItem> notifications;
    YNotificationsCountSummary counts;
    YNotificationsPageInfo page;
    // The backend's explanations of the list.
    QStringList assumptions;
    bool isLoading = false;
    // "idle", "ready", "unavailable", "error" or another word.
    QString status = QStringLiteral("idle");
    std::optional<QString> message;

    bool operator==(const NotificationCenterStatus&) const = default;

    // Nothing loaded yet.
    static const NotificationCenterStatus& empty();

    // What the centre says of itself: its message, else a sentence for its status (English keys of the lookup,
    // apart from the count and the backend's own explanations).
    QString displayMessage() const;
};

} // namespace yorvane
