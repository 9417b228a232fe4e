#pragma once

// The words of the rule by which the routing store picks, per call, the store that answers: the local
// store on this computer or the cloud store. Every operation of ProjectDataStore states its route in these
// words ("Route: record (task); demo: local"); the routing store implements them. Nothing here decides
// anything by itself.

namespace yorvane {

enum class StoreSide { local, cloud };

// What a call is routed by.
enum class RouteBasis {
    // The project the call names: a project id argument, or the project of a project context. The local
    // store answers when it holds that project, the cloud store otherwise. A call that names no project (a
    // personal context, or no project id given) goes to the cloud store.
    project,
    // The record the call names by its id, of the kind given by RoutedRecord: the local store answers when
    // it holds that record (also one it marked deleted), the cloud store otherwise.
    record,
    // The storage mode argument of a new project: local or cloud, also in marketing demo mode.
    projectMode,
    // Always the cloud store (manual reminders other than their creation, provider icon search, saved item
    // value history, investment and savings calls that name only a holding or a goal).
    cloud,
    // Always the local store (folders of this computer linked into the documents screen).
    local,
    // Both stores answer and the answers are combined (the project list, the overview, the agenda).
    both,
    // The cloud store; when it fails, what the finance cache kept, then the local store (finance catalog,
    // exchange rates).
    cloudThenCache,
};

// The kinds of record the routing store asks the local store about before a call routed by record. A
// project is asked about for calls routed by project.
enum class RoutedRecord {
    project,
    task,
    checklistItem,
    note,
    financeRecord,
    subscription,
    vaultRecord,
    document,
    roadmapItem,
};

// What marketing demo mode changes: `local` sends the call to the local store, which holds the demo
// workspace, whatever the basis would pick (personal contexts included); `unchanged` keeps the basis.
enum class DemoRoute { unchanged, local };

} // namespace yorvane
