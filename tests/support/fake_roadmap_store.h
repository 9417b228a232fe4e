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

#include <algorithm>
#include <functional>
#include <memory>

#include "support/fake_store_calls.h"

namespace yorvane::test {

class FakeRoadmapStore : public RoadmapStore, public FakeStoreCalls {
public:
    QList<YRoadmapItem> items;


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

};

} // namespace yorvane::test
