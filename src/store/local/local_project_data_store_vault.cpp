#include "store/local/local_project_data_store.h"

using namespace Qt::StringLiterals;

namespace yorvane {

// Companies and vault records: not built yet. Each operation refuses with a sentence that says so.

QList<YCompany> LocalProjectDataStore::listCompanies(const std::optional<YCompanyType>& /*type*/,
                                                     const std::optional<QUuid>& /*projectId*/)
{
    throw notAvailableYet(u"listCompanies"_s);
}

YCompany LocalProjectDataStore::createCompany(const QUuid& /*id*/, YCompanyType /*type*/, const QString& /*name*/,
                                              const std::optional<QString>& /*websiteUrl*/,
                                              const std::optional<QString>& /*notes*/,
                                              const std::optional<QUuid>& /*projectId*/)
{
    throw notAvailableYet(u"createCompany"_s);
}

YCompany LocalProjectDataStore::linkCompany(const QUuid& /*id*/, const QUuid& /*projectId*/, const QUuid& /*companyId*/)
{
    throw notAvailableYet(u"linkCompany"_s);
}

QList<YVaultRecord> LocalProjectDataStore::listVaultRecords(const VaultContext& /*in*/,
                                                            const std::optional<QUuid>& /*companyId*/)
{
    throw notAvailableYet(u"listVaultRecords"_s);
}

YVaultRecord LocalProjectDataStore::createVaultRecord(const CreateVaultRecordBody& /*body*/)
{
    throw notAvailableYet(u"createVaultRecord"_s);
}

YVaultRecord LocalProjectDataStore::updateVaultRecord(const QUuid& /*id*/, const UpdateVaultRecordBody& /*body*/)
{
    throw notAvailableYet(u"updateVaultRecord"_s);
}

void LocalProjectDataStore::deleteVaultRecord(const QUuid& /*id*/)
{
    throw notAvailableYet(u"deleteVaultRecord"_s);
}

} // namespace yorvane
