#pragma once

// Paths that come from outside (a linked folder's files, a document's name) held inside what the person chose.

#include <QString>

#include <optional>

namespace yorvane::DocumentsPaths {

// The path below `root`, compared by whole components after "." and ".." are resolved: /Work/a/b gives "a/b",
// /Work gives "", and /Work2/a or /Work/../x give nothing.
std::optional<QString> relativeInside(const QString& root, const QString& path);

// The regular file at `path` when it really lies inside the folder `root`, symbolic links resolved on both
// sides: its resolved path, or nothing (gone, not a regular file, or reaching outside the folder).
std::optional<QString> containedFile(const QString& root, const QString& path);

// A name that is one file directly inside a folder: trimmed; \ / : * ? " < > | and control characters become
// "-"; every run of white space one blank; at most 240 bytes of UTF-8, cut on a character boundary; "", "."
// and ".." become "Document".
QString safeFileName(const QString& name);

} // namespace yorvane::DocumentsPaths
