#pragma once

#include "model/notifications/y_notification_item.h"
#include "model/y_project_access.h"

#include <QDateTime>
#include <QObject>
#include <QString>

namespace yorvane {

// How the drawer shows one notification: a row of its list over the item, with what the row offers (the
// answers of a pending invite, the way to its destination, the read mark) and how it draws it (symbol,
// pills and colours named by their palette role: "accent", "warning", "textTertiary"...).
struct NotificationRow {
    Q_GADGET
    Q_PROPERTY(QString id READ id)
    Q_PROPERTY(QString type READ type)
    Q_PROPERTY(QString category READ category)
    Q_PROPERTY(QString title READ title)
    Q_PROPERTY(QString message READ message)
    Q_PROPERTY(QString actionStatus READ actionStatus)
    Q_PROPERTY(bool unread READ unread)
    Q_PROPERTY(QDateTime eventAt READ eventAt)
    Q_PROPERTY(bool canRespond READ canRespond)
    Q_PROPERTY(bool canOpen READ canOpen)
    Q_PROPERTY(bool canMarkRead READ canMarkRead)
    Q_PROPERTY(bool isInvite READ isInvite)
    Q_PROPERTY(QString acceptLabel READ acceptLabel)
    Q_PROPERTY(QString declineLabel READ declineLabel)
    Q_PROPERTY(QString openLabel READ openLabel)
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
    YNotificationItem item;

    bool operator==(const NotificationRow&) const = default;

    QString id() const { return item.id; }
    QString type() const { return wireString(item.type); }
    QString category() const { return wireString(item.category); }
    QString title() const { return item.title; }
    QString message() const { return item.message; }
    QString actionStatus() const { return item.actionStatus; }
    bool unread() const { return item.unread; }
    QDateTime eventAt() const { return item.eventAt; }
    bool canRespond() const { return item.canRespondToInvite(); }
    bool canOpen() const;
    bool canMarkRead() const;
    bool isInvite() const { return item.isInvite(); }
    QString acceptLabel() const { return labelOf(YNotificationActionKind::accept); }
    QString declineLabel() const { return labelOf(YNotificationActionKind::decline); }
    QString openLabel() const { return labelOf(YNotificationActionKind::open); }
    QString symbol() const;
    QString tintRole() const { return item.tint(); }
    QString categoryLabel() const;
    QString statusLabel() const { return item.statusLabel(); }
    QString statusTintRole() const;
    QString placeLabel() const { return item.projectOrEnterpriseLabel().value_or(QString()); }
    bool showsSections() const;
    YProjectSectionPermissions sections() const { return item.permissions.value_or(YProjectSectionPermissions()); }
    // For a pending invite addressed to another e-mail than the signed-in one (both compared trimmed and
    // without case): the warning that says so, in the language given; empty otherwise.
    Q_INVOKABLE QString inviteEmailWarning(const QString& userEmail, const QString& languageCode) const;

private:
    QString labelOf(YNotificationActionKind kind) const;
};

} // namespace yorvane
