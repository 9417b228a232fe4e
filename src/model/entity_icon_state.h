#pragma once

#include "model/wire_enum.h"

#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariant>

#include <array>
#include <optional>
#include <utility>

namespace yorvane {

// A built-in symbol drawn in a colour, or the uploaded image.
enum class EntityIconMode { defaultIcon, custom };

template <> struct WireStrings<EntityIconMode> {
    static constexpr std::array table{std::pair{EntityIconMode::defaultIcon, u"default"},
                                      std::pair{EntityIconMode::custom, u"custom"}};
    static constexpr const char* name = "an icon mode";
};

// The icon of a workspace or project. Never validated: what is drawn for an unknown symbol or colour is
// the icon view's choice. A custom icon may still carry a key and colour, drawn while the image loads.
struct EntityIconState {
    Q_GADGET
    Q_PROPERTY(QString mode READ modeText)
    Q_PROPERTY(QVariant key READ keyValue)
    Q_PROPERTY(QVariant colorHex READ colorHexValue)
    Q_PROPERTY(QVariant customUpdatedAt READ customUpdatedAtValue)
    Q_PROPERTY(QVariant customSizeBytes READ customSizeBytesValue)

public:
    EntityIconMode mode = EntityIconMode::defaultIcon;
    std::optional<QString> key;
    std::optional<QString> colorHex;
    // Part of the identity of image loads, so a new upload is fetched again.
    std::optional<QDateTime> customUpdatedAt;
    std::optional<qint64> customSizeBytes;

    bool operator==(const EntityIconState&) const = default;

    // The default mode with nothing else set.
    static EntityIconState empty() { return {}; }

    static EntityIconState fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

    QString modeText() const { return wireString(mode); }
    QVariant keyValue() const;
    QVariant colorHexValue() const;
    QVariant customUpdatedAtValue() const;
    QVariant customSizeBytesValue() const;
};

} // namespace yorvane
