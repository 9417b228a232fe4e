/*
 * Decodes icon states and icon upload policies from the backend's JSON and turns them into model
 * values. Each fromJson copies keys into optionals without interpreting them, so absence is still
 * visible when toModel runs. The two reply types decode their nested objects through the fromJson
 * of the icon and policy types. Choosing between doubled keys and filling defaults happens only in
 * toModel, which the caller invokes on the nested values.
 */
#include "store/wire/entity_icon_wire.h"

#include "store/wire/backend_values.h"

using namespace Qt::StringLiterals;

namespace yorvane {

EntityIconDTO EntityIconDTO::fromJson(const QJsonObject& object)
{
    EntityIconDTO dto;
    dto.mode = json::optional<QString>(object, u"mode"_s);
    dto.iconMode = json::optional<QString>(object, u"iconMode"_s);
    dto.key = json::optional<QString>(object, u"key"_s);
    dto.iconKey = json::optional<QString>(object, u"iconKey"_s);
    dto.color = json::optional<QString>(object, u"color"_s);
    dto.iconColor = json::optional<QString>(object, u"iconColor"_s);
    dto.customIconSizeBytes = json::optional<qint64>(object, u"customIconSizeBytes"_s);
    dto.customIconUpdatedAt = optionalBackendDate(object, u"customIconUpdatedAt"_s);
    return dto;
}

EntityIconState EntityIconDTO::toModel() const
{
    EntityIconState icon;
    // Presence decides, not content: an iconMode sent as empty text still wins over a mode of
    // "custom", and the icon keeps its initial mode. With neither key sent the block is skipped.
    if (const std::optional<QString> text = iconMode ? iconMode : mode) {
        QString folded = text->toLower();
        // Folding makes spellings such as "CUSTOM", "cus-tom" and "Cus_Tom" all compare equal to
        // "custom".
        folded.remove(u'-').remove(u'_').remove(u' ');
        if (folded == u"custom")
            icon.mode = EntityIconMode::custom;
    }
    icon.key = iconKey ? iconKey : key;
    icon.colorHex = iconColor ? iconColor : color;
    // Date and size are carried over whatever the mode is, so their presence does not prove a
    // custom icon.
    icon.customUpdatedAt = customIconUpdatedAt;
    icon.customSizeBytes = customIconSizeBytes;
    return icon;
}

EntityIconUploadPolicyDTO EntityIconUploadPolicyDTO::fromJson(const QJsonObject& object)
{
    EntityIconUploadPolicyDTO dto;
    dto.maxInputBytes = json::optional<qint64>(object, u"maxInputBytes"_s);
    dto.recommendedInputSize = json::optional<qint64>(object, u"recommendedInputSize"_s);
    dto.outputSize = json::optional<qint64>(object, u"outputSize"_s);
    dto.targetOutputBytes = json::optional<qint64>(object, u"targetOutputBytes"_s);
    dto.maxOutputBytes = json::optional<qint64>(object, u"maxOutputBytes"_s);
    dto.outputMimeType = json::optional<QString>(object, u"outputMimeType"_s);
    return dto;
}

EntityIconUploadPolicy EntityIconUploadPolicyDTO::toModel() const
{
    const EntityIconUploadPolicy defaults = EntityIconUploadPolicy::defaultPolicy();
    EntityIconUploadPolicy policy;
    // A default replaces only an absent value. A sent 0 stays 0, so code that divides by or limits
    // with these numbers must cope with it.
    policy.maxInputBytes = maxInputBytes.value_or(defaults.maxInputBytes);
    policy.recommendedInputSize = recommendedInputSize.value_or(defaults.recommendedInputSize);
    policy.outputSize = outputSize.value_or(defaults.outputSize);
    policy.targetOutputBytes = targetOutputBytes.value_or(defaults.targetOutputBytes);
    policy.maxOutputBytes = maxOutputBytes.value_or(defaults.maxOutputBytes);
    policy.mimeType = outputMimeType.value_or(defaults.mimeType);
    return policy;
}

EntityIconPolicyResponseDTO EntityIconPolicyResponseDTO::fromJson(const QJsonObject& object)
{
    EntityIconPolicyResponseDTO dto;
    dto.entityType = json::optional<QString>(object, u"entityType"_s);
    dto.policy = json::optional<EntityIconUploadPolicyDTO>(object, u"policy"_s);
    return dto;
}

EntityIconResponseDTO EntityIconResponseDTO::fromJson(const QJsonObject& object)
{
    EntityIconResponseDTO dto;
    dto.entityType = json::optional<QString>(object, u"entityType"_s);
    dto.entityId = json::optional<FlexibleString>(object, u"entityId"_s);
    dto.icon = json::optional<EntityIconDTO>(object, u"icon"_s);
    dto.policy = json::optional<EntityIconUploadPolicyDTO>(object, u"policy"_s);
    return dto;
}

} // namespace yorvane
