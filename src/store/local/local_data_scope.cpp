/*
 * Names the folders and files of a data scope and ties each scope folder to one account through a
 * small owner file. Paths are built from a normalized key below the users folder, and the rules
 * for keys and marks come from scope_keys. At sign-in adopt() finds, renames or makes the
 * account's folder and records its mark. For a store, checkOwner() belongs before the opening and
 * recordOwnerOfKey() after it.
 */
#include "store/local/local_data_scope.h"

#include "model/data_scope_key.h"
#include "model/user_profile.h"
#include "store/local/local_store_log.h"
#include "store/local_project_store_error.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace yorvane {

QString LocalDataScope::signedOutKey()
{
    return scope_keys::signedOut();
}

QString LocalDataScope::normalizedScopeKey(const QString& key)
{
    return scope_keys::normalized(key);
}

QString LocalDataScope::scopeKey(const UserProfile& user)
{
    return scope_keys::forUser(user);
}

QString LocalDataScope::usersDirectory()
{
    // The generic location carries no application name, so the path adds its own folders below it.
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataHome.isEmpty())
        return {};
    return QDir::cleanPath(dataHome + u"/Yorvane/Users"_s);
}

QString LocalDataScope::defaultDirectory(const QString& scopeKey)
{
    const QString users = usersDirectory();
    // An empty answer is passed on; joining the key to it would give a path at the root of the
    // file system, such as "/signed-out".
    if (users.isEmpty())
        return {};
    return users + u'/' + normalizedScopeKey(scopeKey);
}

QString LocalDataScope::storeFilePath(const QString& scopeDirectory)
{
    return scopeDirectory + u"/LocalProjects/local-projects-v2.store"_s;
}

QString LocalDataScope::legacyJsonPath(const QString& scopeDirectory)
{
    return scopeDirectory + u"/LocalProjects/local-projects-v1.json"_s;
}

QString LocalDataScope::documentsDirectory(const QString& scopeDirectory)
{
    return scopeDirectory + u"/LocalDocuments"_s;
}

namespace {

// Written before the folder is used under its key; a folder that cannot record its account still opens, as a
// folder of an older build does.
void recordOwner(const QString& scopeDirectory, const QString& mark)
{
    // mkpath() also succeeds when the folder is already there, so this serves new, renamed and
    // existing folders alike.
    if (!QDir().mkpath(scopeDirectory)) {
        qCWarning(lcLocalStore) << "A data folder could not be made:" << scopeDirectory;
        return;
    }
    // QSaveFile writes to a temporary file and puts it in place at commit(), so an interrupted
    // write leaves no half mark behind that would fit no account.
    QSaveFile file(LocalDataScope::ownerFilePath(scopeDirectory));
    if (!file.open(QIODevice::WriteOnly) || file.write(mark.toLatin1() + '\n') < 0 || !file.commit())
        qCWarning(lcLocalStore) << "A data folder could not record its account:" << file.errorString();
    else
        QFile::setPermissions(file.fileName(), QFile::ReadOwner | QFile::WriteOwner);
}

} // namespace

QString LocalDataScope::ownerFilePath(const QString& scopeDirectory)
{
    return scopeDirectory + u"/account-owner"_s;
}

std::optional<QString> LocalDataScope::recordedOwner(const QString& scopeDirectory)
{
    QFile file(ownerFilePath(scopeDirectory));
    // No owner file means no recorded account, which callers treat differently from a mark that
    // does not fit: the first lets a folder be taken, the second refuses it.
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A mark is 64 hex digits; anything longer is no mark of ours and fits no account.
    return QString::fromLatin1(file.read(128)).trimmed();
}

void LocalDataScope::checkOwner(const QString& scopeDirectory, const QString& scopeKey)
{
    // Normalized first, so that the raw and the normalized form of a key get the same answer.
    const QString key = normalizedScopeKey(scopeKey);
    const std::optional<QString> owner = recordedOwner(scopeDirectory);
    // A folder that records no account passes; the refusal is only for a mark that is there and
    // does not fit the key.
    if (!owner || scope_keys::keyFitsMark(key, *owner))
        return;
    qCWarning(lcLocalStore) << "The data folder of" << logName(key) << "belongs to another account";
    throw LocalProjectStoreError::unavailable(u"This data folder belongs to another account."_s);
}

void LocalDataScope::recordOwnerOfKey(const QString& scopeDirectory, const QString& scopeKey)
{
    // A recorded mark is never replaced here. A key that yields no mark leaves the folder without
    // a record.
    if (recordedOwner(scopeDirectory))
        return;
    if (const std::optional<QString> mark = scope_keys::markOfKey(normalizedScopeKey(scopeKey)))
        recordOwner(scopeDirectory, *mark);
}

LocalDataScope::Adoption LocalDataScope::adopt(const UserProfile& user)
{
    const QString key = scopeKey(user);
    // Starts as "nothing moved": movedFrom is filled only after a rename that succeeded, so the
    // caller does not move keyring items and caches for a folder that stayed.
    Adoption adoption{{}, key};
    const QString users = usersDirectory();
    if (users.isEmpty())
        return adoption;
    const QString mark = scope_keys::accountMark(user);
    const QString folder = users + u'/' + key;
    // The folder under the account's own key comes first. Once it exists, the older one is not
    // looked at, so a later sign-in cannot rename over data already in use.
    if (QFileInfo::exists(folder)) {
        if (!recordedOwner(folder))
            recordOwner(folder, mark);
        return adoption;
    }
    const QString olderKey = scope_keys::legacyForUser(user);
    const QString olderFolder = users + u'/' + olderKey;
    // The older folder is taken only if the key really changed, it is a directory and no account
    // is recorded in it. Of two accounts sharing the older key, the first renames the folder; the
    // second no longer finds it and starts with a new one.
    if (olderKey != key && QFileInfo(olderFolder).isDir() && !recordedOwner(olderFolder)) {
        if (QDir().rename(olderFolder, folder)) {
            qCInfo(lcLocalStore) << "The data folder of" << logName(olderKey) << "now goes by" << logName(key);
            adoption.movedFrom = olderKey;
        } else {
            qCWarning(lcLocalStore) << "The data folder of" << logName(olderKey) << "could not be renamed";
        }
    }
    // Reached with or without a rename. With no folder to take over, this call makes the new one,
    // so the mark is in place before the store puts anything there.
    recordOwner(folder, mark);
    return adoption;
}

QString LocalDataScope::logName(const QString& scopeKey)
{
    // Hashed after normalizing, so every spelling of a key that normalizes alike gets the same
    // name in the logs. Eight hex digits are the first four bytes of the digest: enough to tell
    // scopes apart when reading a log, but not a unique id.
    const QByteArray digest
        = QCryptographicHash::hash(normalizedScopeKey(scopeKey).toUtf8(), QCryptographicHash::Sha256);
    return u"scope "_s + QString::fromLatin1(digest.toHex().left(8));
}

} // namespace yorvane
