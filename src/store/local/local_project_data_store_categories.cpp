#include "store/local/local_project_data_store.h"

#include "core/days.h"
#include "core/icu_locale.h"
#include "core/text_limits.h"
#include "model/task_category_policy.h"
#include "store/local/local_default_categories.h"
#include "store/local/local_record_lookup.h"
#include "store/local/local_record_mapper.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace yorvane {

// Task categories of a list: at most TaskCategoryPolicy::limit per list, no two with the same key. The key
// (trimmed, inner white space joined, case and accents folded) is the one every path that makes categories
// uses, the CSV import and the project transfers included, so a list can never hold two categories that a
// person reads as one. Labels are kept trimmed. Category changes move no project's updatedAt.

namespace {

LocalProjectStoreError duplicateLabel()
{
    return LocalProjectStoreError::conflict(u"A category with this name already exists."_s);
}

// Whether another category of the list (not `self`) has the label's key.
bool labelTaken(const QList<LocalTaskCategoryRecord>& categories, const QString& label,
                const std::optional<QUuid>& self = std::nullopt)
{
    const QString key = YTaskCategory::labelKey(label);
    return std::any_of(categories.cbegin(), categories.cend(), [&](const LocalTaskCategoryRecord& category) {
        return category.id != self && YTaskCategory::labelKey(category.label) == key;
    });
}

// A category that may be changed through the list: its own, or a legacy one.
LocalTaskCategoryRecord listCategory(const QUuid& id, const TaskListContext& list, LocalStoreContext& ctx)
{
    std::optional<LocalTaskCategoryRecord> category = ctx.fetchById<LocalTaskCategoryRecord>(id);
    if (!category || !LocalRecordLookup::categoryBelongs(*category, list, true))
        throw LocalRecordLookup::notFound<LocalTaskCategoryRecord>();
    return std::move(*category);
}

} // namespace

QList<YTaskCategory> LocalProjectDataStore::listCategories(const TaskListContext& in)
{
    const QString locale = localeId();
    return read([&](LocalStoreContext& ctx) {
        QList<YTaskCategory> categories;
        for (const LocalTaskCategoryRecord& record : LocalRecordLookup::fetchCategories(ctx, in))
            categories.append(LocalRecordMapper::categoryModel(record));
        std::stable_sort(categories.begin(), categories.end(), [&](const YTaskCategory& a, const YTaskCategory& b) {
            return icu::compare(a.label, b.label, locale) < 0;
        });
        return categories;
    });
}

YTaskCategory LocalProjectDataStore::createCategory(const QUuid& id, const TaskListContext& context,
                                                    const QString& label)
{
    TextTooLongError::check(label.trimmed(), u"label"_s, TextKind::name);
    return perform([&](LocalStoreContext& ctx) {
        if (ctx.fetchById<LocalTaskCategoryRecord>(id))
            throw LocalProjectStoreError::conflict(u"Category already exists."_s);
        const QList<LocalTaskCategoryRecord> categories = LocalRecordLookup::fetchCategories(ctx, context);
        // A clashing label is named as such even on a full list.
        if (labelTaken(categories, label))
            throw duplicateLabel();
        if (categories.size() >= TaskCategoryPolicy::limit)
            throw LocalProjectStoreError::conflict(TaskCategoryPolicy::limitMessage());
        const LocalTaskCategoryRecord record{id, context.isPersonal() ? u"personal"_s : u"project"_s,
                                             context.projectId(), label.trimmed()};
        ctx.insert(record);
        return LocalRecordMapper::categoryModel(record);
    });
}

YTaskCategory LocalProjectDataStore::renameCategory(const QUuid& id, const TaskListContext& context,
                                                    const QString& label)
{
    TextTooLongError::check(label.trimmed(), u"label"_s, TextKind::name);
    return perform([&](LocalStoreContext& ctx) {
        LocalTaskCategoryRecord record = listCategory(id, context, ctx);
        if (labelTaken(LocalRecordLookup::fetchCategories(ctx, context), label, id))
            throw duplicateLabel();
        // Scope and project stay: a legacy category stays legacy.
        record.label = label.trimmed();
        ctx.update(record);
        return LocalRecordMapper::categoryModel(record);
    });
}

void LocalProjectDataStore::deleteCategory(const QUuid& id, const TaskListContext& context)
{
    perform([&](LocalStoreContext& ctx) {
        const LocalTaskCategoryRecord record = listCategory(id, context, ctx);
        ctx.remove(record);
        // The list's tasks that carried it keep everything else; tasks of other lists keep the id.
        for (LocalTaskRecord& task : ctx.fetchWhere(&LocalTaskRecord::categoryId, std::optional<QUuid>(id))) {
            const bool inList = context.isPersonal() ? task.scopeRaw == u"personal"_s && !task.projectId
                                                     : task.projectId == context.projectId();
            if (!inList)
                continue;
            task.categoryId.reset();
            task.updatedAt = Clock::current().now();
            ctx.update(task);
        }
    });
}

} // namespace yorvane
