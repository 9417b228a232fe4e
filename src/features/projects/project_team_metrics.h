/*
 * Gives QML one shared object with the sizes, text heights, stroke widths and opacities of the
 * share pane. The properties read the public members directly and are marked CONSTANT, so they
 * have no change signal and a binding would not notice a value altered while the program runs.
 * Each number is therefore set once, by its initialiser below. A new size needs both a Q_PROPERTY
 * line and a member of the same name, or QML cannot see it.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// The fixed sizes of the share pane, in points (our logical pixels), and the opacities of its tints.
class ProjectTeamMetrics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(double panePadding MEMBER panePadding CONSTANT)
    Q_PROPERTY(double paneSpacing MEMBER paneSpacing CONSTANT)
    Q_PROPERTY(double headerIconFrame MEMBER headerIconFrame CONSTANT)
    Q_PROPERTY(double headerTitle MEMBER headerTitle CONSTANT)
    Q_PROPERTY(double headerSubtitle MEMBER headerSubtitle CONSTANT)
    Q_PROPERTY(double closeIcon MEMBER closeIcon CONSTANT)
    Q_PROPERTY(double bannerIcon MEMBER bannerIcon CONSTANT)
    Q_PROPERTY(double bannerText MEMBER bannerText CONSTANT)
    Q_PROPERTY(double bannerRadius MEMBER bannerRadius CONSTANT)
    Q_PROPERTY(double boxPadding MEMBER boxPadding CONSTANT)
    Q_PROPERTY(double boxSpacing MEMBER boxSpacing CONSTANT)
    Q_PROPERTY(double boxIcon MEMBER boxIcon CONSTANT)
    Q_PROPERTY(double boxIconFrame MEMBER boxIconFrame CONSTANT)
    Q_PROPERTY(double boxTitle MEMBER boxTitle CONSTANT)
    Q_PROPERTY(double boxSubtitle MEMBER boxSubtitle CONSTANT)
    Q_PROPERTY(double fieldHeight MEMBER fieldHeight CONSTANT)
    Q_PROPERTY(double fieldPaddingX MEMBER fieldPaddingX CONSTANT)
    Q_PROPERTY(double fieldText MEMBER fieldText CONSTANT)
    Q_PROPERTY(double fieldIcon MEMBER fieldIcon CONSTANT)
    Q_PROPERTY(double sendText MEMBER sendText CONSTANT)
    Q_PROPERTY(double stroke MEMBER stroke CONSTANT)
    Q_PROPERTY(double thinStroke MEMBER thinStroke CONSTANT)
    Q_PROPERTY(double fieldStroke MEMBER fieldStroke CONSTANT)
    Q_PROPERTY(double noticeIcon MEMBER noticeIcon CONSTANT)
    Q_PROPERTY(double noticeText MEMBER noticeText CONSTANT)
    Q_PROPERTY(double noticePadding MEMBER noticePadding CONSTANT)
    Q_PROPERTY(double noticeRadius MEMBER noticeRadius CONSTANT)
    Q_PROPERTY(double noticeSpacing MEMBER noticeSpacing CONSTANT)
    // The narrowest a notice beside a button may be before it goes under the button.
    Q_PROPERTY(double noticeMinWidth MEMBER noticeMinWidth CONSTANT)
    Q_PROPERTY(double toggleIcon MEMBER toggleIcon CONSTANT)
    Q_PROPERTY(double toggleIconFrame MEMBER toggleIconFrame CONSTANT)
    Q_PROPERTY(double toggleText MEMBER toggleText CONSTANT)
    Q_PROPERTY(double toggleHeight MEMBER toggleHeight CONSTANT)
    Q_PROPERTY(double togglePaddingX MEMBER togglePaddingX CONSTANT)
    Q_PROPERTY(double toggleSpacing MEMBER toggleSpacing CONSTANT)
    Q_PROPERTY(double toggleFillOpacity MEMBER toggleFillOpacity CONSTANT)
    Q_PROPERTY(double toggleBorderOpacity MEMBER toggleBorderOpacity CONSTANT)
    Q_PROPERTY(double toggleSwitchOpacity MEMBER toggleSwitchOpacity CONSTANT)
    Q_PROPERTY(double badgeMinWidth MEMBER badgeMinWidth CONSTANT)
    Q_PROPERTY(double badgeHeight MEMBER badgeHeight CONSTANT)
    Q_PROPERTY(double badgeIcon MEMBER badgeIcon CONSTANT)
    Q_PROPERTY(double badgeText MEMBER badgeText CONSTANT)
    Q_PROPERTY(double badgeOnFillOpacity MEMBER badgeOnFillOpacity CONSTANT)
    Q_PROPERTY(double badgeOffFillOpacity MEMBER badgeOffFillOpacity CONSTANT)
    Q_PROPERTY(double badgeOnBorderOpacity MEMBER badgeOnBorderOpacity CONSTANT)
    Q_PROPERTY(double badgeOffBorderOpacity MEMBER badgeOffBorderOpacity CONSTANT)
    Q_PROPERTY(double rowSpacing MEMBER rowSpacing CONSTANT)
    Q_PROPERTY(double rowRadius MEMBER rowRadius CONSTANT)
    Q_PROPERTY(double avatar MEMBER avatar CONSTANT)
    Q_PROPERTY(double avatarText MEMBER avatarText CONSTANT)
    Q_PROPERTY(double nameText MEMBER nameText CONSTANT)
    Q_PROPERTY(double emailText MEMBER emailText CONSTANT)
    Q_PROPERTY(double menuLabelText MEMBER menuLabelText CONSTANT)
    Q_PROPERTY(double readOnlyOpacity MEMBER readOnlyOpacity CONSTANT)
    Q_PROPERTY(double menuHeight MEMBER menuHeight CONSTANT)
    Q_PROPERTY(double menuText MEMBER menuText CONSTANT)
    Q_PROPERTY(double menuChevron MEMBER menuChevron CONSTANT)
    Q_PROPERTY(double captionText MEMBER captionText CONSTANT)
    Q_PROPERTY(double infoIcon MEMBER infoIcon CONSTANT)
    Q_PROPERTY(double infoFrame MEMBER infoFrame CONSTANT)
    Q_PROPERTY(double helpTitle MEMBER helpTitle CONSTANT)
    Q_PROPERTY(double helpText MEMBER helpText CONSTANT)
    Q_PROPERTY(double capacityTitle MEMBER capacityTitle CONSTANT)
    Q_PROPERTY(double capacityValue MEMBER capacityValue CONSTANT)
    Q_PROPERTY(double capacityIcon MEMBER capacityIcon CONSTANT)
    Q_PROPERTY(double pillHeight MEMBER pillHeight CONSTANT)
    Q_PROPERTY(double pillLabel MEMBER pillLabel CONSTANT)
    Q_PROPERTY(double pillValue MEMBER pillValue CONSTANT)
    Q_PROPERTY(double pillFillOpacity MEMBER pillFillOpacity CONSTANT)
    Q_PROPERTY(double pillBorderOpacity MEMBER pillBorderOpacity CONSTANT)
    Q_PROPERTY(double valueFillOpacity MEMBER valueFillOpacity CONSTANT)
    Q_PROPERTY(double listHeading MEMBER listHeading CONSTANT)
    Q_PROPERTY(double resultSelectedFillOpacity MEMBER resultSelectedFillOpacity CONSTANT)
    Q_PROPERTY(double resultFillOpacity MEMBER resultFillOpacity CONSTANT)
    Q_PROPERTY(double resultSelectedBorderOpacity MEMBER resultSelectedBorderOpacity CONSTANT)
    Q_PROPERTY(double resultBorderOpacity MEMBER resultBorderOpacity CONSTANT)
    Q_PROPERTY(double grantText MEMBER grantText CONSTANT)
    Q_PROPERTY(double grantPaddingY MEMBER grantPaddingY CONSTANT)
    Q_PROPERTY(double inviteIcon MEMBER inviteIcon CONSTANT)
    Q_PROPERTY(double statusText MEMBER statusText CONSTANT)
    Q_PROPERTY(double badgePaddingX MEMBER badgePaddingX CONSTANT)
    Q_PROPERTY(double badgeInnerSpacing MEMBER badgeInnerSpacing CONSTANT)
    Q_PROPERTY(double switchWidth MEMBER switchWidth CONSTANT)
    Q_PROPERTY(double switchHeight MEMBER switchHeight CONSTANT)
    Q_PROPERTY(double switchKnob MEMBER switchKnob CONSTANT)
    Q_PROPERTY(double switchKnobInset MEMBER switchKnobInset CONSTANT)
    Q_PROPERTY(double switchOffOpacity MEMBER switchOffOpacity CONSTANT)
    Q_PROPERTY(double menuWidth MEMBER menuWidth CONSTANT)
    Q_PROPERTY(double menuItemRadius MEMBER menuItemRadius CONSTANT)
    Q_PROPERTY(double valuePaddingY MEMBER valuePaddingY CONSTANT)

public:
    using QObject::QObject;

    // The pane's margins and the gap between its blocks.
    double panePadding = 14;
    // Equal to `panePadding`, so the blocks stand as far from each other as from the edge. Change
    // both to keep that.
    double paneSpacing = 14;
    // Names ending in Frame give the square around an icon, and the matching Icon name gives the
    // glyph inside it.
    double headerIconFrame = 30;
    double headerTitle = 14;
    // Text sizes are fractional on purpose of the type: they are doubles, and rounding them to an
    // int would make 11.2 and 11.5 the same size.
    double headerSubtitle = 11.2;
    double closeIcon = 9;
    double bannerIcon = 11;
    double bannerText = 11.5;
    // The same radius as `rowRadius`, but a separate value, so changing one leaves the other as it
    // is.
    double bannerRadius = 10;
    // Invite, grant and access boxes.
    double boxPadding = 12;
    double boxSpacing = 10;
    double boxIcon = 11.5;
    // With the 11.5 glyph centred, 6.25 stays free on each side: (24 - 11.5) / 2.
    double boxIconFrame = 24;
    double boxTitle = 12.2;
    double boxSubtitle = 10.6;
    // The e-mail and search rows.
    double fieldHeight = 36;
    // Names ending in X are horizontal and those ending in Y vertical, and each counts for one
    // side. A field therefore loses 20 of its width to padding.
    double fieldPaddingX = 10;
    double fieldText = 12;
    double fieldIcon = 11;
    double sendText = 11.2;
    // The three strokes are all thinner than one logical pixel, in the order 0.45, 0.55 and 0.6.
    // Rounding them to whole numbers would turn 0.45 into no line at all and the others into full
    // ones.
    double stroke = 0.6;
    double thinStroke = 0.45;
    double fieldStroke = 0.55;
    double noticeIcon = 10.5;
    double noticeText = 10.6;
    double noticePadding = 9;
    double noticeRadius = 8;
    double noticeSpacing = 7;
    // A width to compare with, not one to set. With 250 left beside the button a notice fits
    // there, with 230 it goes below.
    double noticeMinWidth = 240;
    double toggleIcon = 10.5;
    // Fits the 34 high toggle with 6 free above and below. A frame taller than `toggleHeight`
    // would stick out of the row.
    double toggleIconFrame = 22;
    double toggleText = 11.5;
    double toggleHeight = 34;
    double togglePaddingX = 9;
    double toggleSpacing = 7;
    // Opacities run from 0, invisible, to 1, solid. The fill is much weaker than the border at
    // 0.28, which keeps the edge readable against it.
    double toggleFillOpacity = 0.1;
    double toggleBorderOpacity = 0.28;
    double toggleSwitchOpacity = 0.82;
    // Section badges.
    double badgeMinWidth = 92;
    double badgeHeight = 24;
    double badgeIcon = 9.5;
    double badgeText = 10.4;
    // The On and Off pairs belong together and are tuned per state: fill 0.44 with border 0.34
    // when on, fill 0.72 with border 0.42 when off. Swapping only one of a pair mixes the two
    // looks.
    double badgeOnFillOpacity = 0.44;
    double badgeOffFillOpacity = 0.72;
    double badgeOnBorderOpacity = 0.34;
    double badgeOffBorderOpacity = 0.42;
    // Member rows and invite cards.
    double rowSpacing = 9;
    double rowRadius = 10;
    // The diameter or side of the avatar. The 10.5 text has to hold the initials within these 26.
    double avatar = 26;
    double avatarText = 10.5;
    double nameText = 11.5;
    double emailText = 10.5;
    double menuLabelText = 10.5;
    // Dims what can be read but not changed.
    double readOnlyOpacity = 0.72;
    // Role and function menus.
    double menuHeight = 34;
    // Menu text and chevron share the 34 of `menuHeight`, the same height as a toggle.
    double menuText = 11.4;
    double menuChevron = 8.5;
    double captionText = 10.8;
    double infoIcon = 10.5;
    // Leaves 2.75 around the 10.5 glyph: (16 - 10.5) / 2.
    double infoFrame = 16;
    double helpTitle = 12;
    double helpText = 11;
    double capacityTitle = 11.3;
    double capacityValue = 10;
    double capacityIcon = 10.5;
    // Holds the label at 9.7 and the value at 10.2. Larger texts need a higher pill.
    double pillHeight = 22;
    double pillLabel = 9.7;
    double pillValue = 10.2;
    double pillFillOpacity = 0.72;
    double pillBorderOpacity = 0.36;
    // Stronger than `pillFillOpacity`, so 0.82 stands out against 0.72.
    double valueFillOpacity = 0.82;
    double listHeading = 11.5;
    // Company member results.
    double resultSelectedFillOpacity = 0.4;
    // Higher than the 0.4 of a selected result. The two states differ in more than strength, so
    // the larger number does not mean the selected one.
    double resultFillOpacity = 0.72;
    double resultSelectedBorderOpacity = 0.45;
    double resultBorderOpacity = 0.42;
    double grantText = 11.5;
    // Counts above and below the text, so it adds 16 to the height.
    double grantPaddingY = 8;
    double inviteIcon = 10.5;
    double statusText = 10.5;
    double badgePaddingX = 7;
    double badgeInnerSpacing = 5;
    // The four switch sizes depend on one another. The knob of 12 with an inset of 2 above and
    // below fills the height of 16, and across the width it can travel 28 - 12 - 2 * 2 = 12.
    // Changing one means working out the others again.
    double switchWidth = 28;
    double switchHeight = 16;
    double switchKnob = 12;
    double switchKnobInset = 2;
    double switchOffOpacity = 0.35;
    double menuWidth = 200;
    double menuItemRadius = 6;
    // Adds 6 in all to the height of a value text.
    double valuePaddingY = 3;
};

} // namespace yorvane
