/*
 * Gives task lists their starting categories in Turkish or English and hands categories without a
 * project over to projects. Seeding turns the language list into labels, the labels into
 * categories with new ids, and those into records of one project. Migration moves the old records
 * to the oldest project, then copies them for the others and repoints their tasks. The language
 * source is the only state kept here; records are read and written through the caller's context.
 */
#include "store/local/local_default_categories.h"

#include "core/days.h"
#include "core/ids.h"
#include "model/current_locale.h"
#include "store/local/local_record_lookup.h"

#include <QHash>
#include <QLocale>
#include <QMutex>
#include <QSet>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

const std::array<QStringView, 6> englishLabels{u"Marketing", u"Apps", u"Development", u"Design", u"Content",
                                               u"Operations"};
const std::array<QStringView, 6> turkishLabels{u"Pazarlama", u"Uygulamalar", u"Geliştirme", u"Tasarım",
                                               u"İçerik", u"Operasyon"};

// Guards the function behind languagesSource(), which hands out a bare reference: callers take
// this lock before they read or assign it.
QMutex sourceMutex;
std::function<QStringList()>& languagesSource()
{
    static std::function<QStringList()> source;
    return source;
}

bool idTextBefore(const QUuid& a, const QUuid& b)
{
    return ids::upper(a) < ids::upper(b);
}

} // namespace

QStringList LocalDefaultCategories::preferredLanguages()
{
    // The source is copied under the lock and called after its release, so a source that itself
    // reaches setPreferredLanguagesSource() does not block on the non-recursive mutex.
    std::function<QStringList()> source;
    {
        QMutexLocker lock(&sourceMutex);
        source = languagesSource();
    }
    return source ? source() : QStringList{currentLocaleId()};
}

void LocalDefaultCategories::setPreferredLanguagesSource(std::function<QStringList()> source)
{
    QMutexLocker lock(&sourceMutex);
    languagesSource() = std::move(source);
}

QStringList LocalDefaultCategories::defaultLabels(const QStringList& preferredLanguages)
{
    // Only the first tag decides: {tr-TR, en-US} gives Turkish, while {en-US, tr-TR} and an empty
    // list give English.
    const bool turkish = !preferredLanguages.isEmpty() && preferredLanguages.first().toLower().startsWith(u"tr"_s);
    QStringList labels;
    for (QStringView label : turkish ? turkishLabels : englishLabels)
        labels.append(label.toString());
    return labels;
}

QList<YTaskCategory> LocalDefaultCategories::defaultCategories()
{
    QList<YTaskCategory> categories;
    for (const QString& label : defaultLabels(preferredLanguages())) {
        YTaskCategory category;
        category.id = QUuid::createUuid();
        category.label = label;
        categories.append(category);
    }
    return categories;
}

void LocalDefaultCategories::seedDefaultCategoriesIfNeeded(LocalStoreContext& context, const QUuid& projectId)
{
    if (!LocalRecordLookup::fetchCategories(context, TaskListContext::project(projectId)).isEmpty())
        return;
    for (const YTaskCategory& category : defaultCategories())
        context.insert(LocalTaskCategoryRecord{category.id, u"project"_s, projectId, category.label});
}

namespace {

QList<LocalTaskCategoryRecord> legacyCategories(LocalStoreContext& context)
{
    QList<LocalTaskCategoryRecord> legacy;
    // A legacy category has no project: the projects' own categories, six or more for each, are not read at
    // every opening of a large account.
    for (const LocalTaskCategoryRecord& category :
         context.fetchWhere(&LocalTaskCategoryRecord::projectId, std::optional<QUuid>())) {
        if (LocalRecordLookup::isLegacyCategory(category))
            legacy.append(category);
    }
    return legacy;
}

} // namespace

bool LocalDefaultCategories::legacyTaskCategoryMigrationDue(LocalStoreContext& context)
{
    return context.hasAny<LocalProjectRecord>() && !legacyCategories(context).isEmpty();
}

void LocalDefaultCategories::migrateLegacyTaskCategoriesIfNeeded(LocalStoreContext& context)
{
    const QList<LocalTaskCategoryRecord> legacy = legacyCategories(context);
    // Records handed over by an earlier run have a project id and drop out of this query, so a
    // second run stops here.
    if (legacy.isEmpty())
        return;

    QList<LocalProjectRecord> projects = context.fetchAll<LocalProjectRecord>();
    if (projects.isEmpty())
        return;
    std::stable_sort(projects.begin(), projects.end(), [](const LocalProjectRecord& a, const LocalProjectRecord& b) {
        if (a.createdAt != b.createdAt)
            return a.createdAt < b.createdAt;
        // Equal creation times are settled by id text, so the choice of the oldest project does
        // not depend on the order of the fetch.
        return idTextBefore(a.id, b.id);
    });
    const QList<LocalTaskRecord> tasks = context.fetchAll<LocalTaskRecord>();

    // The oldest project keeps the legacy ids, so every task that carries one (of any list) stays filed.
    const QUuid oldest = projects.first().id;
    for (LocalTaskCategoryRecord category : legacy) {
        category.scopeRaw = u"project"_s;
        category.projectId = oldest;
        context.update(category);
    }

    const QDateTime now = Clock::current().now();
    // Starts at 1 because the oldest project already owns the originals. With 2 legacy categories
    // and 3 projects, 2 records are updated and 2 × 2 = 4 are inserted; with one project the loop
    // does not run.
    for (qsizetype i = 1; i < projects.size(); ++i) {
        const QUuid projectId = projects.at(i).id;
        QHash<QUuid, QUuid> copies;
        for (const LocalTaskCategoryRecord& category : legacy) {
            const QUuid copyId = QUuid::createUuid();
            context.insert(LocalTaskCategoryRecord{copyId, u"project"_s, projectId, category.label});
            copies.insert(category.id, copyId);
        }
        for (LocalTaskRecord task : tasks) {
            // Tasks that have no category, or one that was not legacy, keep their record
            // unchanged, updatedAt included.
            if (task.projectId != projectId || !task.categoryId || !copies.contains(*task.categoryId))
                continue;
            task.categoryId = copies.value(*task.categoryId);
            task.updatedAt = now;
            context.update(task);
        }
    }
}

bool LocalDefaultCategories::hasDuplicateCategoryLabels(const QList<YTaskCategory>& categories)
{
    QSet<QString> keys;
    for (const YTaskCategory& category : categories)
        keys.insert(YTaskCategory::labelKey(category.label));
    // The set keeps one entry per key, so three categories with two distinct keys give 2 < 3,
    // true; an empty list gives 0 < 0, false.
    return keys.size() < categories.size();
}

} // namespace yorvane
