/*
 * Converts a roadmap item to and from a JSON object and computes its hash. Both directions use the
 * same twelve keys, so a field added to one side belongs in the other as well. Enumerations travel
 * as their wire text, ids and timestamps go through the valuejson helpers, and a timestamp that
 * does not parse ends the reading with a DecodingError.
 */
#include "model/roadmap/y_roadmap_item.h"

#include "model/value_hash.h"
#include "model/value_json.h"

#include <QHashFunctions>

using namespace Qt::StringLiterals;

namespace yorvane {

YRoadmapItem YRoadmapItem::fromJson(const QJsonObject& object)
{
    YRoadmapItem item;
    item.id = json::required<QUuid>(object, u"id"_s);
    item.projectId = json::required<QUuid>(object, u"projectId"_s);
    item.kind = json::required<YRoadmapItemKind>(object, u"kind"_s);
    item.title = json::required<QString>(object, u"title"_s);
    item.description = json::optional<QString>(object, u"description"_s);
    item.status = json::required<YRoadmapItemStatus>(object, u"status"_s);
    item.position = json::required<qint64>(object, u"position"_s);
    item.startOn = json::optional<QString>(object, u"startOn"_s);
    item.targetOn = json::optional<QString>(object, u"targetOn"_s);
    item.progressPercent = json::required<qint64>(object, u"progressPercent"_s);
    item.createdAt = valuejson::requiredInstant(object, u"createdAt"_s);
    item.updatedAt = valuejson::requiredInstant(object, u"updatedAt"_s);
    return item;
}

QJsonObject YRoadmapItem::toJson() const
{
    QJsonObject object{{u"id"_s, valuejson::uuid(id)},
                       {u"projectId"_s, valuejson::uuid(projectId)},
                       {u"kind"_s, wireString(kind)},
                       {u"title"_s, title},
                       {u"status"_s, wireString(status)},
                       {u"position"_s, position},
                       {u"progressPercent"_s, progressPercent},
                       {u"createdAt"_s, valuejson::instant(createdAt)},
                       {u"updatedAt"_s, valuejson::instant(updatedAt)}};
    // These stay out of the list above because a key listed there is written whatever its value. A
    // field left out here reads back as absent in fromJson.
    json::putOptional(object, u"description"_s, description);
    json::putOptional(object, u"startOn"_s, startOn);
    json::putOptional(object, u"targetOn"_s, targetOn);
    return object;
}

QVariant YRoadmapItem::descriptionValue() const { return optionalVariant(description); }
QVariant YRoadmapItem::startOnValue() const { return optionalVariant(startOn); }
QVariant YRoadmapItem::targetOnValue() const { return optionalVariant(targetOn); }

size_t qHash(const YRoadmapItem& item, size_t seed) noexcept
{
    // QDateTime compares by instant, so 10:00 at +01:00 equals 09:00 UTC and the two must hash
    // alike; the millisecond count is the same number for both.
    seed = qHashMulti(seed, item.id, item.projectId, int(item.kind), item.title, int(item.status), item.position,
                      item.progressPercent, item.createdAt.toMSecsSinceEpoch(), item.updatedAt.toMSecsSinceEpoch());
    // The seed runs through the optionals in a fixed order, so a day held only in startOn feeds
    // the hash differently from the same day held only in targetOn.
    seed = valuehash::optional(item.description, seed);
    seed = valuehash::optional(item.startOn, seed);
    return valuehash::optional(item.targetOn, seed);
}

} // namespace yorvane
