#pragma once

// Companies, vault records and the domain CSV import. One area of ProjectDataStore (project_data_store.h
// holds the conventions every area follows).

#include "model/finance/scope_context.h"
#include "model/imports/y_import_apply_result.h"
#include "model/vault/y_company.h"
#include "model/vault/y_company_type.h"
#include "model/vault/y_vault_record.h"
#include "store/wire/vault_wire.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QUuid>

#include <optional>

namespace yorvane {

class VaultStore {
public:
    virtual ~VaultStore() = default;

    VaultStore(const VaultStore&) = delete;
    VaultStore& operator=(const VaultStore&) = delete;

    // ---- Companies ----

    // All of the user's companies (no project) or those linked to a project. Route: project.
    virtual QList<YCompany> listCompanies(const std::optional<YCompanyType>& type,
                                          const std::optional<QUuid>& projectId) = 0;
    // With a project id, also links it to that project. Route: project.
    virtual YCompany createCompany(const QUuid& id, YCompanyType type, const QString& name,
                                   const std::optional<QString>& websiteUrl, const std::optional<QString>& notes,
                                   const std::optional<QUuid>& projectId) = 0;
    // `id` is the new link's. Returns the company. Route: project.
    virtual YCompany linkCompany(const QUuid& id, const QUuid& projectId, const QUuid& companyId) = 0;

    // ---- Vault records ----

    // The records not deleted, optionally of one company only. Route: project; demo: local.
    virtual QList<YVaultRecord> listVaultRecords(const VaultContext& in, const std::optional<QUuid>& companyId) = 0;
    // How many records not deleted the context holds of each type: a card that shows counts asks for them, not
    // for the records. A store that can count where the records are does so. Route: project; demo: local.
    virtual QMap<YVaultRecordType, int> countVaultRecords(const VaultContext& in)
    {
        QMap<YVaultRecordType, int> counts;
        for (const YVaultRecord& record : listVaultRecords(in, std::nullopt))
            counts[record.type] += 1;
        return counts;
    }
    // In the body's context. Route: project; demo: local.
    virtual YVaultRecord createVaultRecord(const CreateVaultRecordBody& body) = 0;
    // Route: record (vaultRecord).
    virtual YVaultRecord updateVaultRecord(const QUuid& id, const UpdateVaultRecordBody& body) = 0;
    // Route: record (vaultRecord).
    virtual void deleteVaultRecord(const QUuid& id) = 0;

    // Domain records become vault records. Route: project; demo: local.
    virtual YImportApplyResult importDomainRecordsCSV(const VaultContext& context, const QString& csv) = 0;

protected:
    VaultStore() = default;
};

} // namespace yorvane
