#pragma once

#include "model/y_project_access.h"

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
    // The button's caption; the backend's, or the kind's own words when it sent none ("Mark Read").
    QString label;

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
    Q_PROPERTY(bool isInvite READ isInvite)
    Q_PROPERTY(QString acceptLabel READ acceptLabel)
    Q_PROPERTY(QString declineLabel READ declineLabel)
    Q_PROPERTY(QString openLabel READ openLabel)
    // How the row draws it: the symbol of its type, its category and status pills, and the colours, named
    // by their palette role ("accent", "warning", "textTertiary"...).
    Q_PROPERTY(QString symbol READ symbol)
    Q_PROPERTY(QString tintRole READ tintRole)
    Q_PROPERTY(QString categoryLabel READ categoryLabel)
    Q_PROPERTY(QString statusLabel READ statusLabel)
    Q_PROPERTY(QString statusTintRole READ statusTintRole)
    // The project's name, else the company's; empty when it names neither.
    Q_PROPERTY(QString placeLabel READ placeLabel)
    // The sections a project invite grants; only a project invite that carries them shows them.
    Q_PROPERTY(bool showsSections READ showsSections)
    Q_PROPERTY(yorvane::YProjectSectionPermissions sections READ sections)

public:
    QString id;
    // "project_invite", "enterprise_invite", "reminder", "task_due", ...
    QString type;
    // "invites", "reminders", "work".
    QString category;
    QString title;
    QString message;
    QString actionStatus;
    // "critical", "high", "low" or anything else for an ordinary one ("normal" when the backend sent none).
    QString priority = QStringLiteral("normal");
    bool unread = false;
    QDateTime readAt;
    QDateTime eventAt;
    std::optional<QString> token;
    std::optional<QString> inviteeEmail;
    // What the notification is about: its source record and the project it belongs to.
    QString sourceId;
    QUuid projectId;
    QString projectName;
    QString companyName;
    std::optional<YProjectSectionPermissions> permissions;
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

    QString acceptLabel() const { return labelOf(QStringLiteral("accept")); }
    QString declineLabel() const { return labelOf(QStringLiteral("decline")); }
    QString openLabel() const { return labelOf(QStringLiteral("open")); }
    QString symbol() const;
    QString tintRole() const;
    QString categoryLabel() const;
    QString statusLabel() const;
    QString statusTintRole() const;
    QString placeLabel() const;
    bool showsSections() const { return type == QStringLiteral("project_invite") && permissions.has_value(); }
    YProjectSectionPermissions sections() const { return permissions.value_or(YProjectSectionPermissions()); }
    // For a pending invite addressed to another e-mail than the signed-in one (both compared trimmed and
    // without case): the warning that says so; empty otherwise.
    Q_INVOKABLE QString inviteEmailWarning(const QString& userEmail) const;

private:
    QString labelOf(const QString& kind) const;
};

} // namespace yorvane
