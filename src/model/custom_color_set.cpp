/*
 * Converts the palette to and from a flat JSON object with one string per colour. The two methods
 * are mirror images: toJson() writes every key that fromJson() requires, so a written palette can
 * be read back, and a new colour has to be added to both.
 */
#include "model/custom_color_set.h"

#include "core/json.h"

using namespace Qt::StringLiterals;

namespace yorvane {

CustomColorSet CustomColorSet::fromJson(const QJsonObject& object)
{
    CustomColorSet c;
    // Each key is read as required, so the defaults that the new set starts with never stand in
    // for a key missing from the object.
    c.background = json::required<QString>(object, u"background"_s);
    c.surface = json::required<QString>(object, u"surface"_s);
    c.surfaceRaised = json::required<QString>(object, u"surfaceRaised"_s);
    c.primaryText = json::required<QString>(object, u"primaryText"_s);
    c.secondaryText = json::required<QString>(object, u"secondaryText"_s);
    c.accent = json::required<QString>(object, u"accent"_s);
    c.border = json::required<QString>(object, u"border"_s);
    c.success = json::required<QString>(object, u"success"_s);
    c.warning = json::required<QString>(object, u"warning"_s);
    c.danger = json::required<QString>(object, u"danger"_s);
    return c;
}

QJsonObject CustomColorSet::toJson() const
{
    return QJsonObject{{u"background"_s, background}, {u"surface"_s, surface},
                       {u"surfaceRaised"_s, surfaceRaised}, {u"primaryText"_s, primaryText},
                       {u"secondaryText"_s, secondaryText}, {u"accent"_s, accent},
                       {u"border"_s, border},         {u"success"_s, success},
                       {u"warning"_s, warning},       {u"danger"_s, danger}};
}

} // namespace yorvane
