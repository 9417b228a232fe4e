#pragma once

// Everything of one local project as domain values, read inside an operation on its context: the form in
// which a local project leaves the store (the project export, the move to the backend). Roadmap items,
// documents and linked folders are not part of it. It only reads.

#include "store/local/local_store_context.h"
#include "store/local_project_export_snapshot.h"

#include <QString>
#include <QUuid>

namespace yorvane {

class LocalProjectSnapshot {
public:
    // Fails with notFound "Project" when no local project has the id; fetch errors pass on. Companies and
    // categories are ordered by name under the collation of `localeId`, ignoring case.
    static LocalProjectExportSnapshot take(LocalStoreContext& context, const QUuid& projectId,
                                           const QString& localeId);
};

} // namespace yorvane
