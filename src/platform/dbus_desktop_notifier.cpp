/*
 * Shows desktop notifications by calling the notification service over D-Bus, shaped to what that
 * service says it can do. Until the capabilities are known, `show` queues notifications; the
 * handler of the reply stores the list and sends the queue in order. Later ones are sent directly.
 * The stored answer is kept for the notifier's lifetime.
 */
#include "platform/dbus_desktop_notifier.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLoggingCategory>
#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

Q_LOGGING_CATEGORY(lcNotifier, "yorvane.platform.notifications")

const QString kService = u"org.freedesktop.Notifications"_s;
const QString kPath = u"/org/freedesktop/Notifications"_s;
const QString kInterface = u"org.freedesktop.Notifications"_s;

QDBusMessage call(const QString& method)
{
    return QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
}

} // namespace

DBusDesktopNotifier::DBusDesktopNotifier(QDBusConnection connection, QObject* parent)
    : QObject(parent), connection_(std::move(connection))
{
}

QString DBusDesktopNotifier::bodyFor(const QString& text, const QStringList& capabilities)
{
    if (!capabilities.contains(u"body-markup"_s))
        return text;
    // Only these three change the meaning of markup; quotes are plain text in a body.
    QString escaped = text;
    // The ampersand goes first, or it would escape the other replacements again: "<" would end as
    // "&amp;lt;". As written, "a<b & c" becomes "a&lt;b &amp; c".
    escaped.replace(u'&', u"&amp;"_s).replace(u'<', u"&lt;"_s).replace(u'>', u"&gt;"_s);
    return escaped;
}

void DBusDesktopNotifier::show(const DesktopNotification& notification)
{
    if (capabilities_) {
        send(notification);
        return;
    }
    // Queued before asking; while a question is already under way, a further notification just
    // joins the queue.
    waiting_.append(notification);
    askCapabilities();
}

void DBusDesktopNotifier::askCapabilities()
{
    if (asking_)
        return;
    asking_ = true;
    // The watcher is a child of the notifier, so a reply that comes after the notifier is gone
    // calls nothing.
    auto* watcher = new QDBusPendingCallWatcher(connection_.asyncCall(call(u"GetCapabilities"_s)), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* finished) {
        finished->deleteLater();
        asking_ = false;
        const QDBusPendingReply<QStringList> reply = *finished;
        if (reply.isError()) {
            // No service, or one that does not answer: plain text and no sound suit any service that turns up.
            qCInfo(lcNotifier) << "notification service capabilities unavailable:" << reply.error().name();
            // An empty list, not an unset one: later calls to `show` then send at once instead of
            // asking again.
            capabilities_ = QStringList();
        } else {
            capabilities_ = reply.value();
        }
        const QList<DesktopNotification> waiting = std::exchange(waiting_, {});
        for (const DesktopNotification& notification : waiting)
            send(notification);
    });
}

void DBusDesktopNotifier::send(const DesktopNotification& notification)
{
    // The specification wants urgency as a byte, hence `uchar`; a plain int would travel as
    // another D-Bus type. 1 is normal urgency.
    QVariantMap hints{{u"desktop-entry"_s, u"yorvane"_s}, {u"urgency"_s, QVariant::fromValue(uchar(1))}};
    // `capabilities_` must be set before this method runs; both callers see to that.
    if (notification.withSound && capabilities_->contains(u"sound"_s))
        hints.insert(u"sound-name"_s, u"message-new-instant"_s);
    QDBusMessage message = call(u"Notify"_s);
    // Order and integer types must match the signature of Notify. Id 0 asks for a new
    // notification, and -1 leaves the display time to the service.
    message << u"Yorvane"_s << quint32(0) << u"yorvane"_s << notification.title
            << bodyFor(notification.body, *capabilities_) << QStringList() << hints << qint32(-1);
    // Nothing waits for the id: a notification is never replaced or withdrawn.
    connection_.asyncCall(message);
}

} // namespace yorvane
