#include "app/state/notification_item.h"

#include "backend/api_client.h"

#include <QJsonArray>
#include <QJsonValue>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

std::optional<QString> text(const QJsonObject& record, const QString& key)
{
    const QJsonValue value = record.value(key);
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

// A time the backend wrote, or nothing when it wrote none or something unreadable: one odd record must not
// cost the person the whole list.
QDateTime instant(const QJsonObject& record, const QString& key)
{
    const QJsonValue value = record.value(key);
    if (!value.isString() && !value.isDouble())
        return {};
    try {
        return APIClient::decodeDate(value);
    } catch (const Error&) {
        return {};
    }
}

} // namespace

std::optional<NotificationItem> NotificationItem::fromBackend(const QJsonObject& record)
{
    NotificationItem item;
    item.id = text(record, u"id"_s).value_or(QString());
    if (item.id.trimmed().isEmpty())
        return std::nullopt;
    item.type = text(record, u"type"_s).value_or(u"unknown"_s);
    item.category = text(record, u"category"_s).value_or(QString());
    item.title = text(record, u"title"_s).value_or(QString());
    item.message = text(record, u"message"_s).value_or(QString());
    item.unread = record.value(u"unread"_s).toBool(false);
    item.actionStatus = text(record, u"actionStatus"_s).value_or(item.unread ? u"unread"_s : u"read"_s);
    QDateTime eventAt = instant(record, u"eventAt"_s);
    if (!eventAt.isValid())
        eventAt = instant(record, u"createdAt"_s);
    item.eventAt = eventAt.isValid() ? eventAt : QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
    item.token = text(record, u"token"_s);
    item.inviteeEmail = text(record, u"inviteeEmail"_s);
    item.sourceId = record.value(u"source"_s).toObject().value(u"id"_s).toString();
    item.projectId = QUuid(record.value(u"project"_s).toObject().value(u"id"_s).toString());
    const QJsonObject metadata = record.value(u"metadata"_s).toObject();
    for (auto entry = metadata.begin(); entry != metadata.end(); ++entry) {
        if (entry->isString())
            item.metadata.insert(entry.key(), entry->toString());
    }
    for (const QJsonValue& entry : record.value(u"actions"_s).toArray()) {
        const QJsonObject action = entry.toObject();
        item.actions.append({action.value(u"kind"_s).toString(), action.value(u"method"_s).toString(),
                             action.value(u"href"_s).toString()});
    }
    return item;
}

std::optional<NotificationAction> NotificationItem::action(const QString& kind) const
{
    for (const NotificationAction& candidate : actions) {
        if (candidate.kind == kind)
            return candidate;
    }
    return std::nullopt;
}

bool NotificationItem::canRespondToInvite() const
{
    return isInvite() && actionStatus == u"pending"_s && action(u"accept"_s) && action(u"decline"_s);
}

bool NotificationItem::isInvite() const
{
    return type == u"project_invite"_s || type == u"enterprise_invite"_s;
}

std::optional<QString> NotificationItem::inviteLifecycleStatus() const
{
    if (!isInvite())
        return std::nullopt;
    QString normalized = actionStatus.toLower();
    normalized.remove(u'-').remove(u'_').remove(u' ').remove(u'.');
    for (const QString& status : {u"pending"_s, u"accepted"_s, u"declined"_s, u"expired"_s, u"revoked"_s}) {
        if (normalized == status)
            return status;
    }
    return std::nullopt;
}

bool NotificationItem::matches(const QString& segment, const QString& tab) const
{
    if (tab != u"invites"_s)
        return segment == u"read"_s ? !unread : unread;
    if (!isInvite())
        return false;
    if (const auto status = inviteLifecycleStatus()) {
        if (segment == u"pendingInvites"_s)
            return *status == u"pending"_s;
        return segment == u"pastInvites"_s;
    }
    if (segment == u"pendingInvites"_s)
        return unread;
    if (segment == u"pastInvites"_s)
        return !unread;
    return false;
}

} // namespace yorvane
