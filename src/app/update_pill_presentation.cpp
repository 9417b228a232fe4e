/*
 * Picks the pill's symbol and plate colour from the same installing flag; the brand colour passes
 * through as the caller gave it.
 */
#include "app/update_pill_presentation.h"

using namespace Qt::StringLiterals;

namespace yorvane {

QString UpdatePillPresentation::symbol(bool installing)
{
    return installing ? u"arrow.triangle.2.circlepath.circle.fill"_s : u"arrow.down.circle.fill"_s;
}

QColor UpdatePillPresentation::baseColor(bool installing, const QColor& brand)
{
    return installing ? QColor(u"#86520B"_s) : brand;
}

} // namespace yorvane
