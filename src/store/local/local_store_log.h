#pragma once

#include <QLoggingCategory>

namespace yorvane {

// The local store's log: paths and SQLite's own error texts may appear, record contents never.
Q_DECLARE_LOGGING_CATEGORY(lcLocalStore)

} // namespace yorvane
