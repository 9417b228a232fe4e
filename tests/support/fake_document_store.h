#pragma once

// Documents and linked folders in memory for model tests and benchmarks: answers like a store, writes down
// every call with the name of what it touches ("uploadDocument a.txt text/plain 5", "renameDocument Old New"),
// and can be told to refuse a call. Safe to use from the worker pool: tests that keep a call in flight set
// `gate`, which runs first in every call. Folder links are made with the real folder record, so that the scan
// and the board find the folders on disk.

#include "core/days.h"
#include "core/error.h"
#include "platform/folder_bookmark.h"
#include "store/document_store.h"
#include "store/local_project_store_error.h"

#include <QFileInfo>

#include <functional>
#include <memory>

#include "support/fake_store_calls.h"

namespace yorvane::test {

class FakeDocumentStore : public DocumentStore, public FakeStoreCalls {
public:
    QList<YDocument> documents;
    std::optional<YDocumentUsage> usage;
    QList<YLocalFolder> folders;
    // The bytes downloadDocument answers, by document id.
    QHash<QUuid, QByteArray> contents;
    // The bytes downloadDocumentThumbnail answers, by document id; a document without any has none.
    QHash<QUuid, QByteArray> thumbnails;

    YDocumentList listDocuments(const DocumentContext&) override
    {
        auto lock = enter(QStringLiteral("listDocuments"));
        return {documents, usage};
    }
    YDocument uploadDocument(const QUuid& id, const DocumentContext& context, const QString& name,
                             const QString& mimeType, const QByteArray& data) override
    {
        auto lock = enter(QStringLiteral("uploadDocument"), [&] {
            return name + u' ' + mimeType + u' ' + QString::number(data.size());
        });
        YDocument document;
        document.id = id;
        document.scope = context.isProject() ? YTaskScope::project : YTaskScope::personal;
        document.projectId = context.projectId();
        document.name = name;
        document.mimeType = mimeType;
        document.sizeBytes = data.size();
        document.storageProvider = QStringLiteral("s3");
        document.createdAt = document.updatedAt = Clock::current().now();
        documents.prepend(document);
        contents.insert(id, data);
        return document;
    }
    YDocument renameDocument(const QUuid& id, const QString& name) override
    {
        auto lock = enter(QStringLiteral("renameDocument"), [&] { return nameOf(id) + u' ' + name; });
        YDocument& document = documentRef(id);
        document.name = name;
        return document;
    }
    void deleteDocument(const QUuid& id) override
    {
        auto lock = enter(QStringLiteral("deleteDocument"), [&] { return nameOf(id); });
        documentRef(id);
        documents.removeIf([&](const YDocument& d) { return d.id == id; });
    }
    QByteArray downloadDocument(const QUuid& id) override
    {
        auto lock = enter(QStringLiteral("downloadDocument"), [&] { return nameOf(id); });
        documentRef(id);
        return contents.value(id);
    }
    QByteArray downloadDocumentThumbnail(const QUuid& id) override
    {
        auto lock = enter(QStringLiteral("downloadDocumentThumbnail"), [&] { return nameOf(id); });
        if (!thumbnails.contains(id))
            throw LocalProjectStoreError::notFound(QStringLiteral("Document thumbnail"));
        return thumbnails.value(id);
    }
    QList<YLocalFolder> listLocalFolders(const DocumentContext&) override
    {
        auto lock = enter(QStringLiteral("listLocalFolders"));
        return folders;
    }
    YLocalFolder linkLocalFolder(const QUuid& id, const DocumentContext& context, const QUrl& url) override
    {
        auto lock = enter(QStringLiteral("linkLocalFolder"), [&] { return QFileInfo(url.toLocalFile()).fileName(); });
        YLocalFolder folder = makeFolder(url.toLocalFile(), id);
        folder.scope = context.isProject() ? YTaskScope::project : YTaskScope::personal;
        folder.projectId = context.projectId();
        folders.append(folder);
        return folder;
    }
    void deleteLocalFolder(const QUuid& id) override
    {
        auto lock = enter(QStringLiteral("deleteLocalFolder"));
        folders.removeIf([&](const YLocalFolder& f) { return f.id == id; });
    }

    // A folder link of the folder at `path`, with its real record.
    static YLocalFolder makeFolder(const QString& path, const QUuid& id = QUuid::createUuid())
    {
        YLocalFolder folder;
        folder.id = id;
        folder.name = QFileInfo(path).fileName();
        folder.bookmarkData = FolderBookmark::make(path);
        folder.createdAt = folder.updatedAt = Clock::current().now();
        return folder;
    }

private:
    YDocument& documentRef(const QUuid& id)
    {
        for (YDocument& document : documents) {
            if (document.id == id)
                return document;
        }
        throw LocalProjectStoreError::notFound(QStringLiteral("Document"));
    }
    QString nameOf(const QUuid& id) const
    {
        for (const YDocument& document : documents) {
            if (document.id == id)
                return document.name;
        }
        return QStringLiteral("(unknown document)");
    }

};

} // namespace yorvane::test
