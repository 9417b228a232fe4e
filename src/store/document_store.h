#pragma once

// Documents, and the folders of this computer linked into the documents screen. One area of
// ProjectDataStore (project_data_store.h holds the conventions every area follows).

#include "model/documents/y_document.h"
#include "model/documents/y_document_list.h"
#include "model/documents/y_local_folder.h"
#include "model/finance/scope_context.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>
#include <QUuid>

namespace yorvane {

class DocumentStore {
public:
    virtual ~DocumentStore() = default;

    DocumentStore(const DocumentStore&) = delete;
    DocumentStore& operator=(const DocumentStore&) = delete;

    // ---- Documents ----

    // The documents not deleted, and the storage usage when the store reports it. Route: project; demo: local.
    virtual YDocumentList listDocuments(const DocumentContext& in) = 0;
    // Route: project; demo: local.
    virtual YDocument uploadDocument(const QUuid& id, const DocumentContext& context, const QString& name,
                                     const QString& mimeType, const QByteArray& data) = 0;
    // Route: record (document).
    virtual YDocument renameDocument(const QUuid& id, const QString& name) = 0;
    // Route: record (document).
    virtual void deleteDocument(const QUuid& id) = 0;
    // Route: record (document).
    virtual QByteArray downloadDocument(const QUuid& id) = 0;
    // Route: record (document).
    virtual QByteArray downloadDocumentThumbnail(const QUuid& id) = 0;

    // ---- Folders of this computer linked into the documents screen ----

    // Route: local.
    virtual QList<YLocalFolder> listLocalFolders(const DocumentContext& in) = 0;
    // `url` is the file URL of a folder the person chose. Route: local.
    virtual YLocalFolder linkLocalFolder(const QUuid& id, const DocumentContext& context, const QUrl& url) = 0;
    // Unlinks the folder; the folder itself is untouched. Route: local.
    virtual void deleteLocalFolder(const QUuid& id) = 0;

protected:
    DocumentStore() = default;
};

} // namespace yorvane
