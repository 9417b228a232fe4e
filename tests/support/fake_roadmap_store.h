#pragma once

// An in-memory roadmap for model tests: it keeps items of any project, answers as the store of this computer
// does (a status without a progress sets 0 for planned and 100 for done; a progress is kept within 0 to 100),
// writes down every call with the title of the item it touches, and can be told to refuse a call:
//   "listRoadmapItems"   "createRoadmapItem Launch {...body...}"   "updateRoadmapItem Design {\"status\":\"done\"}"
// Safe to use from the worker pool: tests that keep a call in flight set `gate`, which runs first in every call.

#include "core/days.h"
#include "core/error.h"
#include "store/local_project_store_error.h"
#include "store/roadmap_store.h"

#include <QJsonDocument>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <functional>
#include <memory>

namespace yorvane::test {

class FakeRoadmapStore : public RoadmapStore {
public:
    QList<YRoadmapItem> items;
    // Runs at the start of every call with the operation's name, outside the store's lock.
    std::function<void(const QString& operation)> gate;

    // The `nth` call of `operation` from now on (1: the next one) throws an Error with `message`.
    void failOn(const QString& operation, int nth = 1, const QString& message = QStringLiteral("The store said no."))
    {
        QMutexLocker lock(&mutex_);
        failures_.append({operation, counts_.value(operation) + nth, message});
    }

    QStringList calls() const
    {
        QMutexLocker lock(&mutex_);
        return calls_;
    }
    void clearCalls()
    {
        QMutexLocker lock(&mutex_);
        calls_.clear();
    }

    QList<YRoadmapItem> listRoadmapItems(const QUuid& projectId) override
    {
        auto lock = enter(QStringLiteral("listRoadmapItems"));
        QList<YRoadmapItem> out;
        for (const YRoadmapItem& item : std::as_const(items)) {
            if (item.projectId == projectId)
                out.append(item);
        }
        return out;
    }

    YRoadmapItem createRoadmapItem(const CreateRoadmapItemBody& body) override
    {
        auto lock = enter(QStringLiteral("createRoadmapItem"), [&] { return body.title + u' ' + compact(body.toJson()); });
        YRoadmapItem item;
        item.id = body.id;
        item.projectId = body.projectId;
        item.kind = body.kind;
        item.title = body.title;
        item.description = body.description;
        item.status = body.status.value_or(YRoadmapItemStatus::planned);
        item.position = body.position.value_or(0);
        item.startOn = body.startOn;
        item.targetOn = body.targetOn;
        item.progressPercent = body.progressPercent.value_or(0);
        item.createdAt = Clock::current().now();
        item.updatedAt = item.createdAt;
        items.append(item);
        return item;
    }

    YRoadmapItem updateRoadmapItem(const QUuid& id, const UpdateRoadmapItemBody& body) override
    {
        auto lock = enter(QStringLiteral("updateRoadmapItem"), [&] { return titleOf(id) + u' ' + compact(body.toJson()); });
        YRoadmapItem& item = itemRef(id);
        if (body.status) {
            item.status = *body.status;
            if (!body.progressPercent && item.status == YRoadmapItemStatus::planned)
                item.progressPercent = 0;
            if (!body.progressPercent && item.status == YRoadmapItemStatus::done)
                item.progressPercent = 100;
        }
        if (body.progressPercent)
            item.progressPercent = std::clamp<qint64>(*body.progressPercent, 0, 100);
        if (body.title)
            item.title = *body.title;
        item.updatedAt = Clock::current().now();
        return item;
    }

    void deleteRoadmapItem(const QUuid& id) override
    {
        auto lock = enter(QStringLiteral("deleteRoadmapItem"), [&] { return titleOf(id); });
        itemRef(id);
        items.removeIf([&](const YRoadmapItem& item) { return item.id == id; });
    }

private:
    struct Failure {
        QString operation;
        int nth;
        QString message;
    };

    static QString compact(const QJsonObject& body)
    {
        return QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Compact));
    }

    std::unique_ptr<QMutexLocker<QMutex>> enter(const QString& operation, const std::function<QString()>& detail = {})
    {
        if (gate)
            gate(operation);
        auto lock = std::make_unique<QMutexLocker<QMutex>>(&mutex_);
        calls_.append(detail ? operation + u' ' + detail() : operation);
        const int count = ++counts_[operation];
        for (const Failure& failure : std::as_const(failures_)) {
            if (failure.operation == operation && failure.nth == count)
                throw Error(failure.message);
        }
        return lock;
    }

    YRoadmapItem& itemRef(const QUuid& id)
    {
        for (YRoadmapItem& item : items) {
            if (item.id == id)
                return item;
        }
        throw LocalProjectStoreError::notFound(QStringLiteral("Roadmap item"));
    }

    QString titleOf(const QUuid& id) const
    {
        for (const YRoadmapItem& item : items) {
            if (item.id == id)
                return item.title;
        }
        return QStringLiteral("(unknown item)");
    }

    mutable QMutex mutex_;
    QStringList calls_;
    QHash<QString, int> counts_;
    QList<Failure> failures_;
};

} // namespace yorvane::test
