#pragma once

// Finding the files inside the folders linked into the documents screen. Runs on a worker thread; reads
// nothing but directory entries and their status.

#include "features/documents/documents_browser_item.h"
#include "model/documents/y_local_folder.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QUuid>

namespace yorvane::DocumentsFolderScan {

struct Limits {
    // Files listed, over all folders together.
    int maxFiles = 500;
    // Directory entries read, over all folders together: a tree of empty folders ends here too.
    int maxEntries = 20000;
    // Folders below a linked folder that are entered; each level holds one open directory while it is read.
    int maxDepth = 64;
};

// The files of the linked folders in the board's order (newest first, then by name in `localeId`'s order).
// Only regular files are listed. Symbolic links are neither followed nor listed, so nothing outside a linked
// folder is ever reached; FIFOs, sockets and devices are passed over; names starting with "." are hidden and
// hidden folders not entered. A folder whose record no longer resolves (gone, or replaced by another folder)
// gives no files; an unreadable subfolder is passed over. Never fails. When a limit ends the scan before a
// folder was read to its end, that folder and the ones not reached go into `leftOut`.
// `totals` takes, for each folder that opened, how many files it holds on its own: each left-out folder is
// counted again alone under the same limits, so a count of `maxFiles + 1` means the folder alone holds more than
// one scan reads, and any other count is every file it holds.
QList<DocumentsLocalFileItem> scan(const QList<YLocalFolder>& folders, const QString& localeId, Limits limits = {},
                                   QSet<QUuid>* leftOut = nullptr, QHash<QUuid, int>* totals = nullptr);

} // namespace yorvane::DocumentsFolderScan
