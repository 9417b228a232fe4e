#pragma once

// Opening a store file so that it is safe beside another copy of Yorvane on the same file, and never makes
// matters worse for a file it cannot use:
//
//   - a missing file is made aside (every migration, then the one-time work) and linked into place in one
//     step, so the store path never holds a half-made file, and of two copies making it at once one wins;
//   - an existing file that is empty (0 bytes, with no write-ahead log holding its pages), is no database
//     or fails PRAGMA quick_check is damaged: it is copied aside for recovery and never written, not even
//     by the checkpoint SQLite runs when it closes a file;
//   - the version is read in a read transaction; the write lock is taken only for a migration or for
//     one-time work that is due, each step in its own transaction; a file of a newer version is never
//     written;
//   - the switch to WAL is retried while another connection holds the file.
//
// Every failure is thrown as LocalStoreFailure, except the errors of the one-time work itself.

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace yorvane {

class LocalStoreContext;
class LocalStoreFailure;
class SqliteDatabase;

class LocalStoreOpener {
public:
    // How long a statement waits for another connection's lock; the switch to WAL waits as long.
    static constexpr int busyTimeoutMilliseconds = 5000;

    // Work that runs once per file after the migrations (the import of the older data file, the move of
    // legacy categories). `due` looks in a read transaction; when it answers true, `run` runs in a write
    // transaction, after `due` was asked once more under the write lock.
    struct OneTimeWork {
        std::function<bool(LocalStoreContext&)> due;
        std::function<void(LocalStoreContext&)> run;
    };

    // The open, checked, current file at `storeFile` (made when missing, its folder too).
    static std::unique_ptr<SqliteDatabase> open(const QString& storeFile, const OneTimeWork& work);

    // The same, except that an existing file that needs no writing to be used (its version current, already
    // in WAL mode, no one-time work due) is given unchecked: `checkPending` says so, and the caller runs
    // isDamaged() on a connection of its own before anything writes the file. Until then the connection
    // never folds its log into the file on closing. Any other file is checked first, as open() does.
    struct Opened {
        std::unique_ptr<SqliteDatabase> database;
        bool checkPending = false;
    };
    static Opened openCheckingLater(const QString& storeFile, const OneTimeWork& work);

    // After SQLITE_CORRUPT: whether PRAGMA quick_check finds the file damaged. Runs outside any transaction.
    static bool isDamaged(SqliteDatabase& database);
    // The failure that names a damaged (or emptied) file, its copy kept beside it (keepDamagedCopy()). Call it
    // once no connection of ours may write the file.
    static LocalStoreFailure damagedFile(const QString& storeFile);
    // Copies the file (with its write-ahead log) beside it as "<file>.damaged-<its modification time>", once
    // per state of the file; the copy's path, or nothing when none is kept (an emptied file holds nothing to
    // recover; a failed copy is logged).
    static std::optional<QString> keepDamagedCopy(const QString& storeFile);
    // Whether the file was emptied to 0 bytes, with no write-ahead log holding its pages.
    static bool isEmptied(const QString& storeFile);
};

} // namespace yorvane
