#include "store/local/local_data_scope.h"

#include "model/data_scope_key.h"

#include <QCryptographicHash>
#include <QDir>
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
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataHome.isEmpty())
        return {};
    return QDir::cleanPath(dataHome + u"/Yorvane/Users"_s);
}

QString LocalDataScope::defaultDirectory(const QString& scopeKey)
{
    const QString users = usersDirectory();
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

QString LocalDataScope::logName(const QString& scopeKey)
{
    const QByteArray digest
        = QCryptographicHash::hash(normalizedScopeKey(scopeKey).toUtf8(), QCryptographicHash::Sha256);
    return u"scope "_s + QString::fromLatin1(digest.toHex().left(8));
}

} // namespace yorvane
