#pragma once

// A project of the backend written into the local store as a new local project, inside one operation: first
// the whole snapshot is checked against itself and against the store (the first failed check throws its
// refusal, before anything is written), then every record is written as the snapshot has it, with its own
// times. A category the project already holds under the same label key (YTaskCategory::labelKey) is reused,
// a category id that this store already uses gets a new id (the tasks follow either); a company that is
// already here is reused rather than written again. The report says each. What this store has no place for
// is counted in the losses, kind by kind: task assignees, and the pins and categories of notes; a note's title
// is kept as the first line of its text. A reused company that has another name here is named there too.

#include "model/y_project.h"
#include "store/local/local_store_context.h"
#include "store/local_project_export_snapshot.h"
#include "store/project_transfer_report.h"
#include "store/project_transfer_result.h"

namespace yorvane {

struct LocalSnapshotImportResult {
    YProject project;
    ProjectTransferReport report;
    ProjectMoveLosses losses;
    bool operator==(const LocalSnapshotImportResult&) const = default;
};

class LocalSnapshotImport {
public:
    // Throws LocalProjectStoreError (conflict or unsupported) for the first check that fails, or the error
    // of a repeat rule that does not read. Writes nothing.
    static void validate(const LocalProjectExportSnapshot& snapshot, LocalStoreContext& context);
    // Writes a validated snapshot; the caller's transaction makes it all or nothing.
    static LocalSnapshotImportResult write(const LocalProjectExportSnapshot& snapshot, LocalStoreContext& context);
};

} // namespace yorvane
