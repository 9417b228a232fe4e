/*
 * Holds the numbers for drawing the roadmap as one object that QML reads by property name. Each
 * value has two places: a Q_PROPERTY line and a public member of the same name that carries the
 * number. A new value needs both, since QML cannot see a member without its property, and a
 * property naming no member does not compile. CONSTANT properties have no change signal, so a
 * binding is not told of a later assignment from C++; change a number at its initialiser.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// The fixed sizes of the roadmap views, in points (our logical pixels), and the opacities of their tints, a
// dark and a light value where the two differ. Views read them by name; no roadmap view writes a size of its
// own.
class RoadmapMetrics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // Page
    Q_PROPERTY(double pageTop MEMBER pageTop CONSTANT)
    Q_PROPERTY(double pageBottom MEMBER pageBottom CONSTANT)
    Q_PROPERTY(double pageSpacing MEMBER pageSpacing CONSTANT)
    Q_PROPERTY(double stateMinHeight MEMBER stateMinHeight CONSTANT)

    // Toolbar card
    Q_PROPERTY(double toolbarPadding MEMBER toolbarPadding CONSTANT)
    Q_PROPERTY(double headerTile MEMBER headerTile CONSTANT)
    Q_PROPERTY(double headerTitle MEMBER headerTitle CONSTANT)
    Q_PROPERTY(double refreshSize MEMBER refreshSize CONSTANT)
    Q_PROPERTY(double refreshRadius MEMBER refreshRadius CONSTANT)
    Q_PROPERTY(double tintSoftOpacity MEMBER tintSoftOpacity CONSTANT)

    // Composer
    Q_PROPERTY(double titleMinWide MEMBER titleMinWide CONSTANT)
    Q_PROPERTY(double titleMinTwoRows MEMBER titleMinTwoRows CONSTANT)
    Q_PROPERTY(double kindWidth MEMBER kindWidth CONSTANT)
    Q_PROPERTY(double dateWidth MEMBER dateWidth CONSTANT)

    // Control shell
    Q_PROPERTY(double controlHeight MEMBER controlHeight CONSTANT)
    Q_PROPERTY(double controlRadius MEMBER controlRadius CONSTANT)
    Q_PROPERTY(double shellLeading MEMBER shellLeading CONSTANT)
    Q_PROPERTY(double shellTrailingPadding MEMBER shellTrailingPadding CONSTANT)
    Q_PROPERTY(double shellDivider MEMBER shellDivider CONSTANT)
    Q_PROPERTY(double shellStroke MEMBER shellStroke CONSTANT)
    Q_PROPERTY(double titleText MEMBER titleText CONSTANT)
    Q_PROPERTY(double shellFillDark MEMBER shellFillDark CONSTANT)
    Q_PROPERTY(double shellFillLight MEMBER shellFillLight CONSTANT)
    Q_PROPERTY(double shellStrokeDark MEMBER shellStrokeDark CONSTANT)
    Q_PROPERTY(double shellStrokeLight MEMBER shellStrokeLight CONSTANT)
    Q_PROPERTY(double shellLeadingDark MEMBER shellLeadingDark CONSTANT)
    Q_PROPERTY(double shellLeadingLight MEMBER shellLeadingLight CONSTANT)
    Q_PROPERTY(double shellDividerDark MEMBER shellDividerDark CONSTANT)
    Q_PROPERTY(double shellDividerLight MEMBER shellDividerLight CONSTANT)

    // Add button
    Q_PROPERTY(double addPaddingX MEMBER addPaddingX CONSTANT)
    Q_PROPERTY(double addSpacing MEMBER addSpacing CONSTANT)
    Q_PROPERTY(double addIcon MEMBER addIcon CONSTANT)
    Q_PROPERTY(double addText MEMBER addText CONSTANT)
    Q_PROPERTY(double addStroke MEMBER addStroke CONSTANT)

    // Kind field
    Q_PROPERTY(double segmentMinHeight MEMBER segmentMinHeight CONSTANT)
    Q_PROPERTY(double kindIcon MEMBER kindIcon CONSTANT)
    Q_PROPERTY(double kindText MEMBER kindText CONSTANT)
    Q_PROPERTY(double kindStrokeDark MEMBER kindStrokeDark CONSTANT)
    Q_PROPERTY(double kindStrokeLight MEMBER kindStrokeLight CONSTANT)
    Q_PROPERTY(double springMs MEMBER springMs CONSTANT)

    // Date field
    Q_PROPERTY(double dateText MEMBER dateText CONSTANT)
    Q_PROPERTY(double dateMinScale MEMBER dateMinScale CONSTANT)
    Q_PROPERTY(double chevronBox MEMBER chevronBox CONSTANT)
    Q_PROPERTY(double chevron MEMBER chevron CONSTANT)

    // Empty and error states
    Q_PROPERTY(double stateDisc MEMBER stateDisc CONSTANT)
    Q_PROPERTY(double stateIcon MEMBER stateIcon CONSTANT)
    Q_PROPERTY(double stateRadius MEMBER stateRadius CONSTANT)
    Q_PROPERTY(double stateStroke MEMBER stateStroke CONSTANT)
    Q_PROPERTY(double stateTitle MEMBER stateTitle CONSTANT)
    Q_PROPERTY(double stateMessage MEMBER stateMessage CONSTANT)
    Q_PROPERTY(double stateMessageWidth MEMBER stateMessageWidth CONSTANT)
    Q_PROPERTY(double bannerRadius MEMBER bannerRadius CONSTANT)
    Q_PROPERTY(double bannerIcon MEMBER bannerIcon CONSTANT)
    Q_PROPERTY(double bannerText MEMBER bannerText CONSTANT)
    Q_PROPERTY(double bannerStroke MEMBER bannerStroke CONSTANT)
    Q_PROPERTY(double bannerFillOpacity MEMBER bannerFillOpacity CONSTANT)
    Q_PROPERTY(double bannerStrokeOpacity MEMBER bannerStrokeOpacity CONSTANT)

    // Timeline rail
    Q_PROPERTY(double railWidth MEMBER railWidth CONSTANT)
    Q_PROPERTY(double rowMinHeight MEMBER rowMinHeight CONSTANT)
    Q_PROPERTY(double rowSpacing MEMBER rowSpacing CONSTANT)
    Q_PROPERTY(double rowGap MEMBER rowGap CONSTANT)
    Q_PROPERTY(double connectorWidth MEMBER connectorWidth CONSTANT)
    Q_PROPERTY(double topConnector MEMBER topConnector CONSTANT)
    Q_PROPERTY(double bottomConnector MEMBER bottomConnector CONSTANT)
    Q_PROPERTY(double lastBottomConnector MEMBER lastBottomConnector CONSTANT)
    Q_PROPERTY(double marker MEMBER marker CONSTANT)
    Q_PROPERTY(double innerMarker MEMBER innerMarker CONSTANT)
    Q_PROPERTY(double markerNumber MEMBER markerNumber CONSTANT)
    Q_PROPERTY(double markerRing MEMBER markerRing CONSTANT)
    Q_PROPERTY(double ringOpacity MEMBER ringOpacity CONSTANT)
    Q_PROPERTY(double fadedConnector MEMBER fadedConnector CONSTANT)
    Q_PROPERTY(double connectorDark MEMBER connectorDark CONSTANT)
    Q_PROPERTY(double connectorLight MEMBER connectorLight CONSTANT)
    Q_PROPERTY(double discDark MEMBER discDark CONSTANT)
    Q_PROPERTY(double discLight MEMBER discLight CONSTANT)
    Q_PROPERTY(double innerDark MEMBER innerDark CONSTANT)
    Q_PROPERTY(double innerLight MEMBER innerLight CONSTANT)

    // Item card
    Q_PROPERTY(double cardPadding MEMBER cardPadding CONSTANT)
    Q_PROPERTY(double cardRadius MEMBER cardRadius CONSTANT)
    Q_PROPERTY(double cardStroke MEMBER cardStroke CONSTANT)
    Q_PROPERTY(double itemTitle MEMBER itemTitle CONSTANT)
    Q_PROPERTY(double titleBlockSpacing MEMBER titleBlockSpacing CONSTANT)
    Q_PROPERTY(double description MEMBER description CONSTANT)

    // Status menu and delete
    Q_PROPERTY(double menuHeight MEMBER menuHeight CONSTANT)
    Q_PROPERTY(double menuWidth MEMBER menuWidth CONSTANT)
    Q_PROPERTY(double menuPadding MEMBER menuPadding CONSTANT)
    Q_PROPERTY(double menuDot MEMBER menuDot CONSTANT)
    Q_PROPERTY(double menuText MEMBER menuText CONSTANT)
    Q_PROPERTY(double menuChevron MEMBER menuChevron CONSTANT)
    Q_PROPERTY(double controlStroke MEMBER controlStroke CONSTANT)
    Q_PROPERTY(double menuFillOpacity MEMBER menuFillOpacity CONSTANT)
    Q_PROPERTY(double deleteSize MEMBER deleteSize CONSTANT)
    Q_PROPERTY(double deleteIcon MEMBER deleteIcon CONSTANT)
    Q_PROPERTY(double deleteFillOpacity MEMBER deleteFillOpacity CONSTANT)
    Q_PROPERTY(double deleteBusyOpacity MEMBER deleteBusyOpacity CONSTANT)
    Q_PROPERTY(double deleteOpacity MEMBER deleteOpacity CONSTANT)

    // Progress line
    Q_PROPERTY(double barMin MEMBER barMin CONSTANT)
    Q_PROPERTY(double barMax MEMBER barMax CONSTANT)
    Q_PROPERTY(double barHeight MEMBER barHeight CONSTANT)
    Q_PROPERTY(double percentWidth MEMBER percentWidth CONSTANT)
    Q_PROPERTY(double percentText MEMBER percentText CONSTANT)
    Q_PROPERTY(double stepButton MEMBER stepButton CONSTANT)
    Q_PROPERTY(double stepIcon MEMBER stepIcon CONSTANT)
    Q_PROPERTY(double stepRadius MEMBER stepRadius CONSTANT)
    Q_PROPERTY(double stepFill MEMBER stepFill CONSTANT)
    Q_PROPERTY(double stepFillDisabled MEMBER stepFillDisabled CONSTANT)
    Q_PROPERTY(double stepIconDisabled MEMBER stepIconDisabled CONSTANT)

    // Meta pill
    Q_PROPERTY(double pillHeight MEMBER pillHeight CONSTANT)
    Q_PROPERTY(double pillPaddingX MEMBER pillPaddingX CONSTANT)
    Q_PROPERTY(double pillSpacing MEMBER pillSpacing CONSTANT)
    Q_PROPERTY(double pillIcon MEMBER pillIcon CONSTANT)
    Q_PROPERTY(double pillText MEMBER pillText CONSTANT)
    Q_PROPERTY(double pillRadius MEMBER pillRadius CONSTANT)
    Q_PROPERTY(double pillStroke MEMBER pillStroke CONSTANT)
    Q_PROPERTY(double pillFillOpacity MEMBER pillFillOpacity CONSTANT)

public:
    // The default argument lets the QML engine build the singleton itself, which needs a
    // constructor callable without arguments. The values come from the member initialisers below,
    // so the body has nothing to set.
    explicit RoadmapMetrics(QObject* parent = nullptr)
        : QObject(parent)
    {
    }

    // Page
    double pageTop = 16;
    // With pageTop this makes 16 + 24 = 40 points of vertical margin.
    double pageBottom = 24;
    double pageSpacing = 16;
    double stateMinHeight = 260;

    // Toolbar card
    double toolbarPadding = 14;
    double headerTile = 28;
    double headerTitle = 13.5;
    // The size and radius here repeat controlHeight and controlRadius, 38 and 10, but are separate
    // members. To keep the two pairs equal, change both.
    double refreshSize = 38;
    double refreshRadius = 10;
    // Opacities run from 0 to 1, so this is a tint at 12 percent.
    double tintSoftOpacity = 0.12;

    // Composer
    double titleMinWide = 260;
    // 20 points less than titleMinWide. Side by side, a title, a kind and two dates take at least
    // 260 + 220 + 2 x 150 = 780 points, before spacing and the add button.
    double titleMinTwoRows = 240;
    double kindWidth = 220;
    double dateWidth = 150;

    // Control shell
    double controlHeight = 38;
    // Below half of controlHeight, which is 19, so the corners are rounded without turning the
    // ends into half circles.
    double controlRadius = 10;
    double shellLeading = 42;
    double shellTrailingPadding = 7;
    // Less than one logical pixel: at a device pixel ratio of 2 it covers 1.4 physical pixels.
    double shellDivider = 0.7;
    double shellStroke = 0.7;
    double titleText = 13;
    // The dark and light pairs do not all lean the same way: the fill is stronger in light, while
    // stroke, leading part and divider are stronger in dark. One value cannot be derived from the
    // other by a common factor, so tune each pair by itself.
    double shellFillDark = 0.86;
    double shellFillLight = 0.98;
    double shellStrokeDark = 0.26;
    double shellStrokeLight = 0.22;
    double shellLeadingDark = 0.16;
    double shellLeadingLight = 0.12;
    double shellDividerDark = 0.28;
    double shellDividerLight = 0.2;

    // Add button
    double addPaddingX = 14;
    // With the padding on both sides, the button takes 14 + 11 + 7 + 14 = 46 points before its
    // text.
    double addSpacing = 7;
    double addIcon = 11;
    double addText = 11.8;
    double addStroke = 0.65;

    // Kind field
    double segmentMinHeight = 30;
    // Centred in a control of 38 points, a segment of this height leaves 4 above and 4 below.
    // Raising it past controlHeight would make it overflow.
    double kindIcon = 11.5;
    double kindText = 11.8;
    double kindStrokeDark = 0.24;
    double kindStrokeLight = 0.2;
    // A duration in milliseconds among the sizes, kept as a double like the other values.
    double springMs = 240;

    // Date field
    double dateText = 12.6;
    // A ratio, not a size: text of 12.6 points shrunk this far is about 10.3 points high.
    double dateMinScale = 0.82;
    double chevronBox = 24;
    double chevron = 9.5;

    // Empty and error states
    double stateDisc = 58;
    // Centred in the disc of 58 points, the icon has (58 - 28) / 2 = 15 points around it.
    double stateIcon = 28;
    double stateRadius = 10;
    double stateStroke = 0.6;
    double stateTitle = 14;
    double stateMessage = 12;
    double stateMessageWidth = 420;
    double bannerRadius = 8;
    double bannerIcon = 12;
    double bannerText = 12;
    double bannerStroke = 0.7;
    // Under half of the stroke's 0.22, so the banner's edge stands out from its fill.
    double bannerFillOpacity = 0.1;
    double bannerStrokeOpacity = 0.22;

    // Timeline rail
    double railWidth = 52;
    // A lower bound, not a fixed height.
    double rowMinHeight = 132;
    double rowSpacing = 16;
    double rowGap = 14;
    double connectorWidth = 5;
    // Connector, marker and lower connector add up to 20 + 42 + 82 = 144 points, 12 more than
    // rowMinHeight. With lastBottomConnector the sum is 20 + 42 + 42 = 104, which fits within it.
    // Check both sums when changing one of these values or the row height.
    double topConnector = 20;
    double bottomConnector = 82;
    double lastBottomConnector = 42;
    double marker = 42;
    // Centred in the marker of 42 points, it leaves a band of (42 - 28) / 2 = 7 points around it.
    double innerMarker = 28;
    double markerNumber = 12;
    double markerRing = 1;
    double ringOpacity = 0.5;
    // One value for dark and light. It has to stay below both 0.48 and 0.38, or a faded connector
    // would no longer look weaker than a plain one.
    double fadedConnector = 0.26;
    double connectorDark = 0.48;
    double connectorLight = 0.38;
    // The disc is stronger in dark and the inner marker stronger in light, so adjusting both in
    // the same direction shifts the contrast between them.
    double discDark = 0.22;
    double discLight = 0.15;
    double innerDark = 0.72;
    double innerLight = 0.92;

    // Item card
    double cardPadding = 12;
    double cardRadius = 10;
    double cardStroke = 0.6;
    double itemTitle = 14.2;
    double titleBlockSpacing = 7;
    double description = 12;

    // Status menu and delete
    double menuHeight = 28;
    double menuWidth = 180;
    double menuPadding = 9;
    double menuDot = 6;
    double menuText = 11;
    double menuChevron = 7.5;
    double controlStroke = 0.45;
    double menuFillOpacity = 0.1;
    // Equal to menuHeight, so the button and the menu are level when they share a line. The two
    // are separate members and must be changed together to stay so.
    double deleteSize = 28;
    double deleteIcon = 11.5;
    double deleteFillOpacity = 0.08;
    // Half of deleteOpacity: 0.9 drops to 0.45 while the item is busy.
    double deleteBusyOpacity = 0.45;
    double deleteOpacity = 0.9;

    // Progress line
    double barMin = 90;
    // The bar may range from 90 to 260 points. At its narrowest, with the percent text and two
    // step buttons, the line needs 90 + 40 + 2 x 24 = 178 points before spacing.
    double barMax = 260;
    double barHeight = 6;
    // A fixed width, so a text that grows from 5% to 100% need not push its neighbours.
    double percentWidth = 40;
    double percentText = 11;
    double stepButton = 24;
    double stepIcon = 10.5;
    double stepRadius = 6;
    double stepFill = 0.09;
    // Less than half of the enabled 0.09, so a closed step is told apart by its fill as well as by
    // its fainter icon.
    double stepFillDisabled = 0.04;
    double stepIconDisabled = 0.55;

    // Meta pill
    double pillHeight = 22;
    // Counted on both sides, with icon and spacing, a pill takes 7 + 9.5 + 5 + 7 = 28.5 points
    // before its text.
    double pillPaddingX = 7;
    double pillSpacing = 5;
    double pillIcon = 9.5;
    double pillText = 10.5;
    // Under half of pillHeight, which is 11, so the pill is a rounded rectangle rather than a full
    // capsule.
    double pillRadius = 6;
    double pillStroke = 0.42;
    double pillFillOpacity = 0.09;
};

} // namespace yorvane
