/*
 * Writes one local project out as a JSON document: a snapshot is read from the store, then wrapped
 * with a version, the time, the scope and the storage mode. A project's finance export is this
 * same whole-project document, not a finance-only extract, while a personal context is refused
 * before the store is read.
 */
#include "store/local/local_project_data_store.h"

#include "core/days.h"
#include "core/json.h"
#include "store/local/local_project_snapshot.h"
#include "store/local_project_to_cloud_import_body.h"

#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace yorvane {

QByteArray LocalProjectDataStore::exportProjectJSON(const QUuid& id)
{
    // The snapshot is taken in one transaction; the document is built from plain values after it.
    const QString locale = localeId();
    const LocalProjectExportSnapshot snapshot
        = read([&](LocalStoreContext& ctx) { return LocalProjectSnapshot::take(ctx, id, locale); });
    const QString generatedAt = json::isoSeconds(Clock::current().now());
    const QJsonObject document{
        {u"version"_s, u"yorvane.local-project-export.v1"_s},
        {u"generatedAt"_s, generatedAt},
        {u"scope"_s, u"project"_s},
        {u"storageMode"_s, u"local"_s},
        {u"data"_s, LocalProjectToCloudImportBody(snapshot).toJson()},
    };
    return json::pretty(document);
}

QByteArray LocalProjectDataStore::exportFinanceJSON(const FinanceContext& context)
{
    if (context.isPersonal())
        throw LocalProjectStoreError::unsupported(LocalProjectStoreError::Refusal::personalFinanceExport,
                                                  u"Personal finance export is cloud-backed."_s);
    // The personal case has thrown above, so the project id is there to be dereferenced.
    return exportProjectJSON(*context.projectId());
}

} // namespace yorvane
