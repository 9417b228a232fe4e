#include "store/local/local_project_data_store.h"

#include "model/user_profile.h"
#include "store/local/local_data_scope.h"
#include "store/local/local_record_lookup.h"
#include "store/local/local_store_log.h"
#include "store/local/local_store_schema.h"
#include "store/local/sqlite_database.h"

#include <QDir>
#include <QFileInfo>

#include <exception>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

constexpr int busyTimeoutMilliseconds = 5000;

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
                                             const std::optional<QString>& legacyJsonPath)
    : dataScopeKey_(LocalDataScope::normalizedScopeKey(dataScopeKey))
{
    try {
        open(storeFilePath, legacyJsonPath);
    } catch (const Error& error) {
        initializationError_ = error.message();
    } catch (const std::exception& error) {
        qCWarning(lcLocalStore) << "Opening the local store failed:" << error.what();
        initializationError_ = u"An unexpected error occurred."_s;
    }
    if (initializationError_) {
        // Whatever opened before the failing step is dropped: the store stays unavailable for its whole life.
        context_.reset();
        database_.reset();
        qCWarning(lcLocalStore) << "The local store of scope" << dataScopeKey_ << "at" << storeFilePath_
                                << "is unavailable:" << *initializationError_;
    }
}

LocalProjectDataStore::~LocalProjectDataStore() = default;

void LocalProjectDataStore::open(const std::optional<QString>& storeFilePath,
                                 const std::optional<QString>& legacyJsonPath)
{
    const QString scopeDirectory = LocalDataScope::defaultDirectory(dataScopeKey_);
    if (storeFilePath)
        storeFilePath_ = *storeFilePath;
    else if (!scopeDirectory.isEmpty())
        storeFilePath_ = LocalDataScope::storeFilePath(scopeDirectory);
    if (storeFilePath_.isEmpty())
        throw LocalProjectStoreError::unavailable(u"No data folder is set up for this user."_s);

    const QString folder = QFileInfo(storeFilePath_).absolutePath();
    if (!QDir().mkpath(folder)) {
        qCWarning(lcLocalStore) << "Could not create the local store folder" << folder;
        throw LocalProjectStoreError::unavailable(u"The folder of the local store could not be created."_s);
    }

    auto database = std::make_unique<SqliteDatabase>(storeFilePath_);
    database->setBusyTimeout(busyTimeoutMilliseconds);
    // WAL: readers never wait for the writer, and a commit is one append. FULL: a committed operation
    // survives a power cut.
    database->exec(u"PRAGMA journal_mode = WAL");
    database->exec(u"PRAGMA synchronous = FULL");
    auto context = std::make_unique<LocalStoreContext>(*database);

    QString legacyPath;
    if (legacyJsonPath)
        legacyPath = *legacyJsonPath;
    else if (!scopeDirectory.isEmpty())
        legacyPath = LocalDataScope::legacyJsonPath(scopeDirectory);

    // Schema and one-time migrations commit together, or not at all.
    LocalStoreTransaction transaction(*context);
    LocalStoreSchema::ensure(*database);
    importLegacyJSONIfNeeded(*context, legacyPath);
    migrateLegacyTaskCategoriesIfNeeded(*context);
    transaction.commit();

    database_ = std::move(database);
    context_ = std::move(context);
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
    if (initializationError_)
        throw LocalProjectStoreError::unavailable(u"The local project store failed to open: "_s
                                                  + *initializationError_);
    if (!context_)
        throw LocalProjectStoreError::unavailable(u"The local project store is not available."_s);
    return *context_;
}

LocalProjectStoreError LocalProjectDataStore::notAvailableYet(const QString& operation)
{
    // The operation's name helps whoever reads the log; the person sees a plain sentence.
    qCInfo(lcLocalStore) << "Not built for local projects yet:" << operation;
    return LocalProjectStoreError::unsupported(u"This is not available for local projects yet."_s);
}

template <class R> bool LocalProjectDataStore::containsRecord(const QUuid& id)
{
    std::lock_guard lock(mutex_);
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
    return containsRecord<LocalProjectRecord>(id);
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
