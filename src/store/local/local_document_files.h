#pragma once

// The file side of local documents and linked folders: where a document's file lives, the one file name a
// person's document name may become, writing and reading the bytes, and the opaque value by which a linked
// folder is found again. Nothing here reads or writes records.
//
// Layout: <scope data folder>/LocalDocuments/<"personal" | "project-<id>">/<document id>/<file name>, folders
// 0700 and files 0600. A document's folder holds its file and nothing else of ours, so a name can never
// reach another document's file.

#include "core/error.h"
#include "model/finance/scope_context.h"

#include <QByteArray>
#include <QSet>
#include <QStringList>
#include <QString>
#include <QUrl>
#include <QUuid>

#include <functional>
#include <memory>

namespace yorvane {

// A file-system step that failed (folder, write, read, move). The sentence is for a person; the path and
// the system's reason go to the log only.
class LocalDocumentFileError : public Error {
public:
    explicit LocalDocumentFileError(const QString& message);
};

namespace LocalDocumentFiles {

// The name a document is stored and filed under: LocalStoreHelpers::safeFileName, then a name of dots only
// becomes "Document", and the result is cut to at most 255 bytes of UTF-8 on a character boundary, keeping
// a short extension.
QString fileName(const QString& name);
// The name a document record keeps: the name as given, for the views to show as text; a NUL is dropped, and
// a blank name takes the file's ("Document").
QString documentName(const QString& name);

// The document's own folder under a scope's data folder.
QString documentFolder(const QString& scopeDirectory, const DocumentContext& context, const QUuid& id);

// Makes the document's folder and the missing folders between it and the scope's data folder, owner-only.
void makeFolder(const QString& scopeDirectory, const QString& folder);

// A file written beside its final place, moved there only by commit(): until then (or when dropped) the
// final path is untouched. The bytes are written in chunks, without any store lock held, to a temporary
// name in the same folder that names the writing process (".partial-<process id>-<random>"), so that the
// sweep at an opening can tell a write in progress from one a crash ended.
class PendingFile {
public:
    PendingFile(const QString& path, const QByteArray& data);
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;
    ~PendingFile();

    const QString& path() const { return path_; }
    // Renames the written file into place (replacing what is there) and makes it owner-only.
    void commit();

private:
    QString path_;
    QString temporary_;
    bool committed_ = false;
};

// Removes what a crash left in the documents folder of a scope: the files of document folders that no live
// record points into (an upload that died between putting its file in place and its commit, a deletion that
// died before removing the file), and temporary files of writers that are gone. Touches only what has the
// store's own layout, never follows a link, and leaves alone any folder a linked folder is, holds or lies
// in. `referenced` are the live records' file paths, `linkedFolders` the linked folders' paths. Run it while
// no upload can be between its rename and its commit (the store holds the write lock). Failures are logged.
void sweep(const QString& scopeDirectory, const QSet<QString>& referenced, const QStringList& linkedFolders);

// The whole file; a missing or unreadable file is a LocalDocumentFileError.
QByteArray read(const QString& path);
// Moves a file to a new name in the same folder; refuses when the new name is taken by another file.
void move(const QString& from, const QString& to);

// The opaque value of a linked folder (platform/folder_bookmark.h). Fails (LocalDocumentFileError) for a URL
// that is no local folder.
QByteArray folderBookmark(const QUrl& url);

// For tests: called after each chunk a PendingFile writes.
void setWriteObserver(std::function<void()> observer);

} // namespace LocalDocumentFiles

} // namespace yorvane
