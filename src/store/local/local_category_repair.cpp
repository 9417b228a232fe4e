/*
 * Finds and removes task categories whose project is gone and those that repeat another label of
 * their project. due() and run() share the search for doubles, so the question and the mending
 * agree on what counts. run() deletes the orphans first, then moves the tasks of each double to
 * the kept category before deleting the double.
 */
#include "store/local/local_category_repair.h"

#include "model/y_task_category.h"
#include "store/local/local_records.h"
#include "store/local/local_value_codec.h"

#include <QHash>
#include <QSet>

using namespace Qt::StringLiterals;

namespace yorvane::LocalCategoryRepair {

namespace {

// Categories without a project are not orphans: the NULL test keeps them out here and in the
// delete below. One row is enough for the answer, hence the limit.
const QString kOrphans = u"SELECT 1 FROM \"LocalTaskCategoryRecord\" AS \"c\" WHERE \"c\".\"projectId\" IS NOT NULL "
                         u"AND NOT EXISTS (SELECT 1 FROM \"LocalProjectRecord\" AS \"p\" WHERE \"p\".\"id\" = "
                         u"\"c\".\"projectId\") LIMIT 1"_s;
const QString kRemoveOrphans = u"DELETE FROM \"LocalTaskCategoryRecord\" WHERE \"projectId\" IS NOT NULL AND NOT EXISTS "
                               u"(SELECT 1 FROM \"LocalProjectRecord\" AS \"p\" WHERE \"p\".\"id\" = "
                               u"\"LocalTaskCategoryRecord\".\"projectId\")"_s;
const QString kRepoint = u"UPDATE \"LocalTaskRecord\" SET \"categoryId\" = ?1 WHERE \"categoryId\" = ?2"_s;

// The categories of each project that double an older one with the same label key, with the one they double.
QList<std::pair<QUuid, QUuid>> doubles(LocalStoreContext& context)
{
    // For each project, the label keys seen so far with the id of the first category that had
    // them. Labels are compared only within one project.
    QHash<QUuid, QHash<QString, QUuid>> kept;
    QList<std::pair<QUuid, QUuid>> out;
    // In row order: the first of a label is the older one.
    for (const LocalTaskCategoryRecord& category : context.fetchAll<LocalTaskCategoryRecord>()) {
        if (!category.projectId)
            continue;
        QHash<QString, QUuid>& labels = kept[*category.projectId];
        // A double is always paired with the first row and never with another double: if rows A, B
        // and C share a key, the result is (B, A) and (C, A). So the pairs can be worked through
        // in any order.
        const QString key = YTaskCategory::labelKey(category.label);
        if (const auto found = labels.constFind(key); found != labels.cend())
            out.append({category.id, *found});
        else
            labels.insert(key, category.id);
    }
    return out;
}

bool anyOrphan(LocalStoreContext& context)
{
    SqliteStatement& statement = context.database().cached(kOrphans);
    const bool found = statement.step();
    // The step may stop on a row with the statement still open; the reset ends that read and
    // leaves the cached statement ready for its next use.
    statement.reset();
    return found;
}

} // namespace

bool due(LocalStoreContext& context)
{
    return anyOrphan(context) || !doubles(context).isEmpty();
}

void run(LocalStoreContext& context)
{
    context.database().cached(kRemoveOrphans).run();
    // The whole list is built once, before the first change, so the updates and deletes below do
    // not disturb the search.
    for (const auto& [doubled, kept] : doubles(context)) {
        SqliteStatement& repoint = context.database().cached(kRepoint);
        repoint.bind(1, sqlValue(kept));
        repoint.bind(2, sqlValue(doubled));
        repoint.run();
        // Only after the tasks point at the kept category; the other way round they would for a
        // time name a category that is gone.
        context.removeWhere(&LocalTaskCategoryRecord::id, doubled);
    }
}

} // namespace yorvane::LocalCategoryRepair
