#pragma once

// The two halves the routing store holds: the backend half (the cloud store, for the life of the process)
// and the half of the current data scope on this computer (the local store with its finance cache, replaced
// as one when the scope changes). Beyond the ProjectDataStore operations, each half offers what only the
// routing store asks of it: the local half answers whether it holds a record, and both take part in moving
// a project from one to the other. Same calling conventions as ProjectDataStore.

#include "store/cloud_project_soft_delete_receipt.h"
#include "store/cloud_project_to_local_export_response_dto.h"
#include "store/local/local_snapshot_import.h"
#include "store/local/local_unfinished_moves.h"
#include "store/local_project_export_snapshot.h"
#include "store/local_project_store_error.h"
#include "store/local_store_file_notice.h"
#include "store/project_data_store.h"
#include "store/project_transfer_report.h"
#include "store/project_transfer_result.h"
#include "store/store_route.h"

#include <QUuid>

#include <functional>
#include <optional>

namespace yorvane {

class LocalFinanceCacheStore;

// A cloud project as the backend hands it over for a move to this computer, with the backend's warnings
// about what does not come along.
using CloudProjectExport = CloudProjectToLocalExportResponseDTO::Result;

// A cloud project written into the local store.
using LocalProjectImport = LocalSnapshotImportResult;

class HybridCloudSide {
public:
    virtual ~HybridCloudSide();

    virtual ProjectDataStore& store() = 0;
    // Creates the project with everything the snapshot carries in the backend.
    virtual ProjectTransferResult importLocalProject(const LocalProjectExportSnapshot& snapshot) = 0;
    virtual CloudProjectExport exportCloudProject(const QUuid& id) = 0;
    // Tells the backend the project now lives on this computer; the backend marks its copy deleted.
    virtual CloudProjectSoftDeleteReceipt completeCloudToLocalTransfer(const QUuid& id, const QUuid& localProjectId) = 0;
    // The locale whose collation the half's store sorts by (see StoreLocale); a half that sorts nothing
    // ignores it.
    virtual void setLocaleId(const QString& /*localeId*/) {}

    // A document travelling with a moved project, `bytes` hearing how far it got (bytes moved, bytes expected
    // or 0). A half that cannot tell uses its store's own calls, and `bytes` hears nothing.
    using BytesMoved = std::function<void(qint64 done, qint64 total)>;
    virtual QByteArray downloadDocument(const QUuid& id, const BytesMoved& /*bytes*/)
    {
        return store().downloadDocument(id);
    }
    virtual void uploadDocument(const YDocument& document, const QUuid& projectId, const QByteArray& data,
                                const BytesMoved& /*bytes*/)
    {
        store().uploadDocument(document.id, DocumentContext::project(projectId), document.name, document.mimeType,
                               data);
    }

protected:
    HybridCloudSide() = default;
};

class HybridLocalScope {
public:
    virtual ~HybridLocalScope();

    virtual ProjectDataStore& store() = 0;
    // The finance cache of the same scope.
    virtual LocalFinanceCacheStore& financeCache() = 0;
    // Whether the store holds a record of the kind with the id, a deleted one included. Never throws: a store
    // that is not open or a failed lookup answers false.
    virtual bool contains(RoutedRecord kind, const QUuid& id) = 0;
    // The project whose record this is here (a project is its own); nothing for a record of no project or one
    // not held here. Never throws. A half that keeps no projects answers nothing.
    virtual std::optional<QUuid> projectOf(RoutedRecord kind, const QUuid& id)
    {
        return kind == RoutedRecord::project && contains(kind, id) ? std::optional<QUuid>(id) : std::nullopt;
    }
    virtual LocalProjectExportSnapshot exportProjectSnapshot(const QUuid& id) = 0;
    // All or nothing. The project arrives unfinished: `contains` and the lists leave it out, a later import
    // of the same project replaces it, and the next opening of the store removes it, until
    // finishCloudProjectImport() says the rest of it (roadmap, documents) has arrived too.
    virtual LocalProjectImport importCloudProjectSnapshot(const LocalProjectExportSnapshot& snapshot) = 0;
    virtual void finishCloudProjectImport(const QUuid& id) = 0;
    // Removes a project that moved to the backend, all or nothing, keeping its linked folders, and ends the
    // record of its move.
    virtual void removeMovedProject(const QUuid& id) = 0;
    // The record of moves that began and did not end (LocalUnfinishedMoves): importCloudProjectSnapshot
    // starts one for a move here and finishCloudProjectImport takes it to tellingCloud; a move to the cloud
    // starts its own before the project is sent.
    virtual void markMoveToCloud(const QUuid& id) = 0;
    virtual QList<LocalUnfinishedMoves::Move> unfinishedMoves() = 0;
    // The step the project's move is recorded at now, or nothing; read afresh at each call.
    virtual std::optional<LocalUnfinishedMoves::Step> unfinishedMoveStep(const QUuid& id)
    {
        for (const LocalUnfinishedMoves::Move& move : unfinishedMoves()) {
            if (move.projectId == id)
                return move.step;
        }
        return std::nullopt;
    }
    virtual void clearUnfinishedMove(const QUuid& id) = 0;
    // A roadmap item and a document of a project moving here, with their own times, the project left as the
    // import wrote it.
    virtual void copyRoadmapItem(const YRoadmapItem& item, const QUuid& projectId) = 0;
    virtual void copyDocument(const YDocument& document, const QUuid& projectId, const QByteArray& data) = 0;
    // As HybridCloudSide::setLocaleId.
    virtual void setLocaleId(const QString& /*localeId*/) {}
    // As LocalStoreNotices::takeFileNotice: a half with no files of its own has nothing to tell.
    virtual std::optional<LocalStoreFileNotice> takeFileNotice() { return std::nullopt; }

protected:
    HybridLocalScope() = default;
};

} // namespace yorvane
