/*
 * Carries the vault's company and record calls to the backend. Companies are created for the
 * account and joined to a project by a separate link call, while records are listed within a
 * context and optionally narrowed to one company. Bodies pass through cloud::sentBody before
 * sending, and single-record replies through cloud::requireMapped, so both an overlong text and an
 * unusable reply surface as exceptions.
 */
#include "store/cloud/cloud_project_data_store.h"

#include "core/ids.h"
#include "store/cloud/cloud_context_query.h"
#include "store/cloud/cloud_reply_mapping.h"
#include "store/cloud/cloud_sent_body.h"
#include "store/wire/company_wire.h"
#include "store/wire/vault_wire.h"

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

QString vaultRecordPath(const QUuid& id) { return u"vault/records/"_s + ids::lower(id); }

YVaultRecord mappedVaultRecord(const VaultRecordResponseDTO& reply)
{
    return cloud::requireMapped(reply, u"Vault record"_s);
}

} // namespace

// The two filters are independent: an absent one is left out of the query, and with neither the
// query is empty.
QList<YCompany> CloudProjectDataStore::listCompanies(const std::optional<YCompanyType>& type,
                                                     const std::optional<QUuid>& projectId)
{
    QueryItems query;
    if (type)
        query.append({u"type"_s, wireString(*type)});
    if (projectId)
        query.append({u"projectId"_s, ids::lower(*projectId)});
    return apiClient_->request<CompanyListResponseDTO>(u"vault/companies"_s, u"GET"_s, query).toModel();
}

// The last parameter is unnamed and unread, so passing a project here does not link the company to
// it.
YCompany CloudProjectDataStore::createCompany(const QUuid& id, YCompanyType type, const QString& name,
                                              const std::optional<QString>& websiteUrl,
                                              const std::optional<QString>& notes,
                                              const std::optional<QUuid>& /*projectId*/)
{
    // A company belongs to the whole account; a project's vault links it afterwards (linkCompany).
    const CreateCompanyBody body{id, type, name, websiteUrl, notes};
    return cloud::requireMapped(apiClient_->request<CompanyResponseDTO>(u"vault/companies"_s, u"POST"_s, {},
                                                                        cloud::sentBody(body.toJson())),
                                u"Company"_s);
}

// `id` is the caller's id for the link itself, distinct from `companyId`. The reply is a link
// response whose mapped value is the company, which is why a failure names the link and not the
// company.
YCompany CloudProjectDataStore::linkCompany(const QUuid& id, const QUuid& projectId, const QUuid& companyId)
{
    const ProjectCompanyLinkBody body{id, projectId, companyId};
    return cloud::requireMapped(apiClient_->request<ProjectCompanyLinkResponseDTO>(
                                    u"vault/project-companies"_s, u"POST"_s, {}, cloud::sentBody(body.toJson())),
                                u"Project-company link"_s);
}

// The company filter is added to the context and does not replace it.
QList<YVaultRecord> CloudProjectDataStore::listVaultRecords(const VaultContext& in,
                                                            const std::optional<QUuid>& companyId)
{
    QueryItems query = cloud::contextQuery(in.projectId());
    if (companyId)
        query.append({u"companyId"_s, ids::lower(*companyId)});
    return apiClient_->request<VaultRecordListResponseDTO>(u"vault/records"_s, u"GET"_s, query).toModel();
}

YVaultRecord CloudProjectDataStore::createVaultRecord(const CreateVaultRecordBody& body)
{
    return mappedVaultRecord(apiClient_->request<VaultRecordResponseDTO>(u"vault/records"_s, u"POST"_s, {},
                                                                         cloud::sentBody(body.toJson())));
}

// Needs no context, as the record's id alone forms the path.
YVaultRecord CloudProjectDataStore::updateVaultRecord(const QUuid& id, const UpdateVaultRecordBody& body)
{
    return mappedVaultRecord(apiClient_->request<VaultRecordResponseDTO>(vaultRecordPath(id), u"PATCH"_s, {},
                                                                         cloud::sentBody(body.toJson())));
}

void CloudProjectDataStore::deleteVaultRecord(const QUuid& id)
{
    apiClient_->request<EmptyAPIResponse>(vaultRecordPath(id), u"DELETE"_s);
}

} // namespace yorvane
