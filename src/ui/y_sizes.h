#pragma once

namespace yorvane {

// The design's fixed sizes in points (our logical pixels): spacing, widths, radii, control boxes, strokes, text
// and symbol sizes. Views read them as YTheme properties of the same names; no view writes a size of its own.
struct YSizes {
    // Spacing: gaps and insets of the layouts.
    static constexpr double spaceXxs = 2;
    static constexpr double spaceXs = 4;
    static constexpr double spaceS = 6;
    static constexpr double spaceM = 8;
    static constexpr double spaceL = 10;
    static constexpr double spaceXl = 12;
    static constexpr double timePopoverSpacing = 13; // between the rows of the time picker
    static constexpr double popoverPadding = 14; // inset of the picker popovers
    static constexpr double cardSpacing = 14; // between a content card's header and body
    static constexpr double dashboardCardPadding = 16;
    static constexpr double cardPadding = 18;
    static constexpr double sectionSpacing = 18; // between the sections of a page
    static constexpr double pageTopPadding = 4;
    static constexpr double pageBottomPadding = 22;
    static constexpr double pagePadding = 28; // left and right of a page column
    static constexpr double sidebarInset = 16; // left and right of the sub-sidebar's header and group titles
    static constexpr double sidebarHeaderTop = 18; // above the sub-sidebar's header and its collapsed toggle
    static constexpr double groupHeaderTop = 16; // above a group title that does not open the list
    static constexpr double sidebarEndSpace = 18; // after the last sub-sidebar entry
    static constexpr double timeSeparatorTop = 18; // above the time picker's ":" (level with the numbers)
    static constexpr double emptyStatePadding = 40;

    // Widths of panels and columns.
    static constexpr double pageMaxWidth = 2000;
    static constexpr double shellSidebarWidth = 240; // the main module sidebar, expanded
    static constexpr double subSidebarWidth = 220;
    static constexpr double subSidebarCollapsedWidth = 46;
    static constexpr double inspectorWidth = 280;
    static constexpr double datePopoverWidth = 294;
    static constexpr double timePopoverWidth = 250;
    static constexpr double emptyStateMessageWidth = 320;
    static constexpr double drawerWidth = 420; // the notification drawer
    static constexpr double topBarHeight = 34; // the window's top bar strip

    // Corner radii.
    static constexpr double radiusGrip = 2;
    static constexpr double radiusStepper = 4;
    static constexpr double radiusDayCell = 6;
    static constexpr double radiusRow = 7; // sub-sidebar rows and the collapse toggle
    static constexpr double radiusControl = 8; // tiles, icon buttons and the pickers' inline surfaces
    static constexpr double radiusSurface = 12;
    static constexpr double radiusCard = 14;

    // Controls and fixed boxes.
    static constexpr double iconFrameSize = 22; // square of a row symbol and of small close buttons
    static constexpr double cardHeaderHeight = 22;
    static constexpr double navButtonSize = 24;
    static constexpr double toggleWidth = 28;
    static constexpr double toggleHeight = 26;
    static constexpr double actionButtonHeight = 28;
    static constexpr double dayCellHeight = 28;
    static constexpr double moduleTileSize = 30;
    static constexpr double stripButtonWidth = 32; // icon buttons of the collapsed sub-sidebar
    static constexpr double cornerButtonSize = 26; // round icon buttons of compact toolbars
    static constexpr double cornerButtonIcon = 11;
    static constexpr double stripButtonHeight = 30;
    static constexpr double stepperWidth = 13;
    static constexpr double stepperHeight = 22;
    static constexpr double resizeHandleWidth = 6;
    static constexpr double gripWidth = 3;
    static constexpr double gripHeight = 44;
    static constexpr double badgePaddingX = 5; // left and right of a badge's text
    static constexpr double badgePaddingY = 1; // above and below a badge's text

    // Stroke widths.
    static constexpr double strokeHairline = 0.5;
    static constexpr double strokeStepperSurface = 0.55;
    static constexpr double strokeControl = 0.6;
    static constexpr double strokeFocusRing = 2;
    static constexpr double strokeDayCell = 0.65;

    // Text sizes, in the design's points.
    static constexpr double textBadge = 9.5;
    static constexpr double textWeekday = 10;
    static constexpr double textSectionTitle = 10.5;
    static constexpr double textLabel = 10.8;
    static constexpr double textAction = 11.2;
    static constexpr double textCaption = 11.5;
    static constexpr double textSubtitle = 12;
    static constexpr double textBody = 13;
    static constexpr double textPopoverTitle = 13.5;
    static constexpr double textCardTitle = 15;
    static constexpr double textHeading = 16;
    static constexpr double textTitle = 20;
    static constexpr double textNumeral = 22;
    static constexpr double textPageTitle = 24;

    // Letter spacing.
    static constexpr double trackingPageTitle = -0.3;
    static constexpr double trackingSectionTitle = 0.8;
    static constexpr double trackingWordmark = -0.4;

    // Symbol sizes, in points like text; a symbol is drawn in a square iconBoxScale times its size.
    static constexpr double iconXs = 7;
    static constexpr double iconS = 10;
    static constexpr double iconM = 13;
    static constexpr double iconStrip = 13.5;
    static constexpr double iconTile = 14;
    static constexpr double iconCard = 15;
    static constexpr double iconEmptyState = 26;
    static constexpr double iconBoxScale = 1.2;

    // The logo in its three sizes.
    static constexpr double logoMarkCompact = 22;
    static constexpr double logoMarkFull = 28;
    static constexpr double logoMarkHero = 48;
    static constexpr double logoWordmarkCompact = 13;
    static constexpr double logoWordmarkFull = 17;
    static constexpr double logoWordmarkHero = 24;
    static constexpr double logoSpacing = 9;
    static constexpr double logoHeroSpacing = 12;
};

} // namespace yorvane
