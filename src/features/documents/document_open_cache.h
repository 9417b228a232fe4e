#pragma once

// Where a document without a file on this computer is written so that it can be previewed or shown in the
// file manager: <cache folder>/Yorvane/DocumentOpenCache/<account>/<document id>/<safe name>. Folders are
// owner-only (0700), files too (0600); a file is replaced whole or not at all. The account's folder is named
// by a hash of its scope, so no address shows in a path.

#include "core/error.h"
#include "model/documents/y_document.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace yorvane {

class DocumentOpenCacheError : public Error {
public:
    explicit DocumentOpenCacheError(const QString& message);
};

class DocumentOpenCache {
public:
    static constexpr int kMaxAgeDays = 7;

    // The XDG cache folder's Yorvane/DocumentOpenCache, or the same below the temporary folder when there is
    // no cache folder.
    static QString defaultRoot();

    DocumentOpenCache(QString root, const QString& accountScope);

    const QString& root() const { return root_; }
    // The account's folder below the root.
    const QString& accountFolder() const { return accountFolder_; }
    // The document's cache file; makes nothing.
    QString filePath(const YDocument& document) const;
    // Writes the bytes there (the folders made first) and returns the path; a DocumentOpenCacheError when a
    // folder or the file cannot be written.
    QString write(const YDocument& document, const QByteArray& data) const;
    // Whether `path` lies in the cache (any account): a downloaded copy, never handed to other applications.
    bool holds(const QString& path) const;

    // Everything below `root`: at sign-out and when the account changes.
    static void purgeAll(const QString& root);
    // The documents' folders whose newest file is older than kMaxAgeDays days at `now`: at start.
    static void purgeStale(const QString& root, const QDateTime& now);

private:
    QString root_;
    QString accountFolder_;
};

} // namespace yorvane
