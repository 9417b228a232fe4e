/*
 * Holds the settings pages' fixed numbers as plain doubles and hands them to QML as one singleton
 * object. A number is entered twice: as a member with its default further down, and as a
 * Q_PROPERTY naming that member, which is what QML can see. A new number needs both entries: a
 * member without a property reads as undefined in QML, and a property without its member does not
 * compile. The properties are CONSTANT, with no change signal, so a binding that has read a number
 * will not follow a later change; the members have to keep their defaults for the whole run.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// The fixed sizes of the settings pages that the shared theme and the settings controls have no token for, in
// points, and the opacities of their tints.
class SettingsMetrics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // Rows and pickers
    Q_PROPERTY(double countryPickerMin MEMBER countryPickerMin CONSTANT)
    Q_PROPERTY(double countryPickerMax MEMBER countryPickerMax CONSTANT)
    Q_PROPERTY(double timezonePickerMin MEMBER timezonePickerMin CONSTANT)
    Q_PROPERTY(double timezonePickerMax MEMBER timezonePickerMax CONSTANT)
    Q_PROPERTY(double popoverWidth MEMBER popoverWidth CONSTANT)
    Q_PROPERTY(double primaryPickerMin MEMBER primaryPickerMin CONSTANT)
    Q_PROPERTY(double primaryPickerMax MEMBER primaryPickerMax CONSTANT)
    Q_PROPERTY(double comparisonPickerMin MEMBER comparisonPickerMin CONSTANT)
    Q_PROPERTY(double comparisonPickerMax MEMBER comparisonPickerMax CONSTANT)
    Q_PROPERTY(double themePickerWidth MEMBER themePickerWidth CONSTANT)
    Q_PROPERTY(double amountText MEMBER amountText CONSTANT)
    // Preset grid
    Q_PROPERTY(double presetColumns MEMBER presetColumns CONSTANT)
    Q_PROPERTY(double presetSpacing MEMBER presetSpacing CONSTANT)
    Q_PROPERTY(double presetBlockSpacing MEMBER presetBlockSpacing CONSTANT)
    Q_PROPERTY(double presetRadius MEMBER presetRadius CONSTANT)
    Q_PROPERTY(double presetPadding MEMBER presetPadding CONSTANT)
    Q_PROPERTY(double presetOutline MEMBER presetOutline CONSTANT)
    Q_PROPERTY(double presetRing MEMBER presetRing CONSTANT)
    Q_PROPERTY(double presetHoverRing MEMBER presetHoverRing CONSTANT)
    Q_PROPERTY(double presetShadowOffset MEMBER presetShadowOffset CONSTANT)
    Q_PROPERTY(double presetShadowOpacity MEMBER presetShadowOpacity CONSTANT)
    Q_PROPERTY(double miniHeight MEMBER miniHeight CONSTANT)
    Q_PROPERTY(double miniRadius MEMBER miniRadius CONSTANT)
    Q_PROPERTY(double miniSidebar MEMBER miniSidebar CONSTANT)
    Q_PROPERTY(double miniPadding MEMBER miniPadding CONSTANT)
    Q_PROPERTY(double miniDot MEMBER miniDot CONSTANT)
    Q_PROPERTY(double miniBarHeight MEMBER miniBarHeight CONSTANT)
    Q_PROPERTY(double miniBarRadius MEMBER miniBarRadius CONSTANT)
    Q_PROPERTY(double miniBar1 MEMBER miniBar1 CONSTANT)
    Q_PROPERTY(double miniBar2 MEMBER miniBar2 CONSTANT)
    Q_PROPERTY(double miniBar3 MEMBER miniBar3 CONSTANT)
    Q_PROPERTY(double miniBarOpacity MEMBER miniBarOpacity CONSTANT)
    Q_PROPERTY(double miniSidebarSpacing MEMBER miniSidebarSpacing CONSTANT)
    Q_PROPERTY(double miniContentSpacing MEMBER miniContentSpacing CONSTANT)
    Q_PROPERTY(double miniTitleWidth MEMBER miniTitleWidth CONSTANT)
    Q_PROPERTY(double miniTitleHeight MEMBER miniTitleHeight CONSTANT)
    Q_PROPERTY(double miniTitleOpacity MEMBER miniTitleOpacity CONSTANT)
    Q_PROPERTY(double miniCardHeight MEMBER miniCardHeight CONSTANT)
    Q_PROPERTY(double miniCardRadius MEMBER miniCardRadius CONSTANT)
    Q_PROPERTY(double miniCardStroke MEMBER miniCardStroke CONSTANT)
    Q_PROPERTY(double miniStripHeight MEMBER miniStripHeight CONSTANT)
    Q_PROPERTY(double miniStripOpacity MEMBER miniStripOpacity CONSTANT)
    Q_PROPERTY(double captionSpacing MEMBER captionSpacing CONSTANT)
    Q_PROPERTY(double captionText MEMBER captionText CONSTANT)
    Q_PROPERTY(double captionSubtitle MEMBER captionSubtitle CONSTANT)
    Q_PROPERTY(double captionCheck MEMBER captionCheck CONSTANT)
    // Palette preview
    Q_PROPERTY(double previewHeight MEMBER previewHeight CONSTANT)
    Q_PROPERTY(double previewRadius MEMBER previewRadius CONSTANT)
    Q_PROPERTY(double previewOutline MEMBER previewOutline CONSTANT)
    Q_PROPERTY(double previewSidebar MEMBER previewSidebar CONSTANT)
    Q_PROPERTY(double previewSidebarPadding MEMBER previewSidebarPadding CONSTANT)
    Q_PROPERTY(double previewSidebarSpacing MEMBER previewSidebarSpacing CONSTANT)
    Q_PROPERTY(double previewDot MEMBER previewDot CONSTANT)
    Q_PROPERTY(double previewBarHeight MEMBER previewBarHeight CONSTANT)
    Q_PROPERTY(double previewBar1 MEMBER previewBar1 CONSTANT)
    Q_PROPERTY(double previewBar2 MEMBER previewBar2 CONSTANT)
    Q_PROPERTY(double previewBar3 MEMBER previewBar3 CONSTANT)
    Q_PROPERTY(double previewBarOpacity MEMBER previewBarOpacity CONSTANT)
    Q_PROPERTY(double previewPadding MEMBER previewPadding CONSTANT)
    Q_PROPERTY(double previewSpacing MEMBER previewSpacing CONSTANT)
    Q_PROPERTY(double previewHeadline MEMBER previewHeadline CONSTANT)
    Q_PROPERTY(double previewBody MEMBER previewBody CONSTANT)
    Q_PROPERTY(double previewCardTitle MEMBER previewCardTitle CONSTANT)
    Q_PROPERTY(double previewCardSpacing MEMBER previewCardSpacing CONSTANT)
    Q_PROPERTY(double previewCardPadding MEMBER previewCardPadding CONSTANT)
    Q_PROPERTY(double previewCardRadius MEMBER previewCardRadius CONSTANT)
    Q_PROPERTY(double previewCardStroke MEMBER previewCardStroke CONSTANT)
    Q_PROPERTY(double statusDotWidth MEMBER statusDotWidth CONSTANT)
    Q_PROPERTY(double statusDotHeight MEMBER statusDotHeight CONSTANT)
    Q_PROPERTY(double statusDotOpacity MEMBER statusDotOpacity CONSTANT)
    Q_PROPERTY(double chipText MEMBER chipText CONSTANT)
    Q_PROPERTY(double chipPaddingX MEMBER chipPaddingX CONSTANT)
    Q_PROPERTY(double chipPaddingY MEMBER chipPaddingY CONSTANT)
    // Notifications
    Q_PROPERTY(double statusPillText MEMBER statusPillText CONSTANT)
    Q_PROPERTY(double statusPillPaddingX MEMBER statusPillPaddingX CONSTANT)
    Q_PROPERTY(double statusPillPaddingY MEMBER statusPillPaddingY CONSTANT)
    Q_PROPERTY(double statusPillOutline MEMBER statusPillOutline CONSTANT)
    Q_PROPERTY(double statusPillOutlineOpacity MEMBER statusPillOutlineOpacity CONSTANT)
    Q_PROPERTY(double sourceIcon MEMBER sourceIcon CONSTANT)

public:
    // QML_SINGLETON lets the QML engine build the object itself, which needs a constructor
    // callable without arguments; the default parent keeps it so. The members take their numbers
    // from the initializers below, so the body has nothing to set.
    explicit SettingsMetrics(QObject* parent = nullptr)
        : QObject(parent)
    {
    }

    // The limits come in pairs in which the minimum has to stay at or below the maximum, as in 180
    // to 240 here. Look at both when a range moves: a minimum raised past 240 would leave no width
    // that meets the two.
    double countryPickerMin = 180;
    double countryPickerMax = 240;
    double timezonePickerMin = 220;
    double timezonePickerMax = 300;
    double popoverWidth = 360;
    double primaryPickerMin = 220;
    double primaryPickerMax = 280;
    double comparisonPickerMin = 120;
    double comparisonPickerMax = 300;
    double themePickerWidth = 220;
    double amountText = 13;

    // A count, not a length, although it is a double like the other members; keep it whole. Three
    // columns have two gaps between them, so at a presetSpacing of 14 the gaps take 28 points of
    // the grid's width.
    double presetColumns = 3;
    double presetSpacing = 14;
    double presetBlockSpacing = 14;
    double presetRadius = 12;
    double presetPadding = 8;
    // Line widths may be fractions of a point: 0.7 is under one device pixel at a scale factor of
    // 1 and 1.4 pixels at a factor of 2.
    double presetOutline = 0.7;
    double presetRing = 2;
    double presetHoverRing = 0.8;
    double presetShadowOffset = 2;
    // A share from 0 (invisible) to 1 (solid), not a length, so it must not be scaled along with
    // the sizes around it.
    double presetShadowOpacity = 0.15;
    double miniHeight = 92;
    double miniRadius = 8;
    // With a miniPadding of 8 on both sides, 56 leaves 40 points, which holds the longest of the
    // three bars below, 28.
    double miniSidebar = 56;
    double miniPadding = 8;
    double miniDot = 8;
    double miniBarHeight = 3;
    // More than half of the 3 point bar height. Qt Quick caps a rectangle's radius at half its
    // shorter side, so the ends come out fully round at 1.5.
    double miniBarRadius = 2;
    double miniBar1 = 28;
    double miniBar2 = 22;
    double miniBar3 = 26;
    double miniBarOpacity = 0.4;
    double miniSidebarSpacing = 4;
    double miniContentSpacing = 5;
    double miniTitleWidth = 50;
    double miniTitleHeight = 5;
    double miniTitleOpacity = 0.75;
    double miniCardHeight = 18;
    double miniCardRadius = 4;
    double miniCardStroke = 0.5;
    double miniStripHeight = 12;
    double miniStripOpacity = 0.18;
    double captionSpacing = 3;
    // Half points need a floating type: as integers, 12.5 would be cut to 12 and the 10.5 below to
    // 10.
    double captionText = 12.5;
    double captionSubtitle = 10.5;
    double captionCheck = 12;

    double previewHeight = 178;
    double previewRadius = 10;
    double previewOutline = 0.6;
    // 92 less a previewSidebarPadding of 12 on both sides leaves 68 points, and the bars of 54, 44
    // and 50 stay inside that; a wider padding or bar has to be checked against it.
    double previewSidebar = 92;
    double previewSidebarPadding = 12;
    double previewSidebarSpacing = 7;
    double previewDot = 10;
    double previewBarHeight = 4;
    double previewBar1 = 54;
    double previewBar2 = 44;
    double previewBar3 = 50;
    double previewBarOpacity = 0.5;
    double previewPadding = 14;
    double previewSpacing = 10;
    double previewHeadline = 13;
    double previewBody = 11;
    double previewCardTitle = 11.5;
    double previewCardSpacing = 6;
    double previewCardPadding = 12;
    double previewCardRadius = 9;
    double previewCardStroke = 0.8;
    // Wider than high despite its name: 26 by 6 gives a bar, and a corner radius of 3 would round
    // its ends completely.
    double statusDotWidth = 26;
    double statusDotHeight = 6;
    double statusDotOpacity = 0.85;
    double chipText = 11;
    double chipPaddingX = 12;
    double chipPaddingY = 6;

    double statusPillText = 11.5;
    double statusPillPaddingX = 9;
    double statusPillPaddingY = 4;
    double statusPillOutline = 0.7;
    // The opacity of the line whose width is statusPillOutline: 0.35 is a share of 1, while 0.7 is
    // a width in points.
    double statusPillOutlineOpacity = 0.35;
    double sourceIcon = 14;
};

} // namespace yorvane
