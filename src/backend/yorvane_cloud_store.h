#pragma once

#include "backend/api_client.h"
#include "backend/app_data_snapshot.h"
#include "core/async.h"
#include "model/workspace.h"

#include <memory>

namespace yorvane {

// Loads one snapshot of the signed-in account at start-up and on refresh: probes the health URL, reads the
// session and exchanges it for a fresh API token, then reads the account's records side by side and merges
// them. Nobody signed in is not a failure but a signed-out snapshot; only an unreachable backend, a session
// that cannot be restored or an account reply without a usable user id fail the load. Holds only the client.
class YorvaneCloudStore {
public:
    explicit YorvaneCloudStore(std::shared_ptr<APIClient> client);

    // Blocks for the whole load; run it off the GUI thread. The snapshot's workspace carries `requestedMode`.
    AppDataSnapshot loadCloudShell(SyncMode requestedMode, const CancellationToken& cancel = {}) const;

private:
    AppDataSnapshot load(SyncMode requestedMode, bool mayRetry, const CancellationToken& cancel) const;
    void requestAccessToken(const CancellationToken& cancel) const;

    std::shared_ptr<APIClient> client_;
};

} // namespace yorvane
