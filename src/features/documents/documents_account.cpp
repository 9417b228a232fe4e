/*
 * Holds the demo flag and the user, signals only real changes of either, and derives the cache
 * scope from both.
 */
#include "features/documents/documents_account.h"

#include "model/data_scope_key.h"

using namespace Qt::StringLiterals;

namespace yorvane {

DocumentsAccount::DocumentsAccount(QObject* parent)
    : QObject(parent)
{
}

void DocumentsAccount::setDemo(bool demo)
{
    if (demo == demo_)
        return;
    demo_ = demo;
    Q_EMIT changed();
}

void DocumentsAccount::setUser(const UserProfile& user)
{
    if (user == user_)
        return;
    user_ = user;
    Q_EMIT changed();
}

QString DocumentsAccount::scope() const
{
    // Demo wins over a signed-in user.
    if (demo_)
        return u"demo"_s;
    // Either an id or a non-blank email is enough for a scope.
    if (user_.id.isNull() && user_.email.trimmed().isEmpty())
        return {};
    return scope_keys::forUser(user_);
}

} // namespace yorvane
