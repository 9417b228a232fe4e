#include "app/state/notification_center_state.h"

#include "backend/api_client.h"
#include "backend/yorvane_cloud_write_store.h"

#include <QJsonArray>
#include <QMap>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

constexpr int kPageSize = 30;

// The whole reply: its records are read here, the rest of the program never sees the wire shape.
struct NotificationsReply {
    QJsonObject object;
    static NotificationsReply fromJson(const QJsonObject& object) { return {object}; }
};

QString categoryFor(const QString& tab)
{
    return tab == u"invites"_s ? u"invites"_s : u"all"_s;
}

QString statusFor(const QString& tab, const QString& segment)
{
    if (segment == u"read"_s)
        return u"read"_s;
    if (tab == u"invites"_s) {
        if (segment == u"pendingInvites"_s)
            return u"pending"_s;
        if (segment == u"pastInvites"_s)
            return u"all"_s;
    }
    return u"unread"_s;
}

QStringList segmentsOf(const QString& tab)
{
    if (tab == u"invites"_s)
        return {u"pendingInvites"_s, u"pastInvites"_s};
    return {u"unread"_s, u"read"_s};
}

// Newest first; the same moment by the greater id first.
void sortForDisplay(QList<NotificationItem>& items)
{
    std::stable_sort(items.begin(), items.end(), [](const NotificationItem& a, const NotificationItem& b) {
        if (a.eventAt != b.eventAt)
            return a.eventAt > b.eventAt;
        return a.id > b.id;
    });
}

NotificationCenterState::Counts countsOf(const QJsonObject& counts)
{
    return {counts.value(u"totalUnread"_s).toInt(), counts.value(u"invitesUnread"_s).toInt(),
            counts.value(u"remindersUnread"_s).toInt(), counts.value(u"workUnread"_s).toInt(),
            counts.value(u"pendingInvites"_s).toInt()};
}

} // namespace

NotificationCenterState::NotificationCenterState(AccountContext context, QObject* parent)
    : QObject(parent), context_(std::move(context)), list_(this)
{
    reset();
}

void NotificationCenterState::reset()
{
    drawerPresented_ = false;
    tab_ = u"notifications"_s;
    segment_ = u"unread"_s;
    items_.clear();
    counts_ = {};
    nextCursor_.reset();
    hasMore_ = false;
    loading_ = false;
    status_ = u"idle"_s;
    message_.clear();
    actionMessage_.clear();
    mutatingItemId_.clear();
    loadedKey_.reset();
    Q_EMIT drawerPresentedChanged();
    Q_EMIT queryChanged();
    publishItems();
    Q_EMIT statusChanged();
    Q_EMIT actionMessageChanged();
}

void NotificationCenterState::setDrawerPresented(bool presented)
{
    if (drawerPresented_ == presented)
        return;
    drawerPresented_ = presented;
    Q_EMIT drawerPresentedChanged();
}

void NotificationCenterState::publishItems()
{
    // A list of another length is another load (a tab, a segment, a page): the drawer starts it afresh. A mark
    // changes its rows where they stand.
    if (list_.items().size() != items_.size()) {
        list_.setItems(items_);
        return;
    }
    list_.setItemsKeepingRows(items_, [](const NotificationItem& a, const NotificationItem& b) { return a.id == b.id; });
}

QString NotificationCenterState::displayMessage() const
{
    if (!message_.isEmpty())
        return message_;
    if (status_ == u"ready"_s)
        return items_.isEmpty() ? u"No notifications"_s : QString::number(items_.size()) + u" notifications"_s;
    if (status_ == u"unavailable"_s)
        return u"Notifications require Yorvane Cloud."_s;
    if (status_ == u"error"_s)
        return u"Notifications could not be loaded."_s;
    if (status_ == u"idle"_s)
        return u"Notifications have not been loaded yet."_s;
    return u"Notification status: "_s + status_ + u"."_s;
}

void NotificationCenterState::setActionMessage(const QString& text)
{
    if (actionMessage_ == text)
        return;
    actionMessage_ = text;
    Q_EMIT actionMessageChanged();
}

void NotificationCenterState::toggleDrawer()
{
    if (drawerPresented_) {
        setDrawerPresented(false);
        return;
    }
    setDrawerPresented(true);
    loadIfNeeded();
}

void NotificationCenterState::loadIfNeeded()
{
    if (status_ == u"idle"_s || !loadedKey_ || *loadedKey_ != queryKey())
        load();
}

void NotificationCenterState::selectTab(const QString& tab)
{
    if (tab == tab_ || (tab != u"notifications"_s && tab != u"invites"_s))
        return;
    tab_ = tab;
    segment_ = segmentsOf(tab).first();
    Q_EMIT queryChanged();
    setActionMessage({});
    load();
}

void NotificationCenterState::selectSegment(const QString& segment)
{
    if (segment == segment_ || !segmentsOf(tab_).contains(segment))
        return;
    segment_ = segment;
    Q_EMIT queryChanged();
    setActionMessage({});
    load();
}

void NotificationCenterState::loadMore()
{
    if (hasMore_ && nextCursor_)
        load(true);
}

void NotificationCenterState::publishUnavailable(const QString& message)
{
    items_.clear();
    counts_ = {};
    nextCursor_.reset();
    hasMore_ = false;
    loading_ = false;
    status_ = u"unavailable"_s;
    message_ = message;
    loadedKey_ = queryKey();
    publishItems();
    Q_EMIT statusChanged();
}

void NotificationCenterState::load(bool append)
{
    const QString key = queryKey();
    // The demo workspace has no backend to ask.
    if (context_.demo()) {
        publishUnavailable(u"Notifications require the live Yorvane backend."_s);
        return;
    }
    if (!context_.signedIn()) {
        publishUnavailable(u"Sign in to load notifications."_s);
        return;
    }
    if (loading_ && loadedKey_ == key)
        return;

    const bool appending = append && loadedKey_ == key;
    const std::optional<QString> cursor = appending ? nextCursor_ : std::nullopt;
    QList<NotificationItem> base = appending ? items_ : QList<NotificationItem>();
    loading_ = true;
    message_.clear();
    if (!appending) {
        items_.clear();
        nextCursor_.reset();
        hasMore_ = false;
        status_ = u"loading"_s;
    }
    loadedKey_ = key;
    publishItems();
    Q_EMIT statusChanged();

    QueryItems query{{u"category"_s, categoryFor(tab_)},
                     {u"status"_s, statusFor(tab_, segment_)},
                     {u"limit"_s, QString::number(kPageSize)},
                     {u"unreadOnly"_s, u"false"_s}};
    if (cursor && !cursor->trimmed().isEmpty())
        query.append({u"cursor"_s, cursor->trimmed()});

    const QString segment = segment_;
    const QString tab = tab_;
    runAsync(
        this,
        [client = context_.client, query] {
            return attemptBackend(
                [&] { return client->request<NotificationsReply>(u"notifications"_s, u"GET"_s, query); });
        },
        [this, key, segment, tab, base](const BackendOutcome<NotificationsReply>& outcome) {
            // A reply to a tab or segment the person has left is not theirs any more.
            if (queryKey() != key)
                return;
            loading_ = false;
            if (!outcome.ok()) {
                const QString text = listErrorText(outcome.failure);
                status_ = items_.isEmpty() ? u"error"_s : u"ready"_s;
                message_ = text;
                publishItems();
                Q_EMIT statusChanged();
                // Only a refused sign-in concerns the application; the drawer shows every other failure.
                if (outcome.failure.authenticationFailure)
                    context_.report(text, true);
                return;
            }
            const QJsonObject reply = outcome.value->object;
            QMap<QString, NotificationItem> merged;
            for (const NotificationItem& item : base)
                merged.insert(item.id, item);
            for (const QJsonValue& record : reply.value(u"notifications"_s).toArray()) {
                const auto item = NotificationItem::fromBackend(record.toObject());
                if (item && item->matches(segment, tab))
                    merged.insert(item->id, *item);
            }
            items_ = merged.values();
            sortForDisplay(items_);
            counts_ = countsOf(reply.value(u"counts"_s).toObject());
            const QJsonObject page = reply.value(u"page"_s).toObject();
            const QString next = page.value(u"nextCursor"_s).toString().trimmed();
            nextCursor_ = next.isEmpty() ? std::nullopt : std::optional<QString>(next);
            hasMore_ = page.value(u"hasMore"_s).toBool(false);
            status_ = u"ready"_s;
            message_.clear();
            publishItems();
            Q_EMIT statusChanged();
        },
        [](const QString&) {});
}

void NotificationCenterState::beginAction(const QString& itemId, const QString& message)
{
    mutatingItemId_ = itemId;
    actionMessage_ = message;
    Q_EMIT actionMessageChanged();
}

void NotificationCenterState::finishAction(const QString& message)
{
    mutatingItemId_.clear();
    actionMessage_ = message;
    Q_EMIT actionMessageChanged();
}

NotificationCenterState::Counts NotificationCenterState::recounted() const
{
    Counts counts;
    for (const NotificationItem& item : items_) {
        if (item.unread) {
            ++counts.totalUnread;
            counts.invitesUnread += item.category == u"invites"_s;
            counts.remindersUnread += item.category == u"reminders"_s;
            counts.workUnread += item.category == u"work"_s;
        }
        counts.pendingInvites += item.category == u"invites"_s && item.actionStatus == u"pending"_s;
    }
    return counts;
}

std::optional<NotificationItem> NotificationCenterState::item(const QString& itemId) const
{
    for (const NotificationItem& shown : items_) {
        if (shown.id == itemId)
            return shown;
    }
    return std::nullopt;
}

void NotificationCenterState::markRead(const QString& itemId)
{
    const auto found = std::find_if(items_.cbegin(), items_.cend(),
                                    [&](const NotificationItem& item) { return item.id == itemId; });
    if (found == items_.cend() || !found->unread || context_.demo())
        return;
    mutatingItemId_ = itemId;
    Q_EMIT actionMessageChanged();
    runAsync(
        this,
        [client = context_.client, itemId] {
            return attemptBackend(
                [&] { return YorvaneCloudWriteStore(client).markNotificationRead<NotificationsReply>(itemId); });
        },
        [this](const BackendOutcome<NotificationsReply>& outcome) {
            if (!outcome.ok()) {
                finishAction(actionErrorText(outcome.failure));
                if (outcome.failure.authenticationFailure)
                    context_.report(actionMessage_, true);
                return;
            }
            const QJsonObject& reply = outcome.value->object;
            const auto updated = NotificationItem::fromBackend(reply.value(u"notification"_s).toObject());
            const bool hasCounts = reply.value(u"counts"_s).isObject();
            if (updated) {
                // Replaced where it stands: a read item stays in the unread list until the next load.
                auto existing = std::find_if(items_.begin(), items_.end(),
                                             [&](const NotificationItem& item) { return item.id == updated->id; });
                if (existing != items_.end())
                    *existing = *updated;
                else if ((tab_ != u"invites"_s || updated->category == u"invites"_s) && updated->matches(segment_, tab_))
                    items_.append(*updated);
                sortForDisplay(items_);
                counts_ = hasCounts ? countsOf(reply.value(u"counts"_s).toObject()) : recounted();
            } else if (hasCounts) {
                counts_ = countsOf(reply.value(u"counts"_s).toObject());
            }
            publishItems();
            Q_EMIT statusChanged();
            finishAction({});
        },
        [](const QString&) {});
}

void NotificationCenterState::markTabRead()
{
    if (context_.demo())
        return;
    const QString category = tab_ == u"invites"_s ? u"invites"_s : u"all"_s;
    const QString segment = segment_;
    const QString tab = tab_;
    mutatingItemId_ = u"__category__"_s;
    Q_EMIT actionMessageChanged();
    runAsync(
        this,
        [client = context_.client, category] {
            return attemptBackend(
                [&] { return YorvaneCloudWriteStore(client).markNotificationsRead<NotificationsReply>(category); });
        },
        [this, category, segment, tab](const BackendOutcome<NotificationsReply>& outcome) {
            if (!outcome.ok()) {
                finishAction(actionErrorText(outcome.failure));
                if (outcome.failure.authenticationFailure)
                    context_.report(actionMessage_, true);
                return;
            }
            const QJsonObject& reply = outcome.value->object;
            if (reply.value(u"counts"_s).isObject())
                counts_ = countsOf(reply.value(u"counts"_s).toObject());
            QList<NotificationItem> kept;
            for (NotificationItem item : std::as_const(items_)) {
                if (category != u"all"_s && item.category != category) {
                    kept.append(item);
                    continue;
                }
                item.unread = false;
                if (!item.readAt.isValid())
                    item.readAt = QDateTime::currentDateTimeUtc();
                if (item.matches(segment, tab))
                    kept.append(item);
            }
            items_ = kept;
            publishItems();
            Q_EMIT statusChanged();
            finishAction(reply.value(u"updated"_s).toInt() >= 1 ? u"Notifications marked read."_s
                                                                : u"No unread notifications in this tab."_s);
        },
        [](const QString&) {});
}

QString NotificationCenterState::listErrorText(const BackendFailure& failure)
{
    switch (failure.status) {
    case 404: return u"Notification center is not available from this backend yet."_s;
    case 403: return u"You do not have access to notification center."_s;
    default: return actionErrorText(failure);
    }
}

QString NotificationCenterState::actionErrorText(const BackendFailure& failure)
{
    if (failure.authenticationFailure)
        return u"Sign in again to load notifications."_s;
    switch (failure.status) {
    case 404: return u"This notification or invite was not found. It may have expired or already been handled."_s;
    case 403: return u"You do not have access to this notification or invite."_s;
    default: break;
    }
    if (failure.detail.contains(u"invite_email_mismatch"_s, Qt::CaseInsensitive))
        return u"This invite belongs to a different email address."_s;
    return failure.message;
}

} // namespace yorvane
