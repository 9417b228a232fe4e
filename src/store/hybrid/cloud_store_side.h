#pragma once

// The backend half of the routing store: the cloud store over the application's backend client.

#include "store/cloud/cloud_project_data_store.h"
#include "store/hybrid/hybrid_store_sides.h"

#include <memory>

namespace yorvane {

class CloudStoreSide : public HybridCloudSide {
public:
    explicit CloudStoreSide(std::shared_ptr<CloudProjectDataStore> store);

    ProjectDataStore& store() override;
    // The move steps are the store's own; one it does not offer yet refuses with a plain sentence and
    // nothing is sent or changed.
    ProjectTransferResult importLocalProject(const LocalProjectExportSnapshot& snapshot) override;
    CloudProjectExport exportCloudProject(const QUuid& id) override;
    CloudProjectSoftDeleteReceipt completeCloudToLocalTransfer(const QUuid& id, const QUuid& localProjectId) override;
    void setLocaleId(const QString& localeId) override { store_->setLocaleId(localeId); }
    QByteArray downloadDocument(const QUuid& id, const BytesMoved& bytes) override
    {
        return store_->downloadDocument(id, bytes);
    }
    void uploadDocument(const YDocument& document, const QUuid& projectId, const QByteArray& data,
                        const BytesMoved& bytes) override
    {
        store_->uploadDocument(document.id, DocumentContext::project(projectId), document.name, document.mimeType,
                               data, bytes);
    }

private:
    std::shared_ptr<CloudProjectDataStore> store_;
};

} // namespace yorvane
