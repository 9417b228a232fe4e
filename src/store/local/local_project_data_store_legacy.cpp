#include "store/local/local_project_data_store.h"

#include "core/days.h"
#include "core/ids.h"
#include "store/local/legacy_local_file.h"
#include "store/local/local_default_categories.h"
#include "store/local/local_records.h"
#include "store/local/local_store_log.h"
#include "store/local/local_store_helpers.h"
#include "store/local/local_store_schema.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// Soft-deleted records count: a store that ever held data of its own is not filled from the older file.
bool storeIsEmpty(LocalStoreContext& context)
{
    return !context.hasAny<LocalProjectRecord>() && !context.hasAny<LocalTaskRecord>()
        && !context.hasAny<LocalNoteRecord>() && !context.hasAny<LocalTaskCategoryRecord>()
        && !context.hasAny<LocalFinanceRecordRecord>() && !context.hasAny<LocalSubscriptionRecord>()
        && !context.hasAny<LocalCompanyRecord>() && !context.hasAny<LocalVaultRecordRecord>()
        && !context.hasAny<LocalDocumentRecord>() && !context.hasAny<LocalFolderRecord>();
}

// The older file has no rule against an id written twice; the later value replaces the earlier one rather
// than fail the import (which would leave the store unavailable at every opening).
template <LocalRecord R> void put(LocalStoreContext& context, const R& record)
{
    if (!context.update(record))
        context.insert(record);
}

} // namespace

bool LocalProjectDataStore::oneTimeWorkDue(LocalStoreContext& context)
{
    return !LocalStoreSchema::isStepDone(context.database(), LocalStoreSchema::legacyJsonImportStep)
        || LocalDefaultCategories::legacyTaskCategoryMigrationDue(context);
}

void LocalProjectDataStore::runOneTimeWork(LocalStoreContext& context, const QString& legacyJsonPath,
                                           std::optional<LocalStoreFileNotice>& setAsideNotice)
{
    importLegacyJSONIfNeeded(context, legacyJsonPath, setAsideNotice);
    migrateLegacyTaskCategoriesIfNeeded(context);
}

// The import is recorded as done in the same transaction, whatever it found: a store that was filled from
// the older file, or started without one, and later became empty again must not show that old data anew.
void LocalProjectDataStore::importLegacyJSONIfNeeded(LocalStoreContext& context, const QString& legacyJsonPath,
                                                     std::optional<LocalStoreFileNotice>& setAsideNotice)
{
    SqliteDatabase& database = context.database();
    if (LocalStoreSchema::isStepDone(database, LocalStoreSchema::legacyJsonImportStep))
        return;
    LocalStoreSchema::markStepDone(database, LocalStoreSchema::legacyJsonImportStep);
    if (!storeIsEmpty(context))
        return;
    if (legacyJsonPath.isEmpty() || !QFileInfo(legacyJsonPath).isFile())
        return;

    QFile file(legacyJsonPath);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcLocalStore) << "Could not read the older local data file:" << file.errorString();
        throw LocalProjectStoreError::unavailable(u"The older local data file could not be read."_s);
    }
    LegacyLocalDatabase legacy;
    try {
        legacy = LegacyLocalDatabase::fromJson(file.readAll());
    } catch (const DecodingError& error) {
        // Nothing of it is imported, and the mark above is kept: the store opens empty, and the file goes
        // aside under a name no opening looks for, so that it is reported once and never imported later.
        file.close();
        const QString original = QFileInfo(legacyJsonPath).absoluteFilePath();
        const QString aside = original + u".unreadable-"_s
            + Clock::current().now().toUTC().toString(u"yyyyMMdd'T'HHmmss'Z'"_s);
        qCWarning(lcLocalStore) << "The older local data file does not decode and is set aside:" << error.message();
        setAsideNotice = LocalStoreFileNotice{LocalStoreFileNotice::Kind::setAside, original, aside};
        context.afterCommit([original, aside] {
            if (!QFile::rename(original, aside))
                qCWarning(lcLocalStore) << "The older local data file could not be renamed aside.";
        });
        return;
    }

    const QList<YTaskCategory> categories
        = legacy.categories.isEmpty() ? LocalDefaultCategories::defaultCategories() : legacy.categories;
    for (const YTaskCategory& category : categories)
        put(context, LocalTaskCategoryRecord{category.id, std::nullopt, std::nullopt, category.label});

    for (const YProject& project : legacy.projects) {
        const auto icon = legacy.icons.constFind(ids::upper(project.id));
        put(context, LocalProjectRecord{project.id, project.name, wireString(project.mode), wireString(project.status),
                                        project.archivedAt, project.hasCustomIcon,
                                        icon == legacy.icons.cend() ? std::nullopt : std::optional(*icon),
                                        project.createdAt, project.updatedAt});
    }

    for (const YTask& task : legacy.tasks) {
        put(context, LocalTaskRecord{task.id, wireString(task.scope), task.projectId, task.categoryId, task.title,
                                     task.description, wireString(task.status), task.position, task.dueAt,
                                     task.recurrence, task.createdAt, task.updatedAt,
                                     LocalStoreHelpers::anchorDayFor(task.recurrence, task.dueAt, task.createdAt)});
        for (const YChecklistItem& item : task.checklistItems)
            put(context, LocalChecklistItemRecord{item.id, item.taskId, item.title, item.done, item.position});
        QSet<QString> seen;
        for (const YTaskCompletion& completion : task.completions) {
            const QString key = LocalTaskCompletionRecord::occurrenceKeyFor(completion.taskId, completion.occurrenceDate);
            if (seen.contains(key))
                continue;
            seen.insert(key);
            put(context, LocalTaskCompletionRecord{key, QUuid::createUuid(), completion.taskId,
                                                   completion.occurrenceDate});
        }
    }

    for (const YNote& note : legacy.notes) {
        put(context, LocalNoteRecord{note.id, wireString(note.scope), note.taskId, note.projectId, note.body,
                                     note.createdAt, note.updatedAt});
    }
}

} // namespace yorvane
