#pragma once

#include "core/error.h"
#include "store/local_store_file_notice.h"

#include <QString>

#include <optional>

namespace yorvane {

class SqliteError;

// Why the store file cannot be used right now, in a sentence a person understands ("The disk is full. …").
// The local store turns every SQLite failure into one of these before it reaches a caller, as
// LocalProjectStoreError::unavailable with the same sentence.
class LocalStoreFailure : public Error {
public:
    enum class Kind {
        busy,          // another copy of Yorvane holds the file longer than the busy timeout
        diskFull,
        noAccess,      // the file or its folder cannot be written (permissions, a read-only disk)
        ioError,
        noFolder,      // the store's folder could not be made
        damaged,       // a damaged page, a file that is no database, a file emptied to 0 bytes
        newerVersion,  // written by a newer Yorvane: never touched
        otherVersion,  // a version no migration knows
        other,
    };

    explicit LocalStoreFailure(Kind kind);
    static LocalStoreFailure fromSqlite(const SqliteError& error);
    // A damaged file (or one emptied to 0 bytes), named by its full path, with the copy kept of it where one
    // was kept, and what the person can do about it.
    static LocalStoreFailure damagedFile(const QString& file, bool emptied, const std::optional<QString>& copy);

    Kind kind() const noexcept { return kind_; }
    // Which file, for a damaged or emptied one.
    const std::optional<LocalStoreFileNotice>& fileNotice() const noexcept { return fileNotice_; }
    // The sentence of the kind, without the paths message() may name (they hold the person's e-mail address).
    QString logSentence() const;
    // A failure that can pass without the file changing (a lock, a full disk, permissions, a folder): a store
    // that failed to open for such a reason tries again at its next call.
    bool isTransient() const noexcept;

private:
    LocalStoreFailure(Kind kind, QString sentence);

    Kind kind_;
    std::optional<LocalStoreFileNotice> fileNotice_;
};

} // namespace yorvane
