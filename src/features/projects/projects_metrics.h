/*
 * Holds a fixed table of numbers that QML reads through one shared object, with no logic of its
 * own. Each value lives twice: as a public double with its default below, and as a constant
 * property above that exposes the field to QML by the same name. A new value needs both entries,
 * because a field without its property is invisible to the views. The properties have no change
 * signal, so a binding does not follow a field altered from C++ at run time. Names ending in
 * Compact hold the tighter variant of the value with the same stem, and the reader has to pick
 * between the two.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// The fixed sizes of the projects views that the shared theme has no token for, in points (our logical pixels),
// and the opacities of their tints. Views read them by name; no projects view writes a size of its own.
class ProjectsMetrics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // Icon tiles
    Q_PROPERTY(double cardTile MEMBER cardTile CONSTANT)
    Q_PROPERTY(double cardTileCompact MEMBER cardTileCompact CONSTANT)
    Q_PROPERTY(double headerTile MEMBER headerTile CONSTANT)
    Q_PROPERTY(double headerTileCompact MEMBER headerTileCompact CONSTANT)
    Q_PROPERTY(double tileRadiusFactor MEMBER tileRadiusFactor CONSTANT)
    Q_PROPERTY(double tileInitialsFactor MEMBER tileInitialsFactor CONSTANT)
    Q_PROPERTY(double tileFillOpacity MEMBER tileFillOpacity CONSTANT)
    Q_PROPERTY(double tileStroke MEMBER tileStroke CONSTANT)
    Q_PROPERTY(double tileStrokeOpacity MEMBER tileStrokeOpacity CONSTANT)

    // Project cards
    Q_PROPERTY(double cardTileSpacing MEMBER cardTileSpacing CONSTANT)
    Q_PROPERTY(double cardTileSpacingCompact MEMBER cardTileSpacingCompact CONSTANT)
    Q_PROPERTY(double cardNameSize MEMBER cardNameSize CONSTANT)
    Q_PROPERTY(double cardNameTrailing MEMBER cardNameTrailing CONSTANT)
    Q_PROPERTY(double cardRowSpacing MEMBER cardRowSpacing CONSTANT)
    Q_PROPERTY(double nameShrink MEMBER nameShrink CONSTANT)
    Q_PROPERTY(double trackWidth MEMBER trackWidth CONSTANT)
    Q_PROPERTY(double trackWidthCompact MEMBER trackWidthCompact CONSTANT)
    Q_PROPERTY(double trackHeight MEMBER trackHeight CONSTANT)
    Q_PROPERTY(double selectedFillOpacity MEMBER selectedFillOpacity CONSTANT)
    Q_PROPERTY(double selectedStrokeOpacity MEMBER selectedStrokeOpacity CONSTANT)
    Q_PROPERTY(double archivedOpacity MEMBER archivedOpacity CONSTANT)
    Q_PROPERTY(double hoverAnimationMs MEMBER hoverAnimationMs CONSTANT)
    Q_PROPERTY(double cardMenuIcon MEMBER cardMenuIcon CONSTANT)
    Q_PROPERTY(double cardMenuTrailing MEMBER cardMenuTrailing CONSTANT)
    Q_PROPERTY(double shadowOffset MEMBER shadowOffset CONSTANT)

    // Pills and badges
    Q_PROPERTY(double pillPaddingX MEMBER pillPaddingX CONSTANT)
    Q_PROPERTY(double pillPaddingY MEMBER pillPaddingY CONSTANT)
    Q_PROPERTY(double pillSpacing MEMBER pillSpacing CONSTANT)
    Q_PROPERTY(double pillDot MEMBER pillDot CONSTANT)
    Q_PROPERTY(double pillText MEMBER pillText CONSTANT)
    Q_PROPERTY(double badgePaddingX MEMBER badgePaddingX CONSTANT)
    Q_PROPERTY(double badgePaddingY MEMBER badgePaddingY CONSTANT)
    Q_PROPERTY(double softTintOpacity MEMBER softTintOpacity CONSTANT)

    // New-project button
    Q_PROPERTY(double newButtonPaddingX MEMBER newButtonPaddingX CONSTANT)
    Q_PROPERTY(double newButtonPaddingY MEMBER newButtonPaddingY CONSTANT)
    Q_PROPERTY(double newButtonPaddingYCompact MEMBER newButtonPaddingYCompact CONSTANT)
    Q_PROPERTY(double newButtonIconCompact MEMBER newButtonIconCompact CONSTANT)
    Q_PROPERTY(double newButtonTextCompact MEMBER newButtonTextCompact CONSTANT)
    Q_PROPERTY(double newButtonStrokeOpacity MEMBER newButtonStrokeOpacity CONSTANT)

    // List pane
    Q_PROPERTY(double filterInset MEMBER filterInset CONSTANT)
    Q_PROPERTY(double filterTabHeight MEMBER filterTabHeight CONSTANT)
    Q_PROPERTY(double filterTabHeightCompact MEMBER filterTabHeightCompact CONSTANT)
    Q_PROPERTY(double filterIconSpacing MEMBER filterIconSpacing CONSTANT)
    Q_PROPERTY(double filterIcon MEMBER filterIcon CONSTANT)
    Q_PROPERTY(double filterFillDark MEMBER filterFillDark CONSTANT)
    Q_PROPERTY(double filterFillLight MEMBER filterFillLight CONSTANT)
    Q_PROPERTY(double filterStroke MEMBER filterStroke CONSTANT)
    Q_PROPERTY(double filterStrokeOpacity MEMBER filterStrokeOpacity CONSTANT)
    Q_PROPERTY(double filterSeparatorHeight MEMBER filterSeparatorHeight CONSTANT)
    Q_PROPERTY(double filterSeparatorOpacity MEMBER filterSeparatorOpacity CONSTANT)
    Q_PROPERTY(double loadingTop MEMBER loadingTop CONSTANT)
    Q_PROPERTY(double loadingSize MEMBER loadingSize CONSTANT)
    Q_PROPERTY(double blockPadding MEMBER blockPadding CONSTANT)
    Q_PROPERTY(double blockIcon MEMBER blockIcon CONSTANT)
    Q_PROPERTY(double companyRowPaddingY MEMBER companyRowPaddingY CONSTANT)
    Q_PROPERTY(double addCompanyIcon MEMBER addCompanyIcon CONSTANT)

    // Header and tab strip
    Q_PROPERTY(double identityMin MEMBER identityMin CONSTANT)
    Q_PROPERTY(double identityMax MEMBER identityMax CONSTANT)
    Q_PROPERTY(double identityMinCompact MEMBER identityMinCompact CONSTANT)
    Q_PROPERTY(double identityMaxCompact MEMBER identityMaxCompact CONSTANT)
    Q_PROPERTY(double identityIconOnlyWidth MEMBER identityIconOnlyWidth CONSTANT)
    Q_PROPERTY(double storageIcon MEMBER storageIcon CONSTANT)
    Q_PROPERTY(double storageText MEMBER storageText CONSTANT)
    Q_PROPERTY(double tabHeight MEMBER tabHeight CONSTANT)
    Q_PROPERTY(double tabMinWidth MEMBER tabMinWidth CONSTANT)
    Q_PROPERTY(double tabMinWidthCompact MEMBER tabMinWidthCompact CONSTANT)
    Q_PROPERTY(double tabText MEMBER tabText CONSTANT)
    Q_PROPERTY(double tabIconCompact MEMBER tabIconCompact CONSTANT)
    Q_PROPERTY(double tabFillDark MEMBER tabFillDark CONSTANT)
    Q_PROPERTY(double tabFillLight MEMBER tabFillLight CONSTANT)
    Q_PROPERTY(double tabStroke MEMBER tabStroke CONSTANT)
    Q_PROPERTY(double tabStrokeOpacity MEMBER tabStrokeOpacity CONSTANT)
    Q_PROPERTY(double tabDividerHeight MEMBER tabDividerHeight CONSTANT)
    Q_PROPERTY(double tabDividerOpacity MEMBER tabDividerOpacity CONSTANT)
    Q_PROPERTY(double stackedSpacing MEMBER stackedSpacing CONSTANT)
    Q_PROPERTY(double shareMinWidth MEMBER shareMinWidth CONSTANT)
    Q_PROPERTY(double shareText MEMBER shareText CONSTANT)
    Q_PROPERTY(double shareActiveShadowOpacity MEMBER shareActiveShadowOpacity CONSTANT)
    Q_PROPERTY(double noAccessPillHeight MEMBER noAccessPillHeight CONSTANT)
    Q_PROPERTY(double noAccessPillPaddingX MEMBER noAccessPillPaddingX CONSTANT)
    Q_PROPERTY(double noAccessCircle MEMBER noAccessCircle CONSTANT)
    Q_PROPERTY(double noAccessMessageWidth MEMBER noAccessMessageWidth CONSTANT)
    Q_PROPERTY(double blockIconLarge MEMBER blockIconLarge CONSTANT)

    // Sheets and dialogs
    Q_PROPERTY(double sheetWidth MEMBER sheetWidth CONSTANT)
    Q_PROPERTY(double renameWidth MEMBER renameWidth CONSTANT)
    Q_PROPERTY(double dialogWidth MEMBER dialogWidth CONSTANT)
    Q_PROPERTY(double smallText MEMBER smallText CONSTANT)
    Q_PROPERTY(double paneStateWidth MEMBER paneStateWidth CONSTANT)

public:
    // The parent has a default because the QML engine creates this singleton itself, and without a
    // static create function it needs a constructor that can be called with no arguments.
    explicit ProjectsMetrics(QObject* parent = nullptr)
        : QObject(parent)
    {
    }

    // Icon tiles
    double cardTile = 52; // side of a card's tile
    // A compact side changes more than the tile: the radius and the initials are factors of the
    // side, so they shrink with it and need no compact values of their own.
    double cardTileCompact = 44;
    double headerTile = 32; // side of the header's tile
    double headerTileCompact = 28;
    // Being a share, it keeps the corner's shape the same at every tile size: a side of 52 gives a
    // radius of 14.56, and a side of 28 gives 7.84. At 0.5 the tile would become a circle.
    double tileRadiusFactor = 0.28; // corner radius as a share of the side
    // A side of 52 gives initials of 18.72 and a side of 32 gives 11.52. The text therefore
    // follows any change to the tile sides.
    double tileInitialsFactor = 0.36; // initials' size as a share of the side
    // Opacities here and below run from 0 to 1, not 0 to 100. This fill is fainter than the 0.25
    // of the outline, so the tile's edge stays visible against its own tint.
    double tileFillOpacity = 0.14;
    // Less than one logical pixel, which is why the strokes are doubles; an integer type would
    // turn this into 0.
    double tileStroke = 0.8;
    double tileStrokeOpacity = 0.25;

    // Project cards
    double cardTileSpacing = 11;
    double cardTileSpacingCompact = 9;
    double cardNameSize = 14;
    // Tied to the menu button's values below: an icon of 11 with 11 of trailing space takes
    // exactly these 22 points. Enlarging either one without this lets a long name run under the
    // button.
    double cardNameTrailing = 22; // keeps the name clear of the menu button
    double cardRowSpacing = 9;
    // A factor, not a size: applied to the card name size of 14 it allows text down to 11.48.
    // Raising it towards 1 makes names get cut sooner.
    double nameShrink = 0.82; // how far a long name shrinks before it is cut
    double trackWidth = 46; // progress track
    double trackWidthCompact = 34;
    double trackHeight = 4;
    // For the selected card the fill is the stronger part and the outline the weaker, the reverse
    // of the icon tiles.
    double selectedFillOpacity = 0.65;
    double selectedStrokeOpacity = 0.45;
    double archivedOpacity = 0.6;
    // A duration in milliseconds, unlike the sizes and opacities around it, so it must not be
    // scaled along with the layout.
    double hoverAnimationMs = 120;
    double cardMenuIcon = 11;
    double cardMenuTrailing = 11;
    double shadowOffset = 1; // drop shadows sit this far below their surface

    // Pills and badges
    double pillPaddingX = 8;
    double pillPaddingY = 3;
    double pillSpacing = 5;
    // Diameter-like sizes such as this one are whole logical pixels, while text and strokes may be
    // fractional.
    double pillDot = 6;
    double pillText = 11;
    double badgePaddingX = 7;
    double badgePaddingY = 3;
    // Shared by name across tinted content, so a change here reaches further than pills and
    // badges.
    double softTintOpacity = 0.1; // faint fill under tinted content

    // New-project button
    double newButtonPaddingX = 14;
    double newButtonPaddingY = 7;
    // Only the vertical padding has a compact variant; the horizontal padding has a single value.
    double newButtonPaddingYCompact = 5;
    double newButtonIconCompact = 9;
    double newButtonTextCompact = 11;
    double newButtonStrokeOpacity = 0.35;

    // List pane
    double filterInset = 3;
    double filterTabHeight = 34;
    double filterTabHeightCompact = 30;
    double filterIconSpacing = 7;
    double filterIcon = 11;
    // The dark and light fills are separate opacities for the same surface, 0.7 against 0.44. The
    // view has to choose by theme, since nothing here knows which one is active.
    double filterFillDark = 0.7;
    double filterFillLight = 0.44;
    double filterStroke = 0.75;
    double filterStrokeOpacity = 0.4;
    double filterSeparatorHeight = 18;
    double filterSeparatorOpacity = 0.64;
    double loadingTop = 20;
    double loadingSize = 20;
    double blockPadding = 24; // above and below the error and empty blocks
    double blockIcon = 18;
    double companyRowPaddingY = 7;
    double addCompanyIcon = 9;

    // Header and tab strip
    double identityMin = 138;
    // Upper end of a range that starts at 138. Keep each maximum at or above its minimum, in the
    // compact pair too (120 to 174), or clamping between them has no valid result.
    double identityMax = 204;
    double identityMinCompact = 120;
    double identityMaxCompact = 174;
    // Lies below both minimums, so it cannot be reached by clamping to either range and has to be
    // used in place of them.
    double identityIconOnlyWidth = 34;
    double storageIcon = 8;
    double storageText = 9;
    double tabHeight = 40;
    // The minimum adds up over the strip: six tabs need 672 points before any spacing, and 576
    // with the compact value. Check that sum against the header's breakpoints before raising it.
    double tabMinWidth = 112;
    double tabMinWidthCompact = 96;
    double tabText = 12.5;
    double tabIconCompact = 11.4;
    // Close to the filter bar's 0.7 and 0.46 to its 0.44, but independent: changing one control's
    // fill does not carry over to the other.
    double tabFillDark = 0.72;
    double tabFillLight = 0.46;
    double tabStroke = 0.8;
    double tabStrokeOpacity = 0.42;
    double tabDividerHeight = 20;
    double tabDividerOpacity = 0.7;
    double stackedSpacing = 9;
    double shareMinWidth = 76;
    double shareText = 11;
    double shareActiveShadowOpacity = 0.26;
    double noAccessPillHeight = 34;
    double noAccessPillPaddingX = 11;
    double noAccessCircle = 48;
    double noAccessMessageWidth = 360;
    // The larger counterpart of the list pane's block icon, which is 18.
    double blockIconLarge = 24;

    // Sheets and dialogs
    double sheetWidth = 380;
    double renameWidth = 340;
    // Equal to the width of the no-access message, yet not linked to it; either can change alone.
    double dialogWidth = 360;
    double smallText = 11;
    // Has the same value as the sheet width but limits lines of text, so the two should be
    // adjusted separately.
    double paneStateWidth = 380; // widest line of the pane's error and empty states
};

} // namespace yorvane
