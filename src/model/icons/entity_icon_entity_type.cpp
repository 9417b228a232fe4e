/*
 * Picks the symbol key and the colour for an icon: the icon's own text if it has any, otherwise
 * the default for its entity type.
 */
#include "model/icons/entity_icon_entity_type.h"

using namespace Qt::StringLiterals;

namespace yorvane {

QString fallbackSymbol(EntityIconEntityType type)
{
    switch (type) {
    case EntityIconEntityType::workspace: return u"square.grid.2x2.fill"_s;
    }
    // Reached by a value that no case lists; the result is then a null QString.
    return {};
}

QString fallbackColorHex(EntityIconEntityType type)
{
    switch (type) {
    case EntityIconEntityType::workspace: return u"#2F66F2"_s;
    }
    return {};
}

namespace {
QString trimmedOr(const std::optional<QString>& text, const QString& fallback)
{
    // Unset, empty and whitespace-only text all give the fallback, while " star " comes back as
    // "star".
    if (text) {
        const QString trimmed = text->trimmed();
        if (!trimmed.isEmpty())
            return trimmed;
    }
    return fallback;
}
} // namespace

QString resolvedKey(const EntityIconState& icon, EntityIconEntityType type)
{
    return trimmedOr(icon.key, fallbackSymbol(type));
}

QString resolvedColorHex(const EntityIconState& icon, EntityIconEntityType type)
{
    return trimmedOr(icon.colorHex, fallbackColorHex(type));
}

} // namespace yorvane
