#include "store/cloud/cloud_project_data_store.h"

using namespace Qt::StringLiterals;

namespace yorvane {

// Not built for the cloud yet. Each operation refuses with a sentence that says so.

QList<YNote> CloudProjectDataStore::listNotes(const NoteListContext&) { throw notAvailableYet(u"listNotes"_s); }

YNote CloudProjectDataStore::createNote(const QUuid&, const NoteListContext&, const QString&,
                                        const std::optional<QString>&, const std::optional<bool>&)
{
    throw notAvailableYet(u"createNote"_s);
}

YNote CloudProjectDataStore::updateNote(const QUuid&, const Patch<QString>&, const std::optional<QString>&,
                                        const std::optional<bool>&)
{
    throw notAvailableYet(u"updateNote"_s);
}

void CloudProjectDataStore::deleteNote(const QUuid&) { throw notAvailableYet(u"deleteNote"_s); }

YProjectNotesAggregate CloudProjectDataStore::loadProjectNotes(const QUuid&, YProjectNotesSourceFilter,
                                                               const std::optional<QUuid>&,
                                                               const std::optional<QString>&)
{
    throw notAvailableYet(u"loadProjectNotes"_s);
}

YNoteCategory CloudProjectDataStore::createNoteCategory(const QUuid&, const QUuid&, const QString&,
                                                        const std::optional<qint64>&)
{
    throw notAvailableYet(u"createNoteCategory"_s);
}

YNoteCategory CloudProjectDataStore::updateNoteCategory(const QUuid&, const QUuid&, const std::optional<QString>&,
                                                        const std::optional<qint64>&)
{
    throw notAvailableYet(u"updateNoteCategory"_s);
}

YNoteCategory CloudProjectDataStore::archiveNoteCategory(const QUuid&, const QUuid&)
{
    throw notAvailableYet(u"archiveNoteCategory"_s);
}

YNote CloudProjectDataStore::createProjectNote(const QUuid&, const QUuid&, const std::optional<QString>&,
                                               const QString&, const std::optional<QUuid>&, bool,
                                               const std::optional<qint64>&)
{
    throw notAvailableYet(u"createProjectNote"_s);
}

YNote CloudProjectDataStore::updateProjectNote(const QUuid&, const Patch<QString>&, const std::optional<QString>&,
                                               const Patch<QUuid>&, const std::optional<bool>&, const Patch<qint64>&)
{
    throw notAvailableYet(u"updateProjectNote"_s);
}

YImportApplyResult CloudProjectDataStore::importTasksCSV(const TaskListContext&, const QString&)
{
    throw notAvailableYet(u"importTasksCSV"_s);
}

YImportApplyResult CloudProjectDataStore::importFinanceRecordsCSV(const FinanceContext&, const QString&)
{
    throw notAvailableYet(u"importFinanceRecordsCSV"_s);
}

YImportApplyResult CloudProjectDataStore::importSubscriptionsCSV(const FinanceContext&, const QString&)
{
    throw notAvailableYet(u"importSubscriptionsCSV"_s);
}

YImportApplyResult CloudProjectDataStore::importDomainRecordsCSV(const VaultContext&, const QString&)
{
    throw notAvailableYet(u"importDomainRecordsCSV"_s);
}

QList<YCompany> CloudProjectDataStore::listCompanies(const std::optional<YCompanyType>&, const std::optional<QUuid>&)
{
    throw notAvailableYet(u"listCompanies"_s);
}

YCompany CloudProjectDataStore::createCompany(const QUuid&, YCompanyType, const QString&, const std::optional<QString>&,
                                              const std::optional<QString>&, const std::optional<QUuid>&)
{
    throw notAvailableYet(u"createCompany"_s);
}

YCompany CloudProjectDataStore::linkCompany(const QUuid&, const QUuid&, const QUuid&)
{
    throw notAvailableYet(u"linkCompany"_s);
}

QList<YVaultRecord> CloudProjectDataStore::listVaultRecords(const VaultContext&, const std::optional<QUuid>&)
{
    throw notAvailableYet(u"listVaultRecords"_s);
}

YVaultRecord CloudProjectDataStore::createVaultRecord(const CreateVaultRecordBody&)
{
    throw notAvailableYet(u"createVaultRecord"_s);
}

YVaultRecord CloudProjectDataStore::updateVaultRecord(const QUuid&, const UpdateVaultRecordBody&)
{
    throw notAvailableYet(u"updateVaultRecord"_s);
}

void CloudProjectDataStore::deleteVaultRecord(const QUuid&) { throw notAvailableYet(u"deleteVaultRecord"_s); }

YDocumentList CloudProjectDataStore::listDocuments(const DocumentContext&)
{
    throw notAvailableYet(u"listDocuments"_s);
}

YDocument CloudProjectDataStore::uploadDocument(const QUuid&, const DocumentContext&, const QString&, const QString&,
                                                const QByteArray&)
{
    throw notAvailableYet(u"uploadDocument"_s);
}

YDocument CloudProjectDataStore::renameDocument(const QUuid&, const QString&)
{
    throw notAvailableYet(u"renameDocument"_s);
}

void CloudProjectDataStore::deleteDocument(const QUuid&) { throw notAvailableYet(u"deleteDocument"_s); }

QByteArray CloudProjectDataStore::downloadDocument(const QUuid&) { throw notAvailableYet(u"downloadDocument"_s); }

QByteArray CloudProjectDataStore::downloadDocumentThumbnail(const QUuid&)
{
    throw notAvailableYet(u"downloadDocumentThumbnail"_s);
}

QList<YLocalFolder> CloudProjectDataStore::listLocalFolders(const DocumentContext&)
{
    throw notAvailableYet(u"listLocalFolders"_s);
}

YLocalFolder CloudProjectDataStore::linkLocalFolder(const QUuid&, const DocumentContext&, const QUrl&)
{
    throw notAvailableYet(u"linkLocalFolder"_s);
}

void CloudProjectDataStore::deleteLocalFolder(const QUuid&) { throw notAvailableYet(u"deleteLocalFolder"_s); }

} // namespace yorvane
