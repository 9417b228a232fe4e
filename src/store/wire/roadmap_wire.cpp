/*
 * Decodes roadmap items and writes their create and update bodies. Decoding keeps ids and words as
 * text, and toModel rejects the item if either id, the kind or the status cannot be read, before
 * it builds anything. Numbers and day keys pass through as they were sent. The create body spells
 * its keys out, while the update body takes them from the CodingKeys table in the header.
 */
#include "store/wire/roadmap_wire.h"

#include "core/ids.h"
#include "store/wire/wire_support.h"

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// Looks the key's text up in the WireStrings table, so K::startOn gives "startOn". A new
// enumerator needs its row in that table before it is used here.
QString key(UpdateRoadmapItemBody::CodingKeys k) { return wireString(k); }

} // namespace

RoadmapItemDTO RoadmapItemDTO::fromJson(const QJsonObject& object)
{
    RoadmapItemDTO dto;
    dto.id = json::required<QString>(object, u"id"_s);
    dto.projectId = json::required<QString>(object, u"projectId"_s);
    dto.kind = json::required<QString>(object, u"kind"_s);
    dto.title = wire::requiredText(object, u"title"_s);
    dto.description = wire::optionalText(object, u"description"_s, TextKind::body);
    dto.status = json::required<QString>(object, u"status"_s);
    // Position and progressPercent have no default for a missing value: the 0 in the struct is
    // never used to fill a gap in a reply.
    dto.position = json::required<qint64>(object, u"position"_s);
    dto.startOn = json::optional<QString>(object, u"startOn"_s);
    dto.targetOn = json::optional<QString>(object, u"targetOn"_s);
    dto.progressPercent = json::required<qint64>(object, u"progressPercent"_s);
    dto.createdAt = json::optional<QString>(object, u"createdAt"_s);
    dto.updatedAt = json::optional<QString>(object, u"updatedAt"_s);
    return dto;
}

std::optional<YRoadmapItem> RoadmapItemDTO::toModel() const
{
    const std::optional<QUuid> parsedId = ids::parse(id);
    if (!parsedId)
        return std::nullopt;
    // An item is of no use without its project, so a malformed projectId rejects it, unlike a
    // reminder, where that link is merely left empty.
    const std::optional<QUuid> parsedProjectId = ids::parse(projectId);
    if (!parsedProjectId)
        return std::nullopt;
    const std::optional<YRoadmapItemKind> parsedKind = fromWireString<YRoadmapItemKind>(kind);
    if (!parsedKind)
        return std::nullopt;
    const std::optional<YRoadmapItemStatus> parsedStatus = fromWireString<YRoadmapItemStatus>(status);
    if (!parsedStatus)
        return std::nullopt;

    YRoadmapItem item;
    item.id = *parsedId;
    item.projectId = *parsedProjectId;
    item.kind = *parsedKind;
    item.title = title;
    item.description = description;
    item.status = *parsedStatus;
    item.position = position;
    // Day keys stay text and are not turned into instants, so no time zone conversion can move
    // them to a neighbouring day.
    item.startOn = startOn;
    item.targetOn = targetOn;
    item.progressPercent = progressPercent;
    item.createdAt = wire::instantOrNow(createdAt);
    item.updatedAt = wire::instantOrNow(updatedAt);
    return item;
}

QJsonObject CreateRoadmapItemBody::toJson() const
{
    // The id is part of the body, so the caller must have chosen it before the item is sent.
    QJsonObject body{{u"id"_s, ids::lower(id)},
                     {u"projectId"_s, ids::lower(projectId)},
                     {u"kind"_s, wireString(kind)},
                     {u"title"_s, title}};
    json::putOptional(body, u"description"_s, description);
    json::putOptional(body, u"status"_s, status);
    // What counts is whether the optional is set, not its value: a position of 0 is written as 0,
    // and an unset one writes no key.
    json::putOptional(body, u"position"_s, position);
    json::putOptional(body, u"startOn"_s, startOn);
    json::putOptional(body, u"targetOn"_s, targetOn);
    json::putOptional(body, u"progressPercent"_s, progressPercent);
    return body;
}

QJsonObject UpdateRoadmapItemBody::toJson() const
{
    using K = CodingKeys;
    // Only the fields that changed reach the body. Clearing targetOn and touching nothing else
    // gives {"targetOn": null}. Kind, title, status, position and progressPercent are plain
    // optionals, so they cannot be cleared.
    QJsonObject body;
    json::putOptional(body, key(K::kind), kind);
    json::putOptional(body, key(K::title), title);
    description.writeTo(body, key(K::description));
    json::putOptional(body, key(K::status), status);
    json::putOptional(body, key(K::position), position);
    startOn.writeTo(body, key(K::startOn));
    targetOn.writeTo(body, key(K::targetOn));
    json::putOptional(body, key(K::progressPercent), progressPercent);
    return body;
}

} // namespace yorvane
