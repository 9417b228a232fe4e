#pragma once

#include "store/local/sqlite_database.h"

namespace yorvane {

class LocalStoreContext;

// One operation's transaction on the store's context: BEGIN IMMEDIATE on construction (BEGIN DEFERRED for
// an operation that only reads); commit() commits and then runs the context's after-commit actions;
// destruction without commit rolls back and runs its rollback actions (newest first). Actions that fail are
// logged and never change the operation's outcome.
class LocalStoreTransaction {
public:
    explicit LocalStoreTransaction(LocalStoreContext& context,
                                   SqliteTransaction::Mode mode = SqliteTransaction::Mode::immediate);
    ~LocalStoreTransaction();
    LocalStoreTransaction(const LocalStoreTransaction&) = delete;
    LocalStoreTransaction& operator=(const LocalStoreTransaction&) = delete;

    void commit();

private:
    LocalStoreContext& context_;
    SqliteTransaction transaction_;
    bool committed_ = false;
};

} // namespace yorvane
