#pragma once

// The backend's side of moving projects, served on the loopback backend: it keeps the projects moved to it and
// answers the transfer routes as the backend does. An import of a project id it already holds is refused
// (the backend's ids are unique), a deleted project frees its id, and a completed move to this computer marks
// the cloud copy deleted. A test crafts what the backend gets wrong: a report that created fewer records than
// it was sent, an export of its own making.

#include "core/ids.h"
#include "support/backend/loopback_backend.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QMutex>
#include <QSet>
#include <QUuid>

#include <functional>
#include <utility>

namespace yorvane::test {

class TransferBackend {
public:
    explicit TransferBackend(LoopbackBackend& backend)
        : backend_(backend)
    {
        using namespace Qt::StringLiterals;
        backend.handle(u"POST"_s, u"projects/sync/local-to-cloud"_s,
                       [this](const RecordedRequest& request) { return importProject(request.json().toObject()); });
        backend.handle(u"GET"_s, u"roadmap-items"_s, [this](const RecordedRequest& request) {
            const QMutexLocker lock(&mutex_);
            return ScriptedReply::envelope(QJsonObject{{u"items"_s, roadmaps_.value(projectOf(request))}});
        });
        backend.handle(u"POST"_s, u"roadmap-items"_s, [this](const RecordedRequest& request) {
            // The backend stamps the times of what it creates.
            QJsonObject item = request.json().toObject();
            item.insert(u"createdAt"_s, u"2026-12-01T10:00:00.000Z"_s);
            item.insert(u"updatedAt"_s, u"2026-12-01T10:00:00.000Z"_s);
            const QMutexLocker lock(&mutex_);
            QJsonArray& items = roadmaps_[*ids::parse(item[u"projectId"_s].toString())];
            items.append(item);
            return ScriptedReply::envelope(QJsonObject{{u"item"_s, item}});
        });
        backend.handle(u"GET"_s, u"documents"_s, [this](const RecordedRequest& request) {
            const QMutexLocker lock(&mutex_);
            QJsonArray listed;
            for (const QJsonObject& document : documents_.value(projectOf(request)))
                listed.append(document);
            return ScriptedReply::envelope(QJsonObject{{u"documents"_s, listed}});
        });
        backend.handle(u"GET"_s, u"projects"_s, [this](const RecordedRequest& request) {
            const QMutexLocker lock(&mutex_);
            QJsonArray listed;
            if (request.query.isEmpty()) {
                for (auto it = projects_.cbegin(); it != projects_.cend(); ++it) {
                    if (!deleted_.contains(it.key()))
                        listed.append(cloudProject(it.value()[u"project"_s].toObject()));
                }
            }
            return ScriptedReply::envelope(QJsonObject{{u"projects"_s, listed}});
        });
        backend.handle(u"GET"_s, u"tasks"_s, [this](const RecordedRequest&) {
            const QMutexLocker lock(&mutex_);
            return ScriptedReply::envelope(QJsonObject{{u"tasks"_s, cloudTasks_}});
        });
    }

    // The routes of one project's id: its deletion, its export for a move to this computer (`exported` is the
    // reply's data) and the completion of that move.
    void serve(const QUuid& id, const QJsonObject& exported = {})
    {
        using namespace Qt::StringLiterals;
        const QString path = u"projects/"_s + ids::lower(id);
        backend_.handle(u"DELETE"_s, path, [this, id](const RecordedRequest&) {
            const QMutexLocker lock(&mutex_);
            if (!projects_.remove(id))
                return ScriptedReply::failure(404, u"not_found"_s, u"Project not found."_s);
            roadmaps_.remove(id);
            documents_.remove(id);
            deleted_.remove(id);
            return ScriptedReply::text(204, "");
        });
        // Without an export of the test's making, the project as the backend holds it.
        backend_.handle(u"GET"_s, path + u"/sync/cloud-to-local"_s, [this, id, exported](const RecordedRequest&) {
            if (!exported.isEmpty())
                return ScriptedReply::envelope(exported);
            const QMutexLocker lock(&mutex_);
            if (!projects_.contains(id) || deleted_.contains(id))
                return ScriptedReply::failure(404, u"not_found"_s, u"Project not found."_s);
            return ScriptedReply::envelope(QJsonObject{{u"snapshot"_s, projects_.value(id)},
                                                       {u"warnings"_s, QJsonArray{u"Invites stay in the cloud."_s}}});
        });
        backend_.handle(u"POST"_s, path + u"/sync/cloud-to-local/complete"_s, [this, id](const RecordedRequest& r) {
            const QMutexLocker lock(&mutex_);
            deleted_.insert(id);
            return ScriptedReply::envelope(QJsonObject{
                {u"cloudProjectId"_s, ids::lower(id)},
                {u"localProjectId"_s, r.json()[u"localProjectId"_s]},
                {u"deleted"_s, true},
                {u"deletedAt"_s, u"2026-12-01T10:00:00.000Z"_s},
                {u"purgeAfter"_s, u"2026-12-31T10:00:00.000Z"_s},
                {u"softDeleteDays"_s, 30}});
        });
    }

    // The routes of one document's id: its upload (kept under the project the query names) and download.
    void serveDocument(const QUuid& id)
    {
        using namespace Qt::StringLiterals;
        const QString path = u"documents/"_s + ids::lower(id);
        backend_.handle(u"PUT"_s, path + u"/content"_s, [this, id](const RecordedRequest& request) {
            QJsonObject document{{u"id"_s, ids::lower(id)}, {u"scope"_s, u"project"_s}};
            for (const auto& [name, value] : request.query)
                document.insert(name, value);
            document.insert(u"sizeBytes"_s, request.body.size());
            document.insert(u"createdAt"_s, u"2026-12-01T10:00:00.000Z"_s);
            document.insert(u"updatedAt"_s, u"2026-12-01T10:00:00.000Z"_s);
            const QMutexLocker lock(&mutex_);
            QList<QJsonObject>& documents = documents_[*ids::parse(document[u"projectId"_s].toString())];
            documents.removeIf([&](const QJsonObject& held) { return held[u"id"_s] == document[u"id"_s]; });
            documents.append(document);
            bytes_.insert(id, request.body);
            return ScriptedReply::envelope(QJsonObject{{u"document"_s, document}});
        });
        backend_.handle(u"GET"_s, path + u"/download"_s, [this, id](const RecordedRequest&) {
            const QMutexLocker lock(&mutex_);
            return ScriptedReply::text(200, bytes_.value(id), "application/octet-stream");
        });
    }

    // The next imports report this many records fewer of the kind (a key of the report's `created`).
    void createFewer(const QString& kind, int missing)
    {
        const QMutexLocker lock(&mutex_);
        shortfall_.insert(kind, missing);
    }
    // What the task list of any project answers (the backend's task records).
    void setCloudTasks(const QJsonArray& tasks)
    {
        const QMutexLocker lock(&mutex_);
        cloudTasks_ = tasks;
    }

    // The import body of every project the backend holds, by id.
    QHash<QUuid, QJsonObject> projects() const
    {
        const QMutexLocker lock(&mutex_);
        return projects_;
    }
    bool markedDeleted(const QUuid& id) const
    {
        const QMutexLocker lock(&mutex_);
        return deleted_.contains(id);
    }
    QJsonArray roadmapItems(const QUuid& projectId) const
    {
        const QMutexLocker lock(&mutex_);
        return roadmaps_.value(projectId);
    }
    // Each document of the project: its name and bytes.
    QList<std::pair<QString, QByteArray>> documents(const QUuid& projectId) const
    {
        using namespace Qt::StringLiterals;
        const QMutexLocker lock(&mutex_);
        QList<std::pair<QString, QByteArray>> out;
        for (const QJsonObject& document : documents_.value(projectId))
            out.append({document[u"name"_s].toString(),
                        bytes_.value(*ids::parse(document[u"id"_s].toString()))});
        return out;
    }

private:
    ScriptedReply importProject(const QJsonObject& body)
    {
        using namespace Qt::StringLiterals;
        const QMutexLocker lock(&mutex_);
        const QJsonObject project = body[u"project"_s].toObject();
        const std::optional<QUuid> id = ids::parse(project[u"id"_s].toString());
        if (!id)
            return ScriptedReply::failure(422, u"validation_error"_s, u"Project id is invalid."_s);
        // A copy marked deleted when its project moved to this computer frees the id for its way back.
        if (projects_.contains(*id) && !deleted_.contains(*id))
            return ScriptedReply::failure(409, u"conflict"_s, u"A project with this id already exists."_s);
        deleted_.remove(*id);
        roadmaps_.remove(*id);
        documents_.remove(*id);
        projects_.insert(*id, body);

        QJsonObject created{{u"projects"_s, 1}};
        for (const QString& kind :
             {u"categories"_s, u"tasks"_s, u"checklistItems"_s, u"taskCompletions"_s, u"notes"_s,
              u"financeRecords"_s, u"subscriptions"_s, u"subscriptionPrices"_s, u"subscriptionPaymentOccurrences"_s,
              u"companies"_s, u"projectCompanies"_s, u"vaultRecords"_s})
            created.insert(kind, body[kind].toArray().size() - shortfall_.value(kind));
        QJsonObject categoryIdMap;
        for (const QJsonValue& category : body[u"categories"_s].toArray())
            categoryIdMap.insert(category[u"id"_s].toString(), category[u"id"_s].toString());
        const QJsonObject report{{u"created"_s, created},
                                 {u"reused"_s, QJsonObject{{u"categories"_s, 0}, {u"companies"_s, 0}}},
                                 {u"remapped"_s, QJsonObject{{u"categories"_s, QJsonArray{}}}},
                                 {u"conflicts"_s, QJsonArray{}},
                                 {u"warnings"_s, QJsonArray{}}};
        return ScriptedReply::envelope(QJsonObject{
            {u"project"_s, cloudProject(project)}, {u"categoryIdMap"_s, categoryIdMap}, {u"report"_s, report}});
    }

    // A project of an import body as the backend answers with it.
    static QJsonObject cloudProject(const QJsonObject& project)
    {
        using namespace Qt::StringLiterals;
        QJsonObject out{{u"id"_s, project[u"id"_s]},
                        {u"name"_s, project[u"name"_s]},
                        {u"mode"_s, u"cloud"_s},
                        {u"status"_s, project[u"status"_s]},
                        {u"createdAt"_s, project[u"createdAt"_s]},
                        {u"updatedAt"_s, project[u"updatedAt"_s]}};
        if (project.contains(u"archivedAt"_s))
            out.insert(u"archivedAt"_s, project[u"archivedAt"_s]);
        return out;
    }

    static QUuid projectOf(const RecordedRequest& request)
    {
        for (const auto& [name, value] : request.query) {
            if (name == QLatin1String("projectId"))
                return ids::parse(value).value_or(QUuid());
        }
        return {};
    }

    LoopbackBackend& backend_;
    mutable QMutex mutex_;
    QHash<QUuid, QJsonObject> projects_;
    QSet<QUuid> deleted_;
    QHash<QString, int> shortfall_;
    QHash<QUuid, QJsonArray> roadmaps_;
    QHash<QUuid, QList<QJsonObject>> documents_;
    QHash<QUuid, QByteArray> bytes_;
    QJsonArray cloudTasks_;
};

} // namespace yorvane::test
