#include "store/local/local_project_data_store.h"

#include "model/user_profile.h"
#include "store/local/local_data_scope.h"
#include "store/local/local_record_lookup.h"
#include "store/local/local_store_failure.h"
#include "store/local/local_store_log.h"
#include "store/local/local_store_opener.h"
#include "store/local/local_unfinished_moves.h"
#include "store/local/sqlite_database.h"

#include <QFileInfo>

#include <type_traits>

#include <sqlite3.h>

#include <exception>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

LocalProjectStoreError teamRefusal()
{
    return LocalProjectStoreError::unsupported(
        u"Team is available for cloud projects. Move this local project to Cloud first."_s);
}

LocalProjectStoreError reminderRefusal()
{
    return LocalProjectStoreError::unsupported(u"Manual reminders are cloud-backed in this build."_s);
}

} // namespace

LocalProjectDataStore::LocalProjectDataStore(const QString& dataScopeKey, const std::optional<QString>& storeFilePath,
                                             const std::optional<QString>& legacyJsonPath, FileCheck fileCheck)
    : dataScopeKey_(LocalDataScope::normalizedScopeKey(dataScopeKey))
{
    const QString scopeDirectory = LocalDataScope::defaultDirectory(dataScopeKey_);
    if (storeFilePath)
        storeFilePath_ = *storeFilePath;
    else if (!scopeDirectory.isEmpty())
        storeFilePath_ = LocalDataScope::storeFilePath(scopeDirectory);
    if (legacyJsonPath)
        legacyJsonPath_ = *legacyJsonPath;
    else if (!scopeDirectory.isEmpty())
        legacyJsonPath_ = LocalDataScope::legacyJsonPath(scopeDirectory);
    std::lock_guard lock(mutex_);
    open(fileCheck);
    if (checkPending_)
        checking_ = std::thread([this] { checkFileBesideReads(); });
}

LocalProjectDataStore::~LocalProjectDataStore()
{
    if (checking_.joinable())
        checking_.join();
}

LocalProjectDataStore::CommitDurabilityScope::CommitDurabilityScope(SqliteDatabase& database,
                                                                    CommitDurability durability)
{
    if (durability == CommitDurability::full)
        return;
    // In WAL mode NORMAL skips the wait at commit and keeps the file consistent; the checkpoints still wait.
    database.exec(u"PRAGMA synchronous = NORMAL");
    relaxed_ = &database;
}

LocalProjectDataStore::CommitDurabilityScope::~CommitDurabilityScope()
{
    if (!relaxed_)
        return;
    try {
        relaxed_->exec(u"PRAGMA synchronous = FULL");
    } catch (const std::exception& error) {
        // The connection then keeps the lower level: its next commits could be undone by a power cut.
        qCWarning(lcLocalStore) << "The store could not return to waiting for the disk at commit:" << error.what();
    }
}

void LocalProjectDataStore::open(FileCheck fileCheck)
{
    retryOpening_ = false;
    std::optional<QString> logged;
    try {
        if (storeFilePath_.isEmpty())
            throw LocalProjectStoreError::unavailable(u"No data folder is set up for this user."_s);
        // A scope folder of its own key is checked against the account it records; a file the caller named
        // elsewhere is the caller's.
        const QString scopeDirectory = LocalDataScope::defaultDirectory(dataScopeKey_);
        const bool ownFolder
            = !scopeDirectory.isEmpty() && storeFilePath_ == LocalDataScope::storeFilePath(scopeDirectory);
        if (ownFolder)
            LocalDataScope::checkOwner(scopeDirectory, dataScopeKey_);
        const QString legacyPath = legacyJsonPath_;
        std::optional<LocalStoreFileNotice> setAside;
        const LocalStoreOpener::OneTimeWork work{oneTimeWorkDue, [legacyPath, &setAside](LocalStoreContext& context) {
                                                     runOneTimeWork(context, legacyPath, setAside);
                                                 }};
        LocalStoreOpener::Opened opened = fileCheck == FileCheck::besideFirstReads
            ? LocalStoreOpener::openCheckingLater(storeFilePath_, work)
            : LocalStoreOpener::Opened{LocalStoreOpener::open(storeFilePath_, work), false};
        setAsideNotice_ = std::move(setAside);
        context_ = std::make_unique<LocalStoreContext>(*opened.database);
        database_ = std::move(opened.database);
        readers_ = std::make_shared<LocalReadConnections>(storeFilePath_);
        initializationError_.reset();
        unavailableSentence_.reset();
        closedBy_.reset();
        if (ownFolder)
            LocalDataScope::recordOwnerOfKey(scopeDirectory, dataScopeKey_);
        // The tidying and the sweep may write: after the check.
        if (opened.checkPending) {
            checkPending_ = true;
            return;
        }
        tidyAfterOpening();
        sweepDocumentFiles();
        return;
    } catch (const LocalStoreFailure& failure) {
        initializationError_ = failure.message();
        closedBy_ = failure.fileNotice();
        logged = failure.logSentence();
        retryOpening_ = failure.isTransient();
    } catch (const Error& error) {
        initializationError_ = error.message();
    } catch (const std::exception& error) {
        qCWarning(lcLocalStore) << "Opening the local store failed:" << error.what();
        initializationError_ = u"An unexpected error occurred."_s;
    }
    noteFailedOpening(logged);
}

void LocalProjectDataStore::noteFailedOpening(const std::optional<QString>& logged)
{
    unavailableSentence_ = u"The local project store failed to open: "_s + *initializationError_;
    qCWarning(lcLocalStore) << "The local store of" << LocalDataScope::logName(dataScopeKey_) << "is unavailable"
                            << (retryOpening_ ? "for now:" : "for good:") << logged.value_or(*initializationError_);
}

namespace {

std::function<void()>& fileCheckBegunHook()
{
    static std::function<void()> hook;
    return hook;
}

} // namespace

void LocalProjectDataStore::setFileCheckBegunHook(std::function<void()> hook)
{
    fileCheckBegunHook() = std::move(hook);
}

void LocalProjectDataStore::checkFileBesideReads()
{
    if (fileCheckBegunHook())
        fileCheckBegunHook()();
    // A connection of its own, which only reads: the writing connection stays free for the reads that fall
    // back to it, and nothing here may write the file before it passed.
    std::optional<LocalStoreFailure> failure;
    try {
        SqliteDatabase checking(storeFilePath_, SQLITE_OPEN_READWRITE);
        checking.setCheckpointOnClose(false);
        checking.setBusyTimeout(LocalStoreOpener::busyTimeoutMilliseconds);
        checking.exec(u"PRAGMA query_only = ON");
        if (LocalStoreOpener::isDamaged(checking))
            failure = LocalStoreFailure(LocalStoreFailure::Kind::damaged);
    } catch (const SqliteError& error) {
        qCWarning(lcLocalStore) << "Checking the store file failed:" << error.extendedCode() << error.detail()
                                << error.systemErrno();
        failure = LocalStoreFailure::fromSqlite(error);
    }
    bool tidied = false;
    {
        std::lock_guard lock(mutex_);
        // A read may have met the damage meanwhile and closed the store already (failed()).
        if (context_ && failure) {
            database_->setCheckpointOnClose(false);
            readers_->close();
            readers_.reset();
            context_.reset();
            database_.reset();
            const LocalStoreFailure named
                = failure->kind() == LocalStoreFailure::Kind::damaged ? LocalStoreOpener::damagedFile(storeFilePath_)
                                                                      : *failure;
            initializationError_ = named.message();
            closedBy_ = named.fileNotice();
            retryOpening_ = named.isTransient();
            noteFailedOpening(named.logSentence());
        } else if (context_) {
            database_->setCheckpointOnClose(true);
            tidied = tidyAfterOpening();
            sweepDocumentFiles();
        }
    }
    {
        std::lock_guard lock(checkMutex_);
        tidiedAfterCheck_ = tidied;
        checkPending_ = false;
    }
    fileChecked_.notify_all();
}

void LocalProjectDataStore::awaitFileCheck() const
{
    if (!checkPending_.load(std::memory_order_acquire))
        return;
    std::unique_lock lock(checkMutex_);
    fileChecked_.wait(lock, [this] { return !checkPending_.load(); });
}

bool LocalProjectDataStore::answerStandsAfterCheck()
{
    awaitFileCheck();
    {
        std::lock_guard lock(mutex_);
        // What every operation throws now, when the file failed its check.
        context();
    }
    std::lock_guard lock(checkMutex_);
    return !tidiedAfterCheck_;
}

void LocalProjectDataStore::openIfNeeded()
{
    if (!context_ && retryOpening_)
        open();
}

bool LocalProjectDataStore::isAvailable() const
{
    awaitFileCheck();
    std::lock_guard lock(mutex_);
    return context_ != nullptr;
}

std::optional<QString> LocalProjectDataStore::initializationError() const
{
    awaitFileCheck();
    std::lock_guard lock(mutex_);
    return initializationError_;
}

std::optional<LocalStoreFileNotice> LocalProjectDataStore::setAsideNotice() const
{
    awaitFileCheck();
    std::lock_guard lock(mutex_);
    return setAsideNotice_;
}

std::optional<LocalStoreFileNotice> LocalProjectDataStore::takeFileNotice()
{
    awaitFileCheck();
    std::lock_guard lock(mutex_);
    openIfNeeded();
    if (closedBy_)
        return closedBy_;
    return std::exchange(setAsideNotice_, std::nullopt);
}

QString LocalProjectDataStore::normalizedScopeKey(const QString& key)
{
    return LocalDataScope::normalizedScopeKey(key);
}

QString LocalProjectDataStore::scopeKey(const UserProfile& user)
{
    return LocalDataScope::scopeKey(user);
}

QString LocalProjectDataStore::defaultDirectory(const QString& scopeKey)
{
    return LocalDataScope::defaultDirectory(scopeKey);
}

LocalStoreContext& LocalProjectDataStore::context()
{
    openIfNeeded();
    if (!context_) {
        const QString sentence = unavailableSentence_.value_or(u"The local project store is not available."_s);
        if (closedBy_)
            throw LocalProjectStoreError::unavailable(*closedBy_, sentence);
        throw LocalProjectStoreError::unavailable(sentence);
    }
    return *context_;
}

LocalProjectStoreError LocalProjectDataStore::failed(const SqliteError& error)
{
    const LocalStoreFailure failure = LocalStoreFailure::fromSqlite(error);
    qCWarning(lcLocalStore) << "An operation of the local store of" << LocalDataScope::logName(dataScopeKey_)
                            << "failed:" << error.extendedCode() << error.detail() << error.systemErrno();
    if (error.isUniqueViolation())
        return LocalProjectStoreError::conflict(u"A record with this id already exists."_s);
    if (failure.kind() != LocalStoreFailure::Kind::damaged)
        return LocalProjectStoreError::unavailable(failure.message());
    // A read on another connection met the damage after this one closed the store.
    if (!database_)
        return LocalProjectStoreError::unavailable(unavailableSentence_.value_or(failure.message()));

    bool damaged = true;
    try {
        damaged = LocalStoreOpener::isDamaged(*database_);
    } catch (const SqliteError& checkError) {
        // The check could not look (the file is held by another copy of Yorvane): nothing is confirmed.
        qCWarning(lcLocalStore) << "The check of a store file could not run:" << checkError.extendedCode();
        damaged = false;
    }
    if (!damaged)
        return LocalProjectStoreError::unavailable(error.message());
    // Closed for good, without the checkpoint that would write the file once more.
    database_->setCheckpointOnClose(false);
    if (readers_)
        readers_->close();
    readers_.reset();
    context_.reset();
    database_.reset();
    retryOpening_ = false;
    const LocalStoreFailure named = LocalStoreFailure::damagedFile(
        QFileInfo(storeFilePath_).absoluteFilePath(), false, LocalStoreOpener::keepDamagedCopy(storeFilePath_));
    unavailableSentence_ = named.message();
    closedBy_ = named.fileNotice();
    qCWarning(lcLocalStore) << "The store file of" << LocalDataScope::logName(dataScopeKey_)
                            << "is damaged; the store is closed.";
    return LocalProjectStoreError::unavailable(*closedBy_, named.message());
}

template <class R> bool LocalProjectDataStore::containsRecord(const QUuid& id)
{
    awaitFileCheck();
    std::lock_guard lock(mutex_);
    openIfNeeded();
    if (!context_)
        return false;
    try {
        return context_->fetchById<R>(id).has_value();
    } catch (const std::exception& error) {
        qCWarning(lcLocalStore) << "A routing lookup failed:" << error.what();
        return false;
    }
}

bool LocalProjectDataStore::containsProject(const QUuid& id)
{
    awaitFileCheck();
    std::lock_guard lock(mutex_);
    openIfNeeded();
    if (!context_)
        return false;
    try {
        return context_->fetchById<LocalProjectRecord>(id).has_value()
            && !LocalUnfinishedMoves::isPartialCopy(context_->database(), id);
    } catch (const std::exception& error) {
        qCWarning(lcLocalStore) << "A routing lookup failed:" << error.what();
        return false;
    }
}

bool LocalProjectDataStore::containsTask(const QUuid& id)
{
    return containsRecord<LocalTaskRecord>(id);
}

bool LocalProjectDataStore::containsChecklistItem(const QUuid& id)
{
    return containsRecord<LocalChecklistItemRecord>(id);
}

bool LocalProjectDataStore::containsNote(const QUuid& id)
{
    return containsRecord<LocalNoteRecord>(id);
}

bool LocalProjectDataStore::containsFinanceRecord(const QUuid& id)
{
    return containsRecord<LocalFinanceRecordRecord>(id);
}

bool LocalProjectDataStore::containsSubscription(const QUuid& id)
{
    return containsRecord<LocalSubscriptionRecord>(id);
}

bool LocalProjectDataStore::containsVaultRecord(const QUuid& id)
{
    return containsRecord<LocalVaultRecordRecord>(id);
}

bool LocalProjectDataStore::containsDocument(const QUuid& id)
{
    return containsRecord<LocalDocumentRecord>(id);
}

bool LocalProjectDataStore::containsRoadmapItem(const QUuid& id)
{
    return containsRecord<LocalRoadmapItemRecord>(id);
}

bool LocalProjectDataStore::contains(RoutedRecord kind, const QUuid& id)
{
    switch (kind) {
    case RoutedRecord::project:
        return containsProject(id);
    case RoutedRecord::task:
        return containsTask(id);
    case RoutedRecord::checklistItem:
        return containsChecklistItem(id);
    case RoutedRecord::note:
        return containsNote(id);
    case RoutedRecord::financeRecord:
        return containsFinanceRecord(id);
    case RoutedRecord::subscription:
        return containsSubscription(id);
    case RoutedRecord::vaultRecord:
        return containsVaultRecord(id);
    case RoutedRecord::document:
        return containsDocument(id);
    case RoutedRecord::roadmapItem:
        return containsRoadmapItem(id);
    }
    return false;
}

std::optional<QUuid> LocalProjectDataStore::projectOf(RoutedRecord kind, const QUuid& id)
{
    awaitFileCheck();
    std::lock_guard lock(mutex_);
    openIfNeeded();
    if (!context_)
        return std::nullopt;
    LocalStoreContext& context = *context_;
    const auto projectOfTask = [&](const QUuid& taskId) -> std::optional<QUuid> {
        const std::optional<LocalTaskRecord> task = context.fetchById<LocalTaskRecord>(taskId);
        return task ? task->projectId : std::nullopt;
    };
    const auto ownProject = [&]<class R>(std::type_identity<R>) -> std::optional<QUuid> {
        const std::optional<R> record = context.fetchById<R>(id);
        return record ? std::optional<QUuid>(record->projectId) : std::nullopt;
    };
    try {
        switch (kind) {
        case RoutedRecord::project:
            return context.fetchById<LocalProjectRecord>(id) ? std::optional<QUuid>(id) : std::nullopt;
        case RoutedRecord::task: return projectOfTask(id);
        case RoutedRecord::checklistItem: {
            const std::optional<LocalChecklistItemRecord> item = context.fetchById<LocalChecklistItemRecord>(id);
            return item ? projectOfTask(item->taskId) : std::nullopt;
        }
        case RoutedRecord::note: {
            const std::optional<LocalNoteRecord> note = context.fetchById<LocalNoteRecord>(id);
            if (!note)
                return std::nullopt;
            return note->taskId ? projectOfTask(*note->taskId) : note->projectId;
        }
        case RoutedRecord::financeRecord: return ownProject(std::type_identity<LocalFinanceRecordRecord>());
        case RoutedRecord::subscription: return ownProject(std::type_identity<LocalSubscriptionRecord>());
        case RoutedRecord::vaultRecord: return ownProject(std::type_identity<LocalVaultRecordRecord>());
        case RoutedRecord::document: return ownProject(std::type_identity<LocalDocumentRecord>());
        case RoutedRecord::roadmapItem: return ownProject(std::type_identity<LocalRoadmapItemRecord>());
        }
    } catch (const std::exception& error) {
        qCWarning(lcLocalStore) << "A routing lookup failed:" << error.what();
    }
    return std::nullopt;
}

// ---- Refused at once, whatever the state of the store: these live only in the cloud ----

YProjectInvite LocalProjectDataStore::createProjectInvite(const QUuid& /*projectId*/,
                                                          const CreateProjectInviteBody& /*body*/)
{
    throw teamRefusal();
}

YProjectMember LocalProjectDataStore::updateProjectMember(
    const QUuid& /*projectId*/, const QString& /*memberId*/, const std::optional<YProjectMemberRole>& /*role*/,
    const std::optional<QString>& /*jobFunction*/, const std::optional<YProjectSectionPermissions>& /*permissions*/)
{
    throw teamRefusal();
}

bool LocalProjectDataStore::removeProjectMember(const QUuid& /*projectId*/, const QString& /*memberId*/)
{
    throw teamRefusal();
}

ManualReminder LocalProjectDataStore::getManualReminder(const QUuid& /*id*/)
{
    throw reminderRefusal();
}

ManualReminder LocalProjectDataStore::createManualReminder(const QUuid& /*id*/, const TaskListContext& /*context*/,
                                                           const ManualReminderDraft& /*draft*/)
{
    throw LocalProjectStoreError::unsupported(
        u"Manual reminders are cloud-backed in this build. Move this local project to Cloud first."_s);
}

ManualReminder LocalProjectDataStore::updateManualReminder(const QUuid& /*id*/, const ManualReminderDraft& /*draft*/)
{
    throw reminderRefusal();
}

ManualReminder LocalProjectDataStore::completeManualReminder(const QUuid& /*id*/)
{
    throw reminderRefusal();
}

ManualReminder LocalProjectDataStore::snoozeManualReminder(const QUuid& /*id*/, const QDateTime& /*until*/)
{
    throw reminderRefusal();
}

void LocalProjectDataStore::deleteManualReminder(const QUuid& /*id*/)
{
    throw reminderRefusal();
}

} // namespace yorvane
