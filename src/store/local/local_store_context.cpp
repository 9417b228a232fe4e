/*
 * Queues the callbacks of one operation, either for its rollback or for its commit; they are
 * stored here in call order, not run.
 */
#include "store/local/local_store_context.h"

#include <utility>

namespace yorvane {

LocalStoreContext::LocalStoreContext(SqliteDatabase& database)
    : database_(database)
{
}

void LocalStoreContext::onRollback(std::function<void()> undo)
{
    rollbackActions_.push_back(std::move(undo));
}

void LocalStoreContext::afterCommit(std::function<void()> action)
{
    commitActions_.push_back(std::move(action));
}

} // namespace yorvane
