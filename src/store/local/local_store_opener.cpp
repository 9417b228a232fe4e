#include "store/local/local_store_opener.h"

#include "store/local/local_store_context.h"
#include "store/local/local_store_failure.h"
#include "store/local/local_private_files.h"
#include "store/local/local_store_log.h"
#include "store/local/local_store_schema.h"
#include "store/local/local_store_transaction.h"
#include "store/local/sqlite_database.h"
#include "store/local/sqlite_error.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <sqlite3.h>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <optional>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

using Kind = LocalStoreFailure::Kind;

// The companion files SQLite keeps beside a database file.
const QString kSuffixes[] = {u"-wal"_s, u"-shm"_s, u"-journal"_s};

bool isCorruption(const SqliteError& error)
{
    return LocalStoreFailure::fromSqlite(error).kind() == Kind::damaged;
}

bool isBusy(const SqliteError& error)
{
    return error.code() == SQLITE_BUSY || error.code() == SQLITE_LOCKED;
}

// A store file that was emptied: 0 bytes, and no write-ahead log that could hold its pages (a file SQLite
// has just made keeps its first pages in the log until a checkpoint).

void syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// PRAGMA journal_mode answers SQLITE_BUSY at once (it takes no busy handler) while another connection
// holds the file, so the switch is tried again for as long as a statement would wait for a lock.
void switchToWal(SqliteDatabase& database)
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        try {
            SqliteStatement statement = database.prepare(u"PRAGMA journal_mode = WAL");
            if (statement.step() && statement.text(0).compare(u"wal"_s, Qt::CaseInsensitive) == 0)
                return;
        } catch (const SqliteError& error) {
            if (!isBusy(error))
                throw;
        }
        if (waited.elapsed() >= LocalStoreOpener::busyTimeoutMilliseconds)
            throw LocalStoreFailure(Kind::busy);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void runOneTimeWork(SqliteDatabase& database, const LocalStoreOpener::OneTimeWork& work)
{
    LocalStoreContext context(database);
    bool due = false;
    {
        SqliteTransaction read(database, SqliteTransaction::Mode::deferred);
        due = work.due(context);
        read.commit();
    }
    if (!due)
        return;
    LocalStoreTransaction write(context);
    // Another copy of Yorvane may have done it between the two looks.
    if (work.due(context))
        work.run(context);
    write.commit();
}

// Whether a file can be used without writing it: its version current, in WAL mode already, no one-time work
// due. Only reads; a file that cannot even be read this far is left to the checks of openExisting().
bool usableWithoutWriting(SqliteDatabase& database, const LocalStoreOpener::OneTimeWork& work)
{
    try {
        SqliteTransaction read(database, SqliteTransaction::Mode::deferred);
        const bool current = LocalStoreSchema::verdict(database.userVersion(), LocalStoreSchema::hasTables(database))
            == LocalStoreSchema::Verdict::current;
        // A file short of a table is left to openExisting(), which names it damaged.
        const bool whole = current && LocalStoreSchema::missingTables(database, LocalStoreSchema::version).isEmpty();
        LocalStoreContext context(database);
        const bool usable = whole && !work.due(context);
        read.commit();
        if (!usable)
            return false;
        // Asked without a value, the mode is only read.
        SqliteStatement mode = database.prepare(u"PRAGMA journal_mode");
        return mode.step() && mode.text(0).compare(u"wal"_s, Qt::CaseInsensitive) == 0;
    } catch (const SqliteError&) {
        return false;
    }
}

// A file that exists and is healthy enough to open: the version check, WAL, migrations, one-time work. With
// `checkLater`, a file usable without writing is given without its check (see openCheckingLater()).
LocalStoreOpener::Opened openExisting(const QString& storeFile, const LocalStoreOpener::OneTimeWork& work,
                                      bool checkLater)
{
    if (LocalStoreOpener::isEmptied(storeFile))
        throw LocalStoreFailure(Kind::damaged);
    // Without the create flag: a file that vanished since we looked is not silently made anew.
    auto database = std::make_unique<SqliteDatabase>(storeFile, SQLITE_OPEN_READWRITE);
    // Nothing is written to a file that may turn out damaged or newer until it has passed the checks.
    database->setCheckpointOnClose(false);
    database->setBusyTimeout(LocalStoreOpener::busyTimeoutMilliseconds);
    if (database->isReadOnly())
        throw LocalStoreFailure(Kind::noAccess);
    if (checkLater && usableWithoutWriting(*database, work)) {
        database->exec(u"PRAGMA synchronous = FULL");
        return {std::move(database), true};
    }
    if (LocalStoreOpener::isDamaged(*database))
        throw LocalStoreFailure(Kind::damaged);

    int fileVersion = 0;
    bool hasTables = false;
    QStringList missingTables;
    {
        SqliteTransaction read(*database, SqliteTransaction::Mode::deferred);
        fileVersion = database->userVersion();
        hasTables = LocalStoreSchema::hasTables(*database);
        missingTables = LocalStoreSchema::missingTables(*database, fileVersion);
        read.commit();
    }
    const LocalStoreSchema::Verdict verdict = LocalStoreSchema::verdict(fileVersion, hasTables);
    if (verdict == LocalStoreSchema::Verdict::newer)
        throw LocalStoreFailure(Kind::newerVersion);
    if (verdict == LocalStoreSchema::Verdict::unknown)
        throw LocalStoreFailure(Kind::otherVersion);
    // Every page may pass its check and a table of the file's version still be gone: its reads would fail
    // with an SQL error, and a migration would write a file that cannot be whole.
    if (!missingTables.isEmpty()) {
        qCWarning(lcLocalStore).noquote() << "The store file lacks tables of its version:"
                                          << missingTables.join(u", "_s);
        throw LocalStoreFailure(Kind::damaged);
    }

    // WAL: readers never wait for the writer, and a commit is one append. FULL: a committed operation
    // survives a power cut.
    switchToWal(*database);
    database->exec(u"PRAGMA synchronous = FULL");
    if (verdict == LocalStoreSchema::Verdict::migrate)
        LocalStoreSchema::migrate(*database, fileVersion);
    runOneTimeWork(*database, work);
    database->setCheckpointOnClose(true);
    return {std::move(database), false};
}

// Makes the file aside and links it into place. Another copy of Yorvane that linked its own first wins;
// ours is dropped.
void createInPlace(const QString& storeFile, const LocalStoreOpener::OneTimeWork& work)
{
    const QFileInfo info(storeFile);
    const QString temporary = info.absolutePath() + u"/."_s + info.fileName() + u'.'
        + QUuid::createUuid().toString(QUuid::Id128).left(12) + u".new"_s;
    struct Cleanup {
        const QString& file;
        ~Cleanup()
        {
            QFile::remove(file);
            for (const QString& suffix : kSuffixes)
                QFile::remove(file + suffix);
        }
    } cleanup{temporary};
    // Owner-only from the start; the log and shared-memory files SQLite makes beside it take its mode.
    LocalPrivateFiles::createFile(temporary);
    {
        SqliteDatabase database(temporary);
        database.exec(u"PRAGMA journal_mode = WAL");
        database.exec(u"PRAGMA synchronous = FULL");
        LocalStoreSchema::migrate(database, 0);
        runOneTimeWork(database, work);
        // Closing folds the log into the file: what is linked is the whole store.
    }
    const QByteArray from = QFile::encodeName(temporary);
    const QByteArray to = QFile::encodeName(storeFile);
    if (::link(from.constData(), to.constData()) != 0) {
        if (errno == EEXIST)
            return;
        // A file system without hard links: a plain rename, which cannot refuse an existing target.
        if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS)
            throw LocalStoreFailure(errno == ENOSPC ? Kind::diskFull : Kind::noAccess);
        if (QFileInfo::exists(storeFile) || ::rename(from.constData(), to.constData()) != 0)
            return;
    }
    syncFolder(info.absolutePath());
}

} // namespace

namespace {

LocalStoreOpener::Opened openFile(const QString& storeFile, const LocalStoreOpener::OneTimeWork& work, bool checkLater)
{
    const QString folder = QFileInfo(storeFile).absolutePath();
    if (!LocalPrivateFiles::makeFolder(folder))
        throw LocalStoreFailure(Kind::noFolder);
    std::optional<LocalStoreFailure> failure;
    try {
        if (!QFileInfo::exists(storeFile))
            createInPlace(storeFile, work);
        // A file of an older run may be open to everyone.
        LocalPrivateFiles::narrowFile(storeFile);
        return openExisting(storeFile, work, checkLater);
    } catch (const SqliteError& error) {
        qCWarning(lcLocalStore) << "Opening the store file failed:" << error.extendedCode() << error.detail()
                                << error.systemErrno();
        failure = LocalStoreFailure::fromSqlite(error);
    } catch (const LocalStoreFailure& thrown) {
        failure = thrown;
    }
    // The connection is closed by now, without a checkpoint: the copy is of the file as it was found.
    if (failure->kind() == Kind::damaged)
        throw LocalStoreOpener::damagedFile(storeFile);
    throw *failure;
}

} // namespace

std::unique_ptr<SqliteDatabase> LocalStoreOpener::open(const QString& storeFile, const OneTimeWork& work)
{
    return openFile(storeFile, work, false).database;
}

LocalStoreOpener::Opened LocalStoreOpener::openCheckingLater(const QString& storeFile, const OneTimeWork& work)
{
    return openFile(storeFile, work, true);
}

LocalStoreFailure LocalStoreOpener::damagedFile(const QString& storeFile)
{
    return LocalStoreFailure::damagedFile(QFileInfo(storeFile).absoluteFilePath(), isEmptied(storeFile),
                                          keepDamagedCopy(storeFile));
}

bool LocalStoreOpener::isDamaged(SqliteDatabase& database)
{
    try {
        SqliteStatement statement = database.prepare(u"PRAGMA quick_check(1)");
        if (statement.step() && statement.text(0) == u"ok"_s)
            return false;
        qCWarning(lcLocalStore) << "The store file fails its check:" << statement.text(0);
        return true;
    } catch (const SqliteError& error) {
        if (isCorruption(error))
            return true;
        throw;
    }
}

bool LocalStoreOpener::isEmptied(const QString& storeFile)
{
    const QFileInfo wal(storeFile + u"-wal"_s);
    return QFileInfo(storeFile).size() == 0 && (!wal.exists() || wal.size() == 0);
}

std::optional<QString> LocalStoreOpener::keepDamagedCopy(const QString& storeFile)
{
    const QFileInfo info(storeFile);
    // An emptied file holds nothing to recover.
    if (!info.exists() || isEmptied(storeFile))
        return std::nullopt;
    const QString copy = info.absoluteFilePath() + u".damaged-"_s
        + info.lastModified().toUTC().toString(u"yyyyMMdd'T'HHmmss'Z'"_s);
    // The damaged file is never written, so its modification time names its state: one copy is enough.
    if (QFileInfo::exists(copy))
        return copy;
    bool copied = QFile::copy(storeFile, copy);
    if (QFileInfo::exists(storeFile + u"-wal"_s))
        copied = QFile::copy(storeFile + u"-wal"_s, copy + u"-wal"_s) && copied;
    if (copied) {
        qCWarning(lcLocalStore) << "A copy of the damaged store file was kept beside it.";
        return copy;
    }
    qCWarning(lcLocalStore) << "The damaged store file could not be copied aside.";
    return std::nullopt;
}

} // namespace yorvane
