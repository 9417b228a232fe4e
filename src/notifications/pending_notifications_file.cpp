/*
 * Turns an account's reminders into one compact JSON object and back. Reading is lenient and
 * answers with what it can use, while writing either replaces the whole file or throws.
 */
#include "notifications/pending_notifications_file.h"

#include "core/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace yorvane::pending_notifications_file {

namespace {

Q_LOGGING_CATEGORY(lcPendingFile, "yorvane.notifications.file")

// Far beyond the 48 a set holds; a larger file is not ours.
constexpr qint64 kMaxBytes = 1 << 20;

} // namespace

QList<OverviewNotificationRequest> read(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return {};
    // The size is tested before anything is loaded, so readAll() is not asked for more than
    // 1048576 bytes.
    if (file.size() > kMaxBytes || !file.open(QIODevice::ReadOnly)) {
        qCWarning(lcPendingFile) << "pending reminders unreadable, starting empty:" << path;
        return {};
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        qCWarning(lcPendingFile) << "pending reminders unreadable, starting empty:" << path;
        return {};
    }
    QList<OverviewNotificationRequest> requests;
    // A missing "requests" gives an empty array, and an entry that is no object gives an empty
    // identifier, which the test below skips.
    for (const QJsonValue& entry : document.object().value(u"requests"_s).toArray()) {
        const QJsonObject object = entry.toObject();
        const QString identifier = object.value(u"identifier"_s).toString();
        const std::optional<FireMinute> fire = FireMinute::fromText(object.value(u"fire"_s).toString());
        // An empty body is kept; a missing one, or a number in its place, is not.
        if (identifier.isEmpty() || !fire || !object.value(u"body"_s).isString())
            continue;
        requests.append({identifier, object.value(u"body"_s).toString(), *fire});
    }
    return requests;
}

void write(const QString& path, const QList<OverviewNotificationRequest>& requests)
{
    QJsonArray entries;
    for (const OverviewNotificationRequest& request : requests)
        entries.append(QJsonObject{{u"identifier"_s, request.identifier}, {u"body"_s, request.body},
                                   {u"fire"_s, request.fire.text()}});
    const QByteArray bytes = QJsonDocument(QJsonObject{{u"requests"_s, entries}}).toJson(QJsonDocument::Compact);

    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        throw Error(u"The reminders could not be saved: their folder cannot be made."_s);
    // QSaveFile writes to a temporary file and renames it in commit(), so a failure at any step
    // leaves the earlier reminders in place.
    QSaveFile file(path);
    // The permissions are narrowed before the first byte is written, so the bodies never lie in a
    // file that others can read.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || file.write(bytes) != bytes.size() || !file.commit())
        throw Error(u"The reminders could not be saved: "_s + file.errorString());
}

} // namespace yorvane::pending_notifications_file
