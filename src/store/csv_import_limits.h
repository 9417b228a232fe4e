#pragma once

#include <QtGlobal>

namespace yorvane {

// The largest CSV file an import takes, in bytes of its UTF-8 form: the file a person chooses is refused from
// its size before it is read, and the text a store is handed is refused before it is parsed.
inline constexpr qint64 maxCsvImportFileBytes = qint64(64) * 1024 * 1024;

} // namespace yorvane
