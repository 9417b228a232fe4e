#pragma once

#include <QString>

#include <optional>

namespace yorvane {

struct UserProfile;

// The data scope of a local store: one signed-in account, the signed-out state or the demo, each with its own
// folder under the user's data folder:
//
//   $XDG_DATA_HOME/Yorvane/Users/<scope key>/                       the scope folder
//       LocalProjects/local-projects-v2.store                        the store (an SQLite file)
//       LocalProjects/local-projects-v1.json                         the older data file, read once
//       LocalDocuments/                                              stored document files
//       account-owner                                                the account the folder belongs to
//
// Every function is pure (the folder is only named, never made) and callable from any thread.
class LocalDataScope {
public:
    // The key of the signed-out state, and of any key that normalizes to nothing.
    static QString signedOutKey();

    // Trimmed, lower-cased; every character that is not a letter, mark or number of any script and not one
    // of "-_.@" becomes "-"; runs of "-" collapse; "-" and "." are trimmed from both ends; nothing left gives
    // "signed-out"; at most 160 user-perceived characters are kept. The result is always one plain folder
    // name: it never holds "/" or "\", and is never "." or "..". An account's key made with a mark passes
    // unchanged (scope_keys::forUser).
    static QString normalizedScopeKey(const QString& key);

    // The account's own key (scope_keys::forUser): look-alike e-mails get keys of their own.
    static QString scopeKey(const UserProfile& user);

    // The folder holding every scope folder; empty when the system names no data folder.
    static QString usersDirectory();
    // The scope folder of a key (normalized here once more); empty when the system names no data folder.
    static QString defaultDirectory(const QString& scopeKey);

    // The store file and the older data file inside a scope folder.
    static QString storeFilePath(const QString& scopeDirectory);
    static QString legacyJsonPath(const QString& scopeDirectory);
    // The folder of stored document files inside a scope folder.
    static QString documentsDirectory(const QString& scopeDirectory);

    // The file in a scope folder that records its account.
    static QString ownerFilePath(const QString& scopeDirectory);
    // The account mark the folder records, or nothing when it records none (a folder of an older build).
    static std::optional<QString> recordedOwner(const QString& scopeDirectory);
    // Before a store opens a scope folder: refuses one recorded for another account (LocalProjectStoreError,
    // unavailable).
    static void checkOwner(const QString& scopeDirectory, const QString& scopeKey);
    // Once it opened: records a readable key's account in a folder that records none.
    static void recordOwnerOfKey(const QString& scopeDirectory, const QString& scopeKey);

    // What became of an account's folder at its sign-in.
    struct Adoption {
        // The older key whose folder, keyring items and caches now go by `key`; empty when nothing moved.
        QString movedFrom;
        QString key;
    };
    // At every sign-in, before the account's store opens. Older builds named folders by a key that look-alike
    // e-mails shared, so a folder recording no account may be anyone's of them: the first of them to sign in
    // takes it. An account whose key stayed records itself in that folder; one whose key changed renames the
    // folder of its older key to its own key and records itself there (the caller then moves what else goes by
    // the key). A folder recorded for someone else is left alone; nothing is ever deleted.
    static Adoption adopt(const UserProfile& user);

    // How logs name a scope ("scope 3f2a9c1e"): a short hash of its normalized key, since the key (and so
    // every path below the scope folder) holds a person's e-mail address.
    static QString logName(const QString& scopeKey);
};

} // namespace yorvane
