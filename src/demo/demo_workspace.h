#pragma once

#include "core/error.h"

#include <QTimeZone>
#include <QUuid>

#include <functional>
#include <optional>

namespace yorvane {

class Clock;
class LocalProjectDataStore;

// Where the demo seeding takes "now", its new ids and its days from. Each unset member takes the
// application's own: the process-wide clock, random UUIDs, the person's time zone.
struct DemoWorkspaceOptions {
    const Clock* clock = nullptr;
    // Every id the seeding draws: categories, checklist items, the records of the generated tables, price
    // records and the documents without a fixed id.
    std::function<QUuid()> newId;
    std::optional<QTimeZone> zone;
};

// The demo refused to start (a store of another scope, no data folder).
class DemoWorkspaceError : public Error {
public:
    using Error::Error;
};

// The demo workspace: a small product studio with six projects, its client, its personal space, finances,
// subscriptions, vault and documents, all dated relative to the day it is prepared.
class DemoWorkspace {
public:
    // What the application calls when the demo starts, once the local store of the demo scope
    // (MarketingDemoMode::localScopeKey()) is open: points the local store's demo access and demo team at the
    // demo account, then clears every record of the store but its linked folders and seeds the whole
    // workspace, in one transaction, and replaces the scope's documents folder with the new documents. A
    // failure throws (a yorvane::Error with the sentence to show) and leaves the store and the documents
    // folder as they were before the call. Refuses a store of any other scope, so a real account's data can
    // never be cleared by it. The commit does not wait for the disk: a power cut may undo it whole, and the
    // next start seeds again. Runs on the calling thread; it blocks until done (a few milliseconds), but for the
    // removal of the replaced documents folder, which it leaves to a worker (asyncPool()).
    static void prepare(LocalProjectDataStore& store, const DemoWorkspaceOptions& options = {});
};

} // namespace yorvane
