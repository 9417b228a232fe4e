#pragma once

// The one data-access interface of the application, the union of the area interfaces below. Three stores
// implement it whole: the local store on this computer, the cloud store over the backend and the routing
// store that holds one of each and picks, per call, the store that answers (the application hands out only
// the routing store). A feature model takes only the area it uses (a TaskStore&, a FinanceStore&...), and
// its tests mock only that area.
//
// Calling conventions, the same for every area and every store:
// - Every operation is synchronous and may be called from any thread; it returns its value or throws an
//   exception derived from yorvane::Error (a LocalProjectStoreError for refusals, the backend client's
//   errors for failed backend calls). Models call it off the GUI thread through runAsync.
// - Create operations take the new record's id from the caller (a fresh QUuid), as an argument or as the
//   `id` of their create body, and return the stored record.
// - Update operations take std::optional arguments or an update body; an absent value leaves the field as it
//   is. A field that can be cleared is a Patch: absent leaves it, null clears it, a value sets it. Both
//   forms return the updated record.
// - Delete operations return nothing.
// - Days are "yyyy-MM-dd" day keys and compare as text; timestamps are UTC QDateTime; bytes are QByteArray;
//   decimal amounts of investments and savings travel as decimal text.
// - A list comes back in the order the store delivers it unless the operation states an order.
//
// Each operation names its route (store_route.h): what the routing store decides the answering store by,
// and what marketing demo mode changes. "project" on an operation with a context means the project of a
// project context (also the context inside a create body); the personal context goes to the cloud store.

#include "store/document_store.h"
#include "store/finance_store.h"
#include "store/note_store.h"
#include "store/overview_store.h"
#include "store/project_store.h"
#include "store/roadmap_store.h"
#include "store/subscription_store.h"
#include "store/task_store.h"
#include "store/team_store.h"
#include "store/vault_store.h"

namespace yorvane {

class ProjectDataStore : public ProjectStore,
                         public TeamStore,
                         public RoadmapStore,
                         public OverviewStore,
                         public TaskStore,
                         public NoteStore,
                         public FinanceStore,
                         public SubscriptionStore,
                         public VaultStore,
                         public DocumentStore {
public:
    ~ProjectDataStore() override;

    ProjectDataStore(const ProjectDataStore&) = delete;
    ProjectDataStore& operator=(const ProjectDataStore&) = delete;

protected:
    ProjectDataStore() = default;
};

} // namespace yorvane
