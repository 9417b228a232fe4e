#pragma once

#include <QString>

#include <any>
#include <functional>
#include <memory>
#include <vector>

namespace yorvane::home_read_ahead {

// Reads begun before the model that wants them exists: a start that opens on Home runs Home's reads while its
// screen is still being made, and the dashboard's first load takes their answers instead of reading again.
// Each read waits for one taker: the first that claims the same area of the same store, under the same name and
// for the same day. They are only for the load they were begun for: that load ends them, and what it did not
// claim is dropped (a store may later change its account, and its answers with it).
struct Read {
    // The store area read; the read is not claimed once the store is gone.
    std::shared_ptr<const void> area;
    QString name;
    std::function<std::any()> work;
};

// Begins each read on the worker pool, in place of any left from before.
void begin(const QString& day, std::vector<Read> reads);

// A read claimed by its taker.
struct Claim;
using Claimed = std::shared_ptr<Claim>;

// The read begun for `area` under `name` on `day`, now the caller's; null when none was begun or it was claimed.
Claimed claim(const void* area, const QString& name, const QString& day);

// The claimed read's answer, waited for (and read here when no worker has begun it yet); its exception is
// thrown again. Call it off the GUI thread.
std::any answer(const Claimed& claimed);

// Drops the reads nobody claimed.
void end();

} // namespace yorvane::home_read_ahead
