/*
 * Converts the icon of a workspace or project to and from JSON and exposes its optional fields as
 * variants. Reading and writing use the same five keys, so a renamed key has to change in both.
 */
#include "model/entity_icon_state.h"

#include "model/value_json.h"

using namespace Qt::StringLiterals;

namespace yorvane {

EntityIconState EntityIconState::fromJson(const QJsonObject& object)
{
    EntityIconState icon;
    // The mode is the one required key; the image's date and size are read whatever the mode is,
    // with no check that they suit it.
    icon.mode = json::required<EntityIconMode>(object, u"mode"_s);
    icon.key = json::optional<QString>(object, u"key"_s);
    icon.colorHex = json::optional<QString>(object, u"colorHex"_s);
    icon.customUpdatedAt = valuejson::optionalInstant(object, u"customUpdatedAt"_s);
    icon.customSizeBytes = json::optional<qint64>(object, u"customSizeBytes"_s);
    return icon;
}

QJsonObject EntityIconState::toJson() const
{
    QJsonObject object{{u"mode"_s, wireString(mode)}};
    json::putOptional(object, u"key"_s, key);
    json::putOptional(object, u"colorHex"_s, colorHex);
    valuejson::putInstant(object, u"customUpdatedAt"_s, customUpdatedAt);
    json::putOptional(object, u"customSizeBytes"_s, customSizeBytes);
    return object;
}

// Properties hand out QVariant because QML cannot read a std::optional.
QVariant EntityIconState::keyValue() const { return optionalVariant(key); }
QVariant EntityIconState::colorHexValue() const { return optionalVariant(colorHex); }
QVariant EntityIconState::customUpdatedAtValue() const { return optionalVariant(customUpdatedAt); }
QVariant EntityIconState::customSizeBytesValue() const { return optionalVariant(customSizeBytes); }

} // namespace yorvane
