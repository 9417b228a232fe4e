/*
 * Publishes layout numbers and one colour to QML as properties of a singleton, each bound straight
 * to a public data member. The QML engine creates the object on first use, and the member
 * initialisers are all the state it has; no method computes anything. The properties are CONSTANT
 * and have no change signal, so a binding that has read a value is not told if the member is
 * changed later. A new value needs a property line as well as a field, under the same name. No
 * field is derived from another, so values that fit together must be changed together by hand.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// The fixed sizes of the task views in points (our logical pixels): columns, paddings, text and symbol
// sizes, strokes. Views read them by name so that no view writes a size of its own; the design system's
// own tokens (YTheme) serve wherever they fit.
class TaskBoardMetrics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(double arrowHeight MEMBER arrowHeight CONSTANT)
    Q_PROPERTY(double arrowWidth MEMBER arrowWidth CONSTANT)
    Q_PROPERTY(double assigneeColumn MEMBER assigneeColumn CONSTANT)
    Q_PROPERTY(double avatarPicker MEMBER avatarPicker CONSTANT)
    Q_PROPERTY(double avatarSize MEMBER avatarSize CONSTANT)
    Q_PROPERTY(double avatarStroke MEMBER avatarStroke CONSTANT)
    Q_PROPERTY(double badgePaddingX MEMBER badgePaddingX CONSTANT)
    Q_PROPERTY(double bucketTitleSpacing MEMBER bucketTitleSpacing CONSTANT)
    Q_PROPERTY(double cardOverhang MEMBER cardOverhang CONSTANT)
    Q_PROPERTY(double checkBoxGrow MEMBER checkBoxGrow CONSTANT)
    Q_PROPERTY(double checkColumn MEMBER checkColumn CONSTANT)
    Q_PROPERTY(double checkGlyphScale MEMBER checkGlyphScale CONSTANT)
    Q_PROPERTY(double checkMinBox MEMBER checkMinBox CONSTANT)
    Q_PROPERTY(double checkSize MEMBER checkSize CONSTANT)
    Q_PROPERTY(double checkStroke MEMBER checkStroke CONSTANT)
    Q_PROPERTY(double checklistColumn MEMBER checklistColumn CONSTANT)
    Q_PROPERTY(double composerButtonPaddingX MEMBER composerButtonPaddingX CONSTANT)
    Q_PROPERTY(double composerCircle MEMBER composerCircle CONSTANT)
    Q_PROPERTY(double composerPaddingY MEMBER composerPaddingY CONSTANT)
    Q_PROPERTY(double composerRowHeight MEMBER composerRowHeight CONSTANT)
    Q_PROPERTY(double composerSubmitCircle MEMBER composerSubmitCircle CONSTANT)
    Q_PROPERTY(double dateColumn MEMBER dateColumn CONSTANT)
    Q_PROPERTY(double dateLineSpacing MEMBER dateLineSpacing CONSTANT)
    Q_PROPERTY(double hairlineInset MEMBER hairlineInset CONSTANT)
    Q_PROPERTY(double importBadge MEMBER importBadge CONSTANT)
    Q_PROPERTY(double importPopoverWidth MEMBER importPopoverWidth CONSTANT)
    Q_PROPERTY(double listMinWidth MEMBER listMinWidth CONSTANT)
    Q_PROPERTY(double loadingBarHeight MEMBER loadingBarHeight CONSTANT)
    Q_PROPERTY(double loadingBarRadius MEMBER loadingBarRadius CONSTANT)
    Q_PROPERTY(double loadingRowHeight MEMBER loadingRowHeight CONSTANT)
    Q_PROPERTY(double menuColumn MEMBER menuColumn CONSTANT)
    Q_PROPERTY(double menuHeight MEMBER menuHeight CONSTANT)
    Q_PROPERTY(double optionHeight MEMBER optionHeight CONSTANT)
    Q_PROPERTY(double optionPaddingX MEMBER optionPaddingX CONSTANT)
    Q_PROPERTY(double optionSpacing MEMBER optionSpacing CONSTANT)
    Q_PROPERTY(double panelCircle MEMBER panelCircle CONSTANT)
    Q_PROPERTY(double panelDefaultWidth MEMBER panelDefaultWidth CONSTANT)
    Q_PROPERTY(double panelHeaderBottom MEMBER panelHeaderBottom CONSTANT)
    Q_PROPERTY(double panelMenuHeight MEMBER panelMenuHeight CONSTANT)
    Q_PROPERTY(double panelMenuMaxWidth MEMBER panelMenuMaxWidth CONSTANT)
    Q_PROPERTY(double panelRowPaddingY MEMBER panelRowPaddingY CONSTANT)
    Q_PROPERTY(double panelTabHeight MEMBER panelTabHeight CONSTANT)
    Q_PROPERTY(double panelTabIndicator MEMBER panelTabIndicator CONSTANT)
    Q_PROPERTY(double panelTabInset MEMBER panelTabInset CONSTANT)
    Q_PROPERTY(double panelTitleMaxHeight MEMBER panelTitleMaxHeight CONSTANT)
    Q_PROPERTY(double pickerListMaxHeight MEMBER pickerListMaxHeight CONSTANT)
    Q_PROPERTY(double pickerRowPaddingX MEMBER pickerRowPaddingX CONSTANT)
    Q_PROPERTY(double pickerRowPaddingY MEMBER pickerRowPaddingY CONSTANT)
    Q_PROPERTY(double pickerSearchHeight MEMBER pickerSearchHeight CONSTANT)
    Q_PROPERTY(double pickerWidth MEMBER pickerWidth CONSTANT)
    Q_PROPERTY(double pillDot MEMBER pillDot CONSTANT)
    Q_PROPERTY(double pillDotSpacing MEMBER pillDotSpacing CONSTANT)
    Q_PROPERTY(double pillPaddingX MEMBER pillPaddingX CONSTANT)
    Q_PROPERTY(double pillsSpacing MEMBER pillsSpacing CONSTANT)
    Q_PROPERTY(double positionColumn MEMBER positionColumn CONSTANT)
    Q_PROPERTY(double progressBarHeight MEMBER progressBarHeight CONSTANT)
    Q_PROPERTY(double progressColumn MEMBER progressColumn CONSTANT)
    Q_PROPERTY(double progressPercentWidth MEMBER progressPercentWidth CONSTANT)
    Q_PROPERTY(double progressSpacing MEMBER progressSpacing CONSTANT)
    Q_PROPERTY(double progressTrackWidth MEMBER progressTrackWidth CONSTANT)
    Q_PROPERTY(double projectButtonHeight MEMBER projectButtonHeight CONSTANT)
    Q_PROPERTY(double quickSpacing MEMBER quickSpacing CONSTANT)
    Q_PROPERTY(double railMinHeight MEMBER railMinHeight CONSTANT)
    Q_PROPERTY(double railPaddingX MEMBER railPaddingX CONSTANT)
    Q_PROPERTY(double repeatGlyphScale MEMBER repeatGlyphScale CONSTANT)
    Q_PROPERTY(double rowDivider MEMBER rowDivider CONSTANT)
    Q_PROPERTY(double rowMinHeight MEMBER rowMinHeight CONSTANT)
    Q_PROPERTY(double rowPaddingY MEMBER rowPaddingY CONSTANT)
    Q_PROPERTY(double scheduleBlockSpacing MEMBER scheduleBlockSpacing CONSTANT)
    Q_PROPERTY(double scheduleEmptyPaddingY MEMBER scheduleEmptyPaddingY CONSTANT)
    Q_PROPERTY(double scheduleSymbolColumn MEMBER scheduleSymbolColumn CONSTANT)
    Q_PROPERTY(double scheduleValueSymbol MEMBER scheduleValueSymbol CONSTANT)
    Q_PROPERTY(double segmentInset MEMBER segmentInset CONSTANT)
    Q_PROPERTY(double selectionBar MEMBER selectionBar CONSTANT)
    Q_PROPERTY(double selectionLine MEMBER selectionLine CONSTANT)
    Q_PROPERTY(double statusHeight MEMBER statusHeight CONSTANT)
    Q_PROPERTY(double stepperButton MEMBER stepperButton CONSTANT)
    Q_PROPERTY(double strokeArrow MEMBER strokeArrow CONSTANT)
    Q_PROPERTY(double strokeOption MEMBER strokeOption CONSTANT)
    Q_PROPERTY(double strokeOptionOn MEMBER strokeOptionOn CONSTANT)
    Q_PROPERTY(double strokeTabOn MEMBER strokeTabOn CONSTANT)
    Q_PROPERTY(double strokeWeekday MEMBER strokeWeekday CONSTANT)
    Q_PROPERTY(double summaryBadge MEMBER summaryBadge CONSTANT)
    Q_PROPERTY(double summarySpacing MEMBER summarySpacing CONSTANT)
    Q_PROPERTY(double symbolChevron MEMBER symbolChevron CONSTANT)
    Q_PROPERTY(double symbolChevronSmall MEMBER symbolChevronSmall CONSTANT)
    Q_PROPERTY(double symbolDate MEMBER symbolDate CONSTANT)
    Q_PROPERTY(double symbolDateBox MEMBER symbolDateBox CONSTANT)
    Q_PROPERTY(double symbolMenu MEMBER symbolMenu CONSTANT)
    Q_PROPERTY(double symbolReorder MEMBER symbolReorder CONSTANT)
    Q_PROPERTY(double symbolSmall MEMBER symbolSmall CONSTANT)
    Q_PROPERTY(double symbolStatus MEMBER symbolStatus CONSTANT)
    Q_PROPERTY(double tabHeight MEMBER tabHeight CONSTANT)
    Q_PROPERTY(double textAssignee MEMBER textAssignee CONSTANT)
    Q_PROPERTY(double textAvatar MEMBER textAvatar CONSTANT)
    Q_PROPERTY(double textCell MEMBER textCell CONSTANT)
    Q_PROPERTY(double textCellSmall MEMBER textCellSmall CONSTANT)
    Q_PROPERTY(double textImportTitle MEMBER textImportTitle CONSTANT)
    Q_PROPERTY(double textPanelRow MEMBER textPanelRow CONSTANT)
    Q_PROPERTY(double textPanelTab MEMBER textPanelTab CONSTANT)
    Q_PROPERTY(double textPanelValue MEMBER textPanelValue CONSTANT)
    Q_PROPERTY(double textPill MEMBER textPill CONSTANT)
    Q_PROPERTY(double textRowNumber MEMBER textRowNumber CONSTANT)
    Q_PROPERTY(double textScheduleTitle MEMBER textScheduleTitle CONSTANT)
    Q_PROPERTY(double textTab MEMBER textTab CONSTANT)
    Q_PROPERTY(double titleMinWidth MEMBER titleMinWidth CONSTANT)
    Q_PROPERTY(double toolbarButtonHeight MEMBER toolbarButtonHeight CONSTANT)
    Q_PROPERTY(double weekdayHeight MEMBER weekdayHeight CONSTANT)
    Q_PROPERTY(double weekdayWidth MEMBER weekdayWidth CONSTANT)
    // The fill of a ticked check button and of the completed count badge.
    Q_PROPERTY(QColor doneFill MEMBER doneFill CONSTANT)

public:
    // The default argument lets the class be built without arguments, which the QML engine needs
    // because the class offers no create() function of its own.
    explicit TaskBoardMetrics(QObject* parent = nullptr)
        : QObject(parent)
    {
    }

    // The lengths are doubles because many are fractional: a whole-number type would turn 5.5 into
    // 5 and 0.55 into 0. The fields keep the order of the property list above, which makes a
    // missing one easy to spot.
    double arrowHeight = 28;
    double arrowWidth = 24;
    double assigneeColumn = 100;
    double avatarPicker = 21;
    double avatarSize = 20;
    // Less than one logical pixel: on a display with scale 2 it covers 1.1 device pixels, while at
    // scale 1 it stays under one and its look depends on antialiasing. The same holds for the
    // other strokes below 1.
    double avatarStroke = 0.55;
    double badgePaddingX = 5.5;
    double bucketTitleSpacing = 7;
    double cardOverhang = 40;
    // Added to checkSize this gives 18 + 8 = 26, the same as checkMinBox and checkColumn. Changing
    // one of the four ends that match, and a larger box would no longer fit the column's width.
    double checkBoxGrow = 8;
    double checkColumn = 26;
    // A factor, not a length in points: 0.46 of the 18 points in checkSize, for example, is 8.28
    // points.
    double checkGlyphScale = 0.46;
    double checkMinBox = 26;
    double checkSize = 18;
    double checkStroke = 1.4;
    double checklistColumn = 62;
    double composerButtonPaddingX = 14;
    double composerCircle = 20;
    // Taken above and below, this leaves 44 - 2 × 11 = 22 points of composerRowHeight, enough for
    // both composer circles at 20 and 21 points. A larger padding or circle has to be weighed
    // against the row height.
    double composerPaddingY = 11;
    double composerRowHeight = 44;
    double composerSubmitCircle = 21;
    double dateColumn = 106;
    double dateLineSpacing = 1;
    // Zero means no inset; as a property it can still be read by name and changed here in one
    // place.
    double hairlineInset = 0;
    double importBadge = 26;
    double importPopoverWidth = 210;
    double listMinWidth = 260;
    double loadingBarHeight = 14;
    double loadingBarRadius = 4;
    // Two points more than rowMinHeight, so ten loading rows take 20 points more than ten task
    // rows at their minimum height.
    double loadingRowHeight = 46;
    double menuColumn = 26;
    double menuHeight = 22;
    double optionHeight = 28;
    double optionPaddingX = 9;
    double optionSpacing = 7;
    double panelCircle = 32;
    // Independent of the width kept under TaskBoardDefaults::panelWidthKey: nothing here reads the
    // stored settings, so changing this number leaves a stored width as it is.
    double panelDefaultWidth = 380;
    double panelHeaderBottom = 13;
    double panelMenuHeight = 27;
    double panelMenuMaxWidth = 200;
    double panelRowPaddingY = 7;
    double panelTabHeight = 34;
    double panelTabIndicator = 54;
    double panelTabInset = 5;
    double panelTitleMaxHeight = 96;
    double pickerListMaxHeight = 230;
    double pickerRowPaddingX = 9;
    double pickerRowPaddingY = 7;
    double pickerSearchHeight = 32;
    double pickerWidth = 300;
    // The dot and the gap in pillDotSpacing add up to 4.5 + 3.5 = 8 points, so a change to one
    // alone alters the room left for a pill's text.
    double pillDot = 4.5;
    double pillDotSpacing = 3.5;
    double pillPaddingX = 7;
    double pillsSpacing = 5;
    double positionColumn = 24;
    double progressBarHeight = 4;
    // Exactly the sum of its parts: progressTrackWidth 56, progressSpacing 7 and
    // progressPercentWidth 33 make 96. Widening one of them without this column leaves too little
    // room for the others.
    double progressColumn = 96;
    double progressPercentWidth = 33;
    double progressSpacing = 7;
    double progressTrackWidth = 56;
    double projectButtonHeight = 31;
    double quickSpacing = 5;
    // Equal to rowMinHeight and composerRowHeight, but a separate number: changing one of the
    // three does not move the others.
    double railMinHeight = 44;
    double railPaddingX = 7;
    // A factor like checkGlyphScale and slightly smaller: applied to 18 points it gives 7.56
    // instead of 8.28.
    double repeatGlyphScale = 0.42;
    double rowDivider = 0.7;
    // With rowPaddingY above and below, 44 - 2 × 9 = 26 points remain, exactly checkMinBox.
    // Raising the padding or the box without this minimum makes the content need more than 44
    // points.
    double rowMinHeight = 44;
    double rowPaddingY = 9;
    double scheduleBlockSpacing = 11;
    double scheduleEmptyPaddingY = 9;
    double scheduleSymbolColumn = 17;
    double scheduleValueSymbol = 18;
    double segmentInset = 3;
    double selectionBar = 2.5;
    double selectionLine = 0.8;
    double statusHeight = 23;
    double stepperButton = 24;
    double strokeArrow = 0.45;
    double strokeOption = 0.55;
    // Heavier than strokeOption by 0.2 points, so the two states differ in line weight and not in
    // colour alone; strokeTabOn has the same 0.75.
    double strokeOptionOn = 0.75;
    double strokeTabOn = 0.75;
    double strokeWeekday = 0.7;
    double summaryBadge = 28;
    double summarySpacing = 9;
    double symbolChevron = 9;
    double symbolChevronSmall = 8;
    double symbolDate = 11;
    double symbolDateBox = 13;
    double symbolMenu = 11;
    double symbolReorder = 10.5;
    double symbolSmall = 9.5;
    // The fraction sets this apart from symbolDate and symbolMenu, both 11; rounded to whole
    // points the three would be equal.
    double symbolStatus = 11.3;
    double tabHeight = 30;
    double textAssignee = 11.2;
    double textAvatar = 8.5;
    double textCell = 11.5;
    double textCellSmall = 10;
    double textImportTitle = 12.5;
    // The panel's three text sizes differ by fractions: 12.2, 12.4 and 11.8 would all become 12 if
    // rounded to whole points, and the gradation between them would be lost.
    double textPanelRow = 12.2;
    double textPanelTab = 12.4;
    double textPanelValue = 11.8;
    double textPill = 10;
    double textRowNumber = 11;
    double textScheduleTitle = 12;
    double textTab = 12;
    double titleMinWidth = 120;
    double toolbarButtonHeight = 34;
    double weekdayHeight = 24;
    // Seven weekdays side by side take 7 × 29 = 203 points before any gaps between them, so each
    // extra point here costs seven in total.
    double weekdayWidth = 29;
    // Red 25, green 122 and blue 82; the constructor with three numbers leaves alpha at 255, so
    // the fill is opaque and hides what lies beneath it. It is the one member that is not a
    // number, hence its own property type.
    QColor doneFill = QColor(0x19, 0x7A, 0x52);
};

} // namespace yorvane
