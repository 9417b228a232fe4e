/*
 * Carries a file chooser request to the desktop portal over D-Bus and turns the answer into a Qt
 * signal. request() listens on the expected path of the Request object and then sends the call;
 * the reply to that call confirms the path, names another one or reports an error. The person's
 * choice arrives separately, in onResponse(). The shared state is handle_, which is set while an
 * answer is awaited and is cleared by stopListening() before a signal goes out.
 */
#include "platform/file_chooser_portal.h"

#include "platform/folder_listing.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusReply>
#include <QFile>
#include <QLoggingCategory>
#include <QRandomGenerator>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

Q_LOGGING_CATEGORY(lcFileChooser, "yorvane.platform.filechooser")

const QString kRequestInterface = u"org.freedesktop.portal.Request"_s;

void registerTypes()
{
    // The static local runs the registration once per process, however many choosers are made. The
    // element types are registered along with their lists, because D-Bus builds the signature of a
    // list from that of its element.
    static const bool registered = [] {
        qDBusRegisterMetaType<PortalFilterRule>();
        qDBusRegisterMetaType<QList<PortalFilterRule>>();
        qDBusRegisterMetaType<PortalFilter>();
        qDBusRegisterMetaType<QList<PortalFilter>>();
        return true;
    }();
    Q_UNUSED(registered);
}

// The path the portal gives a request: the caller's unique name without its colon, dots as underscores, then
// the token.
QString requestPath(const QDBusConnection& bus, const QString& token)
{
    QString sender = bus.baseService();
    // With the unique name ":1.42" and the token "yorvane1_7" the path ends in "/1_42/yorvane1_7".
    sender.remove(0, sender.startsWith(u':') ? 1 : 0).replace(u'.', u'_');
    return u"/org/freedesktop/portal/desktop/request/%1/%2"_s.arg(sender, token);
}

} // namespace

QDBusArgument& operator<<(QDBusArgument& argument, const PortalFilterRule& rule)
{
    // Structure and field order make up the D-Bus signature (us); the reading operator below must
    // take the fields in the same order.
    argument.beginStructure();
    argument << rule.type << rule.pattern;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, PortalFilterRule& rule)
{
    argument.beginStructure();
    argument >> rule.type >> rule.pattern;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const PortalFilter& filter)
{
    // Gives (sa(us)): the name, then the array of rules, each written by the operator for a rule.
    argument.beginStructure();
    argument << filter.name << filter.rules;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, PortalFilter& filter)
{
    argument.beginStructure();
    argument >> filter.name >> filter.rules;
    argument.endStructure();
    return argument;
}

PortalFilter portalFilter(const QString& filterLine)
{
    PortalFilter filter;
    const qsizetype open = filterLine.lastIndexOf(u'(');
    // "CSV files (*.csv *.txt)" gives the name "CSV files" and two rules. A line without
    // parentheses, or one that starts with its only pair, is its own name, so that the name is not
    // left empty there.
    filter.name = (open > 0 ? filterLine.left(open) : filterLine).trimmed();
    for (const QString& pattern : filterPatterns(filterLine))
        filter.rules.append({0, pattern});
    return filter;
}

FileChooserPortal::FileChooserPortal(QDBusConnection bus, QString service, QObject* parent)
    : QObject(parent)
    , bus_(std::move(bus))
    , service_(std::move(service))
{
    registerTypes();
}

FileChooserPortal::~FileChooserPortal()
{
    // A chooser that is still open is closed along with this object; cancelled() is then emitted
    // from here, while receivers are still connected.
    cancel();
}

bool FileChooserPortal::isRunning() const
{
    if (!bus_.isConnected() || !bus_.interface())
        return false;
    // This waits for the bus to answer; an error reply counts as no portal.
    const QDBusReply<bool> owned = bus_.interface()->isServiceRegistered(service_);
    return owned.isValid() && owned.value();
}

QVariantMap FileChooserPortal::options(const FileChooserRequest& request, const QString& token)
{
    // This method is static and may run before any constructor has registered the types.
    registerTypes();
    QVariantMap options{{u"handle_token"_s, token}, {u"modal"_s, true}};
    if (!request.acceptLabel.isEmpty())
        options.insert(u"accept_label"_s, request.acceptLabel);
    if (request.mode == FileChooserRequest::Mode::OpenFiles)
        options.insert(u"multiple"_s, true);
    if (request.mode == FileChooserRequest::Mode::Folder)
        options.insert(u"directory"_s, true);
    // A folder request sends no filters even when the caller gave some. The check for an empty
    // list also protects constFirst() below, which needs at least one filter.
    if (request.mode != FileChooserRequest::Mode::Folder && !request.nameFilters.isEmpty()) {
        QList<PortalFilter> filters;
        for (const QString& line : request.nameFilters)
            filters.append(portalFilter(line));
        options.insert(u"filters"_s, QVariant::fromValue(filters));
        // The first filter is preselected, sent as the same value that stands in the list.
        options.insert(u"current_filter"_s, QVariant::fromValue(filters.constFirst()));
    }
    if (!request.currentFolder.isEmpty()) {
        // A byte string ending in a zero byte: paths are bytes, not text, on this side of the bus.
        options.insert(u"current_folder"_s, QFile::encodeName(request.currentFolder) + '\0');
    }
    if (request.mode == FileChooserRequest::Mode::SaveFile && !request.currentName.isEmpty())
        options.insert(u"current_name"_s, request.currentName);
    return options;
}

bool FileChooserPortal::request(const FileChooserRequest& request, const QString& parentWindow)
{
    if (isPending())
        return false;
    // The serial number tells apart the requests of this object; the random number tells apart
    // those of several choosers on one connection, which share the sender part of the path and
    // each count from 1.
    const QString token = u"yorvane%1_%2"_s.arg(++serial_).arg(QRandomGenerator::global()->generate());
    // Listening before asking: the portal may answer before its reply to the call arrives.
    listenOn(requestPath(bus_, token));
    // Only saving has a method of its own; one file, several files and a folder all go through
    // OpenFile and differ in their options.
    QDBusMessage call = QDBusMessage::createMethodCall(
        service_, kPath, kInterface, request.mode == FileChooserRequest::Mode::SaveFile ? u"SaveFile"_s : u"OpenFile"_s);
    call << parentWindow << request.title << options(request, token);
    // The watcher is a child of this object, so the lambda cannot run after the object is gone.
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, -1), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
        if (reply.isError()) {
            qCInfo(lcFileChooser) << "The file chooser portal did not take the request:" << reply.error().name()
                                  << reply.error().message();
            // No Response follows a refused call. Listening ends before the signal, so that a slot
            // may start a new request at once.
            stopListening();
            Q_EMIT unavailable(reply.error().message());
            return;
        }
        // An older portal chooses the request's path itself.
        const QString handle = reply.value().path();
        // The request may have been answered or cancelled before this reply came. Listening again
        // then would set handle_ with no answer left to come, and request() would refuse from
        // there on.
        if (isPending() && handle != handle_) {
            stopListening();
            listenOn(handle);
        }
    });
    return true;
}

void FileChooserPortal::cancel()
{
    if (!isPending())
        return;
    // Close needs the path in handle_, so it is sent before stopListening() clears it. Its reply
    // is not awaited: cancelled() is emitted here and not by onResponse().
    bus_.asyncCall(QDBusMessage::createMethodCall(service_, handle_, kRequestInterface, u"Close"_s));
    stopListening();
    Q_EMIT cancelled();
}

void FileChooserPortal::listenOn(const QString& handle)
{
    // Setting the path is also what makes isPending() true.
    handle_ = handle;
    bus_.connect(service_, handle_, kRequestInterface, u"Response"_s, this, SLOT(onResponse(uint, QVariantMap)));
}

void FileChooserPortal::stopListening()
{
    if (handle_.isEmpty())
        return;
    // The arguments must equal those in listenOn(), or the connection stays in place; the path is
    // therefore cleared only afterwards.
    bus_.disconnect(service_, handle_, kRequestInterface, u"Response"_s, this, SLOT(onResponse(uint, QVariantMap)));
    handle_.clear();
}

void FileChooserPortal::onResponse(uint response, const QVariantMap& results)
{
    // The request is over whatever the code says, and a slot of the signals below may already ask
    // again.
    stopListening();
    // Only 0 carries a choice. Other codes, whether the person dismissed the chooser or it ended
    // in some other way, are reported as cancelled().
    if (response != 0) {
        Q_EMIT cancelled();
        return;
    }
    // A result without "uris" gives chosen() with an empty list.
    QList<QUrl> urls;
    for (const QString& uri : results.value(u"uris"_s).toStringList())
        urls.append(QUrl(uri));
    Q_EMIT chosen(urls);
}

} // namespace yorvane
