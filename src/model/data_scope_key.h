#pragma once

#include <QString>

#include <optional>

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
// it never holds "/" or "\", and is never "." or "..". A key forUser() made with a mark passes unchanged.
QString normalized(const QString& key);

// The key of an account, one per account: "email-" and the trimmed, lower-cased e-mail address (without an
// address "id-" and the lower-case id) when normalizing leaves that text as it is. Otherwise two accounts could
// share what normalizing makes of it ("a+b@x.com" and "a-b@x.com"), so the key is that readable stem, cut
// shorter, then "--" and the first 16 hex digits of accountMark(). Normalizing never leaves "--", so no readable
// key can equal a marked one. Keys of this form pass normalized() unchanged.
QString forUser(const UserProfile& user);

// What older builds made of an account: the plain normalized text, which look-alike e-mails share. Only the
// move of an older folder to its account's key reads it.
QString legacyForUser(const UserProfile& user);

// A hash of the exact account (the text forUser() starts from), 64 hex digits: what an account's data folder
// records as its owner.
QString accountMark(const UserProfile& user);

// Whether a folder recorded for `mark` may be opened under `key`: the key was made for that account.
bool keyFitsMark(const QString& key, const QString& mark);
// The mark a readable key stands for (its hash, as every readable key is its account's exact text); nothing
// for a key made with a mark, whose account only its sign-in knows.
std::optional<QString> markOfKey(const QString& key);

} // namespace scope_keys

} // namespace yorvane
