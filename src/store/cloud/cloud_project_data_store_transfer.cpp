#include "store/cloud/cloud_project_data_store.h"

#include "core/ids.h"
#include "store/cloud/cloud_sent_body.h"
#include "store/local_project_to_cloud_import_response_dto.h"

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

QString cloudToLocalPath(const QUuid& id) { return u"projects/"_s + ids::lower(id) + u"/sync/cloud-to-local"_s; }

} // namespace

ProjectTransferResult CloudProjectDataStore::importLocalProject(const LocalProjectExportSnapshot& snapshot)
{
    // The whole project is one body. The transfer document and its JSON tree are gone by the time the request
    // runs (they are temporaries of this line), so only the encoded bytes are held while they are sent.
    const QByteArray body = cloud::sentBody(LocalProjectToCloudImportBody(snapshot).toJson());
    const auto reply = apiClient_->request<LocalProjectToCloudImportResponseDTO>(u"projects/sync/local-to-cloud"_s,
                                                                                 u"POST"_s, {}, body);
    if (std::optional<ProjectTransferResult> result = reply.toResult())
        return *std::move(result);
    throw APIClientError::decoding(u"Project transfer response could not be mapped."_s);
}

CloudProjectToLocalExportResponseDTO::Result CloudProjectDataStore::exportCloudProject(const QUuid& id)
{
    const auto reply = apiClient_->request<CloudProjectToLocalExportResponseDTO>(cloudToLocalPath(id), u"GET"_s);
    QString refusal;
    if (std::optional<CloudProjectToLocalExportResponseDTO::Result> result = reply.toSnapshot(&refusal))
        return *std::move(result);
    QString message = u"Cloud project export response could not be mapped."_s;
    if (!refusal.isEmpty())
        message += u' ' + refusal;
    throw APIClientError::decoding(message);
}

CloudProjectSoftDeleteReceipt CloudProjectDataStore::completeCloudToLocalTransfer(const QUuid& id,
                                                                                  const QUuid& localProjectId)
{
    // The receipt goes to the caller as the backend wrote it: whether the cloud copy is really marked for
    // deletion is the moving operation's question, not this call's.
    return apiClient_->request<CloudProjectSoftDeleteReceipt>(
        cloudToLocalPath(id) + u"/complete"_s, u"POST"_s, {},
        cloud::sentBody(CloudProjectToLocalCompleteBody{localProjectId}.toJson()));
}

} // namespace yorvane
