/*
 * Turns a tab and segment into a backend query, keeps the merged and sorted result in items_, and
 * mirrors it into the row list that QML shows. Selecting a tab or segment changes the query and
 * calls load(), which publishes an interim state, sends the request and finishes in a callback.
 * Marking items read edits items_ only once the backend has answered. A change to items_ has to be
 * followed by publishItems() and then statusChanged, because the row list is a separate copy and
 * the counters share that signal.
 */
#include "app/state/notification_center_state.h"

#include "backend/api_client.h"
#include "backend/notification_wire.h"
#include "backend/yorvane_cloud_write_store.h"

#include <QJsonArray>
#include <QMap>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

constexpr int kPageSize = 30;

QString categoryFor(const QString& tab)
{
    return tab == u"invites"_s ? u"invites"_s : u"all"_s;
}

// The backend filter is coarser than the segments: pastInvites asks for "all" and leaves inQuery()
// to sort out the rows. For example, "invites" with "pendingInvites" gives "pending", while
// "notifications" with "unread" falls through to the last line.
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

// The order matters: selectTab() opens a tab on the first entry. selectSegment() accepts nothing
// outside this list.
QStringList segmentsOf(const QString& tab)
{
    if (tab == u"invites"_s)
        return {u"pendingInvites"_s, u"pastInvites"_s};
    return {u"unread"_s, u"read"_s};
}

// A segment or tab string without an enum case makes this false, so the item is dropped. Both must
// parse before the optionals are dereferenced.
bool inQuery(const YNotificationItem& item, const QString& segment, const QString& tab)
{
    const auto segmentCase = fromWireString<YNotificationCenterSegment>(segment);
    const auto tabCase = fromWireString<YNotificationCenterTab>(tab);
    return segmentCase && tabCase && item.matches(*segmentCase, *tabCase);
}

QList<NotificationRow> rowsOf(const QList<YNotificationItem>& items)
{
    QList<NotificationRow> rows;
    rows.reserve(items.size());
    for (const YNotificationItem& item : items)
        rows.append({item});
    return rows;
}

} // namespace

NotificationCenterState::NotificationCenterState(AccountContext context, QObject* parent)
    : QObject(parent), context_(std::move(context)), list_(this)
{
    // Gives tab_, segment_ and status_ their starting values; the header declares them without
    // any.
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
    assumptions_.clear();
    loading_ = false;
    status_ = u"idle"_s;
    message_.clear();
    actionMessage_.clear();
    mutatingItemId_.clear();
    // With no loaded key, the next loadIfNeeded() is bound to call load().
    loadedKey_.reset();
    Q_EMIT drawerPresentedChanged();
    Q_EMIT queryChanged();
    publishItems();
    Q_EMIT statusChanged();
    Q_EMIT actionMessageChanged();
}

void NotificationCenterState::setDrawerPresented(bool presented)
{
    // Writing the same value again must stay silent, or a QML binding that writes back could keep
    // triggering itself.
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
        list_.setItems(rowsOf(items_));
        return;
    }
    list_.setItemsKeepingRows(rowsOf(items_), [](const NotificationRow& a, const NotificationRow& b) { return a.item.id == b.item.id; });
}

QString NotificationCenterState::displayMessage() const
{
    NotificationCenterStatus centre;
    centre.notifications = items_;
    centre.assumptions = assumptions_;
    centre.status = status_;
    if (!message_.isEmpty())
        centre.message = message_;
    return centre.displayMessage();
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
    // A failed load keeps its key too, so reopening the drawer shows the error again without a new
    // request; a direct load() does ask again.
    if (status_ == u"idle"_s || !loadedKey_ || *loadedKey_ != queryKey())
        load();
}

void NotificationCenterState::selectTab(const QString& tab)
{
    if (tab == tab_ || (tab != u"notifications"_s && tab != u"invites"_s))
        return;
    // Tab and segment change together before the signal. Otherwise queryKey() could pair "invites"
    // with "unread", which is no segment of that tab.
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
    // Being unavailable counts as the answer to this query, so loadIfNeeded() does not repeat it
    // until the query changes or reset() runs.
    loadedKey_ = queryKey();
    publishItems();
    Q_EMIT statusChanged();
}

// Loads the first page, or with append the page after nextCursor_. A request for another query is
// not held back by one still running, because the reply to the old query fails the key check in
// the callback.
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

    // An append that no longer fits the loaded query becomes a first-page load, so a cursor is not
    // sent with a filter it does not belong to.
    const bool appending = append && loadedKey_ == key;
    const std::optional<QString> cursor = appending ? nextCursor_ : std::nullopt;
    // The callback carries this copy. It is empty for a first page, so that reply replaces the
    // list where an append adds to it.
    QList<YNotificationItem> base = appending ? items_ : QList<YNotificationItem>();
    loading_ = true;
    message_.clear();
    // An append leaves the rows, the cursor and the "ready" status alone, and only loading_ shows
    // that it runs. If it fails, loadMore() can therefore ask for the same page again.
    if (!appending) {
        items_.clear();
        nextCursor_.reset();
        hasMore_ = false;
        status_ = u"loading"_s;
    }
    // Recorded before the request goes out, because the guard above compares it while loading_ is
    // true.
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
                [&] { return client->request<NotificationsResponseDTO>(u"notifications"_s, u"GET"_s, query); });
        },
        [this, key, segment, tab, base](const BackendOutcome<NotificationsResponseDTO>& outcome) {
            // A reply to a tab or segment the person has left is not theirs any more.
            if (queryKey() != key)
                return;
            loading_ = false;
            if (!outcome.ok()) {
                const QString text = listErrorText(outcome.failure);
                // A failed first page has no rows and becomes "error". A failed append still has
                // the earlier rows and stays "ready", with the reason in message_.
                status_ = items_.isEmpty() ? u"error"_s : u"ready"_s;
                message_ = text;
                // The failure is published before it is reported, since the application reacts to
                // a refused sign-in by signing out.
                publishItems();
                Q_EMIT statusChanged();
                // Only a refused sign-in concerns the application; the drawer shows every other failure.
                if (outcome.failure.authenticationFailure)
                    context_.report(text, true);
                return;
            }
            const NotificationsResponseDTO& reply = *outcome.value;
            // Keyed by id, so an item that comes back on a later page replaces its earlier copy:
            // 30 old items and 30 new ones with one in common give 59.
            QMap<QString, YNotificationItem> merged;
            for (const YNotificationItem& item : base)
                merged.insert(item.id, item);
            for (const YNotificationItem& item : reply.items()) {
                if (inQuery(item, segment, tab))
                    merged.insert(item.id, item);
            }
            // The map yields its values in id order, so the display order has to be restored.
            items_ = sortedNotifications(merged.values());
            // Counters missing from a list reply become zeros; the previous ones are not kept.
            counts_ = reply.counts.value_or(NotificationsCountSummaryDTO{}).toModel();
            const NotificationsPageDTO page = reply.page.value_or(NotificationsPageDTO{});
            const QString next = page.nextCursor.value_or(QString()).trimmed();
            // A blank cursor is stored as none, which stops loadMore() even when the reply claims
            // there is more.
            nextCursor_ = next.isEmpty() ? std::nullopt : std::optional<QString>(next);
            hasMore_ = page.hasMore.value_or(false);
            assumptions_ = reply.assumptions.value_or(QStringList());
            status_ = u"ready"_s;
            message_.clear();
            publishItems();
            Q_EMIT statusChanged();
        },
        [](const QString&) {});
}

// Emits without comparing, unlike setActionMessage(): mutatingItemId shares this signal and may
// change while the text stays the same.
void NotificationCenterState::beginAction(const QString& itemId, const QString& message)
{
    mutatingItemId_ = itemId;
    actionMessage_ = message;
    Q_EMIT actionMessageChanged();
}

// Has to run on failure as well as success, or the item would stay marked as busy.
void NotificationCenterState::finishAction(const QString& message)
{
    mutatingItemId_.clear();
    actionMessage_ = message;
    Q_EMIT actionMessageChanged();
}

// Counts the loaded items only. Pending invites count whether read or not: a read invite that is
// still pending adds 1 to pendingInvites and 0 to invitesUnread.
NotificationCenterState::Counts NotificationCenterState::recounted() const
{
    Counts counts;
    for (const YNotificationItem& item : items_) {
        if (item.unread) {
            ++counts.totalUnread;
            counts.invitesUnread += item.category == YNotificationCategory::invites;
            counts.remindersUnread += item.category == YNotificationCategory::reminders;
            counts.workUnread += item.category == YNotificationCategory::work;
        }
        counts.pendingInvites += item.category == YNotificationCategory::invites && item.actionStatus == u"pending"_s;
    }
    return counts;
}

// Returns a copy, which stays valid when a later reply replaces items_.
std::optional<YNotificationItem> NotificationCenterState::item(const QString& itemId) const
{
    for (const YNotificationItem& shown : items_) {
        if (shown.id == itemId)
            return shown;
    }
    return std::nullopt;
}

void NotificationCenterState::markRead(const QString& itemId)
{
    const auto found = std::find_if(items_.cbegin(), items_.cend(),
                                    [&](const YNotificationItem& item) { return item.id == itemId; });
    // An item that is not loaded or already read needs no request, and the demo workspace sends
    // none.
    if (found == items_.cend() || !found->unread || context_.demo())
        return;
    mutatingItemId_ = itemId;
    Q_EMIT actionMessageChanged();
    // The iterator found above must not be carried into the callback, since items_ may have been
    // replaced by then; the callback searches again by id.
    runAsync(
        this,
        [client = context_.client, itemId] {
            return attemptBackend(
                [&] { return YorvaneCloudWriteStore(client).markNotificationRead<MarkNotificationReadResponseDTO>(itemId); });
        },
        [this](const BackendOutcome<MarkNotificationReadResponseDTO>& outcome) {
            if (!outcome.ok()) {
                // finishAction() comes first because report() is given the text it has just stored
                // in actionMessage_.
                finishAction(actionErrorText(outcome.failure));
                if (outcome.failure.authenticationFailure)
                    context_.report(actionMessage_, true);
                return;
            }
            const MarkNotificationReadResponseDTO& reply = *outcome.value;
            const std::optional<YNotificationItem> updated
                = reply.notification ? reply.notification->toModel() : std::nullopt;
            if (updated) {
                // Replaced where it stands: a read item stays in the unread list until the next load.
                auto existing = std::find_if(items_.begin(), items_.end(),
                                             [&](const YNotificationItem& item) { return item.id == updated->id; });
                // The item may be missing because another tab or segment was opened meanwhile. It
                // is then added only if it belongs there, as when the person has moved on to the
                // read segment.
                if (existing != items_.end())
                    *existing = *updated;
                else if ((tab_ != u"invites"_s || updated->category == YNotificationCategory::invites)
                         && inQuery(*updated, segment_, tab_))
                    items_.append(*updated);
                items_ = sortedNotifications(items_);
                // Counters from the reply win, because recounted() sees only loaded items: with 30
                // of 80 unread items loaded it could reach 30 at most.
                counts_ = reply.counts ? reply.counts->toModel() : recounted();
            } else if (reply.counts) {
                counts_ = reply.counts->toModel();
            }
            publishItems();
            Q_EMIT statusChanged();
            finishAction({});
        },
        [](const QString&) {});
}

// The reply is read for counters and a number, not for items, so the callback applies the change
// to the loaded items itself.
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
                [&] { return YorvaneCloudWriteStore(client).markNotificationsRead<MarkNotificationsReadResponseDTO>(category); });
        },
        [this, category, segment, tab](const BackendOutcome<MarkNotificationsReadResponseDTO>& outcome) {
            if (!outcome.ok()) {
                finishAction(actionErrorText(outcome.failure));
                if (outcome.failure.authenticationFailure)
                    context_.report(actionMessage_, true);
                return;
            }
            const MarkNotificationsReadResponseDTO& reply = *outcome.value;
            // Missing counters leave the previous ones standing here.
            if (reply.counts)
                counts_ = reply.counts->toModel();
            QList<YNotificationItem> kept;
            for (YNotificationItem item : std::as_const(items_)) {
                // On the invites tab, items of another category pass through untouched. On the
                // other tab the category is "all" and this test never holds.
                if (category != u"all"_s && wireString(item.category) != category) {
                    kept.append(item);
                    continue;
                }
                item.unread = false;
                // An existing read time is kept; otherwise the local clock, in UTC, fills in.
                if (!item.readAt)
                    item.readAt = QDateTime::currentDateTimeUtc();
                // Tested after the item was changed, so a row that no longer fits the segment
                // leaves at once, whereas markRead() keeps its row.
                if (inQuery(item, segment, tab))
                    kept.append(item);
            }
            items_ = kept;
            publishItems();
            Q_EMIT statusChanged();
            // A missing number counts as 0 and gives the second sentence.
            finishAction(reply.updated.value_or(0) >= 1 ? u"Notifications marked read."_s
                                                                : u"No unread notifications in this tab."_s);
        },
        [](const QString&) {});
}

// Words 404 and 403 for the whole centre, since the action texts speak of a single item; other
// failures share those texts.
QString NotificationCenterState::listErrorText(const BackendFailure& failure)
{
    switch (failure.status) {
    case 404: return u"The notification center is not available from this cloud yet."_s;
    case 403: return u"You do not have access to notification center."_s;
    default: return actionErrorText(failure);
    }
}

QString NotificationCenterState::actionErrorText(const BackendFailure& failure)
{
    // Tested before the status, so a refused sign-in gets this sentence whatever its code.
    if (failure.authenticationFailure)
        return u"Sign in again to load notifications."_s;
    switch (failure.status) {
    case 404: return u"This notification or invite was not found. It may have expired or already been handled."_s;
    case 403: return u"You do not have access to this notification or invite."_s;
    default: break;
    }
    // Reached for codes other than 404 and 403. The marker may stand anywhere in the detail, in
    // any case; without it the failure's own message is shown.
    if (failure.detail.contains(u"invite_email_mismatch"_s, Qt::CaseInsensitive))
        return u"This invite belongs to a different email address."_s;
    return failure.message;
}

} // namespace yorvane
