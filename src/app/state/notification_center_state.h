#pragma once

#include "app/state/account_context.h"
#include "app/state/backend_outcome.h"
#include "app/state/notification_row.h"
#include "model/notifications/notification_center_status.h"
#include "core/gadget_list_model.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace yorvane {

class APIClient;

// The notification centre of the signed-in account: the drawer, its two tabs with their segments, the loaded
// page and its counters. Loads go through the backend; a reply is applied only while the tab and segment it
// was asked for are still the current ones. A refused sign-in is handed to the application, which signs out.
class NotificationCenterState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application state owns the notification centre.")
    Q_PROPERTY(bool drawerPresented READ isDrawerPresented WRITE setDrawerPresented NOTIFY drawerPresentedChanged)
    Q_PROPERTY(QString tab READ tab NOTIFY queryChanged)
    Q_PROPERTY(QString segment READ segment NOTIFY queryChanged)
    // The rows of the current tab and segment, in display order.
    Q_PROPERTY(yorvane::GadgetListModelBase* list READ list CONSTANT)
    Q_PROPERTY(bool loading READ isLoading NOTIFY statusChanged)
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString message READ message NOTIFY statusChanged)
    // What the centre says of itself: its message, else a sentence for its status.
    Q_PROPERTY(QString displayMessage READ displayMessage NOTIFY statusChanged)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY statusChanged)
    Q_PROPERTY(int totalUnread READ totalUnread NOTIFY statusChanged)
    Q_PROPERTY(int invitesUnread READ invitesUnread NOTIFY statusChanged)
    Q_PROPERTY(int pendingInvites READ pendingInvites NOTIFY statusChanged)
    Q_PROPERTY(QString actionMessage READ actionMessage NOTIFY actionMessageChanged)
    // The item whose request runs, "__category__" while a whole tab is marked read, empty otherwise.
    Q_PROPERTY(QString mutatingItemId READ mutatingItemId NOTIFY actionMessageChanged)

public:
    using Counts = YNotificationsCountSummary;

    explicit NotificationCenterState(AccountContext context, QObject* parent = nullptr);

    bool isDrawerPresented() const { return drawerPresented_; }
    void setDrawerPresented(bool presented);
    const QString& tab() const { return tab_; }
    const QString& segment() const { return segment_; }
    const QList<YNotificationItem>& items() const { return items_; }
    GadgetListModelBase* list() { return &list_; }
    bool isLoading() const { return loading_; }
    const QString& status() const { return status_; }
    const QString& message() const { return message_; }
    QString displayMessage() const;
    bool hasMore() const { return hasMore_; }
    const std::optional<QString>& nextCursor() const { return nextCursor_; }
    const Counts& counts() const { return counts_; }
    int totalUnread() const { return int(counts_.totalUnread); }
    int invitesUnread() const { return int(counts_.invitesUnread); }
    int pendingInvites() const { return int(counts_.pendingInvites); }
    const QString& actionMessage() const { return actionMessage_; }

    Q_INVOKABLE void toggleDrawer();
    Q_INVOKABLE void loadIfNeeded();
    Q_INVOKABLE void selectTab(const QString& tab);
    Q_INVOKABLE void selectSegment(const QString& segment);
    Q_INVOKABLE void loadMore();
    Q_INVOKABLE void load(bool append = false);
    Q_INVOKABLE void markRead(const QString& itemId);
    // Every item of the current tab.
    Q_INVOKABLE void markTabRead();
    const QString& mutatingItemId() const { return mutatingItemId_; }
    // The item of that id among those shown.
    std::optional<YNotificationItem> item(const QString& itemId) const;
    void showActionMessage(const QString& text) { setActionMessage(text); }
    // A request about one item starts with its busy marker and a progress text, and ends with the outcome.
    void beginAction(const QString& itemId, const QString& message);
    void finishAction(const QString& message);

    // Back to the state of a fresh start: nothing loaded, the first tab, the drawer closed.
    void reset();

    // The sentences for a failed load of the list and for a failed action on an item.
    static QString listErrorText(const BackendFailure& failure);
    static QString actionErrorText(const BackendFailure& failure);

Q_SIGNALS:
    void drawerPresentedChanged();
    void queryChanged();
    void statusChanged();
    void actionMessageChanged();

private:
    QString queryKey() const { return tab_ + u':' + segment_; }
    void publishUnavailable(const QString& message);
    void setActionMessage(const QString& text);
    Counts recounted() const;
    // Hands the items to the list: a row whose item changed in place is updated where it stands, any other
    // change replaces the list.
    void publishItems();

    AccountContext context_;
    bool drawerPresented_ = false;
    QString tab_;
    QString segment_;
    QList<YNotificationItem> items_;
    GadgetListModel<NotificationRow> list_;
    Counts counts_;
    std::optional<QString> nextCursor_;
    bool hasMore_ = false;
    // The backend's explanations of the last list it sent.
    QStringList assumptions_;
    bool loading_ = false;
    QString status_;
    QString message_;
    QString actionMessage_;
    QString mutatingItemId_;
    std::optional<QString> loadedKey_;
};

} // namespace yorvane
