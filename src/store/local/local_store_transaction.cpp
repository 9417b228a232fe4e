/*
 * Ties an SQLite transaction to the action lists its context collects while an operation runs.
 * Both lists start empty, and whichever way the operation ends, one list runs and the other is
 * dropped. The actions run only after the database transaction has ended.
 */
#include "store/local/local_store_transaction.h"

#include "store/local/local_store_context.h"
#include "store/local/local_store_log.h"

#include <exception>
#include <utility>

namespace yorvane {

namespace {
void runQuietly(const std::function<void()>& action, const char* when)
{
    try {
        action();
    } catch (const std::exception& error) {
        qCWarning(lcLocalStore) << "A local store action" << when << "failed:" << error.what();
    }
}
} // namespace

LocalStoreTransaction::LocalStoreTransaction(LocalStoreContext& context, SqliteTransaction::Mode mode)
    : context_(context)
    , transaction_(context.database_, mode)
{
    context_.rollbackActions_.clear();
    context_.commitActions_.clear();
}

LocalStoreTransaction::~LocalStoreTransaction()
{
    if (committed_)
        return;
    // Rolls back here because the transaction_ member is destroyed only after this body, which
    // would let the actions run before the rows were undone.
    transaction_.rollback();
    auto actions = std::exchange(context_.rollbackActions_, {});
    context_.commitActions_.clear();
    for (auto it = actions.rbegin(); it != actions.rend(); ++it)
        runQuietly(*it, "on rollback");
}

void LocalStoreTransaction::commit()
{
    // If this throws, committed_ stays false and the destructor runs the rollback actions.
    transaction_.commit();
    committed_ = true;
    context_.rollbackActions_.clear();
    auto actions = std::exchange(context_.commitActions_, {});
    for (const auto& action : actions)
        runQuietly(action, "after commit");
}

} // namespace yorvane
