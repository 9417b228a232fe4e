#include "store/local/local_project_data_store.h"

using namespace Qt::StringLiterals;

namespace yorvane {

// Documents and linked folders: not built yet. Each operation refuses with a sentence that says so.

YDocumentList LocalProjectDataStore::listDocuments(const DocumentContext& /*in*/)
{
    throw notAvailableYet(u"listDocuments"_s);
}

YDocument LocalProjectDataStore::uploadDocument(const QUuid& /*id*/, const DocumentContext& /*context*/,
                                                const QString& /*name*/, const QString& /*mimeType*/,
                                                const QByteArray& /*data*/)
{
    throw notAvailableYet(u"uploadDocument"_s);
}

YDocument LocalProjectDataStore::renameDocument(const QUuid& /*id*/, const QString& /*name*/)
{
    throw notAvailableYet(u"renameDocument"_s);
}

void LocalProjectDataStore::deleteDocument(const QUuid& /*id*/)
{
    throw notAvailableYet(u"deleteDocument"_s);
}

QByteArray LocalProjectDataStore::downloadDocument(const QUuid& /*id*/)
{
    throw notAvailableYet(u"downloadDocument"_s);
}

QByteArray LocalProjectDataStore::downloadDocumentThumbnail(const QUuid& /*id*/)
{
    throw notAvailableYet(u"downloadDocumentThumbnail"_s);
}

QList<YLocalFolder> LocalProjectDataStore::listLocalFolders(const DocumentContext& /*in*/)
{
    throw notAvailableYet(u"listLocalFolders"_s);
}

YLocalFolder LocalProjectDataStore::linkLocalFolder(const QUuid& /*id*/, const DocumentContext& /*context*/,
                                                    const QUrl& /*url*/)
{
    throw notAvailableYet(u"linkLocalFolder"_s);
}

void LocalProjectDataStore::deleteLocalFolder(const QUuid& /*id*/)
{
    throw notAvailableYet(u"deleteLocalFolder"_s);
}

} // namespace yorvane
