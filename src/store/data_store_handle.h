#pragma once

// The application's data store as views hand it on: the root view receives one handle and gives it to each
// feature model it creates (`TaskBoardModel { store: root.store }`). QML holds it without seeing inside; only
// C++ takes the store out. Copies share the one store, which lives as long as any handle or running work
// keeps it.

#include "store/project_data_store.h"
#include "store/store_reach.h"

#include <QObject>

#include <memory>
#include <utility>

namespace yorvane {

class DataStoreHandle {
    Q_GADGET
    // A view that makes its own model waits for a handle that holds a store.
    Q_PROPERTY(bool isNull READ isNull)
    // False in the demo workspace, which keeps everything on this computer: controls of what only the cloud
    // serves are off there, with their reason.
    Q_PROPERTY(bool reachesCloud READ reachesCloud)

public:
    DataStoreHandle() = default;
    explicit DataStoreHandle(std::shared_ptr<ProjectDataStore> store)
        : store_(std::move(store))
    {
    }

    bool isNull() const { return !store_; }
    bool reachesCloud() const { return yorvane::reachesCloud(store_.get()); }
    const std::shared_ptr<ProjectDataStore>& store() const { return store_; }

    // One area of the store, sharing its lifetime; null for a null handle.
    template <class Area> std::shared_ptr<Area> area() const
    {
        if (!store_)
            return {};
        return std::shared_ptr<Area>(store_, static_cast<Area*>(store_.get()));
    }

    // The same store.
    bool operator==(const DataStoreHandle&) const = default;

private:
    std::shared_ptr<ProjectDataStore> store_;
};

} // namespace yorvane
