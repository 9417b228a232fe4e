#pragma once

#include <QString>

namespace yorvane {

struct UserProfile;

// The data scope of a local store: one signed-in account, the signed-out state or the demo, each with its own
// folder under the user's data folder:
//
//   $XDG_DATA_HOME/Yorvane/Users/<scope key>/                       the scope folder
//       LocalProjects/local-projects-v2.store                        the store (an SQLite file)
//       LocalProjects/local-projects-v1.json                         the older data file, read once
//       LocalDocuments/                                              stored document files
//
// Every function is pure (the folder is only named, never made) and callable from any thread.
class LocalDataScope {
public:
    // The key of the signed-out state, and of any key that normalizes to nothing.
    static QString signedOutKey();

    // Trimmed, lower-cased; every character that is not a letter, mark or number of any script and not one
    // of "-_.@" becomes "-"; runs of "-" collapse; "-" and "." are trimmed from both ends; nothing left gives
    // "signed-out"; at most 160 user-perceived characters are kept. The result is always one plain folder
    // name: it never holds "/" or "\", and is never "." or "..".
    static QString normalizedScopeKey(const QString& key);

    // "email-" and the trimmed, lower-cased e-mail address; without an address "id-" and the lower-case id;
    // then normalized.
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

    // How logs name a scope ("scope 3f2a9c1e"): a short hash of its normalized key, since the key (and so
    // every path below the scope folder) holds a person's e-mail address.
    static QString logName(const QString& scopeKey);
};

} // namespace yorvane
