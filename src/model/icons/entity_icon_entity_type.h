#pragma once

#include "model/entity_icon_state.h"
#include "model/wire_enum.h"

#include <QString>

#include <array>
#include <utility>

namespace yorvane {

// The kinds of entity that carry an icon. Every icon operation names one, so that kinds can be added
// later; today only the workspace has one.
enum class EntityIconEntityType { workspace };

template <> struct WireStrings<EntityIconEntityType> {
    static constexpr std::array table{std::pair{EntityIconEntityType::workspace, u"workspace"}};
    static constexpr const char* name = "an icon entity type";
};

// The symbol and colour drawn when an icon state names none.
QString fallbackSymbol(EntityIconEntityType type);
QString fallbackColorHex(EntityIconEntityType type);

// The icon's key trimmed of white space and line breaks, or the entity type's fallback symbol when nothing
// is left. The mode is not looked at.
QString resolvedKey(const EntityIconState& icon, EntityIconEntityType type);
// The icon's colour text trimmed the same way, or the fallback colour. The text need not be valid hex.
QString resolvedColorHex(const EntityIconState& icon, EntityIconEntityType type);

} // namespace yorvane
