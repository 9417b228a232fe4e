#pragma once

// The backend's JSON for workspace icons. Replies are read after the backend client has turned snake_case
// keys into camelCase (json::camelCaseKeys). Every field is optional; a present value of the wrong JSON
// type, or a date the backend client cannot read, fails the whole reply.

#include "model/entity_icon_state.h"
#include "model/icons/entity_icon_upload_policy.h"
#include "store/wire/backend_values.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace yorvane {

// An icon state as the backend sends it, with first and second choices for three fields.
struct EntityIconDTO {
    std::optional<QString> mode;
    std::optional<QString> iconMode;
    std::optional<QString> key;
    std::optional<QString> iconKey;
    std::optional<QString> color;
    std::optional<QString> iconColor;
    std::optional<qint64> customIconSizeBytes;
    std::optional<QDateTime> customIconUpdatedAt;

    bool operator==(const EntityIconDTO&) const = default;

    static EntityIconDTO fromJson(const QJsonObject& object);

    // Mode from iconMode, else mode: lower-cased without "-", "_" and blanks, "custom" gives the custom mode
    // and anything else (or nothing) the default one. key from iconKey, else key; colour from iconColor,
    // else color. Never fails and checks nothing.
    EntityIconState toModel() const;
};

struct EntityIconUploadPolicyDTO {
    std::optional<qint64> maxInputBytes;
    std::optional<qint64> recommendedInputSize;
    std::optional<qint64> outputSize;
    std::optional<qint64> targetOutputBytes;
    std::optional<qint64> maxOutputBytes;
    std::optional<QString> outputMimeType;

    bool operator==(const EntityIconUploadPolicyDTO&) const = default;

    static EntityIconUploadPolicyDTO fromJson(const QJsonObject& object);

    // Each field the backend left out comes from the default policy; values are not range-checked.
    EntityIconUploadPolicy toModel() const;
};

// Reply of the icon policy request.
struct EntityIconPolicyResponseDTO {
    std::optional<QString> entityType;
    std::optional<EntityIconUploadPolicyDTO> policy;

    bool operator==(const EntityIconPolicyResponseDTO&) const = default;

    static EntityIconPolicyResponseDTO fromJson(const QJsonObject& object);
};

// Reply of every write to an icon.
struct EntityIconResponseDTO {
    std::optional<QString> entityType;
    std::optional<FlexibleString> entityId;
    std::optional<EntityIconDTO> icon;
    std::optional<EntityIconUploadPolicyDTO> policy;

    bool operator==(const EntityIconResponseDTO&) const = default;

    static EntityIconResponseDTO fromJson(const QJsonObject& object);
};

} // namespace yorvane
