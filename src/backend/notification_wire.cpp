/*
 * Turns the backend's notification JSON into model items in two steps. The fromJson functions only
 * read keys and leave gaps as gaps; the toModel functions then trim texts, fill in defaults and
 * drop what cannot be used. A list reply enters through NotificationsResponseDTO::fromJson, and
 * items() later converts its notifications one by one. Keeping the steps apart means that a
 * default is decided in toModel or its helpers and not while reading.
 */
#include "backend/notification_wire.h"

#include "core/ids.h"
#include "core/json.h"
#include "store/wire/backend_values.h"

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// Trimmed, and absent when nothing is left.
std::optional<QString> trimmedOrNil(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    // A blank text is treated like a missing key: "  Ana " gives "Ana", while "   " gives nothing,
    // so the caller's value_or default applies to both kinds of gap.
    QString trimmed = text->trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

// Gives the title of a notification that came without one, so it depends on the type already
// settled in toModel(). The switch has no default label, which lets a compiler that checks enum
// switches point here when a type is added.
QString defaultTitle(YNotificationType type)
{
    switch (type) {
    case YNotificationType::projectInvite: return u"Project invite"_s;
    case YNotificationType::enterpriseInvite: return u"Company invite"_s;
    case YNotificationType::reminder: return u"Reminder"_s;
    case YNotificationType::taskDue: return u"Task due"_s;
    case YNotificationType::vaultRenewal: return u"Vault renewal"_s;
    case YNotificationType::subscriptionPayment: return u"Subscription payment"_s;
    case YNotificationType::roadmapTarget: return u"Roadmap target"_s;
    case YNotificationType::unknown: break;
    }
    return u"Notification"_s;
}

// Only the href is required, and an action without one is dropped. The other parts have defaults:
// an action with nothing but an href gets the kind text "open", the method "GET" and a label made
// from "open".
std::optional<YNotificationAction> actionOf(const NotificationActionDTO& wire)
{
    const std::optional<QString> href = trimmedOrNil(wire.href);
    if (!href)
        return std::nullopt;
    const QString kindText = trimmedOrNil(wire.kind).value_or(u"open"_s);
    YNotificationAction action;
    // An unrecognised kind keeps its action; just the enum value becomes unknown, while kindText
    // still holds the backend's word for the label below.
    action.kind = fromWireString<YNotificationActionKind>(kindText).value_or(YNotificationActionKind::unknown);
    // The default goes through toUpper() as well, so "post" becomes "POST" and a missing method
    // becomes "GET".
    action.method = trimmedOrNil(wire.method).value_or(u"get"_s).toUpper();
    action.href = *href;
    // Made from the kind's own text, so an action of a kind we do not know still reads as the backend meant.
    action.label = trimmedOrNil(wire.label).value_or(YNotificationItem::capitalizedWords(kindText));
    return action;
}

// The last resort for a notification with neither an event nor a creation date. Being a fixed
// moment, unlike the current time, it gives the same dates each time the same reply is converted.
const QDateTime& epoch()
{
    static const QDateTime start = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
    return start;
}

} // namespace

NotificationSourceDTO NotificationSourceDTO::fromJson(const QJsonObject& object)
{
    return {json::optional<QString>(object, u"type"_s), json::optional<QString>(object, u"id"_s)};
}

NotificationActorDTO NotificationActorDTO::fromJson(const QJsonObject& object)
{
    return {json::optional<QString>(object, u"displayName"_s), json::optional<QString>(object, u"email"_s)};
}

NotificationProjectDTO NotificationProjectDTO::fromJson(const QJsonObject& object)
{
    return {json::optional<QString>(object, u"id"_s), json::optional<QString>(object, u"name"_s)};
}

std::optional<YNotificationProject> NotificationProjectDTO::toModel() const
{
    const std::optional<QString> trimmedName = trimmedOrNil(name);
    if (!trimmedName)
        return std::nullopt;
    return YNotificationProject{ids::parse(id), *trimmedName};
}

NotificationEnterpriseDTO NotificationEnterpriseDTO::fromJson(const QJsonObject& object)
{
    return {json::optional<QString>(object, u"id"_s), json::optional<QString>(object, u"name"_s)};
}

NotificationActionDTO NotificationActionDTO::fromJson(const QJsonObject& object)
{
    // The values fill the struct by position, so they must stay in the order of its fields. All
    // four have the same type, and the compiler would not notice a swap.
    return {json::optional<QString>(object, u"kind"_s), json::optional<QString>(object, u"method"_s),
            json::optional<QString>(object, u"href"_s), json::optional<QString>(object, u"label"_s)};
}

NotificationItemDTO NotificationItemDTO::fromJson(const QJsonObject& object)
{
    NotificationItemDTO dto;
    dto.id = json::optional<QString>(object, u"id"_s);
    dto.type = json::optional<QString>(object, u"type"_s);
    dto.category = json::optional<QString>(object, u"category"_s);
    dto.source = json::optional<NotificationSourceDTO>(object, u"source"_s);
    dto.title = json::optional<QString>(object, u"title"_s);
    dto.message = json::optional<QString>(object, u"message"_s);
    dto.actionStatus = json::optional<QString>(object, u"actionStatus"_s);
    dto.priority = json::optional<QString>(object, u"priority"_s);
    dto.unread = json::optional<bool>(object, u"unread"_s);
    // JSON has no date type, so the dates go through the backend date reader and not through
    // json::optional.
    dto.readAt = optionalBackendDate(object, u"readAt"_s);
    dto.eventAt = optionalBackendDate(object, u"eventAt"_s);
    dto.createdAt = optionalBackendDate(object, u"createdAt"_s);
    dto.updatedAt = optionalBackendDate(object, u"updatedAt"_s);
    dto.expiresAt = optionalBackendDate(object, u"expiresAt"_s);
    dto.token = json::optional<QString>(object, u"token"_s);
    dto.inviteeEmail = json::optional<QString>(object, u"inviteeEmail"_s);
    dto.inviter = json::optional<NotificationActorDTO>(object, u"inviter"_s);
    dto.project = json::optional<NotificationProjectDTO>(object, u"project"_s);
    dto.enterprise = json::optional<NotificationEnterpriseDTO>(object, u"enterprise"_s);
    dto.role = json::optional<QString>(object, u"role"_s);
    dto.jobFunction = json::optional<QString>(object, u"jobFunction"_s);
    dto.permissions = json::optional<ProjectSectionPermissionsDTO>(object, u"permissions"_s);
    dto.actions = json::optional<QList<NotificationActionDTO>>(object, u"actions"_s);
    dto.metadata = json::optionalTextMap(object, u"metadata"_s, json::NonText::anyAsText);
    return dto;
}

std::optional<YNotificationItem> NotificationItemDTO::toModel() const
{
    // The id is settled first because it is the one value without a default, and the source below
    // falls back to it.
    const std::optional<QString> trimmedId = trimmedOrNil(id);
    if (!trimmedId)
        return std::nullopt;
    YNotificationItem item;
    item.id = *trimmedId;
    // The type comes before the source and the title, which both take their defaults from it. A
    // type that is not recognised becomes unknown and the item is kept.
    item.type = fromWireString<YNotificationType>(trimmedOrNil(type).value_or(QString()))
                    .value_or(YNotificationType::unknown);
    // A missing or unrecognised category ends up as `all`, so it does not cost the item.
    item.category = fromWireString<YNotificationCategory>(trimmedOrNil(category).value_or(QString()))
                        .value_or(YNotificationCategory::all);
    const NotificationSourceDTO wireSource = source.value_or(NotificationSourceDTO{});
    // Each half falls back by itself: a reminder with the id "n1" and no source gets the
    // reminder's wire text as source type and "n1" as source id, while a source with only a type
    // keeps that type and takes "n1".
    item.source = {trimmedOrNil(wireSource.type).value_or(wireString(item.type)),
                   trimmedOrNil(wireSource.id).value_or(item.id)};
    item.title = trimmedOrNil(title).value_or(defaultTitle(item.type));
    item.message = trimmedOrNil(message).value_or(QString());
    // A notification that does not say whether it is unread counts as read. This must be set
    // before actionStatus, whose default is "unread" or "read" depending on it.
    item.unread = unread.value_or(false);
    item.actionStatus = trimmedOrNil(actionStatus).value_or(item.unread ? u"unread"_s : u"read"_s);
    item.priority = trimmedOrNil(priority).value_or(u"normal"_s);
    // These three dates have no default: an absent one stays absent in the item.
    item.readAt = readAt;
    item.updatedAt = updatedAt;
    item.expiresAt = expiresAt;
    // The two dates stand in for each other. With only createdAt set to 5 May, both become 5 May;
    // with both given, each keeps its own; with neither, both become the epoch.
    item.eventAt = eventAt ? *eventAt : createdAt.value_or(epoch());
    item.createdAt = createdAt ? *createdAt : eventAt.value_or(epoch());
    item.token = trimmedOrNil(token);
    item.inviteeEmail = trimmedOrNil(inviteeEmail);
    item.role = trimmedOrNil(role);
    item.jobFunction = trimmedOrNil(jobFunction);
    if (inviter) {
        YNotificationActor actor{trimmedOrNil(inviter->displayName), trimmedOrNil(inviter->email)};
        // One usable text is enough to keep the inviter; if both are blank the item has none.
        if (actor.displayName || actor.email)
            item.inviter = actor;
    }
    if (project)
        item.project = project->toModel();
    if (enterprise) {
        const std::optional<QString> enterpriseId = trimmedOrNil(enterprise->id);
        const std::optional<QString> enterpriseName = trimmedOrNil(enterprise->name);
        // Both id and name are needed here, unlike a project, which can do without its id.
        if (enterpriseId && enterpriseName)
            item.enterprise = YNotificationEnterprise{*enterpriseId, *enterpriseName};
    }
    if (permissions)
        item.permissions = permissions->toModel();
    for (const NotificationActionDTO& wire : actions.value_or(QList<NotificationActionDTO>())) {
        // An action that cannot be used is skipped alone; the others keep their order.
        if (std::optional<YNotificationAction> action = actionOf(wire))
            item.actions.append(*action);
    }
    item.metadata = metadata.value_or(QMap<QString, QString>());
    return item;
}

NotificationsCountSummaryDTO NotificationsCountSummaryDTO::fromJson(const QJsonObject& object)
{
    return {json::optional<qint64>(object, u"totalUnread"_s), json::optional<qint64>(object, u"invitesUnread"_s),
            json::optional<qint64>(object, u"remindersUnread"_s), json::optional<qint64>(object, u"workUnread"_s),
            json::optional<qint64>(object, u"pendingInvites"_s)};
}

YNotificationsCountSummary NotificationsCountSummaryDTO::toModel() const
{
    // A missing count reads as 0, so the model cannot tell it from a real zero. The order must
    // match the model's fields, since all five are plain numbers.
    return {totalUnread.value_or(0), invitesUnread.value_or(0), remindersUnread.value_or(0), workUnread.value_or(0),
            pendingInvites.value_or(0)};
}

NotificationsPageDTO NotificationsPageDTO::fromJson(const QJsonObject& object)
{
    return {json::optional<qint64>(object, u"limit"_s), json::optional<QString>(object, u"nextCursor"_s),
            json::optional<bool>(object, u"hasMore"_s)};
}

NotificationsResponseDTO NotificationsResponseDTO::fromJson(const QJsonObject& object)
{
    NotificationsResponseDTO dto;
    dto.generatedAt = optionalBackendDate(object, u"generatedAt"_s);
    dto.notifications = json::optional<QList<NotificationItemDTO>>(object, u"notifications"_s);
    dto.counts = json::optional<NotificationsCountSummaryDTO>(object, u"counts"_s);
    dto.page = json::optional<NotificationsPageDTO>(object, u"page"_s);
    dto.assumptions = json::optional<QStringList>(object, u"assumptions"_s);
    return dto;
}

QList<YNotificationItem> NotificationsResponseDTO::items() const
{
    QList<YNotificationItem> out;
    // A missing list gives an empty result, the same as an empty one.
    for (const NotificationItemDTO& wire : notifications.value_or(QList<NotificationItemDTO>())) {
        if (std::optional<YNotificationItem> item = wire.toModel())
            out.append(*std::move(item));
    }
    return out;
}

MarkNotificationReadResponseDTO MarkNotificationReadResponseDTO::fromJson(const QJsonObject& object)
{
    // The notification uses the same record as the list entries, so toModel() applies the same
    // defaults to it.
    return {json::optional<NotificationItemDTO>(object, u"notification"_s),
            json::optional<NotificationsCountSummaryDTO>(object, u"counts"_s)};
}

MarkNotificationsReadResponseDTO MarkNotificationsReadResponseDTO::fromJson(const QJsonObject& object)
{
    return {json::optional<qint64>(object, u"updated"_s), json::optional<NotificationsCountSummaryDTO>(object, u"counts"_s)};
}

} // namespace yorvane
