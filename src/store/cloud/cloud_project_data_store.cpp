#include "store/cloud/cloud_project_data_store.h"

#include "core/ids.h"
#include "store/cloud/cloud_reply_mapping.h"
#include "store/cloud/cloud_sent_body.h"

#include <algorithm>
#include <future>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

QString projectPath(const QUuid& id) { return u"projects/"_s + ids::lower(id); }

} // namespace

CloudProjectDataStore::CloudProjectDataStore(std::shared_ptr<const APIClient> apiClient)
    : apiClient_(std::move(apiClient))
{
}

CloudProjectDataStore::~CloudProjectDataStore() = default;

QList<YProject> CloudProjectDataStore::listProjects()
{
    // Both reads at once: the list screen waits for the slower of the two, not for their sum.
    const CancellationToken cancelArchived;
    std::future<ProjectListResponseDTO> archived = std::async(std::launch::async, [this, cancelArchived] {
        return apiClient_->request<ProjectListResponseDTO>(u"projects"_s, u"GET"_s, {{u"filter"_s, u"archived"_s}},
                                                           std::nullopt, cancelArchived);
    });
    ProjectListResponseDTO active;
    try {
        active = apiClient_->request<ProjectListResponseDTO>(u"projects"_s, u"GET"_s);
    } catch (...) {
        // The active read's error is the one to report; the archived read is not left running behind it.
        cancelArchived.cancel();
        archived.wait();
        throw;
    }
    QList<YProject> projects = active.toModel();
    const QList<YProject> archivedProjects = archived.get().toModel();
    // A project caught between the two reads while being archived comes back in both; it is shown once,
    // as the active read saw it.
    for (const YProject& project : archivedProjects) {
        const bool listed = std::any_of(projects.cbegin(), projects.cend(),
                                        [&](const YProject& other) { return other.id == project.id; });
        if (!listed)
            projects.append(project);
    }
    return projects;
}

YProject CloudProjectDataStore::createProject(const QUuid& id, const QString& name, ProjectMode /*mode*/)
{
    // The mode is the routing store's business: whatever reaches this store is a cloud project.
    const QByteArray body = cloud::sentBody(CreateProjectBody{id, name}.toJson());
    return cloud::requireMapped(apiClient_->request<ProjectResponseDTO>(u"projects"_s, u"POST"_s, {}, body),
                                u"Project"_s);
}

YProject CloudProjectDataStore::updateProject(const QUuid& id, const UpdateProjectBody& body)
{
    return cloud::requireMapped(apiClient_->request<ProjectResponseDTO>(projectPath(id), u"PATCH"_s, {},
                                                                        cloud::sentBody(body.toJson())),
                                u"Project"_s);
}

void CloudProjectDataStore::deleteProject(const QUuid& id)
{
    apiClient_->request<EmptyAPIResponse>(projectPath(id), u"DELETE"_s);
}

QByteArray CloudProjectDataStore::fetchProjectIcon(const QUuid& id)
{
    return apiClient_->download(projectPath(id) + u"/icon"_s).data;
}

YProject CloudProjectDataStore::uploadProjectIcon(const QUuid& id, const QByteArray& pngData)
{
    const QJsonObject body{{u"iconBase64"_s, QString::fromLatin1(pngData.toBase64())}};
    return cloud::requireMapped(apiClient_->request<ProjectResponseDTO>(projectPath(id) + u"/icon"_s, u"PUT"_s, {},
                                                                        cloud::sentBody(body)),
                                u"Project"_s);
}

QByteArray CloudProjectDataStore::exportProjectJSON(const QUuid& id)
{
    return apiClient_->download(u"exports/"_s + projectPath(id)).data;
}

QByteArray CloudProjectDataStore::exportFinanceJSON(const FinanceContext& context)
{
    const QString path = context.projectId() ? u"exports/"_s + projectPath(*context.projectId())
                                             : u"exports/personal"_s;
    return apiClient_->download(path, {{u"sections"_s, u"finance,subscriptions"_s}}).data;
}

} // namespace yorvane
