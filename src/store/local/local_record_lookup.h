#pragma once

// The shared reads of the local store's operations: one required record by id, the task categories of a
// list, and the touch operations that move a project's updatedAt when something inside it changes. None of them
// commits or words a refusal of its own (except required(), which throws the record type's "not found"); a
// missing record is no failure. They run inside an operation, on its context.

#include "model/finance/scope_context.h"
#include "store/local/local_record_traits.h"
#include "store/local/local_records.h"
#include "store/local/local_store_context.h"
#include "store/local_project_store_error.h"

#include <QList>
#include <QUuid>

#include <optional>

namespace yorvane {

class LocalRecordLookup {
public:
    // ---- By id: LocalStoreContext::fetchById finds the first record with the id, soft-deleted or not (its
    // id stays taken); these refuse a missing one ----

    // The record, or LocalProjectStoreError::notFound with the type's entity name ("Project not found.").
    template <LocalRecord R> static R required(const QUuid& id, LocalStoreContext& context)
    {
        if (std::optional<R> record = context.fetchById<R>(id))
            return std::move(*record);
        throw notFound<R>();
    }

    // The same for a record that must not be soft-deleted: a deleted one counts as missing.
    template <LocalSoftDeletable R> static R requiredLive(const QUuid& id, LocalStoreContext& context)
    {
        std::optional<R> record = context.fetchById<R>(id);
        if (record && !record->deletedAt)
            return std::move(*record);
        throw notFound<R>();
    }

    template <LocalRecord R> static LocalProjectStoreError notFound()
    {
        const auto entity = LocalRecordTraits<R>::entity;
        return LocalProjectStoreError::notFound(QString::fromUtf16(entity.data(), qsizetype(entity.size())));
    }

    // ---- Task categories ----

    // The categories of a list: its own when it has any, else the legacy categories without a project
    // (none of its own and no legacy ones: empty). In row order; callers that show them sort them.
    static QList<LocalTaskCategoryRecord> fetchCategories(LocalStoreContext& context, const TaskListContext& list);

    // Whether a category serves a list. Personal: scope "personal" and no project. Project P: scope
    // "project" and project P. The scope is compared exactly after trimming. With includeLegacy, a
    // category without scope (absent or blank) and without project serves every list; a scopeless category
    // with a project serves none.
    static bool categoryBelongs(const LocalTaskCategoryRecord& category, const TaskListContext& list,
                                bool includeLegacy);

    // No scope (absent or blank after trimming) and no project.
    static bool isLegacyCategory(const LocalTaskCategoryRecord& category);

    // ---- Touch operations (updatedAt becomes the current clock's now; nothing is committed here) ----

    // The project's updatedAt, when the project exists.
    static void touchProject(const QUuid& projectId, LocalStoreContext& context);
    // For a task of a project: the project (when it exists) and the task itself. A personal or missing task:
    // nothing.
    static void touchProjectForTask(const QUuid& taskId, LocalStoreContext& context);
    // A project note: only its project. A task note: as touchProjectForTask. A personal note: nothing.
    static void touchProjectForNote(const LocalNoteRecord& note, LocalStoreContext& context);
};

} // namespace yorvane
