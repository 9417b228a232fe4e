/*
 * Works out what a notification's row shows and offers, anew from the wrapped item on each call,
 * so nothing has to be refreshed when the item changes. What can be done depends on the actions
 * the item carries together with its state, while symbols, pills and colours are plain strings
 * chosen from its type, category or status.
 */
#include "app/state/notification_row.h"

#include "localization/app_localization.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace yorvane {

bool NotificationRow::canOpen() const
{
    // An invite still waiting for its answer cannot be opened, even when it carries an open
    // action; the way to its destination appears once it can no longer be answered.
    return !item.canRespondToInvite() && item.action(YNotificationActionKind::open).has_value();
}

bool NotificationRow::canMarkRead() const
{
    return item.unread && item.action(YNotificationActionKind::markRead).has_value();
}

bool NotificationRow::showsSections() const
{
    return item.type == YNotificationType::projectInvite && item.permissions.has_value();
}

QString NotificationRow::labelOf(YNotificationActionKind kind) const
{
    // An item without this action gives an empty caption.
    const std::optional<YNotificationAction> found = item.action(kind);
    return found ? found->label : QString();
}

QString NotificationRow::symbol() const
{
    switch (item.type) {
    case YNotificationType::projectInvite: return u"person.badge.plus"_s;
    case YNotificationType::enterpriseInvite: return u"building.2"_s;
    case YNotificationType::reminder: return u"bell"_s;
    case YNotificationType::taskDue: return u"checkmark.circle"_s;
    case YNotificationType::vaultRenewal: return u"key.fill"_s;
    case YNotificationType::subscriptionPayment: return u"receipt"_s;
    case YNotificationType::roadmapTarget: return u"map"_s;
    case YNotificationType::unknown: break;
    }
    // Reached by an unknown type. The switch has no default, so a compiler that checks enum
    // switches can point out a type added without a symbol.
    return u"bell.badge"_s;
}

QString NotificationRow::categoryLabel() const
{
    switch (item.category) {
    case YNotificationCategory::invites: return u"Invite"_s;
    case YNotificationCategory::reminders: return u"Reminder"_s;
    case YNotificationCategory::work: return u"Work"_s;
    case YNotificationCategory::all: break;
    }
    return u"Notification"_s;
}

QString NotificationRow::statusTintRole() const
{
    // The words below are in lower case and must match the normalized status exactly.
    const QString folded = YNotificationItem::normalized(item.actionStatus);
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
    // A status in none of the lists takes its colour from the read flag: warning while unread,
    // textTertiary once read.
    return item.unread ? u"warning"_s : u"textTertiary"_s;
}

QString NotificationRow::inviteEmailWarning(const QString& userEmail, const QString& languageCode) const
{
    const QString invitee = item.inviteeEmail.value_or(QString()).trimmed();
    // A missing or blank invitee gives no warning. An empty `userEmail` differs from an invitee
    // that is present, so the warning is then given.
    if (!item.canRespondToInvite() || invitee.isEmpty() || invitee.toLower() == userEmail.trimmed().toLower())
        return {};
    // The address goes in after the lookup, so the text looked up is the same for each invitee.
    return AppLocalization::localized(u"This invite belongs to %1. Sign in with that email to respond."_s, languageCode)
        .arg(invitee);
}

} // namespace yorvane
