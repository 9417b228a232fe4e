#pragma once

#include "model/workspace.h"

#include <QString>

namespace yorvane {

// The state of the backend connection with its status text: `loading` while a call runs, `offline` with the
// error text after a failure, `idle` after a mail went out or the route changed.
struct BackendConnectionState {
    enum class Kind { loading, unavailable, offline, idle, online };

    Kind kind = Kind::idle;
    QString text;
    // Only for `unavailable`.
    SyncMode mode = SyncMode::yorvaneCloud;

    static BackendConnectionState loading(const QString& status) { return {Kind::loading, status}; }
    static BackendConnectionState unavailable(SyncMode mode, const QString& text) { return {Kind::unavailable, text, mode}; }
    static BackendConnectionState offline(const QString& error) { return {Kind::offline, error}; }
    static BackendConnectionState idle() { return {}; }
    static BackendConnectionState online() { return {Kind::online, {}}; }

    bool isLoading() const { return kind == Kind::loading; }
    bool operator==(const BackendConnectionState&) const = default;
};

} // namespace yorvane
