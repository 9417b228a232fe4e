/*
 * Carries the document calls of the store to the backend and turns the answers into documents or
 * raw bytes. Paths come from the document's id, and an upload describes its file in the query
 * while the bytes travel as the body. Both kinds of upload, from memory and from disk, meet in one
 * decoding step, whereas a rename gets its reply decoded by the client and only maps it. The
 * linked-folder calls send nothing and fail at once.
 */
#include "store/cloud/cloud_project_data_store.h"

#include "core/ids.h"
#include "store/cloud/cloud_context_query.h"
#include "store/cloud/cloud_sent_body.h"
#include "store/wire/documents_wire.h"

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

QString documentPath(const QUuid& id) { return u"documents/"_s + ids::lower(id); }
QString contentPath(const QUuid& id) { return documentPath(id) + u"/content"_s; }

// A reply can be well-formed JSON and still hold no usable document: toModel() then gives nothing,
// and the caller gets an exception instead of a half-filled value.
YDocument mappedDocument(const DocumentResponseDTO& reply)
{
    if (std::optional<YDocument> document = reply.document.toModel())
        return *std::move(document);
    throw APIClientError::decoding(u"Document response could not be mapped."_s);
}

// The upload names its place in the query, since its body is the file: always the scope, and the project last.
QueryItems uploadQuery(const DocumentContext& context, const QString& name, const QString& mimeType)
{
    // For a project the query reads scope=project, name, mimeType, projectId; for the personal
    // space it reads scope=personal, name, mimeType and carries no projectId.
    QueryItems query{{u"scope"_s, context.projectId() ? u"project"_s : u"personal"_s},
                     {u"name"_s, name},
                     {u"mimeType"_s, mimeType}};
    if (const std::optional<QUuid>& projectId = context.projectId())
        query.append({u"projectId"_s, ids::lower(*projectId)});
    return query;
}

// The answer of a raw upload: the backend's envelope or the bare record. A refusal in the envelope fails with
// its own message; anything else unreadable names the upload that got it.
YDocument uploadedDocument(const QByteArray& answer, const QString& path)
{
    // Declared outside the try block so that mappedDocument() runs after it: its "could not be
    // mapped" error is then not caught below and reworded as an upload that could not be decoded.
    DocumentResponseDTO reply;
    try {
        reply = APIClient::decodeReply<DocumentResponseDTO>(answer, path);
    } catch (const APIClientError& error) {
        // The bare throw passes on the same exception, so a refusal keeps its kind and message;
        // only decoding errors are replaced.
        if (error.kind() != APIClientError::Kind::decoding)
            throw;
        throw APIClientError::decoding(u"Could not decode upload response for "_s + path + u'.');
    }
    return mappedDocument(reply);
}

// Returns the error instead of throwing it, so each caller has its own throw statement and needs
// no return value after it.
LocalProjectStoreError foldersStayLocal()
{
    return LocalProjectStoreError::unsupported(u"Local folders are stored on this computer."_s);
}

} // namespace

YDocumentList CloudProjectDataStore::listDocuments(const DocumentContext& in)
{
    return apiClient_->request<DocumentListResponseDTO>(u"documents"_s, u"GET"_s, cloud::contextQuery(in.projectId()))
        .toModel();
}

// The sixth argument, an empty progress, selects the overload below; without it this method would
// call itself.
YDocument CloudProjectDataStore::uploadDocument(const QUuid& id, const DocumentContext& context, const QString& name,
                                                const QString& mimeType, const QByteArray& data)
{
    return uploadDocument(id, context, name, mimeType, data, {});
}

// The path is kept in a variable because it is used twice, for the request and for the text of a
// decoding error. The MIME type also goes out twice, in the query and with the data.
YDocument CloudProjectDataStore::uploadDocument(const QUuid& id, const DocumentContext& context, const QString& name,
                                                const QString& mimeType, const QByteArray& data,
                                                const TransferProgress& progress)
{
    const QString path = contentPath(id);
    return uploadedDocument(
        apiClient_->uploadData(path, uploadQuery(context, name, mimeType), data, mimeType, {}, progress), path);
}

// Differs from the in-memory upload only in handing over a file path and a cancellation token;
// query, path and answer handling are shared, so a change to them reaches both.
YDocument CloudProjectDataStore::uploadDocumentFile(const QUuid& id, const DocumentContext& context,
                                                    const QString& name, const QString& mimeType,
                                                    const QString& filePath, const TransferProgress& progress,
                                                    const CancellationToken& cancel)
{
    const QString path = contentPath(id);
    return uploadedDocument(
        apiClient_->uploadFile(path, uploadQuery(context, name, mimeType), filePath, mimeType, progress, cancel),
        path);
}

YDocument CloudProjectDataStore::renameDocument(const QUuid& id, const QString& name)
{
    const QByteArray body = cloud::sentBody(UpdateDocumentBody{name}.toJson());
    return mappedDocument(apiClient_->request<DocumentResponseDTO>(documentPath(id), u"PATCH"_s, {}, body));
}

// Success has no value to return; a failed request reaches the caller as the client's exception.
void CloudProjectDataStore::deleteDocument(const QUuid& id)
{
    apiClient_->request<EmptyAPIResponse>(documentPath(id), u"DELETE"_s);
}

QByteArray CloudProjectDataStore::downloadDocument(const QUuid& id) { return downloadDocument(id, {}); }

QByteArray CloudProjectDataStore::downloadDocument(const QUuid& id, const TransferProgress& progress)
{
    return apiClient_->download(documentPath(id) + u"/download"_s, {}, {}, progress).data;
}

// The empty braces are the query: a download needs nothing beyond the id in its path.
APIFileSaved CloudProjectDataStore::downloadDocumentToFile(const QUuid& id, const QString& destination,
                                                           const TransferProgress& progress,
                                                           const CancellationToken& cancel)
{
    return apiClient_->downloadToFile(documentPath(id) + u"/download"_s, {}, destination, progress, cancel);
}

QByteArray CloudProjectDataStore::downloadDocumentThumbnail(const QUuid& id)
{
    return apiClient_->download(documentPath(id) + u"/thumbnail"_s).data;
}

// Linked folders are links to this computer's file system; the backend has nowhere to keep them.

QList<YLocalFolder> CloudProjectDataStore::listLocalFolders(const DocumentContext&) { throw foldersStayLocal(); }

YLocalFolder CloudProjectDataStore::linkLocalFolder(const QUuid&, const DocumentContext&, const QUrl&)
{
    throw foldersStayLocal();
}

void CloudProjectDataStore::deleteLocalFolder(const QUuid&) { throw foldersStayLocal(); }

} // namespace yorvane
