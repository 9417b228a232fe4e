/*
 * Turns an SQLite error, or a finding about the file itself, into a kind of failure and a sentence
 * to show. fromSqlite() lets kindOf() choose the kind, and the public constructor then takes the
 * wording from sentenceFor(), so a kind reads the same wherever it arises. damagedFile() and an
 * SQLite error of no known kind bring a text of their own instead, through the private
 * constructor.
 */
#include "store/local/local_store_failure.h"

#include "store/local/sqlite_error.h"

#include <sqlite3.h>

#include <cerrno>
#include <utility>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// The switch has no default, so a compiler can warn when a new kind lacks a sentence; other leaves
// it for the general sentence at the end.
QString sentenceFor(LocalStoreFailure::Kind kind)
{
    using Kind = LocalStoreFailure::Kind;
    switch (kind) {
    case Kind::busy:
        return u"The data file is in use by another copy of Yorvane. Try again in a moment."_s;
    case Kind::diskFull:
        return u"The disk is full. Free up some space, then try again."_s;
    case Kind::noAccess:
        return u"Yorvane cannot write its data file. Check that the file and its folder may be changed, then "
               u"try again."_s;
    case Kind::ioError:
        return u"Yorvane could not read or write its data file. Check the disk, then try again."_s;
    case Kind::noFolder:
        return u"The folder of the local store could not be created."_s;
    case Kind::damaged:
        return u"The data file is damaged. Yorvane will not change it."_s;
    case Kind::newerVersion:
        return u"The data file was written by a newer version of Yorvane. Update Yorvane to open it."_s;
    case Kind::otherVersion:
        return u"The local store file was written by another version of Yorvane and cannot be opened."_s;
    case Kind::other:
        break;
    }
    return u"The local store could not use its data file."_s;
}

// The labels are primary result codes, so error.code() has to be one too: an extended code such as
// SQLITE_BUSY_SNAPSHOT (517) would match none of them and come out as other.
LocalStoreFailure::Kind kindOf(const SqliteError& error)
{
    using Kind = LocalStoreFailure::Kind;
    switch (error.code()) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Kind::busy;
    case SQLITE_FULL:
        return Kind::diskFull;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_CANTOPEN:
        return Kind::noAccess;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return Kind::damaged;
    case SQLITE_IOERR:
        // SQLite names the failing call, the system says why.
        switch (error.systemErrno()) {
        // A full disk or a used-up quota can also surface as an I/O error; the person is then told
        // to free space, not to check the disk.
        case ENOSPC:
        case EDQUOT:
            return Kind::diskFull;
        case EACCES:
        case EPERM:
        case EROFS:
            return Kind::noAccess;
        default:
            return Kind::ioError;
        }
    default:
        return Kind::other;
    }
}

} // namespace

LocalStoreFailure::LocalStoreFailure(Kind kind)
    : LocalStoreFailure(kind, sentenceFor(kind))
{
}

LocalStoreFailure::LocalStoreFailure(Kind kind, QString sentence)
    : Error(std::move(sentence))
    , kind_(kind)
{
}

LocalStoreFailure LocalStoreFailure::fromSqlite(const SqliteError& error)
{
    const Kind kind = kindOf(error);
    // Anything else is a fault of ours rather than of the file; SQLite's own generic sentence says most.
    return kind == Kind::other ? LocalStoreFailure(kind, error.message()) : LocalStoreFailure(kind);
}

LocalStoreFailure LocalStoreFailure::damagedFile(const QString& file, bool emptied,
                                                  const std::optional<QString>& copy)
{
    QString sentence = emptied ? u"The data file %1 is empty. Yorvane will not change it."_s.arg(file)
                               : u"The data file %1 is damaged. Yorvane will not change it."_s.arg(file);
    // arg() runs on the added piece alone, so a "%1" that happens to be part of the file's path is
    // not replaced by the copy's path.
    if (copy)
        sentence += u" A copy of it is kept as %1."_s.arg(*copy);
    sentence += u" Put back a copy of the file from a backup, or move the file away to start with an empty store."_s;
    LocalStoreFailure failure(Kind::damaged, sentence);
    // An emptied file has the kind damaged as well; only the notice keeps the two cases apart for
    // the caller.
    failure.fileNotice_ = LocalStoreFileNotice{
        emptied ? LocalStoreFileNotice::Kind::emptied : LocalStoreFileNotice::Kind::damaged, file, copy};
    return failure;
}

QString LocalStoreFailure::logSentence() const
{
    // Building the sentence anew from the kind drops the paths that damagedFile() put into
    // message(). For other the message is kept, since the general sentence would lose what SQLite
    // reported.
    return kind_ == Kind::other ? message() : sentenceFor(kind_);
}

bool LocalStoreFailure::isTransient() const noexcept
{
    switch (kind_) {
    case Kind::busy:
    case Kind::diskFull:
    case Kind::noAccess:
    case Kind::ioError:
    case Kind::noFolder:
        return true;
    case Kind::damaged:
    case Kind::newerVersion:
    case Kind::otherVersion:
    case Kind::other:
        return false;
    }
    // Reached only by a value outside the enumerators; it counts as lasting, like other.
    return false;
}

} // namespace yorvane
