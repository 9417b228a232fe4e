/*
 * Works out how many columns a width holds and how wide each becomes, and repacks the section
 * table as maps that QML can read. Both column methods rest on one count.
 */
#include "features/enterprise/enterprise_presentation.h"

#include "features/enterprise/enterprise_rules.h"

#include <QVariantMap>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

int fittingColumns(double width, double minimum, double spacing)
{
    // Written as negations so that NaN ends here too.
    if (!(width > 0) || !(minimum > 0))
        return 1;
    // The last column has no spacing after it, so one is added to the width: 700 with 200 and 20
    // gives 720 / 220, so 3.
    return std::max(1, int(std::floor((width + spacing) / (minimum + spacing))));
}

} // namespace

int EnterprisePresentation::adaptiveColumns(double width, double minimum, double spacing, int items)
{
    const int fit = fittingColumns(width, minimum, spacing);
    return items > 0 ? std::min(fit, items) : fit;
}

double EnterprisePresentation::adaptiveColumnWidth(double width, double minimum, double maximum, double spacing)
{
    if (!(width > 0))
        return 0;
    const int columns = fittingColumns(width, minimum, spacing);
    // Continuing that example: (700 - 40) / 3 = 220.
    const double shared = (width - (columns - 1) * spacing) / columns;
    return std::min(maximum, shared);
}

QVariantList EnterprisePresentation::sections()
{
    QVariantList out;
    for (const enterprise::SectionLook& look : enterprise::sections())
        out.append(QVariantMap{{u"key"_s, look.key}, {u"label"_s, look.label}, {u"symbol"_s, look.symbol}});
    return out;
}

} // namespace yorvane
