#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QUuid>

#include <optional>

namespace yorvane {

// What the backend offers to do with a notification: "accept", "decline", "open" or "mark_read", sent as
// `method` to the backend path `href` names.
struct NotificationAction {
    QString kind;
    QString method;
    QString href;

    bool operator==(const NotificationAction&) const = default;
};

// One notification or invite of the notification centre, as the drawer shows it.
struct NotificationItem {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(QString category MEMBER category)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(QString actionStatus MEMBER actionStatus)
    Q_PROPERTY(bool unread MEMBER unread)
    Q_PROPERTY(QDateTime eventAt MEMBER eventAt)
    // What the drawer's row offers: the two answers of a pending invite, the way to its destination, mark read.
    Q_PROPERTY(bool canRespond READ canRespondToInvite)
    Q_PROPERTY(bool canOpen READ canOpen)
    Q_PROPERTY(bool canMarkRead READ canMarkRead)

public:
    QString id;
    // "project_invite", "enterprise_invite", "reminder", "task_due", ...
    QString type;
    // "invites", "reminders", "work".
    QString category;
    QString title;
    QString message;
    QString actionStatus;
    bool unread = false;
    QDateTime eventAt;
    std::optional<QString> token;
    std::optional<QString> inviteeEmail;
    // What the notification is about: its source record and the project it belongs to.
    QString sourceId;
    QUuid projectId;
    QMap<QString, QString> metadata;
    QList<NotificationAction> actions;

    bool operator==(const NotificationItem&) const = default;

    // The item of a backend record (keys already camelCase), or nothing when it has no usable id. A missing
    // unread flag is false, a missing action status follows the flag, a missing event time falls back to the
    // creation time and then to the epoch.
    static std::optional<NotificationItem> fromBackend(const QJsonObject& record);

    bool isInvite() const;
    // A pending invite (exactly "pending") that offers both answers.
    bool canRespondToInvite() const;
    std::optional<NotificationAction> action(const QString& kind) const;
    bool canOpen() const { return !canRespondToInvite() && action(QStringLiteral("open")).has_value(); }
    bool canMarkRead() const { return unread && action(QStringLiteral("mark_read")).has_value(); }
    // Pending, accepted, declined, expired or revoked, ignoring case and separators; only invites have one.
    std::optional<QString> inviteLifecycleStatus() const;
    // Whether the item belongs in a segment of a tab (raw values of both).
    bool matches(const QString& segment, const QString& tab) const;
};

} // namespace yorvane
