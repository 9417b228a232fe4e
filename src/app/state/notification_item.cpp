/*
 * Turns one JSON record from the backend into a notification value and derives from it what the
 * drawer shows: segment, labels, symbol, colour roles and invite warnings. fromBackend() fills the
 * fields and settles nearly all defaults, so the other methods can work from plain fields without
 * looking at JSON. Those methods are const and compute their answer afresh on each call. Statuses
 * and priorities are mostly compared in folded form through normalized(), while types, categories
 * and action kinds are compared exactly as received.
 */
#include "app/state/notification_item.h"

#include "app/state/wire_text.h"
#include "backend/api_client.h"

#include <QJsonArray>
#include <QJsonValue>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// Keeps "absent or not a string" apart from an empty string, which matters for fields that stay
// optional, such as the token.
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
    // decodeDate() throws on a value it cannot read; an invalid QDateTime stands for that case as
    // well as for a missing time.
    try {
        return APIClient::decodeDate(value);
    } catch (const Error&) {
        return {};
    }
}

// A missing key, a value that is not a string and a blank string all come back empty, so callers
// need a single isEmpty() check before they fill in a default.
QString trimmedText(const QJsonObject& record, const QString& key)
{
    return record.value(key).toString().trimmed();
}

// Lower case without "-", "_", " " and ".", so "Past-Due" and "past_due" read alike.
QString normalized(const QString& text)
{
    QString folded = text.toLower();
    folded.remove(u'-').remove(u'_').remove(u' ').remove(u'.');
    return folded;
}

// A type outside the table gets the general title, so a new backend type still has a heading.
QString defaultTitle(const QString& type)
{
    static const QMap<QString, QString> titles{
        {u"project_invite"_s, u"Project invite"_s},   {u"enterprise_invite"_s, u"Company invite"_s},
        {u"reminder"_s, u"Reminder"_s},               {u"task_due"_s, u"Task due"_s},
        {u"vault_renewal"_s, u"Vault renewal"_s},     {u"subscription_payment"_s, u"Subscription payment"_s},
        {u"roadmap_target"_s, u"Roadmap target"_s},
    };
    return titles.value(type, u"Notification"_s);
}

} // namespace

// Only a missing or blank id rejects a record, since nothing could address such an item later.
// Other gaps are filled with defaults or left empty.
std::optional<NotificationItem> NotificationItem::fromBackend(const QJsonObject& record)
{
    NotificationItem item;
    item.id = text(record, u"id"_s).value_or(QString());
    if (item.id.trimmed().isEmpty())
        return std::nullopt;
    item.type = text(record, u"type"_s).value_or(u"unknown"_s);
    item.category = text(record, u"category"_s).value_or(QString());
    item.title = trimmedText(record, u"title"_s);
    if (item.title.isEmpty())
        item.title = defaultTitle(item.type);
    item.message = text(record, u"message"_s).value_or(QString());
    item.unread = record.value(u"unread"_s).toBool(false);
    // Depends on unread, which must be set first: a record without actionStatus but with unread
    // true gets "unread", otherwise "read".
    item.actionStatus = text(record, u"actionStatus"_s).value_or(item.unread ? u"unread"_s : u"read"_s);
    item.priority = trimmedText(record, u"priority"_s);
    if (item.priority.isEmpty())
        item.priority = u"normal"_s;
    item.readAt = instant(record, u"readAt"_s);
    QDateTime eventAt = instant(record, u"eventAt"_s);
    if (!eventAt.isValid())
        eventAt = instant(record, u"createdAt"_s);
    // Falls back from eventAt to createdAt to the start of 1970 in UTC, so eventAt is always valid
    // for code that sorts or formats it.
    item.eventAt = eventAt.isValid() ? eventAt : QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
    item.token = text(record, u"token"_s);
    item.inviteeEmail = text(record, u"inviteeEmail"_s);
    item.sourceId = record.value(u"source"_s).toObject().value(u"id"_s).toString();
    const QJsonObject project = record.value(u"project"_s).toObject();
    // A missing or malformed id gives a null QUuid, not an error.
    item.projectId = QUuid(project.value(u"id"_s).toString());
    item.projectName = trimmedText(project, u"name"_s);
    // A company is named only with both its id and its name.
    const QJsonObject enterprise = record.value(u"enterprise"_s).toObject();
    if (!trimmedText(enterprise, u"id"_s).isEmpty())
        item.companyName = trimmedText(enterprise, u"name"_s);
    if (record.value(u"permissions"_s).isObject())
        item.permissions = wire_text::grantedSections(record.value(u"permissions"_s).toObject());
    const QJsonObject metadata = record.value(u"metadata"_s).toObject();
    // Values that are not strings are skipped, not converted, so a number in the metadata does not
    // appear in the item.
    for (auto entry = metadata.begin(); entry != metadata.end(); ++entry) {
        if (entry->isString())
            item.metadata.insert(entry.key(), entry->toString());
    }
    // Each entry yields an action, even a damaged one: an entry that is not an object reads as an
    // empty object and becomes "open" with a label made from that word.
    for (const QJsonValue& entry : record.value(u"actions"_s).toArray()) {
        const QJsonObject action = entry.toObject();
        QString kind = trimmedText(action, u"kind"_s);
        if (kind.isEmpty())
            kind = u"open"_s;
        QString label = trimmedText(action, u"label"_s);
        if (label.isEmpty())
            label = wire_text::capitalizedWords(kind);
        item.actions.append({kind, action.value(u"method"_s).toString(), action.value(u"href"_s).toString(), label});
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

// Both actions must have been offered. An invite with "accept" but no "decline" cannot be answered
// here.
bool NotificationItem::canRespondToInvite() const
{
    return isInvite() && actionStatus == u"pending"_s && action(u"accept"_s) && action(u"decline"_s);
}

bool NotificationItem::isInvite() const
{
    return type == u"project_invite"_s || type == u"enterprise_invite"_s;
}

// Gives the canonical spelling of a known invite status, so callers can compare it directly:
// "Accepted" comes back as "accepted". Statuses such as "read" or "unread" say nothing about the
// invite and give nothing.
std::optional<QString> NotificationItem::inviteLifecycleStatus() const
{
    if (!isInvite())
        return std::nullopt;
    const QString folded = normalized(actionStatus);
    for (const QString& status : {u"pending"_s, u"accepted"_s, u"declined"_s, u"expired"_s, u"revoked"_s}) {
        if (folded == status)
            return status;
    }
    return std::nullopt;
}

// Outside the invites tab the unread flag alone decides, and any segment other than "read" means
// unread. Within it a known invite status outranks the flag: a pending invite that was read stays
// in pendingInvites, and an accepted one that is unread goes to pastInvites.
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
    // Without a known invite status the flag decides. An invite whose record had no actionStatus
    // and is unread carries "unread" and so lands in pendingInvites.
    if (segment == u"pendingInvites"_s)
        return unread;
    if (segment == u"pastInvites"_s)
        return !unread;
    return false;
}

// An empty string means that the action is not offered.
QString NotificationItem::labelOf(const QString& kind) const
{
    const std::optional<NotificationAction> found = action(kind);
    return found ? found->label : QString();
}

QString NotificationItem::symbol() const
{
    static const QMap<QString, QString> symbols{
        {u"project_invite"_s, u"person.badge.plus"_s}, {u"enterprise_invite"_s, u"building.2"_s},
        {u"reminder"_s, u"bell"_s},                    {u"task_due"_s, u"checkmark.circle"_s},
        {u"vault_renewal"_s, u"key.fill"_s},           {u"subscription_payment"_s, u"receipt"_s},
        {u"roadmap_target"_s, u"map"_s},
    };
    return symbols.value(type, u"bell.badge"_s);
}

// Priority comes before type: a roadmap target of high priority is "warning", and only with a
// priority such as "normal" does it reach "success" below.
QString NotificationItem::tintRole() const
{
    const QString level = normalized(priority);
    if (level == u"critical"_s)
        return u"danger"_s;
    if (level == u"high"_s)
        return u"warning"_s;
    if (level == u"low"_s)
        return u"textSecondary"_s;
    if (isInvite())
        return u"accent"_s;
    if (type == u"vault_renewal"_s)
        return u"warning"_s;
    if (type == u"roadmap_target"_s)
        return u"success"_s;
    return u"info"_s;
}

QString NotificationItem::categoryLabel() const
{
    if (category == u"invites"_s)
        return u"Invite"_s;
    if (category == u"reminders"_s)
        return u"Reminder"_s;
    if (category == u"work"_s)
        return u"Work"_s;
    return u"Notification"_s;
}

// The table is searched with the folded status, so "Over-Due" finds "Overdue".
QString NotificationItem::statusLabel() const
{
    static const QList<std::pair<QString, QString>> labels{
        {u"pending"_s, u"Pending"_s}, {u"accepted"_s, u"Accepted"_s}, {u"declined"_s, u"Declined"_s},
        {u"expired"_s, u"Expired"_s}, {u"revoked"_s, u"Revoked"_s},   {u"overdue"_s, u"Overdue"_s},
        {u"due"_s, u"Due"_s},         {u"upcoming"_s, u"Upcoming"_s}, {u"paid"_s, u"Paid"_s},
        {u"failed"_s, u"Failed"_s},   {u"read"_s, u"Read"_s},
    };
    const QString folded = normalized(actionStatus);
    for (const auto& [status, label] : labels) {
        if (folded == status)
            return label;
    }
    // For a status outside the table, an unread item shows "Unread"; once read, it shows the
    // backend's own word, capitalized.
    return unread ? u"Unread"_s : wire_text::capitalizedWords(actionStatus);
}

QString NotificationItem::statusTintRole() const
{
    const QString folded = normalized(actionStatus);
    // Compares with the folded status, so the words listed below must be in lower case and without
    // separators, or they would never match.
    const auto among = [&](std::initializer_list<const char16_t*> words) {
        return std::any_of(words.begin(), words.end(), [&](const char16_t* word) { return folded == word; });
    };
    if (among({u"accepted", u"paid", u"completed"}))
        return u"success"_s;
    if (among({u"pending", u"due", u"upcoming"}))
        return u"warning"_s;
    if (among({u"failed", u"overdue"}))
        return u"danger"_s;
    if (among({u"declined", u"expired", u"revoked"}))
        return u"textTertiary"_s;
    // "read", "unread" and unknown statuses end here, where the flag picks the colour.
    return unread ? u"warning"_s : u"textTertiary"_s;
}

// The project wins when both names are present; with neither, the result is empty.
QString NotificationItem::placeLabel() const
{
    return !projectName.trimmed().isEmpty() ? projectName.trimmed() : companyName.trimmed();
}

// Warns only when the invite can still be answered and names an invitee. Case and outer blanks are
// ignored in the comparison, but the sentence shows the address in its received case. An empty
// userEmail counts as different and gives the warning.
QString NotificationItem::inviteEmailWarning(const QString& userEmail) const
{
    const QString invitee = inviteeEmail.value_or(QString()).trimmed();
    if (!canRespondToInvite() || invitee.isEmpty() || invitee.toLower() == userEmail.trimmed().toLower())
        return {};
    return u"This invite belongs to "_s + invitee + u". Sign in with that email to respond."_s;
}

} // namespace yorvane
