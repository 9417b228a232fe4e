#pragma once

// What earlier versions left wrong among the task categories of projects, mended at an opening: categories
// of a project the store no longer holds (removing a project kept them), and two categories of one project
// whose labels have the same key (a move back from the backend wrote each category again beside the one
// left behind). Of such a pair the older row stays; the tasks of the others point at it and keep their
// updatedAt (the person changed nothing). Runs inside the caller's transaction.

#include "store/local/local_store_context.h"

namespace yorvane::LocalCategoryRepair {

// Whether run() would change anything; reads only.
bool due(LocalStoreContext& context);
void run(LocalStoreContext& context);

} // namespace yorvane::LocalCategoryRepair
