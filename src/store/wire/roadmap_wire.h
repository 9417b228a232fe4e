#pragma once

// The backend's JSON for roadmap items. Replies are read after the backend client has turned snake_case
// keys into camelCase (json::camelCaseKeys); a required key that is missing or null, or any key with a
// value of another JSON type, fails the whole reply. Unknown keys are ignored. Request bodies are written
// with the keys exactly as named here, ids in lower case.

#include "core/patch.h"
#include "model/roadmap/y_roadmap_item.h"
#include "model/roadmap/y_roadmap_item_kind.h"
#include "model/roadmap/y_roadmap_item_status.h"
#include "model/wire_enum.h"
#include "store/wire/wire_reply.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUuid>

#include <array>
#include <optional>
#include <utility>

namespace yorvane {

// Requires id, projectId, kind, title, status (text), position and progressPercent (whole numbers).
struct RoadmapItemDTO {
    QString id;
    QString projectId;
    QString kind;
    QString title;
    std::optional<QString> description;
    QString status;
    qint64 position = 0;
    std::optional<QString> startOn;
    std::optional<QString> targetOn;
    qint64 progressPercent = 0;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    bool operator==(const RoadmapItemDTO&) const = default;

    static RoadmapItemDTO fromJson(const QJsonObject& object);
    // Nothing when id or projectId is not a UUID or kind or status is not exactly a known word. Texts,
    // day keys, position and progress are copied unchecked; an unreadable creation or update time becomes
    // the current time, each read separately.
    std::optional<YRoadmapItem> toModel() const;
};

// Reply of the list request. One item that fails to decode fails the reply.
using RoadmapItemListResponseDTO = wire::ListReply<RoadmapItemDTO, u"items">;

// Reply of create and update.
using RoadmapItemResponseDTO = wire::Reply<RoadmapItemDTO, u"item">;

// Unset optionals are left out, never written as null.
struct CreateRoadmapItemBody {
    QUuid id;
    QUuid projectId;
    YRoadmapItemKind kind = YRoadmapItemKind::phase;
    QString title;
    std::optional<QString> description;
    std::optional<YRoadmapItemStatus> status;
    std::optional<qint64> position;
    // Day keys.
    std::optional<QString> startOn;
    std::optional<QString> targetOn;
    std::optional<qint64> progressPercent;

    bool operator==(const CreateRoadmapItemBody&) const = default;

    QJsonObject toJson() const;
};

// A partial update, also the argument the local store applies: description, startOn and targetOn can be
// left unchanged, cleared (null) or set; the other fields are only left out or set.
struct UpdateRoadmapItemBody {
    enum class CodingKeys { kind, title, description, status, position, startOn, targetOn, progressPercent };

    std::optional<YRoadmapItemKind> kind;
    std::optional<QString> title;
    Patch<QString> description;
    std::optional<YRoadmapItemStatus> status;
    std::optional<qint64> position;
    // Day keys.
    Patch<QString> startOn;
    Patch<QString> targetOn;
    std::optional<qint64> progressPercent;

    bool operator==(const UpdateRoadmapItemBody&) const = default;

    // A body with nothing set is an empty object.
    QJsonObject toJson() const;
};

template <> struct WireStrings<UpdateRoadmapItemBody::CodingKeys> {
    using Key = UpdateRoadmapItemBody::CodingKeys;
    static constexpr std::array table{std::pair{Key::kind, u"kind"},
                                      std::pair{Key::title, u"title"},
                                      std::pair{Key::description, u"description"},
                                      std::pair{Key::status, u"status"},
                                      std::pair{Key::position, u"position"},
                                      std::pair{Key::startOn, u"startOn"},
                                      std::pair{Key::targetOn, u"targetOn"},
                                      std::pair{Key::progressPercent, u"progressPercent"}};
    static constexpr const char* name = "a roadmap item update key";
};

} // namespace yorvane
