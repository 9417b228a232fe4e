#pragma once

#include <QString>

namespace yorvane {

struct UserProfile;

// The key that keeps one account's data apart from another's on this computer: its local data folder and its
// keyring items. Pure functions, callable from any thread; they live this low so that features can name an
// account's keyring items without reaching into the local store.
namespace scope_keys {

// The key of the signed-out state, and of any key that normalizes to nothing.
QString signedOut();

// Trimmed, lower-cased; every character that is not a letter, mark or number of any script and not one of
// "-_.@" becomes "-"; runs of "-" collapse; "-" and "." are trimmed from both ends; nothing left gives
// "signed-out"; at most 160 user-perceived characters are kept. The result is always one plain folder name:
// it never holds "/" or "\", and is never "." or "..".
QString normalized(const QString& key);

// "email-" and the trimmed, lower-cased e-mail address; without an address "id-" and the lower-case id; then
// normalized.
QString forUser(const UserProfile& user);

} // namespace scope_keys

} // namespace yorvane
