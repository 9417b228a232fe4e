/*
 * Holds the profile views' measurements as one QML singleton, each value being a plain member with
 * an initializer that a property of the same name exposes. The properties are constant and have no
 * change signal, so a binding does not follow a value altered at run time. A new measurement needs
 * both the member and its property line, and renaming one also means renaming its uses in QML. The
 * inherited constructor lets the QML engine create the instance without arguments.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// The fixed sizes of the profile views that the shared theme has no token for, in points, and the opacities of
// their tints. Views read them by name; no profile view writes a size of its own.
class ProfileMetrics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // Large avatar
    Q_PROPERTY(double avatarInitialsFactor MEMBER avatarInitialsFactor CONSTANT)
    Q_PROPERTY(double avatarTopOpacity MEMBER avatarTopOpacity CONSTANT)
    Q_PROPERTY(double avatarBottomOpacity MEMBER avatarBottomOpacity CONSTANT)
    Q_PROPERTY(double avatarStroke MEMBER avatarStroke CONSTANT)
    Q_PROPERTY(double accountAvatar MEMBER accountAvatar CONSTANT)
    Q_PROPERTY(double sheetAvatar MEMBER sheetAvatar CONSTANT)

    // Field rows
    Q_PROPERTY(double fieldLabelWidth MEMBER fieldLabelWidth CONSTANT)
    Q_PROPERTY(double fieldLabelSize MEMBER fieldLabelSize CONSTANT)
    Q_PROPERTY(double fieldValueSize MEMBER fieldValueSize CONSTANT)
    Q_PROPERTY(double securityLabelWidth MEMBER securityLabelWidth CONSTANT)

    // Quick links
    Q_PROPERTY(double linkTile MEMBER linkTile CONSTANT)
    Q_PROPERTY(double linkTileRadius MEMBER linkTileRadius CONSTANT)
    Q_PROPERTY(double linkTileOpacity MEMBER linkTileOpacity CONSTANT)
    Q_PROPERTY(double linkIcon MEMBER linkIcon CONSTANT)
    Q_PROPERTY(double linkTitleSize MEMBER linkTitleSize CONSTANT)
    Q_PROPERTY(double linkSubtitleSize MEMBER linkSubtitleSize CONSTANT)
    Q_PROPERTY(double linkChevron MEMBER linkChevron CONSTANT)
    Q_PROPERTY(double linkRadius MEMBER linkRadius CONSTANT)
    Q_PROPERTY(double linkRestOpacity MEMBER linkRestOpacity CONSTANT)

    // Tag badges
    Q_PROPERTY(double badgeIcon MEMBER badgeIcon CONSTANT)
    Q_PROPERTY(double badgeText MEMBER badgeText CONSTANT)
    Q_PROPERTY(double badgePaddingX MEMBER badgePaddingX CONSTANT)
    Q_PROPERTY(double badgePaddingY MEMBER badgePaddingY CONSTANT)
    Q_PROPERTY(double badgeFillOpacity MEMBER badgeFillOpacity CONSTANT)
    Q_PROPERTY(double badgeStrokeOpacity MEMBER badgeStrokeOpacity CONSTANT)

    // Account page
    Q_PROPERTY(double nameSize MEMBER nameSize CONSTANT)
    Q_PROPERTY(double emailSize MEMBER emailSize CONSTANT)
    Q_PROPERTY(double capsuleButtonText MEMBER capsuleButtonText CONSTANT)
    Q_PROPERTY(double capsuleButtonIcon MEMBER capsuleButtonIcon CONSTANT)

    // Name sheet
    Q_PROPERTY(double sheetWidth MEMBER sheetWidth CONSTANT)
    Q_PROPERTY(double sheetTitleSize MEMBER sheetTitleSize CONSTANT)
    Q_PROPERTY(double sheetFieldLabelSize MEMBER sheetFieldLabelSize CONSTANT)
    Q_PROPERTY(double sheetFieldRadius MEMBER sheetFieldRadius CONSTANT)

    // Module
    Q_PROPERTY(double subSidebarWidth MEMBER subSidebarWidth CONSTANT)
    Q_PROPERTY(double subSidebarCollapsedWidth MEMBER subSidebarCollapsedWidth CONSTANT)

public:
    using QObject::QObject;

    // A ratio, not a length: applied to the 84 of accountAvatar it gives 28.56, and to the 64 of
    // sheetAvatar 21.76.
    double avatarInitialsFactor = 0.34;
    double avatarTopOpacity = 0.9;
    // Half of the top opacity. Opacities here are fractions from 0 to 1, not percentages.
    double avatarBottomOpacity = 0.45;
    double avatarStroke = 0.6;
    double accountAvatar = 84;
    double sheetAvatar = 64;

    double fieldLabelWidth = 124;
    // Half points are intended values, which is why the members are double; an integer type would
    // turn 12.5 into 12.
    double fieldLabelSize = 12.5;
    double fieldValueSize = 13;
    // Kept apart from fieldLabelWidth, so changing one label column leaves the other as it is.
    double securityLabelWidth = 110;

    double linkTile = 26;
    // Less than half of the 26 tile, so the corners are rounded without making the tile a circle.
    double linkTileRadius = 7;
    double linkTileOpacity = 0.10;
    // Centred in the 26 tile, this leaves 6 on each side; change the two together to keep that
    // margin.
    double linkIcon = 14;
    double linkTitleSize = 13;
    double linkSubtitleSize = 11.5;
    double linkChevron = 11;
    double linkRadius = 9;
    double linkRestOpacity = 0.5;

    double badgeIcon = 9.5;
    double badgeText = 10.5;
    // Counted on both sides, the padding adds 14 to a badge's width and, with the 2 below, 4 to
    // its height.
    double badgePaddingX = 7;
    double badgePaddingY = 2;
    double badgeFillOpacity = 0.12;
    double badgeStrokeOpacity = 0.25;

    double nameSize = 18;
    double emailSize = 13;
    double capsuleButtonText = 12.5;
    double capsuleButtonIcon = 11;

    double sheetWidth = 420;
    double sheetTitleSize = 16;
    double sheetFieldLabelSize = 11.5;
    double sheetFieldRadius = 9;

    double subSidebarWidth = 220;
    // Collapsing from 220 to this width frees 174 for the page beside it.
    double subSidebarCollapsedWidth = 46;
};

} // namespace yorvane
