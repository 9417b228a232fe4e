#pragma once

// The record by which a linked folder is found again: its absolute path with its device and inode numbers,
// as a small JSON object. A folder that was moved, deleted or replaced by another one at the same path no
// longer resolves, so nothing is ever read from a place the person did not choose.

#include "core/error.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace yorvane {

class FolderBookmarkError : public Error {
public:
    explicit FolderBookmarkError(const QString& message);
};

namespace FolderBookmark {

// What a record says: the folder's absolute path, device and inode.
struct Identity {
    QString path;
    quint64 device = 0;
    quint64 inode = 0;
};

// The record of the folder at `path`; a FolderBookmarkError when `path` is no folder (a symbolic link to a
// folder is followed once, here, and the folder it names is what gets linked).
QByteArray make(const QString& path);

// The record as written; nothing when it cannot be read. Checks nothing on disk: a caller that opens the
// folder compares what it opened with the device and inode.
std::optional<Identity> read(const QByteArray& bookmark);

// The folder's path while it is still the linked one: a folder on the same device with the same inode at the
// recorded path. Nothing for a record that cannot be read or a folder that has gone or was replaced. Every
// use of a linked folder asks this first; it takes the place of starting access to the folder.
std::optional<QString> resolve(const QByteArray& bookmark);

} // namespace FolderBookmark

} // namespace yorvane
