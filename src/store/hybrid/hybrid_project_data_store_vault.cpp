/*
 * Routes companies, vault records, documents and linked folders to one store for each call.
 * Companies go by an optional project, record and document lists and new entries by their context,
 * and existing records and documents by their id. Linked folders skip the choice and use the local
 * store. A wrong context therefore means a wrong store for a new entry, while later calls by id
 * depend on the record being found.
 */
#include "store/hybrid/hybrid_project_data_store.h"

namespace yorvane {

// ---- Companies: by the project named, without a demo test; without a project, the workspace's companies
// in the backend. ----

QList<YCompany> HybridProjectDataStore::listCompanies(const std::optional<YCompanyType>& type,
                                                      const std::optional<QUuid>& projectId)
{
    // The project is used twice: to pick the store and, passed on, as an argument of the list
    // itself.
    return byProject(projectId, [&](ProjectDataStore& store) { return store.listCompanies(type, projectId); });
}

YCompany HybridProjectDataStore::createCompany(const QUuid& id, YCompanyType type, const QString& name,
                                               const std::optional<QString>& websiteUrl,
                                               const std::optional<QString>& notes,
                                               const std::optional<QUuid>& projectId)
{
    // Same choice as in listCompanies, so a company made for a project shows up in the store that
    // project's list is read from.
    return byProject(projectId, [&](ProjectDataStore& store) {
        return store.createCompany(id, type, name, websiteUrl, notes, projectId);
    });
}

YCompany HybridProjectDataStore::linkCompany(const QUuid& id, const QUuid& projectId, const QUuid& companyId)
{
    // Of the three ids only the project's picks the store. The company's is passed on without
    // asking where that company is kept.
    return byRecord(RoutedRecord::project, projectId,
                    [&](ProjectDataStore& store) { return store.linkCompany(id, projectId, companyId); });
}

// ---- Vault records ----

QList<YVaultRecord> HybridProjectDataStore::listVaultRecords(const VaultContext& in,
                                                             const std::optional<QUuid>& companyId)
{
    // The company id does not affect the choice; the context alone does.
    return byContext(in, [&](ProjectDataStore& store) { return store.listVaultRecords(in, companyId); });
}

QMap<YVaultRecordType, int> HybridProjectDataStore::countVaultRecords(const VaultContext& in)
{
    return byContext(in, [&](ProjectDataStore& store) { return store.countVaultRecords(in); });
}

YVaultRecord HybridProjectDataStore::createVaultRecord(const CreateVaultRecordBody& body)
{
    // The context is taken from the body, so the body has to be complete before the call.
    return byContext(body.context, [&](ProjectDataStore& store) { return store.createVaultRecord(body); });
}

YVaultRecord HybridProjectDataStore::updateVaultRecord(const QUuid& id, const UpdateVaultRecordBody& body)
{
    // Goes by the record's id; nothing in the update can send it to the other store.
    return byRecord(RoutedRecord::vaultRecord, id,
                    [&](ProjectDataStore& store) { return store.updateVaultRecord(id, body); });
}

void HybridProjectDataStore::deleteVaultRecord(const QUuid& id)
{
    byRecord(RoutedRecord::vaultRecord, id, [&](ProjectDataStore& store) { store.deleteVaultRecord(id); });
}

// ---- Documents: one store's list, never a merge ----

YDocumentList HybridProjectDataStore::listDocuments(const DocumentContext& in)
{
    return byContext(in, [&](ProjectDataStore& store) { return store.listDocuments(in); });
}

YDocument HybridProjectDataStore::uploadDocument(const QUuid& id, const DocumentContext& context, const QString& name,
                                                 const QString& mimeType, const QByteArray& data)
{
    // Name, type and data are captured by reference, so the file's bytes are not copied on the way
    // to the store.
    return byContext(context,
                     [&](ProjectDataStore& store) { return store.uploadDocument(id, context, name, mimeType, data); });
}

YDocument HybridProjectDataStore::renameDocument(const QUuid& id, const QString& name)
{
    return byRecord(RoutedRecord::document, id,
                    [&](ProjectDataStore& store) { return store.renameDocument(id, name); });
}

void HybridProjectDataStore::deleteDocument(const QUuid& id)
{
    byRecord(RoutedRecord::document, id, [&](ProjectDataStore& store) { store.deleteDocument(id); });
}

QByteArray HybridProjectDataStore::downloadDocument(const QUuid& id)
{
    // The whole content comes back as one byte array, from the store that holds the document.
    return byRecord(RoutedRecord::document, id, [&](ProjectDataStore& store) { return store.downloadDocument(id); });
}

QByteArray HybridProjectDataStore::downloadDocumentThumbnail(const QUuid& id)
{
    // Looked up by the same kind and id as the full download, so preview and file come from the
    // same store.
    return byRecord(RoutedRecord::document, id,
                    [&](ProjectDataStore& store) { return store.downloadDocumentThumbnail(id); });
}

// ---- Folders of this computer: always the local store ----

QList<YLocalFolder> HybridProjectDataStore::listLocalFolders(const DocumentContext& in)
{
    // The context is passed on but not used for routing: folders linked to a cloud project are
    // listed from this computer too.
    return onLocal([&](ProjectDataStore& store) { return store.listLocalFolders(in); });
}

YLocalFolder HybridProjectDataStore::linkLocalFolder(const QUuid& id, const DocumentContext& context, const QUrl& url)
{
    // Must stay on the same side as the list above, or a newly linked folder would not appear in
    // it.
    return onLocal([&](ProjectDataStore& store) { return store.linkLocalFolder(id, context, url); });
}

void HybridProjectDataStore::deleteLocalFolder(const QUuid& id)
{
    // No lookup by id is needed, as folders have only one place to be.
    onLocal([&](ProjectDataStore& store) { store.deleteLocalFolder(id); });
}

} // namespace yorvane
