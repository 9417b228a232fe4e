#pragma once

// Whether a store can reach the cloud at all. The demo workspace keeps everything on this computer, so what
// only the cloud serves (manual reminders, note titles and categories, team changes, investments, calendar
// connections) cannot work there: a view asks its store handle (DataStoreHandle::reachesCloud) and turns such
// a control off with its reason before anyone acts. A store without this interface reaches the cloud.

namespace yorvane {

class StoreReach {
public:
    virtual ~StoreReach();

    virtual bool reachesCloud() const = 0;

protected:
    StoreReach() = default;
    StoreReach(const StoreReach&) = default;
    StoreReach& operator=(const StoreReach&) = default;
};

// Whether `store` (a whole store or one area of it) reaches the cloud; true for none.
template <class Store> bool reachesCloud(const Store* store)
{
    const auto* reach = dynamic_cast<const StoreReach*>(store);
    return !reach || reach->reachesCloud();
}

} // namespace yorvane
