/*
 * Answers what the notification list needs to know of an item: which segment it belongs in,
 * whether its invite can be answered, and its label, tint and order. Most answers start from the
 * type, the unread flag and the backend's status and priority words. normalized() folds those
 * words before they are compared, so "Over_Due" and "overdue" count as the same status.
 */
#include "model/notifications/y_notification_item.h"

#include <QStringList>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// The words must stay in the folded form that normalized() gives, or the lookup in
// hasInviteLifecycleStatus() would miss them.
const QStringList& lifecycleWords()
{
    static const QStringList words{u"pending"_s, u"accepted"_s, u"declined"_s, u"expired"_s, u"revoked"_s};
    return words;
}

} // namespace

// Two actions with the same kind, method and path share an id, even when their captions differ.
QString YNotificationAction::id() const
{
    return wireString(kind) + u':' + method + u':' + href;
}

QString YNotificationItem::normalized(const QString& text)
{
    QString folded = text.toLower();
    folded.remove(u'-').remove(u'_').remove(u' ').remove(u'.');
    return folded;
}

QString YNotificationItem::capitalizedWords(const QString& text)
{
    // Works on a copy because replace() changes the string in place. Two underscores in a row
    // leave an empty word, which is kept, so "paid__LATE" becomes "Paid  Late" with both spaces.
    QStringList words = QString(text).replace(u'_', u' ').split(u' ');
    for (QString& word : words) {
        if (!word.isEmpty())
            word = word.left(1).toUpper() + word.mid(1).toLower();
    }
    return words.join(u' ');
}

bool YNotificationItem::isInvite() const
{
    return type == YNotificationType::projectInvite || type == YNotificationType::enterpriseInvite;
}

bool YNotificationItem::hasInviteLifecycleStatus() const
{
    return isInvite() && lifecycleWords().contains(normalized(actionStatus));
}

std::optional<YNotificationAction> YNotificationItem::action(YNotificationActionKind kind) const
{
    // The match is copied into the result, so it stays valid after the item is gone.
    const auto found = std::find_if(actions.cbegin(), actions.cend(), [&](const auto& a) { return a.kind == kind; });
    return found == actions.cend() ? std::nullopt : std::optional<YNotificationAction>(*found);
}

bool YNotificationItem::canRespondToInvite() const
{
    // Exactly "pending": a status the backend did not write in its own words is not one to answer.
    return isInvite() && actionStatus == u"pending"_s && action(YNotificationActionKind::accept)
        && action(YNotificationActionKind::decline);
}

bool YNotificationItem::matches(YNotificationCenterSegment segment, YNotificationCenterTab tab) const
{
    using Segment = YNotificationCenterSegment;
    // Any segment other than read means unread here, the two invite segments included. Invites are
    // listed in this tab too.
    if (tab == YNotificationCenterTab::notifications)
        return segment == Segment::read ? !unread : unread;
    if (!isInvite())
        return false;
    // A known status outweighs the unread flag: an accepted invite that is still unread goes to
    // the past invites, and a pending one that was read stays pending.
    if (hasInviteLifecycleStatus()) {
        const bool pending = normalized(actionStatus) == u"pending"_s;
        if (segment == Segment::pendingInvites)
            return pending;
        return segment == Segment::pastInvites && !pending;
    }
    // Without a known status the unread flag stands in for it: unread counts as pending, read as
    // past.
    if (segment == Segment::pendingInvites)
        return unread;
    return segment == Segment::pastInvites && !unread;
}

QString YNotificationItem::statusLabel() const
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
    // Reached when the status is not in the table: "in_review" shows "Unread" at first and "In
    // Review" once read. A listed status such as "due" keeps its label even while unread.
    return unread ? u"Unread"_s : capitalizedWords(actionStatus);
}

QString YNotificationItem::tint() const
{
    // Priority is tested before type, so a critical invite is "danger", not "accent".
    const QString level = normalized(priority);
    if (level == u"critical"_s)
        return u"danger"_s;
    if (level == u"high"_s)
        return u"warning"_s;
    if (level == u"low"_s)
        return u"textSecondary"_s;
    if (isInvite())
        return u"accent"_s;
    if (type == YNotificationType::vaultRenewal)
        return u"warning"_s;
    if (type == YNotificationType::roadmapTarget)
        return u"success"_s;
    return u"info"_s;
}

std::optional<QString> YNotificationItem::projectOrEnterpriseLabel() const
{
    // A project whose name is blank does not end the search; the enterprise is tried next.
    if (project) {
        const QString name = project->name.trimmed();
        if (!name.isEmpty())
            return name;
    }
    if (enterprise) {
        const QString name = enterprise->name.trimmed();
        if (!name.isEmpty())
            return name;
    }
    return std::nullopt;
}

bool notificationOrder(const YNotificationItem& a, const YNotificationItem& b)
{
    // Strict comparisons keep this a valid sort order, as an item must not come before itself. Ids
    // compare as text, so "9" counts as greater than "10".
    if (a.eventAt != b.eventAt)
        return a.eventAt > b.eventAt;
    return a.id > b.id;
}

QList<YNotificationItem> sortedNotifications(QList<YNotificationItem> items)
{
    // Sorts the function's own copy; items equal in both moment and id keep their given order.
    std::stable_sort(items.begin(), items.end(), notificationOrder);
    return items;
}

} // namespace yorvane
