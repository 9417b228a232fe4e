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

namespace yorvane::test {

class TransferBackend {
public:
    explicit TransferBackend(LoopbackBackend& backend)
        : backend_(backend)
    {
        using namespace Qt::StringLiterals;
        backend.handle(u"POST"_s, u"projects/sync/local-to-cloud"_s,
                       [this](const RecordedRequest& request) { return importProject(request.json().toObject()); });
        backend.handle(u"GET"_s, u"roadmap-items"_s, [](const RecordedRequest&) {
            return ScriptedReply::envelope(QJsonObject{{u"items"_s, QJsonArray{}}});
        });
        backend.handle(u"POST"_s, u"roadmap-items"_s, [](const RecordedRequest& request) {
            QJsonObject item = request.json().toObject();
            item.insert(u"createdAt"_s, u"2026-12-01T10:00:00.000Z"_s);
            item.insert(u"updatedAt"_s, u"2026-12-01T10:00:00.000Z"_s);
            return ScriptedReply::envelope(QJsonObject{{u"item"_s, item}});
        });
        backend.handle(u"GET"_s, u"documents"_s, [](const RecordedRequest&) {
            return ScriptedReply::envelope(QJsonObject{{u"documents"_s, QJsonArray{}}});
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
            return ScriptedReply::text(204, "");
        });
        backend_.handle(u"GET"_s, path + u"/sync/cloud-to-local"_s,
                        [exported](const RecordedRequest&) { return ScriptedReply::envelope(exported); });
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

private:
    ScriptedReply importProject(const QJsonObject& body)
    {
        using namespace Qt::StringLiterals;
        const QMutexLocker lock(&mutex_);
        const QJsonObject project = body[u"project"_s].toObject();
        const std::optional<QUuid> id = ids::parse(project[u"id"_s].toString());
        if (!id)
            return ScriptedReply::failure(422, u"validation_error"_s, u"Project id is invalid."_s);
        if (projects_.contains(*id))
            return ScriptedReply::failure(409, u"conflict"_s, u"A project with this id already exists."_s);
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
        const QJsonObject reply{{u"id"_s, ids::lower(*id)},
                                {u"name"_s, project[u"name"_s]},
                                {u"mode"_s, u"cloud"_s},
                                {u"status"_s, project[u"status"_s]},
                                {u"createdAt"_s, project[u"createdAt"_s]},
                                {u"updatedAt"_s, project[u"updatedAt"_s]}};
        return ScriptedReply::envelope(
            QJsonObject{{u"project"_s, reply}, {u"categoryIdMap"_s, categoryIdMap}, {u"report"_s, report}});
    }

    LoopbackBackend& backend_;
    mutable QMutex mutex_;
    QHash<QUuid, QJsonObject> projects_;
    QSet<QUuid> deleted_;
    QHash<QString, int> shortfall_;
    QJsonArray cloudTasks_;
};

} // namespace yorvane::test
