/*
 * Exposes layout numbers to QML as constant properties backed directly by public members. Being
 * CONSTANT, they have no change signal, so a value altered at run time would not refresh a binding
 * that has already read it. A new size needs both a member and a property line naming it.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// The fixed sizes of the weather views that the shared theme has no token for, in points (our logical
// pixels). Views read them by name.
class WeatherMetrics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // The manual city input
    Q_PROPERTY(double inputSpacing MEMBER inputSpacing CONSTANT)
    Q_PROPERTY(double fieldText MEMBER fieldText CONSTANT)
    Q_PROPERTY(double fieldPaddingH MEMBER fieldPaddingH CONSTANT)
    Q_PROPERTY(double fieldPaddingV MEMBER fieldPaddingV CONSTANT)
    Q_PROPERTY(double smallText MEMBER smallText CONSTANT)
    Q_PROPERTY(double spinnerSize MEMBER spinnerSize CONSTANT)
    Q_PROPERTY(double spinnerStroke MEMBER spinnerStroke CONSTANT)
    Q_PROPERTY(double spinnerPaddingH MEMBER spinnerPaddingH CONSTANT)
    Q_PROPERTY(double listPadding MEMBER listPadding CONSTANT)
    Q_PROPERTY(double rowIconBox MEMBER rowIconBox CONSTANT)
    Q_PROPERTY(double rowColumnSpacing MEMBER rowColumnSpacing CONSTANT)
    // The home weather card
    Q_PROPERTY(double cardPadding MEMBER cardPadding CONSTANT)
    Q_PROPERTY(double cardSpacing MEMBER cardSpacing CONSTANT)
    Q_PROPERTY(double headerLineSpacing MEMBER headerLineSpacing CONSTANT)
    Q_PROPERTY(double moonCorner MEMBER moonCorner CONSTANT)
    Q_PROPERTY(double subtitleText MEMBER subtitleText CONSTANT)
    Q_PROPERTY(double metaSpacing MEMBER metaSpacing CONSTANT)
    Q_PROPERTY(double metaLabelText MEMBER metaLabelText CONSTANT)
    Q_PROPERTY(double metaValueText MEMBER metaValueText CONSTANT)
    Q_PROPERTY(double stripBarHeight MEMBER stripBarHeight CONSTANT)
    Q_PROPERTY(double chipMinWidth MEMBER chipMinWidth CONSTANT)
    Q_PROPERTY(double chipTimeText MEMBER chipTimeText CONSTANT)
    Q_PROPERTY(double chipTemperatureText MEMBER chipTemperatureText CONSTANT)
    Q_PROPERTY(double chipIconBox MEMBER chipIconBox CONSTANT)
    Q_PROPERTY(double moonSize MEMBER moonSize CONSTANT)
    Q_PROPERTY(double moonTop MEMBER moonTop CONSTANT)
    Q_PROPERTY(double moonRight MEMBER moonRight CONSTANT)

public:
    using QObject::QObject;

    // The sizes are doubles because several fall on half points, such as 11.5.
    double inputSpacing = 7;
    double fieldText = 11.5;
    double fieldPaddingH = 9;
    double fieldPaddingV = 7;
    // metaValueText holds the same 10.5, but as a number of its own: changing one leaves the other
    // alone.
    double smallText = 10.5;
    double spinnerSize = 12;
    double spinnerStroke = 1.5;
    double spinnerPaddingH = 2;
    double listPadding = 3;
    double rowIconBox = 16;
    double rowColumnSpacing = 1;
    // moonTop has the same value, yet nothing links them, so new padding does not move the moon.
    double cardPadding = 14;
    double cardSpacing = 9;
    double headerLineSpacing = 3;
    // Kept free in the header's top-right corner for the moon.
    double moonCorner = 44;
    double subtitleText = 11.5;
    double metaSpacing = 16;
    // One point below metaValueText, as chipTimeText (8.5) is below chipTemperatureText (9.5);
    // change a pair together to keep that step.
    double metaLabelText = 9.5;
    double metaValueText = 10.5;
    double stripBarHeight = 16;
    double chipMinWidth = 30;
    double chipTimeText = 8.5;
    double chipTemperatureText = 9.5;
    double chipIconBox = 11;
    // Has to fit in the space moonCorner keeps free. 23 fits within 44, but no code ties the two,
    // so a larger moon means checking both.
    double moonSize = 23;
    double moonTop = 14;
    double moonRight = 16;
};

} // namespace yorvane
