/*
 * Exposes one shared set of layout numbers to QML as a singleton, so the sheet, its rows and the
 * icon row can take their sizes from the same place. Each value is a plain member with its
 * default, published by a property of the same name, and a new metric needs both parts. The
 * properties are constant and have no change signal, so a binding would not follow a member
 * changed at run time. Opacities and the button scale are fractions from 0 to 1, not points.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// Sizes of the owner's project settings sheet, its rows and its icon row, in points.
class ProjectSettingsMetrics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(double sheetWidth MEMBER sheetWidth CONSTANT)
    Q_PROPERTY(double sheetHeight MEMBER sheetHeight CONSTANT)
    Q_PROPERTY(double railWidth MEMBER railWidth CONSTANT)
    Q_PROPERTY(double railPadding MEMBER railPadding CONSTANT)
    Q_PROPERTY(double railTitle MEMBER railTitle CONSTANT)
    Q_PROPERTY(double railSubtitle MEMBER railSubtitle CONSTANT)
    Q_PROPERTY(double railTitleSpacing MEMBER railTitleSpacing CONSTANT)
    Q_PROPERTY(double tabHeight MEMBER tabHeight CONSTANT)
    Q_PROPERTY(double tabIcon MEMBER tabIcon CONSTANT)
    Q_PROPERTY(double tabIconFrame MEMBER tabIconFrame CONSTANT)
    Q_PROPERTY(double tabText MEMBER tabText CONSTANT)
    Q_PROPERTY(double tabPaddingX MEMBER tabPaddingX CONSTANT)
    Q_PROPERTY(double tabFillOpacityDark MEMBER tabFillOpacityDark CONSTANT)
    Q_PROPERTY(double tabFillOpacityLight MEMBER tabFillOpacityLight CONSTANT)
    Q_PROPERTY(double tabBorderOpacity MEMBER tabBorderOpacity CONSTANT)
    Q_PROPERTY(double headerPaddingX MEMBER headerPaddingX CONSTANT)
    Q_PROPERTY(double headerPaddingY MEMBER headerPaddingY CONSTANT)
    Q_PROPERTY(double closeFrame MEMBER closeFrame CONSTANT)
    Q_PROPERTY(double closeIcon MEMBER closeIcon CONSTANT)
    Q_PROPERTY(double contentPadding MEMBER contentPadding CONSTANT)
    Q_PROPERTY(double contentSpacing MEMBER contentSpacing CONSTANT)
    Q_PROPERTY(double sectionPadding MEMBER sectionPadding CONSTANT)
    Q_PROPERTY(double sectionTitle MEMBER sectionTitle CONSTANT)
    Q_PROPERTY(double sectionDetail MEMBER sectionDetail CONSTANT)
    Q_PROPERTY(double iconFrame MEMBER iconFrame CONSTANT)
    Q_PROPERTY(double iconSize MEMBER iconSize CONSTANT)
    Q_PROPERTY(double circleStroke MEMBER circleStroke CONSTANT)
    Q_PROPERTY(double rowRadius MEMBER rowRadius CONSTANT)
    Q_PROPERTY(double rowStroke MEMBER rowStroke CONSTANT)
    Q_PROPERTY(double rowTitle MEMBER rowTitle CONSTANT)
    Q_PROPERTY(double rowDetail MEMBER rowDetail CONSTANT)
    Q_PROPERTY(double buttonText MEMBER buttonText CONSTANT)
    Q_PROPERTY(double buttonHeight MEMBER buttonHeight CONSTANT)
    Q_PROPERTY(double buttonPaddingX MEMBER buttonPaddingX CONSTANT)
    Q_PROPERTY(double buttonMinScale MEMBER buttonMinScale CONSTANT)
    Q_PROPERTY(double buttonFillOpacityDark MEMBER buttonFillOpacityDark CONSTANT)
    Q_PROPERTY(double buttonFillOpacityLight MEMBER buttonFillOpacityLight CONSTANT)
    Q_PROPERTY(double buttonBorderOpacity MEMBER buttonBorderOpacity CONSTANT)
    Q_PROPERTY(double disabledOpacity MEMBER disabledOpacity CONSTANT)
    Q_PROPERTY(double metricLabel MEMBER metricLabel CONSTANT)
    Q_PROPERTY(double metricValue MEMBER metricValue CONSTANT)
    Q_PROPERTY(double metricMinHeight MEMBER metricMinHeight CONSTANT)
    Q_PROPERTY(double metricRadius MEMBER metricRadius CONSTANT)
    Q_PROPERTY(double pillHeight MEMBER pillHeight CONSTANT)
    Q_PROPERTY(double pillPaddingX MEMBER pillPaddingX CONSTANT)
    Q_PROPERTY(double pillIcon MEMBER pillIcon CONSTANT)
    Q_PROPERTY(double pillText MEMBER pillText CONSTANT)
    Q_PROPERTY(double pillFillOpacityDark MEMBER pillFillOpacityDark CONSTANT)
    Q_PROPERTY(double pillFillOpacityLight MEMBER pillFillOpacityLight CONSTANT)
    Q_PROPERTY(double pillBorderOpacity MEMBER pillBorderOpacity CONSTANT)
    Q_PROPERTY(double noticeIcon MEMBER noticeIcon CONSTANT)
    Q_PROPERTY(double noticeText MEMBER noticeText CONSTANT)
    Q_PROPERTY(double messageIcon MEMBER messageIcon CONSTANT)
    Q_PROPERTY(double messageText MEMBER messageText CONSTANT)
    Q_PROPERTY(double iconPreview MEMBER iconPreview CONSTANT)
    Q_PROPERTY(double iconPreviewRadius MEMBER iconPreviewRadius CONSTANT)
    Q_PROPERTY(double iconPreviewStroke MEMBER iconPreviewStroke CONSTANT)
    Q_PROPERTY(double chooseDifferentText MEMBER chooseDifferentText CONSTANT)

public:
    using QObject::QObject;

    // The sheet's fixed size and its parts.
    double sheetWidth = 760;
    double sheetHeight = 540;
    // Taken out of the sheet width of 760, the rail leaves 572 for the content beside it.
    double railWidth = 188;
    // Applied on both sides, this leaves 188 - 2 * 16 = 156 for what stands in the rail.
    double railPadding = 16;
    double railTitle = 16;
    double railSubtitle = 11;
    double railTitleSpacing = 5;
    // Tab buttons of the rail.
    double tabHeight = 34;
    double tabIcon = 11.5;
    // Wider than the 11.5 icon, so icons of differing shapes can share one column and the tab
    // texts start at the same place. A centred icon has 3.25 free on each side.
    double tabIconFrame = 18;
    double tabText = 12;
    double tabPaddingX = 10;
    // The fill has one value for dark and one for light, as for the buttons and pills below, and
    // the dark one is the stronger in each pair. The border has a single value for both.
    double tabFillOpacityDark = 0.62;
    double tabFillOpacityLight = 0.46;
    double tabBorderOpacity = 0.32;
    // Header above the tab content.
    double headerPaddingX = 18;
    double headerPaddingY = 14;
    // Larger than the 9 point icon inside it: centred, the icon has 7.5 free on each side.
    double closeFrame = 24;
    double closeIcon = 9;
    // Tab content and its sections.
    double contentPadding = 18;
    // Smaller than the padding around the content, so a change to one of the two shifts their
    // balance.
    double contentSpacing = 14;
    double sectionPadding = 14;
    double sectionTitle = 13.5;
    double sectionDetail = 11.2;
    // A circle filling this frame has a radius of 14, and the 12 point icon centred in it keeps 8
    // free on each side.
    double iconFrame = 28;
    double iconSize = 12;
    double circleStroke = 0.6;
    // Action rows, metrics, pills, notices and messages.
    double rowRadius = 10;
    double rowStroke = 0.45;
    double rowTitle = 12.4;
    double rowDetail = 10.8;
    double buttonText = 11.2;
    double buttonHeight = 30;
    double buttonPaddingX = 12;
    // Lower bound for shrinking a label that does not fit: 11.2 point text goes down to about 9.2.
    // Raising it makes long translations run out of room sooner.
    double buttonMinScale = 0.82;
    double buttonFillOpacityDark = 0.18;
    double buttonFillOpacityLight = 0.12;
    double buttonBorderOpacity = 0.34;
    // Multiplies with the other opacities when set on a whole button: the dark fill of 0.18 then
    // shows at about 0.1.
    double disabledOpacity = 0.55;
    double metricLabel = 10.5;
    double metricValue = 12.2;
    // A minimum, not a fixed height, so a tile may grow with its content. Label and value sizes
    // add up to 22.7, which leaves the rest for line spacing and padding.
    double metricMinHeight = 52;
    double metricRadius = 8;
    // Lower than the 30 point buttons, so a pill and a button in one row need aligning by their
    // centres.
    double pillHeight = 24;
    double pillPaddingX = 8;
    double pillIcon = 8.5;
    double pillText = 10.5;
    double pillFillOpacityDark = 0.16;
    double pillFillOpacityLight = 0.1;
    double pillBorderOpacity = 0.3;
    double noticeIcon = 10.5;
    double noticeText = 10.8;
    double messageIcon = 10.5;
    double messageText = 10.6;
    // The icon row.
    double iconPreview = 42;
    // Below half of the 42 point preview, which is 21, so the corners are rounded but the picture
    // does not become a circle.
    double iconPreviewRadius = 12;
    double iconPreviewStroke = 0.8;
    double chooseDifferentText = 10.4;
};

} // namespace yorvane
