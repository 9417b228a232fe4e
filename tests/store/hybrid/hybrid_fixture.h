/*
 * Drives the routing store with a fake on each side: a local scope and a cloud side whose calls
 * are noted in recording stores and whose results are plain fields a test fills in.
 * HybridStoreTest builds the store around an opener that makes a scope for a key, seeds the ids it
 * holds and keeps it in a list. A test then sets data or a failing hook through local() and
 * cloud(), calls the store, and checks what came back or what was recorded.
 */
#pragma once

// The routing store over two recording stores: the local half holds the records a test puts in `held`, keeps
// a real finance cache in a temporary folder, and both halves note their move steps like operations, so a
// test can make any step fail through `onCall`.

#include "recording_store.h"

#include "store/hybrid/hybrid_project_data_store.h"
#include "store/local/local_finance_cache_store.h"
#include "support/printers.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QMutex>
#include <QSet>

#include <atomic>
#include <memory>
#include <utility>

namespace yorvane::test {

class FakeLocalScope : public HybridLocalScope {
public:
    // The parameter is moved into the member, so the cache's arguments read `this->key`; the bare
    // name would be the emptied parameter.
    FakeLocalScope(QString key, const QString& folder)
        : key(std::move(key))
        , cache(this->key, QDir(folder).filePath(this->key + QStringLiteral("-cache.sqlite")))
    {
    }

    ProjectDataStore& store() override { return recorder; }
    LocalFinanceCacheStore& financeCache() override { return cache; }
    // Answers from the seeded set alone and records nothing, so a routing question does not show
    // up among the recorded operations or trigger `onCall`.
    bool contains(RoutedRecord kind, const QUuid& id) override
    {
        QMutexLocker lock(&mutex);
        return held.contains(heldKey(kind, id));
    }
    LocalProjectExportSnapshot exportProjectSnapshot(const QUuid&) override
    {
        recorder.record(QStringLiteral("exportProjectSnapshot"));
        return snapshot;
    }
    LocalProjectImport importCloudProjectSnapshot(const LocalProjectExportSnapshot&) override
    {
        // The step is recorded before the prepared result is returned, so a hook that throws here
        // stops the step as a real failure would.
        recorder.record(QStringLiteral("importCloudProjectSnapshot"));
        return imported;
    }
    void finishCloudProjectImport(const QUuid&) override
    {
        recorder.record(QStringLiteral("finishCloudProjectImport"));
    }
    void removeMovedProject(const QUuid&) override { recorder.record(QStringLiteral("removeMovedProject")); }
    void markMoveToCloud(const QUuid&) override { recorder.record(QStringLiteral("markMoveToCloud")); }
    QList<LocalUnfinishedMoves::Move> unfinishedMoves() override { return {}; }
    void clearUnfinishedMove(const QUuid&) override { recorder.record(QStringLiteral("clearUnfinishedMove")); }
    // Noted under the name of the ordinary create operation, not of this method, so a hook or
    // check has to look for "createRoadmapItem". copyDocument does the same with "uploadDocument".
    void copyRoadmapItem(const YRoadmapItem&, const QUuid&) override { recorder.record(QStringLiteral("createRoadmapItem")); }
    void copyDocument(const YDocument&, const QUuid&, const QByteArray&) override
    {
        recorder.record(QStringLiteral("uploadDocument"));
    }

    void hold(RoutedRecord kind, const QUuid& id)
    {
        QMutexLocker lock(&mutex);
        held.insert(heldKey(kind, id));
    }
    void forget(RoutedRecord kind, const QUuid& id)
    {
        QMutexLocker lock(&mutex);
        held.remove(heldKey(kind, id));
    }

    // Has to stay declared above `cache`: members are initialised in declaration order, and the
    // cache is built from this key.
    QString key;
    RecordingStore recorder;
    LocalFinanceCacheStore cache;
    LocalProjectExportSnapshot snapshot;
    LocalProjectImport imported;

private:
    // One set serves all kinds, so the kind's number goes in front of the id: a kind numbered 1
    // with kHeld gives "1{33333333-0000-4000-8000-000000000003}". The same id can be held as one
    // kind and not as another.
    static QString heldKey(RoutedRecord kind, const QUuid& id) { return QString::number(int(kind)) + id.toString(); }

    QMutex mutex;
    QSet<QString> held;
};

class FakeCloudSide : public HybridCloudSide {
public:
    ProjectDataStore& store() override { return recorder; }
    ProjectTransferResult importLocalProject(const LocalProjectExportSnapshot&) override
    {
        recorder.record(QStringLiteral("importLocalProject"));
        return importResult;
    }
    CloudProjectExport exportCloudProject(const QUuid&) override
    {
        recorder.record(QStringLiteral("exportCloudProject"));
        return exported;
    }
    CloudProjectSoftDeleteReceipt completeCloudToLocalTransfer(const QUuid&, const QUuid&) override
    {
        recorder.record(QStringLiteral("completeCloudToLocalTransfer"));
        return receipt;
    }

    RecordingStore recorder;
    ProjectTransferResult importResult;
    CloudProjectExport exported;
    CloudProjectSoftDeleteReceipt receipt;
};

inline const QUuid kLocalProject = QUuid::fromString(QStringLiteral("{11111111-0000-4000-8000-000000000001}"));
inline const QUuid kCloudProject = QUuid::fromString(QStringLiteral("{22222222-0000-4000-8000-000000000002}"));
// A record the local store holds, and one it does not, for every kind asked about by id.
inline const QUuid kHeld = QUuid::fromString(QStringLiteral("{33333333-0000-4000-8000-000000000003}"));
inline const QUuid kNotHeld = QUuid::fromString(QStringLiteral("{44444444-0000-4000-8000-000000000004}"));

class HybridStoreTest : public TempDirTest {
protected:
    // The opener captures `this`, so the store it is given to must not outlive the fixture.
    HybridStoreTest()
    {
        // Every scope the store opens is kept, so a test can look at an earlier one.
        auto opener = [this](const QString& key) {
            auto scope = std::make_shared<FakeLocalScope>(key, path());
            // This id is held as a project only, while kHeld below is held under each listed kind.
            scope->hold(RoutedRecord::project, kLocalProject);
            for (RoutedRecord kind :
                 {RoutedRecord::project, RoutedRecord::task, RoutedRecord::checklistItem, RoutedRecord::note,
                  RoutedRecord::financeRecord, RoutedRecord::subscription, RoutedRecord::vaultRecord,
                  RoutedRecord::document, RoutedRecord::roadmapItem})
                scope->hold(kind, kHeld);
            // The list shares ownership with the store, so a scope stays readable after the store
            // has moved on to another one.
            opened.append(scope);
            return scope;
        };
        // The flag is read each time the store asks, so a test can switch demo mode on after the
        // store has been built.
        HybridProjectDataStore::DemoMode demoMode{[this] { return demo.load(); }};
        store = std::make_unique<HybridProjectDataStore>(cloudSide, opener, QStringLiteral("signed-out"),
                                                         std::move(demoMode));
    }

    // The scope opened last, so the result changes once the store opens another. The list must not
    // be empty; tests use this before their first store call and so count on a scope being opened
    // during construction.
    FakeLocalScope& local() { return *opened.last(); }
    RecordingStore& cloud() { return cloudSide->recorder; }

    std::atomic<bool> demo = false;
    std::shared_ptr<FakeCloudSide> cloudSide = std::make_shared<FakeCloudSide>();
    QList<std::shared_ptr<FakeLocalScope>> opened;
    // Declared last so that it is destroyed first: its callbacks use `demo` and `opened`, which
    // must still exist then.
    std::unique_ptr<HybridProjectDataStore> store;
};

// The message of the yorvane::Error that `call` throws, or a note that it threw none.
template <class Call> QString refusalOf(Call&& call)
{
    // Errors of derived types are caught here too, such as the local store's own. Another
    // exception type passes through and fails the test.
    try {
        call();
    } catch (const Error& error) {
        return error.message();
    }
    return QStringLiteral("(no error)");
}

} // namespace yorvane::test
