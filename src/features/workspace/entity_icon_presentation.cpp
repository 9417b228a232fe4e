/*
 * Offers QML the built-in icon keys and colours as constant lists and passes badge sizes and the
 * preview name on to the workspace rules, keeping no state of its own.
 */
#include "features/workspace/entity_icon_presentation.h"

#include "features/workspace/workspace_rules.h"

using namespace Qt::StringLiterals;

namespace yorvane {

QStringList EntityIconPresentation::defaultIconKeys()
{
    return {u"briefcase.fill"_s, u"building.2.fill"_s, u"person.2.fill"_s, u"square.grid.2x2.fill"_s,
            u"shippingbox.fill"_s, u"folder.fill"_s, u"app.fill"_s, u"globe"_s,
            u"hammer.fill"_s, u"sparkles"_s, u"bolt.fill"_s, u"star.fill"_s};
}

QStringList EntityIconPresentation::defaultColorHexes()
{
    return {u"#2F66F2"_s, u"#0EA5E9"_s, u"#16A34A"_s, u"#D97706"_s,
            u"#DC2626"_s, u"#7C3AED"_s, u"#0F766E"_s, u"#64748B"_s};
}

// For a side of 44 the share is 14.96, so the lower limit of 18 applies; the font likewise rises
// from 6.6 to 7, while the offset has no limit and is 3.52.
double EntityIconPresentation::badgeDiameter(double side) const
{
    return workspace::badgeDiameter(side);
}

double EntityIconPresentation::badgeFontSize(double side) const
{
    return workspace::badgeFontSize(side);
}

double EntityIconPresentation::badgeOffset(double side) const
{
    return workspace::badgeOffset(side);
}

QString EntityIconPresentation::previewName(const QString& name) const
{
    return workspace::previewName(name);
}

EntityIconState EntityIconPresentation::defaultIcon(const QString& key, const QString& colorHex) const
{
    // Only key and colour are filled in; the mode and upload time keep the defaults of
    // EntityIconState.
    EntityIconState icon;
    icon.key = key;
    icon.colorHex = colorHex;
    return icon;
}

} // namespace yorvane
