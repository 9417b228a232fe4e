#pragma once

// The half of one data scope on this computer: its local store and the store's finance cache, opened together
// and replaced together.

#include "store/hybrid/hybrid_store_sides.h"
#include "store/local/local_finance_cache_store.h"
#include "store/local/local_project_data_store.h"

#include <QString>

#include <memory>
#include <optional>

namespace yorvane {

class LocalStoreScope : public HybridLocalScope {
public:
    // The scope's store and cache in their default files, or the store in the file given and the cache
    // beside it; the store's file checked as `fileCheck` says.
    explicit LocalStoreScope(const QString& scopeKey, const std::optional<QString>& storeFilePath = {},
                             LocalProjectDataStore::FileCheck fileCheck = LocalProjectDataStore::FileCheck::beforeOpening);

    ProjectDataStore& store() override;
    LocalFinanceCacheStore& financeCache() override;
    bool contains(RoutedRecord kind, const QUuid& id) override;
    std::optional<QUuid> projectOf(RoutedRecord kind, const QUuid& id) override { return store_.projectOf(kind, id); }
    // The move steps are the store's own; one it does not offer yet refuses with a plain sentence and
    // nothing is sent or changed.
    LocalProjectExportSnapshot exportProjectSnapshot(const QUuid& id) override;
    LocalProjectImport importCloudProjectSnapshot(const LocalProjectExportSnapshot& snapshot) override;
    void finishCloudProjectImport(const QUuid& id) override;
    void removeMovedProject(const QUuid& id) override;
    void markMoveToCloud(const QUuid& id) override { store_.markMoveToCloud(id); }
    QList<LocalUnfinishedMoves::Move> unfinishedMoves() override { return store_.unfinishedMoves(); }
    std::optional<LocalUnfinishedMoves::Step> unfinishedMoveStep(const QUuid& id) override
    {
        return store_.unfinishedMoveStep(id);
    }
    void clearUnfinishedMove(const QUuid& id) override { store_.clearUnfinishedMove(id); }
    void copyRoadmapItem(const YRoadmapItem& item, const QUuid& projectId) override
    {
        store_.copyRoadmapItem(item, projectId);
    }
    void copyDocument(const YDocument& document, const QUuid& projectId, const QByteArray& data) override
    {
        store_.copyDocument(document, projectId, data);
    }
    void setLocaleId(const QString& localeId) override { store_.setLocaleId(localeId); }
    std::optional<LocalStoreFileNotice> takeFileNotice() override { return store_.takeFileNotice(); }

    LocalProjectDataStore& localStore() { return store_; }

private:
    // Its finance cache is the scope's: one object, one connection to that file.
    LocalProjectDataStore store_;
};

} // namespace yorvane
