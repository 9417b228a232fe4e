#include "store/cloud/cloud_project_data_store.h"

#include "store/cloud/cloud_sent_body.h"
#include "store/wire/import_result_wire.h"

using namespace Qt::StringLiterals;

namespace yorvane {

// The backend reads, checks and stores the rows in one step; what a row got wrong comes back in the report,
// not as an error of the call.
YImportApplyResult CloudProjectDataStore::importCSV(const QString& target, const std::optional<QUuid>& projectId,
                                                    const QString& csv)
{
    // The text goes out as the person's file has it (line ends, byte-order mark and all): the backend's
    // parser, not this one, decides what a row is. It is encoded once and handed on without further copies.
    const QByteArray body = cloud::sentBody(ImportCSVBody::make(target, projectId, csv).toJson());
    return apiClient_->request<ImportApplyResponseDTO>(u"imports/apply"_s, u"POST"_s, {}, body).toModel();
}

YImportApplyResult CloudProjectDataStore::importTasksCSV(const TaskListContext& context, const QString& csv)
{
    return importCSV(u"task"_s, context.projectId(), csv);
}

YImportApplyResult CloudProjectDataStore::importFinanceRecordsCSV(const FinanceContext& context, const QString& csv)
{
    return importCSV(u"finance_record"_s, context.projectId(), csv);
}

YImportApplyResult CloudProjectDataStore::importSubscriptionsCSV(const FinanceContext& context, const QString& csv)
{
    return importCSV(u"subscription"_s, context.projectId(), csv);
}

YImportApplyResult CloudProjectDataStore::importDomainRecordsCSV(const VaultContext& context, const QString& csv)
{
    return importCSV(u"domain"_s, context.projectId(), csv);
}

} // namespace yorvane
