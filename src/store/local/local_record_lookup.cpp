/*
 * Selects the task categories that serve a list and carries a change inside a project up to its
 * updatedAt. Selection prefers a list's own categories and turns to scopeless ones without a
 * project only when there are none. The touch methods build on each other, from note to task to
 * project, and each loads the current record before writing its timestamp.
 */
#include "store/local/local_record_lookup.h"

#include "core/days.h"

using namespace Qt::StringLiterals;

namespace yorvane {

QList<LocalTaskCategoryRecord> LocalRecordLookup::fetchCategories(LocalStoreContext& context,
                                                                  const TaskListContext& list)
{
    // Only the rows of the list's project (none for the personal list) through the projectId index: a read of
    // every category made each list's read cost grow with the number of projects.
    const std::optional<QUuid> projectId = list.projectId();
    // For the personal list projectId is empty, so this reads the rows without a project, legacy
    // ones among them.
    const QList<LocalTaskCategoryRecord> candidates = context.fetchWhere(&LocalTaskCategoryRecord::projectId, projectId);
    QList<LocalTaskCategoryRecord> own;
    for (const LocalTaskCategoryRecord& category : candidates) {
        // Legacy categories are kept out here, or they would count as the list's own and the
        // fallback would never be decided separately.
        if (categoryBelongs(category, list, false))
            own.append(category);
    }
    // A single own category is enough to hide the legacy ones: a project with one of its own gets
    // that one, even if four legacy categories exist.
    if (!own.isEmpty())
        return own;
    // Legacy categories have no project: the personal list has read them already.
    const QList<LocalTaskCategoryRecord> unowned =
        projectId ? context.fetchWhere(&LocalTaskCategoryRecord::projectId, std::optional<QUuid>()) : candidates;
    QList<LocalTaskCategoryRecord> legacy;
    for (const LocalTaskCategoryRecord& category : unowned) {
        if (isLegacyCategory(category))
            legacy.append(category);
    }
    return legacy;
}

bool LocalRecordLookup::categoryBelongs(const LocalTaskCategoryRecord& category, const TaskListContext& list,
                                        bool includeLegacy)
{
    if (includeLegacy && isLegacyCategory(category))
        return true;
    // An absent scope becomes empty text, which matches neither scope below.
    const QString scope = category.scopeRaw ? category.scopeRaw->trimmed() : QString();
    if (list.isPersonal())
        return scope == u"personal"_s && !category.projectId;
    // The project must match as well as the scope, so a "project" category without a project
    // serves no project list.
    return scope == u"project"_s && category.projectId == list.projectId();
}

bool LocalRecordLookup::isLegacyCategory(const LocalTaskCategoryRecord& category)
{
    // A scope of blanks alone, such as "  ", counts as none.
    const bool noScope = !category.scopeRaw || category.scopeRaw->trimmed().isEmpty();
    return noScope && !category.projectId;
}

void LocalRecordLookup::touchProject(const QUuid& projectId, LocalStoreContext& context)
{
    if (std::optional<LocalProjectRecord> project = context.fetchById<LocalProjectRecord>(projectId)) {
        project->updatedAt = Clock::current().now();
        context.updateField(*project, &LocalProjectRecord::updatedAt);
    }
}

void LocalRecordLookup::touchProjectForTask(const QUuid& taskId, LocalStoreContext& context)
{
    std::optional<LocalTaskRecord> task = context.fetchById<LocalTaskRecord>(taskId);
    // Stops before any write, so a personal task keeps its own updatedAt too.
    if (!task || !task->projectId)
        return;
    touchProject(*task->projectId, context);
    // The clock is read again after touchProject() has read it, so the two timestamps need not be
    // equal.
    task->updatedAt = Clock::current().now();
    context.updateField(*task, &LocalTaskRecord::updatedAt);
}

void LocalRecordLookup::touchProjectForNote(const LocalNoteRecord& note, LocalStoreContext& context)
{
    // The project is tested first: for a note that has both ids, the task's updatedAt stays
    // unchanged.
    if (note.projectId)
        touchProject(*note.projectId, context);
    else if (note.taskId)
        touchProjectForTask(*note.taskId, context);
}

} // namespace yorvane
