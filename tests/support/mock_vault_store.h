#pragma once

// Companies and vault records as a GoogleMock: a model test of this area states exactly which calls it expects and
// what they answer.

#include "store/vault_store.h"

#include <gmock/gmock.h>

namespace yorvane::test {

class MockVaultStore : public VaultStore {
public:
    // Out of line, so that the mock's machinery is compiled once rather than in every test that includes it.
    MockVaultStore();
    ~MockVaultStore() override;

    MOCK_METHOD(QList<YCompany>, listCompanies, (const std::optional<YCompanyType>&, const std::optional<QUuid>&),
                (override));
    MOCK_METHOD(YCompany, createCompany,
                (const QUuid&, YCompanyType, const QString&, const std::optional<QString>&,
                 const std::optional<QString>&, const std::optional<QUuid>&),
                (override));
    MOCK_METHOD(YCompany, linkCompany, (const QUuid&, const QUuid&, const QUuid&), (override));
    MOCK_METHOD(QList<YVaultRecord>, listVaultRecords, (const VaultContext&, const std::optional<QUuid>&), (override));
    MOCK_METHOD(YVaultRecord, createVaultRecord, (const CreateVaultRecordBody&), (override));
    MOCK_METHOD(YVaultRecord, updateVaultRecord, (const QUuid&, const UpdateVaultRecordBody&), (override));
    MOCK_METHOD(void, deleteVaultRecord, (const QUuid&), (override));
    MOCK_METHOD(YImportApplyResult, importDomainRecordsCSV, (const VaultContext&, const QString&), (override));
};

} // namespace yorvane::test
