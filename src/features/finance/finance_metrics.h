/*
 * Serves a table of plain numbers to QML, where each entry exists twice: as a constant property in
 * the meta-object and as a public double that holds its value. Reading a property reads the member
 * directly, with no getter, calculation or shared state between them. The values are in place
 * before the constructor body runs, and since no property has a change signal, a binding has no
 * reason to read one again. A new entry needs both halves under the same name: a member alone is
 * invisible to QML, and a property that names a missing member does not compile. The two lists
 * keep the same groups in the same order, so one half can be found from the other.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// The fixed sizes of the finance views that the shared theme has no token for, in points (our logical
// pixels), and the opacities of their tints. Views read them by name; no finance view writes a size of its own.
class FinanceMetrics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // Badges (catalog icon, provider logo)
    Q_PROPERTY(double badgeSize MEMBER badgeSize CONSTANT)
    Q_PROPERTY(double badgeRadius MEMBER badgeRadius CONSTANT)
    Q_PROPERTY(double badgeStroke MEMBER badgeStroke CONSTANT)
    Q_PROPERTY(double badgeGlyphInset MEMBER badgeGlyphInset CONSTANT)
    Q_PROPERTY(double badgeSymbol MEMBER badgeSymbol CONSTANT)
    Q_PROPERTY(double badgeFillDark MEMBER badgeFillDark CONSTANT)
    Q_PROPERTY(double badgeFillLight MEMBER badgeFillLight CONSTANT)
    Q_PROPERTY(double badgeStrokeOpacity MEMBER badgeStrokeOpacity CONSTANT)
    Q_PROPERTY(double logoFillOpacity MEMBER logoFillOpacity CONSTANT)
    Q_PROPERTY(double logoStrokeOpacity MEMBER logoStrokeOpacity CONSTANT)

    // Banners
    Q_PROPERTY(double bannerPadding MEMBER bannerPadding CONSTANT)
    Q_PROPERTY(double bannerSpacing MEMBER bannerSpacing CONSTANT)
    Q_PROPERTY(double bannerRadius MEMBER bannerRadius CONSTANT)
    Q_PROPERTY(double bannerText MEMBER bannerText CONSTANT)

    // Date field
    Q_PROPERTY(double fieldHeight MEMBER fieldHeight CONSTANT)
    Q_PROPERTY(double fieldPaddingX MEMBER fieldPaddingX CONSTANT)
    Q_PROPERTY(double fieldSpacing MEMBER fieldSpacing CONSTANT)
    Q_PROPERTY(double fieldIcon MEMBER fieldIcon CONSTANT)
    Q_PROPERTY(double fieldCaption MEMBER fieldCaption CONSTANT)
    Q_PROPERTY(double fieldText MEMBER fieldText CONSTANT)
    Q_PROPERTY(double fieldChevron MEMBER fieldChevron CONSTANT)
    Q_PROPERTY(double fieldShrink MEMBER fieldShrink CONSTANT)
    Q_PROPERTY(double fieldStroke MEMBER fieldStroke CONSTANT)

    // Segmented controls
    Q_PROPERTY(double segmentHeight MEMBER segmentHeight CONSTANT)
    Q_PROPERTY(double segmentRadius MEMBER segmentRadius CONSTANT)
    Q_PROPERTY(double segmentDivider MEMBER segmentDivider CONSTANT)
    Q_PROPERTY(double segmentStroke MEMBER segmentStroke CONSTANT)
    Q_PROPERTY(double segmentContentPadding MEMBER segmentContentPadding CONSTANT)
    Q_PROPERTY(double segmentTrailingPadding MEMBER segmentTrailingPadding CONSTANT)
    Q_PROPERTY(double segmentChevron MEMBER segmentChevron CONSTANT)
    Q_PROPERTY(double segmentChevronWidth MEMBER segmentChevronWidth CONSTANT)
    Q_PROPERTY(double segmentLeadingIcon MEMBER segmentLeadingIcon CONSTANT)
    Q_PROPERTY(double segmentText MEMBER segmentText CONSTANT)
    Q_PROPERTY(double segmentDateText MEMBER segmentDateText CONSTANT)
    Q_PROPERTY(double segmentCodeText MEMBER segmentCodeText CONSTANT)
    Q_PROPERTY(double segmentCodeChevron MEMBER segmentCodeChevron CONSTANT)
    Q_PROPERTY(double segmentCodeShrink MEMBER segmentCodeShrink CONSTANT)
    Q_PROPERTY(double segmentIntervalShrink MEMBER segmentIntervalShrink CONSTANT)
    Q_PROPERTY(double segmentGlyphSymbol MEMBER segmentGlyphSymbol CONSTANT)
    Q_PROPERTY(double segmentGlyphInset MEMBER segmentGlyphInset CONSTANT)
    Q_PROPERTY(double amountLeadingWidth MEMBER amountLeadingWidth CONSTANT)
    Q_PROPERTY(double intervalLeadingWidth MEMBER intervalLeadingWidth CONSTANT)
    Q_PROPERTY(double dateLeadingWidth MEMBER dateLeadingWidth CONSTANT)
    Q_PROPERTY(double titleLeadingWidth MEMBER titleLeadingWidth CONSTANT)
    Q_PROPERTY(double intervalMenuWidth MEMBER intervalMenuWidth CONSTANT)
    Q_PROPERTY(double countFieldWidth MEMBER countFieldWidth CONSTANT)
    Q_PROPERTY(double segmentMenuSpacing MEMBER segmentMenuSpacing CONSTANT)
    Q_PROPERTY(double intervalMenuSpacing MEMBER intervalMenuSpacing CONSTANT)

    // Suggestions popover and title fields
    Q_PROPERTY(double suggestionsWidth MEMBER suggestionsWidth CONSTANT)
    Q_PROPERTY(double suggestionsPadding MEMBER suggestionsPadding CONSTANT)
    Q_PROPERTY(double suggestionsSpacing MEMBER suggestionsSpacing CONSTANT)
    Q_PROPERTY(double suggestionsHeader MEMBER suggestionsHeader CONSTANT)
    Q_PROPERTY(double suggestionsEmpty MEMBER suggestionsEmpty CONSTANT)
    Q_PROPERTY(double suggestionRowHeight MEMBER suggestionRowHeight CONSTANT)
    Q_PROPERTY(double suggestionRowSpacing MEMBER suggestionRowSpacing CONSTANT)
    Q_PROPERTY(double suggestionIcon MEMBER suggestionIcon CONSTANT)
    Q_PROPERTY(double suggestionLabel MEMBER suggestionLabel CONSTANT)
    Q_PROPERTY(double suggestionSource MEMBER suggestionSource CONSTANT)
    Q_PROPERTY(double suggestionRowPadding MEMBER suggestionRowPadding CONSTANT)
    Q_PROPERTY(double titleFieldSpacing MEMBER titleFieldSpacing CONSTANT)
    Q_PROPERTY(double titleFieldText MEMBER titleFieldText CONSTANT)
    Q_PROPERTY(double titleFieldChevron MEMBER titleFieldChevron CONSTANT)
    Q_PROPERTY(double titleFieldChevronBox MEMBER titleFieldChevronBox CONSTANT)

    // Amount and currency field
    Q_PROPERTY(double amountFieldHeight MEMBER amountFieldHeight CONSTANT)
    Q_PROPERTY(double amountFieldRadius MEMBER amountFieldRadius CONSTANT)
    Q_PROPERTY(double amountMenuWidth MEMBER amountMenuWidth CONSTANT)
    Q_PROPERTY(double amountCodeText MEMBER amountCodeText CONSTANT)
    Q_PROPERTY(double amountChevron MEMBER amountChevron CONSTANT)
    Q_PROPERTY(double amountDividerHeight MEMBER amountDividerHeight CONSTANT)
    Q_PROPERTY(double amountText MEMBER amountText CONSTANT)
    Q_PROPERTY(double currencyMenuWidth MEMBER currencyMenuWidth CONSTANT)
    Q_PROPERTY(double currencyMenuHeight MEMBER currencyMenuHeight CONSTANT)
    Q_PROPERTY(double currencyRowHeight MEMBER currencyRowHeight CONSTANT)

    // Card headers, mode badge, pagination, period label
    Q_PROPERTY(double headerTitle MEMBER headerTitle CONSTANT)
    Q_PROPERTY(double headerSubtitle MEMBER headerSubtitle CONSTANT)
    Q_PROPERTY(double headerPaddingX MEMBER headerPaddingX CONSTANT)
    Q_PROPERTY(double headerPaddingY MEMBER headerPaddingY CONSTANT)
    Q_PROPERTY(double headerAccessoryPaddingY MEMBER headerAccessoryPaddingY CONSTANT)
    Q_PROPERTY(double headerSpacing MEMBER headerSpacing CONSTANT)
    Q_PROPERTY(double modeBadgeHeight MEMBER modeBadgeHeight CONSTANT)
    Q_PROPERTY(double modeBadgePaddingX MEMBER modeBadgePaddingX CONSTANT)
    Q_PROPERTY(double modeBadgeSpacing MEMBER modeBadgeSpacing CONSTANT)
    Q_PROPERTY(double modeBadgeIcon MEMBER modeBadgeIcon CONSTANT)
    Q_PROPERTY(double modeBadgeText MEMBER modeBadgeText CONSTANT)
    Q_PROPERTY(double pagerButtonWidth MEMBER pagerButtonWidth CONSTANT)
    Q_PROPERTY(double pagerButtonHeight MEMBER pagerButtonHeight CONSTANT)
    Q_PROPERTY(double pagerButtonRadius MEMBER pagerButtonRadius CONSTANT)
    Q_PROPERTY(double pagerPageWidth MEMBER pagerPageWidth CONSTANT)
    Q_PROPERTY(double pagerText MEMBER pagerText CONSTANT)
    Q_PROPERTY(double pagerPaddingX MEMBER pagerPaddingX CONSTANT)
    Q_PROPERTY(double pagerPaddingY MEMBER pagerPaddingY CONSTANT)
    Q_PROPERTY(double pagerChevron MEMBER pagerChevron CONSTANT)
    Q_PROPERTY(double pagerSurfaceOpacity MEMBER pagerSurfaceOpacity CONSTANT)
    Q_PROPERTY(double periodWidth MEMBER periodWidth CONSTANT)
    Q_PROPERTY(double periodHeight MEMBER periodHeight CONSTANT)
    Q_PROPERTY(double periodRadius MEMBER periodRadius CONSTANT)
    Q_PROPERTY(double periodIconBox MEMBER periodIconBox CONSTANT)
    Q_PROPERTY(double periodIconRadius MEMBER periodIconRadius CONSTANT)
    Q_PROPERTY(double periodIcon MEMBER periodIcon CONSTANT)
    Q_PROPERTY(double periodText MEMBER periodText CONSTANT)
    Q_PROPERTY(double periodTextPadding MEMBER periodTextPadding CONSTANT)
    Q_PROPERTY(double periodTag MEMBER periodTag CONSTANT)
    Q_PROPERTY(double periodTagPadding MEMBER periodTagPadding CONSTANT)
    Q_PROPERTY(double periodTagHeight MEMBER periodTagHeight CONSTANT)
    Q_PROPERTY(double periodChevron MEMBER periodChevron CONSTANT)
    Q_PROPERTY(double periodChevronPadding MEMBER periodChevronPadding CONSTANT)
    Q_PROPERTY(double periodSurfaceOpacity MEMBER periodSurfaceOpacity CONSTANT)

    // Total card, month rail, metric tile
    Q_PROPERTY(double totalIcon MEMBER totalIcon CONSTANT)
    Q_PROPERTY(double totalIconBox MEMBER totalIconBox CONSTANT)
    Q_PROPERTY(double totalTitle MEMBER totalTitle CONSTANT)
    Q_PROPERTY(double totalValue MEMBER totalValue CONSTANT)
    Q_PROPERTY(double totalShrink MEMBER totalShrink CONSTANT)
    Q_PROPERTY(double cardPadding MEMBER cardPadding CONSTANT)
    Q_PROPERTY(double totalSpacing MEMBER totalSpacing CONSTANT)
    Q_PROPERTY(double railSpacing MEMBER railSpacing CONSTANT)
    Q_PROPERTY(double railLoadingHeight MEMBER railLoadingHeight CONSTANT)
    Q_PROPERTY(double railRowPadding MEMBER railRowPadding CONSTANT)
    Q_PROPERTY(double railRowSpacing MEMBER railRowSpacing CONSTANT)
    Q_PROPERTY(double railRowGap MEMBER railRowGap CONSTANT)
    Q_PROPERTY(double railBarHeight MEMBER railBarHeight CONSTANT)
    Q_PROPERTY(double railText MEMBER railText CONSTANT)
    Q_PROPERTY(double railCount MEMBER railCount CONSTANT)
    Q_PROPERTY(double tileValue MEMBER tileValue CONSTANT)
    Q_PROPERTY(double tileTitle MEMBER tileTitle CONSTANT)
    Q_PROPERTY(double tileFootnote MEMBER tileFootnote CONSTANT)
    Q_PROPERTY(double tileSpacing MEMBER tileSpacing CONSTANT)
    Q_PROPERTY(double tileHeaderSpacing MEMBER tileHeaderSpacing CONSTANT)
    Q_PROPERTY(double tileShrink MEMBER tileShrink CONSTANT)

    // Section tabs, action bar, scope card
    Q_PROPERTY(double tabHeight MEMBER tabHeight CONSTANT)
    Q_PROPERTY(double tabPaddingX MEMBER tabPaddingX CONSTANT)
    Q_PROPERTY(double tabSpacing MEMBER tabSpacing CONSTANT)
    Q_PROPERTY(double tabIcon MEMBER tabIcon CONSTANT)
    Q_PROPERTY(double tabText MEMBER tabText CONSTANT)
    Q_PROPERTY(double tabRadius MEMBER tabRadius CONSTANT)
    Q_PROPERTY(double tabInnerSpacing MEMBER tabInnerSpacing CONSTANT)
    Q_PROPERTY(double tabContainerInset MEMBER tabContainerInset CONSTANT)
    Q_PROPERTY(double tabSelectedFill MEMBER tabSelectedFill CONSTANT)
    Q_PROPERTY(double actionText MEMBER actionText CONSTANT)
    Q_PROPERTY(double actionSpacing MEMBER actionSpacing CONSTANT)
    Q_PROPERTY(double scopeMinHeight MEMBER scopeMinHeight CONSTANT)

    // Shared by the cards, rows and lists of every section
    Q_PROPERTY(double cardGap MEMBER cardGap CONSTANT)
    Q_PROPERTY(double titleSpacing MEMBER titleSpacing CONSTANT)
    Q_PROPERTY(double controlRadius MEMBER controlRadius CONSTANT)
    Q_PROPERTY(double tileRadius MEMBER tileRadius CONSTANT)
    Q_PROPERTY(double chipRadius MEMBER chipRadius CONSTANT)
    Q_PROPERTY(double tagRadius MEMBER tagRadius CONSTANT)
    Q_PROPERTY(double buttonStroke MEMBER buttonStroke CONSTANT)
    Q_PROPERTY(double chipHeight MEMBER chipHeight CONSTANT)
    Q_PROPERTY(double smallChipHeight MEMBER smallChipHeight CONSTANT)
    Q_PROPERTY(double amountChipHeight MEMBER amountChipHeight CONSTANT)
    Q_PROPERTY(double rowButtonSize MEMBER rowButtonSize CONSTANT)
    Q_PROPERTY(double rowMenuWidth MEMBER rowMenuWidth CONSTANT)
    Q_PROPERTY(double rowPaddingY MEMBER rowPaddingY CONSTANT)
    Q_PROPERTY(double rowPlateInsetY MEMBER rowPlateInsetY CONSTANT)
    Q_PROPERTY(double listRowPaddingY MEMBER listRowPaddingY CONSTANT)
    Q_PROPERTY(double iconTextSpacing MEMBER iconTextSpacing CONSTANT)
    Q_PROPERTY(double factSpacing MEMBER factSpacing CONSTANT)
    Q_PROPERTY(double factGroupSpacing MEMBER factGroupSpacing CONSTANT)
    Q_PROPERTY(double stateMinHeight MEMBER stateMinHeight CONSTANT)
    Q_PROPERTY(double listMinHeight MEMBER listMinHeight CONSTANT)
    Q_PROPERTY(double cardStateMinHeight MEMBER cardStateMinHeight CONSTANT)
    Q_PROPERTY(double spinnerSize MEMBER spinnerSize CONSTANT)
    Q_PROPERTY(double dialogPadding MEMBER dialogPadding CONSTANT)
    Q_PROPERTY(double confirmDialogWidth MEMBER confirmDialogWidth CONSTANT)
    Q_PROPERTY(double ledgerDialogWidth MEMBER ledgerDialogWidth CONSTANT)
    Q_PROPERTY(double modeButtonHeight MEMBER modeButtonHeight CONSTANT)
    Q_PROPERTY(double submitHeight MEMBER submitHeight CONSTANT)

    // Text and symbols the shared type scale has no size for
    Q_PROPERTY(double textDetail MEMBER textDetail CONSTANT)
    Q_PROPERTY(double textRow MEMBER textRow CONSTANT)
    Q_PROPERTY(double textPanelTitle MEMBER textPanelTitle CONSTANT)
    Q_PROPERTY(double textChip MEMBER textChip CONSTANT)
    Q_PROPERTY(double textPillValue MEMBER textPillValue CONSTANT)
    Q_PROPERTY(double textGoalNote MEMBER textGoalNote CONSTANT)
    Q_PROPERTY(double textSheetTitle MEMBER textSheetTitle CONSTANT)
    Q_PROPERTY(double textSheetNote MEMBER textSheetNote CONSTANT)
    Q_PROPERTY(double textTrendTitle MEMBER textTrendTitle CONSTANT)
    Q_PROPERTY(double iconButton MEMBER iconButton CONSTANT)
    Q_PROPERTY(double iconInline MEMBER iconInline CONSTANT)
    Q_PROPERTY(double iconTag MEMBER iconTag CONSTANT)
    Q_PROPERTY(double iconRail MEMBER iconRail CONSTANT)
    Q_PROPERTY(double headerIcon MEMBER headerIcon CONSTANT)
    Q_PROPERTY(double sheetIcon MEMBER sheetIcon CONSTANT)

    // Page and overview
    Q_PROPERTY(double pagePaddingX MEMBER pagePaddingX CONSTANT)
    Q_PROPERTY(double tileMinWidth MEMBER tileMinWidth CONSTANT)
    Q_PROPERTY(double tileColumnWidth MEMBER tileColumnWidth CONSTANT)
    Q_PROPERTY(double sideCardWidth MEMBER sideCardWidth CONSTANT)
    Q_PROPERTY(double listCardWidth MEMBER listCardWidth CONSTANT)
    Q_PROPERTY(double primaryCardMinHeight MEMBER primaryCardMinHeight CONSTANT)
    Q_PROPERTY(double trendCardMinWidth MEMBER trendCardMinWidth CONSTANT)
    Q_PROPERTY(double trendSummaryWidth MEMBER trendSummaryWidth CONSTANT)
    Q_PROPERTY(double trendColumnGap MEMBER trendColumnGap CONSTANT)
    Q_PROPERTY(double chartMinWidth MEMBER chartMinWidth CONSTANT)
    Q_PROPERTY(double chartMinHeightWide MEMBER chartMinHeightWide CONSTANT)
    Q_PROPERTY(double chartMinHeightNarrow MEMBER chartMinHeightNarrow CONSTANT)
    Q_PROPERTY(double chartInset MEMBER chartInset CONSTANT)
    Q_PROPERTY(double chartLabelBand MEMBER chartLabelBand CONSTANT)
    Q_PROPERTY(double chartBarWidth MEMBER chartBarWidth CONSTANT)
    Q_PROPERTY(double chartBarGap MEMBER chartBarGap CONSTANT)
    Q_PROPERTY(double chartBarRadius MEMBER chartBarRadius CONSTANT)
    Q_PROPERTY(double chartBarMinHeight MEMBER chartBarMinHeight CONSTANT)
    Q_PROPERTY(double chartBarEmptyHeight MEMBER chartBarEmptyHeight CONSTANT)
    Q_PROPERTY(double chartBarHeadroom MEMBER chartBarHeadroom CONSTANT)
    Q_PROPERTY(double legendDot MEMBER legendDot CONSTANT)
    Q_PROPERTY(double meterHeight MEMBER meterHeight CONSTANT)
    Q_PROPERTY(double summaryTrack MEMBER summaryTrack CONSTANT)
    Q_PROPERTY(double topItemTrack MEMBER topItemTrack CONSTANT)
    Q_PROPERTY(double topItemBarHeight MEMBER topItemBarHeight CONSTANT)
    Q_PROPERTY(double rankTile MEMBER rankTile CONSTANT)
    Q_PROPERTY(double logoTile MEMBER logoTile CONSTANT)
    Q_PROPERTY(double dayBadgeWidth MEMBER dayBadgeWidth CONSTANT)
    Q_PROPERTY(double dayBadgeInset MEMBER dayBadgeInset CONSTANT)
    Q_PROPERTY(double recentStateMinHeight MEMBER recentStateMinHeight CONSTANT)
    Q_PROPERTY(double totalCardMinWidth MEMBER totalCardMinWidth CONSTANT)
    Q_PROPERTY(double windowButtonWidth MEMBER windowButtonWidth CONSTANT)
    Q_PROPERTY(double windowButtonHeight MEMBER windowButtonHeight CONSTANT)
    Q_PROPERTY(double currencyBadgeHeight MEMBER currencyBadgeHeight CONSTANT)

    // Records: tables, editor and month sheet
    Q_PROPERTY(double monthRailWidth MEMBER monthRailWidth CONSTANT)
    Q_PROPERTY(double historyCardMinWidth MEMBER historyCardMinWidth CONSTANT)
    Q_PROPERTY(double recordDayWidth MEMBER recordDayWidth CONSTANT)
    Q_PROPERTY(double recordDayWidthTimeline MEMBER recordDayWidthTimeline CONSTANT)
    Q_PROPERTY(double recordTypeWidth MEMBER recordTypeWidth CONSTANT)
    Q_PROPERTY(double recordTypeWidthTimeline MEMBER recordTypeWidthTimeline CONSTANT)
    Q_PROPERTY(double recordAmountWidth MEMBER recordAmountWidth CONSTANT)
    Q_PROPERTY(double recordAmountWidthTimeline MEMBER recordAmountWidthTimeline CONSTANT)
    Q_PROPERTY(double recordStateWidth MEMBER recordStateWidth CONSTANT)
    Q_PROPERTY(double tableLoadingMinHeight MEMBER tableLoadingMinHeight CONSTANT)
    Q_PROPERTY(double recordTitleFieldWidth MEMBER recordTitleFieldWidth CONSTANT)
    Q_PROPERTY(double recordTitleFieldHeight MEMBER recordTitleFieldHeight CONSTANT)
    Q_PROPERTY(double editorTitleWidth MEMBER editorTitleWidth CONSTANT)
    Q_PROPERTY(double editorTitleMinWidth MEMBER editorTitleMinWidth CONSTANT)
    Q_PROPERTY(double editorAmountWidth MEMBER editorAmountWidth CONSTANT)
    Q_PROPERTY(double editorDateWidth MEMBER editorDateWidth CONSTANT)
    Q_PROPERTY(double editorNoteMaxWidth MEMBER editorNoteMaxWidth CONSTANT)
    Q_PROPERTY(double notePopoverWidth MEMBER notePopoverWidth CONSTANT)
    Q_PROPERTY(double amountFieldWidth MEMBER amountFieldWidth CONSTANT)
    Q_PROPERTY(double monthLineDayWidth MEMBER monthLineDayWidth CONSTANT)
    Q_PROPERTY(double monthSheetWidth MEMBER monthSheetWidth CONSTANT)
    Q_PROPERTY(double monthSheetHeight MEMBER monthSheetHeight CONSTANT)
    Q_PROPERTY(double monthSheetMinWidth MEMBER monthSheetMinWidth CONSTANT)
    Q_PROPERTY(double monthSheetMinHeight MEMBER monthSheetMinHeight CONSTANT)
    Q_PROPERTY(double sheetMargin MEMBER sheetMargin CONSTANT)
    Q_PROPERTY(double sheetIconTile MEMBER sheetIconTile CONSTANT)
    Q_PROPERTY(double summarySpinnerSize MEMBER summarySpinnerSize CONSTANT)

    // Investments and savings
    Q_PROPERTY(double ledgerFieldWide MEMBER ledgerFieldWide CONSTANT)
    Q_PROPERTY(double ledgerFieldName MEMBER ledgerFieldName CONSTANT)
    Q_PROPERTY(double ledgerFieldTicker MEMBER ledgerFieldTicker CONSTANT)
    Q_PROPERTY(double ledgerFieldAmount MEMBER ledgerFieldAmount CONSTANT)
    Q_PROPERTY(double ledgerFieldNumber MEMBER ledgerFieldNumber CONSTANT)
    Q_PROPERTY(double ledgerFieldFee MEMBER ledgerFieldFee CONSTANT)
    Q_PROPERTY(double ledgerFieldOptional MEMBER ledgerFieldOptional CONSTANT)
    Q_PROPERTY(double ledgerFieldCurrency MEMBER ledgerFieldCurrency CONSTANT)
    Q_PROPERTY(double holdingQuantityWidth MEMBER holdingQuantityWidth CONSTANT)
    Q_PROPERTY(double holdingFigureWidth MEMBER holdingFigureWidth CONSTANT)
    Q_PROPERTY(double holdingPriceWidth MEMBER holdingPriceWidth CONSTANT)
    Q_PROPERTY(double ledgerDetailWidth MEMBER ledgerDetailWidth CONSTANT)
    Q_PROPERTY(double holdingAssetMinWidth MEMBER holdingAssetMinWidth CONSTANT)
    Q_PROPERTY(double panelIconBox MEMBER panelIconBox CONSTANT)
    Q_PROPERTY(double detailTabsInset MEMBER detailTabsInset CONSTANT)
    Q_PROPERTY(double noticePadding MEMBER noticePadding CONSTANT)
    Q_PROPERTY(double pillPaddingX MEMBER pillPaddingX CONSTANT)
    Q_PROPERTY(double pillPaddingY MEMBER pillPaddingY CONSTANT)
    Q_PROPERTY(double movementPaddingX MEMBER movementPaddingX CONSTANT)
    Q_PROPERTY(double goalCardWidth MEMBER goalCardWidth CONSTANT)
    Q_PROPERTY(double goalCardPadding MEMBER goalCardPadding CONSTANT)
    Q_PROPERTY(double goalCardStroke MEMBER goalCardStroke CONSTANT)
    Q_PROPERTY(double goalCardSelectedStroke MEMBER goalCardSelectedStroke CONSTANT)
    Q_PROPERTY(double goalBarHeight MEMBER goalBarHeight CONSTANT)
    Q_PROPERTY(double goalDetailBarHeight MEMBER goalDetailBarHeight CONSTANT)

    // Payment history
    Q_PROPERTY(double historyRowHeight MEMBER historyRowHeight CONSTANT)
    Q_PROPERTY(double historyTileMinHeight MEMBER historyTileMinHeight CONSTANT)
    Q_PROPERTY(double historyTileSpacing MEMBER historyTileSpacing CONSTANT)
    Q_PROPERTY(double historyDateWidth MEMBER historyDateWidth CONSTANT)
    Q_PROPERTY(double historyItemMinWidth MEMBER historyItemMinWidth CONSTANT)
    Q_PROPERTY(double historyTypeWidth MEMBER historyTypeWidth CONSTANT)
    Q_PROPERTY(double historyOriginalWidth MEMBER historyOriginalWidth CONSTANT)
    Q_PROPERTY(double historyConvertedWidth MEMBER historyConvertedWidth CONSTANT)
    Q_PROPERTY(double historyStatusWidth MEMBER historyStatusWidth CONSTANT)
    Q_PROPERTY(double historyRailOpenWidth MEMBER historyRailOpenWidth CONSTANT)
    Q_PROPERTY(double historyRailClosedWidth MEMBER historyRailClosedWidth CONSTANT)
    Q_PROPERTY(double historyRailMaxHeight MEMBER historyRailMaxHeight CONSTANT)
    Q_PROPERTY(double railMarkHeight MEMBER railMarkHeight CONSTANT)
    Q_PROPERTY(double railSpinnerSize MEMBER railSpinnerSize CONSTANT)
    Q_PROPERTY(double headerIconTile MEMBER headerIconTile CONSTANT)
    Q_PROPERTY(double searchMinWidth MEMBER searchMinWidth CONSTANT)
    Q_PROPERTY(double yearFieldWidth MEMBER yearFieldWidth CONSTANT)

    // Subscriptions
    Q_PROPERTY(double subscriptionEditorMinWidth MEMBER subscriptionEditorMinWidth CONSTANT)
    Q_PROPERTY(double subscriptionTableMinWidth MEMBER subscriptionTableMinWidth CONSTANT)
    Q_PROPERTY(double subscriptionNameWidth MEMBER subscriptionNameWidth CONSTANT)
    Q_PROPERTY(double subscriptionAmountWidth MEMBER subscriptionAmountWidth CONSTANT)
    Q_PROPERTY(double subscriptionIntervalWidth MEMBER subscriptionIntervalWidth CONSTANT)
    Q_PROPERTY(double subscriptionDateWidth MEMBER subscriptionDateWidth CONSTANT)
    Q_PROPERTY(double subscriptionStatusWidth MEMBER subscriptionStatusWidth CONSTANT)
    Q_PROPERTY(double subscriptionAmountColumn MEMBER subscriptionAmountColumn CONSTANT)
    Q_PROPERTY(double subscriptionPaymentWidth MEMBER subscriptionPaymentWidth CONSTANT)
    Q_PROPERTY(double payButtonHeight MEMBER payButtonHeight CONSTANT)
    Q_PROPERTY(double payButtonPaddingX MEMBER payButtonPaddingX CONSTANT)
    Q_PROPERTY(double statusDot MEMBER statusDot CONSTANT)
    Q_PROPERTY(double textMeta MEMBER textMeta CONSTANT)
    Q_PROPERTY(double iconMeta MEMBER iconMeta CONSTANT)
    Q_PROPERTY(double providerSuggestionsWidth MEMBER providerSuggestionsWidth CONSTANT)
    Q_PROPERTY(double searchStatusHeight MEMBER searchStatusHeight CONSTANT)
    Q_PROPERTY(double inlineSpinnerSize MEMBER inlineSpinnerSize CONSTANT)
    Q_PROPERTY(double createRowHeight MEMBER createRowHeight CONSTANT)
    Q_PROPERTY(double createRowInset MEMBER createRowInset CONSTANT)

public:
    // The default argument makes the class default-constructible, which the QML engine needs to
    // create a QML_SINGLETON that has no static create() function. The engine makes its instance
    // on first use and owns it. An object constructed elsewhere in C++ is a separate set of
    // numbers, so writing to its members leaves the engine's instance as it was. Writing to the
    // engine's own instance sends no signal either, so bindings that have already run keep the old
    // number.
    explicit FinanceMetrics(QObject* parent = nullptr)
        : QObject(parent)
    {
    }

    // Badges (catalog icon, provider logo)
    double badgeSize = 28;
    // Stays below half of badgeSize (28 ÷ 2 = 14), so a badge of that size has rounded corners
    // with straight sides between them. From 14 upwards the same shape would be a full disc.
    double badgeRadius = 8;
    // Less than one logical pixel: 0.55 becomes 1.1 device pixels at a scale factor of 2 and about
    // half a pixel at 1. This is why the entries are doubles; as an int the stroke would be lost.
    double badgeStroke = 0.55;
    // Taken from both sides of badgeSize it leaves 28 − 2 × 7 = 14 for the glyph. It has to stay
    // under 14, where nothing would be left to draw in, and it needs another look when badgeSize
    // changes, because it does not follow by itself.
    double badgeGlyphInset = 7;
    double badgeSymbol = 12;
    // An opacity from 0 to 1, not a length: 0.13 lets 87% of what lies behind show through. The
    // light value is a separate entry, so retuning one leaves the other where it is.
    double badgeFillDark = 0.13;
    double badgeFillLight = 0.11;
    double badgeStrokeOpacity = 0.22;
    // Far stronger than the badge fills above: 0.75 covers most of the background where 0.13 only
    // tints it. Swapping the two kinds would turn a tint into a plate.
    double logoFillOpacity = 0.75;
    double logoStrokeOpacity = 0.55;

    // Banners
    double bannerPadding = 12;
    double bannerSpacing = 10;
    // Equal to controlRadius further down, but not tied to it. Entries hold literal numbers and
    // none is computed from another, so equal values drift apart as soon as one of them is edited
    // alone.
    double bannerRadius = 10;
    double bannerText = 12;

    // Date field
    double fieldHeight = 34;
    double fieldPaddingX = 10;
    double fieldSpacing = 8;
    double fieldIcon = 11.5;
    double fieldCaption = 9.5;
    // The fraction survives only where the receiving property takes a real number. In Qt Quick
    // font.pixelSize is an int, so 12.2 given to it directly ends as 12, the same as a plain 12.
    double fieldText = 12.2;
    double fieldChevron = 9;
    // A factor, not points, so it belongs between 0 and 1. Applied to fieldText it gives 12.2 ×
    // 0.82, about 10.0; a value above 1 would enlarge instead of shrink.
    double fieldShrink = 0.82;
    double fieldStroke = 0.55;

    // Segmented controls
    double segmentHeight = 38;
    // Just over a quarter of segmentHeight, and well below the 19 at which the ends of a control
    // 38 high would become half circles.
    double segmentRadius = 10;
    double segmentDivider = 0.7;
    double segmentStroke = 0.7;
    double segmentContentPadding = 10;
    // Smaller than segmentContentPadding, so the two sides are not interchangeable: content with
    // one of each loses 10 + 7 = 17 of its width, not 20.
    double segmentTrailingPadding = 7;
    double segmentChevron = 9.5;
    // The width of the space for the chevron, not of the symbol itself. A symbol of 9.5 centred in
    // 24 has 7.25 free on each side, so segmentChevron can grow without moving what stands next to
    // it.
    double segmentChevronWidth = 24;
    double segmentLeadingIcon = 13;
    double segmentText = 13.2;
    double segmentDateText = 12.8;
    double segmentCodeText = 11.7;
    double segmentCodeChevron = 8.8;
    // Factors again. Of segmentCodeText's 11.7 this leaves about 8.8, while the 0.9 below takes
    // segmentText's 13.2 only down to about 11.9. The code text may therefore lose a quarter of
    // its size and the interval text a tenth.
    double segmentCodeShrink = 0.75;
    double segmentIntervalShrink = 0.9;
    double segmentGlyphSymbol = 14;
    // Inset from the top and bottom of segmentHeight, this leaves 38 − 2 × 10 = 18 for a glyph,
    // which is room for the 14 of segmentGlyphSymbol. A lower segmentHeight reduces that room
    // point for point.
    double segmentGlyphInset = 10;
    // Nearly twice the other leading widths, which lie at 40 and 42. Controls stacked above each
    // other line up their content only where these numbers agree, as those for date and title do.
    double amountLeadingWidth = 76;
    double intervalLeadingWidth = 40;
    double dateLeadingWidth = 42;
    double titleLeadingWidth = 42;
    double intervalMenuWidth = 120;
    // In one row with intervalLeadingWidth and intervalMenuWidth this comes to 40 + 28 + 120 =
    // 188. A control of subscriptionIntervalWidth (220) then has 32 left for spacing and padding,
    // so widening one of the three uses up that rest first.
    double countFieldWidth = 28;
    double segmentMenuSpacing = 6;
    double intervalMenuSpacing = 5;

    // Suggestions popover and title fields
    double suggestionsWidth = 286;
    // With this on both sides a popover of 286 has 262 for its rows. A row that takes
    // suggestionRowPadding on both sides has 246, and after an icon of 24 and a spacing of 9 there
    // are 213 left for the text. Longer labels have to be cut or wrapped.
    double suggestionsPadding = 12;
    double suggestionsSpacing = 8;
    double suggestionsHeader = 12.5;
    double suggestionsEmpty = 11.5;
    double suggestionRowHeight = 34;
    double suggestionRowSpacing = 9;
    double suggestionIcon = 24;
    double suggestionLabel = 12.2;
    double suggestionSource = 10.5;
    double suggestionRowPadding = 8;
    double titleFieldSpacing = 9;
    double titleFieldText = 13;
    double titleFieldChevron = 9;
    double titleFieldChevronBox = 22;

    // Amount and currency field
    double amountFieldHeight = 34;
    double amountFieldRadius = 9;
    double amountMenuWidth = 72;
    double amountCodeText = 11.5;
    double amountChevron = 8.5;
    // Shorter than amountFieldHeight, so a centred divider stops (34 − 20) ÷ 2 = 7 short of the
    // top and the bottom. It must stay below 34 or it would cross the field's outline.
    double amountDividerHeight = 20;
    double amountText = 13;
    double currencyMenuWidth = 260;
    // Not a multiple of currencyRowHeight: 320 ÷ 28 gives 11 whole rows and 12 points of the next
    // one, before any padding of the menu. A longer list has to scroll inside this height.
    double currencyMenuHeight = 320;
    double currencyRowHeight = 28;

    // Card headers, mode badge, pagination, period label
    double headerTitle = 13.5;
    double headerSubtitle = 11.5;
    double headerPaddingX = 14;
    double headerPaddingY = 11;
    // Two less than headerPaddingY at the top and again at the bottom. A header using this one can
    // hold content 4 points taller and still come out as high as a header with the plain padding.
    double headerAccessoryPaddingY = 9;
    double headerSpacing = 10;
    double modeBadgeHeight = 32;
    double modeBadgePaddingX = 12;
    double modeBadgeSpacing = 7;
    double modeBadgeIcon = 12;
    double modeBadgeText = 12.5;
    double pagerButtonWidth = 26;
    double pagerButtonHeight = 24;
    // Under half of pagerButtonHeight (12), so the buttons keep straight sides. A button of 24
    // with pagerPaddingY above and below makes a strip 24 + 2 × 9 = 42 high.
    double pagerButtonRadius = 7;
    double pagerPageWidth = 54;
    double pagerText = 11.5;
    double pagerPaddingX = 14;
    double pagerPaddingY = 9;
    double pagerChevron = 10;
    // Easily confused with periodSurfaceOpacity below, which has the same digits the other way
    // round: 0.28 leaves most of the background visible, 0.82 hides most of it.
    double pagerSurfaceOpacity = 0.28;
    double periodWidth = 198;
    double periodHeight = 36;
    double periodRadius = 9;
    // Centred in periodHeight it keeps (36 − 30) ÷ 2 = 3 free above and below. The radius of the
    // box, 7, stays smaller than the outer 9, so the inner corner follows the outer one instead of
    // touching it.
    double periodIconBox = 30;
    double periodIconRadius = 7;
    double periodIcon = 12;
    double periodText = 12.5;
    double periodTextPadding = 9;
    double periodTag = 9;
    double periodTagPadding = 6;
    double periodTagHeight = 18;
    double periodChevron = 8.5;
    double periodChevronPadding = 8;
    double periodSurfaceOpacity = 0.82;

    // Total card, month rail, metric tile
    double totalIcon = 13;
    double totalIconBox = 28;
    double totalTitle = 11.5;
    double totalValue = 14;
    // A factor: 14 × 0.8 makes 11.2, just under the 11.5 of totalTitle. Anything lower would let a
    // long total fall further below the size of its own title.
    double totalShrink = 0.8;
    double cardPadding = 14;
    double totalSpacing = 10;
    double railSpacing = 10;
    double railLoadingHeight = 120;
    double railRowPadding = 10;
    double railRowSpacing = 6;
    double railRowGap = 8;
    double railBarHeight = 6;
    double railText = 11.5;
    double railCount = 10.5;
    double tileValue = 22;
    double tileTitle = 12;
    double tileFootnote = 11.5;
    double tileSpacing = 10;
    double tileHeaderSpacing = 8;
    // Lower than totalShrink because it starts from a larger text: 22 × 0.75 is 16.5, still
    // clearly above the 12 of tileTitle.
    double tileShrink = 0.75;

    // Section tabs, action bar, scope card
    double tabHeight = 34;
    double tabPaddingX = 12;
    double tabSpacing = 6;
    double tabIcon = 12;
    double tabText = 12.5;
    double tabRadius = 9;
    double tabInnerSpacing = 7;
    // Around a tab of tabHeight it makes a container 34 + 2 × 6 = 46 high. It equals tabSpacing,
    // so the distance to the edge and the distance between tabs match as long as both are changed
    // together.
    double tabContainerInset = 6;
    // An opacity among lengths. It has to stay between 0 and 1, and it is read as a share, so
    // scaling the tab sizes must leave it out.
    double tabSelectedFill = 0.72;
    double actionText = 11.5;
    double actionSpacing = 6;
    double scopeMinHeight = 260;

    // Shared by the cards, rows and lists of every section
    double cardGap = 14; // between the cards of a section and the blocks inside a card
    double titleSpacing = 3; // between a title and the line under it
    // First of a descending series: 10 here, then 9, 7 and 6. Smaller parts that sit inside larger
    // ones get smaller radii, so an inner corner is not rounder than the one around it. Keep that
    // order when changing one of them.
    double controlRadius = 10; // buttons, fields and inner panels
    double tileRadius = 9; // tiles and selected rows inside a card
    double chipRadius = 7; // chips and the small number tiles
    double tagRadius = 6;
    double buttonStroke = 0.65;
    double chipHeight = 30; // chips, segments and small tabs
    double smallChipHeight = 22;
    double amountChipHeight = 26;
    // Eight less than rowMenuWidth, which leaves 4 on each side of a centred button. It also sets
    // a floor for the row: with rowPaddingY above and below, a row that holds the button is at
    // least 26 + 2 × 10 = 46 high.
    double rowButtonSize = 26; // a row's symbol disc and its actions button
    double rowMenuWidth = 34; // the actions column of a table
    double rowPaddingY = 10; // above and below a table row's content
    // Must stay below rowPaddingY. With 3 against 10 the plate reaches 7 points beyond the row's
    // content above and below; at 10 it would touch the content, and beyond that cut into it. Two
    // neighbouring plates keep 3 + 3 = 6 between them when the rows touch.
    double rowPlateInsetY = 3; // the selection plate of a row, inside the row
    double listRowPaddingY = 9; // above and below a list row without a plate
    double iconTextSpacing = 7; // between a small symbol and its text
    double factSpacing = 5; // between the symbol and the text of a fact or badge
    double factGroupSpacing = 9;
    // A minimum, not a fixed height, as are the two after it: a longer message makes the state
    // taller. They keep a card from collapsing when it has nothing to list.
    double stateMinHeight = 180; // an empty, loading or error state in a card
    double listMinHeight = 220; // a list's empty or error state
    double cardStateMinHeight = 120; // the empty state of a small card
    double spinnerSize = 24;
    // Comes off a dialog's width twice: 360 leaves 320 for content in the confirm dialog and 380
    // leaves 340 in the ledger dialog.
    double dialogPadding = 20;
    double confirmDialogWidth = 360;
    double ledgerDialogWidth = 380;
    // Two kinds of control depend on this one number, so a change made for the buttons moves the
    // year field as well.
    double modeButtonHeight = 32; // the ledger mode buttons and the year field
    double submitHeight = 36;

    // Text and symbols the shared type scale has no size for
    double textDetail = 11; // footnotes, column heads and field labels
    // Half a point above plain 12, so given to an int property it would look the same as 12. The
    // same holds for the other fractional text sizes in this group.
    double textRow = 12.5; // a list row's title and amount
    double textPanelTitle = 14; // the title of a detail panel or a dialog
    double textChip = 11.8; // an amount chip and a detail tab
    double textPillValue = 12.2;
    double textGoalNote = 11.7;
    double textSheetTitle = 18;
    double textSheetNote = 11.3;
    double textTrendTitle = 14.5;
    double iconButton = 12; // the symbol of a button, a chip or a row
    double iconInline = 11; // a symbol beside a line of text
    double iconTag = 10.5;
    double iconRail = 12.5;
    double headerIcon = 18;
    double sheetIcon = 16;

    // Page and overview
    double pagePaddingX = 24; // left and right of the finance page
    // Narrower than tileColumnWidth, so tiles can share one row in less space than they take once
    // wrapped. For example, four tiles with cardGap between them need 4 × 140 + 3 × 14 = 602. At
    // 600 they no longer fit in one row, and columns of 168 then give three, since 3 × 168 + 2 ×
    // 14 = 532.
    double tileMinWidth = 140; // a stat tile when every tile shares one row
    double tileColumnWidth = 168; // a stat tile column when the tiles wrap
    double sideCardWidth = 330; // the top items card beside the trend
    double listCardWidth = 320; // the recent expenses and upcoming cards
    double primaryCardMinHeight = 318; // the trend and top items cards
    // Beside the card of sideCardWidth and one cardGap this needs 430 + 14 + 330 = 774. In less
    // space than that the two cards cannot stand next to each other at these widths.
    double trendCardMinWidth = 430;
    double trendSummaryWidth = 190;
    // Chart, gap and summary side by side take 330 + 15 + 190 = 535, more than trendCardMinWidth.
    // At the card's minimum only the chart fits across: 430 less cardPadding on both sides is 402.
    // A side-by-side layout needs 535 + 28 = 563, so the two arrangements cannot be decided by the
    // card's minimum width.
    double trendColumnGap = 15;
    double chartMinWidth = 330;
    double chartMinHeightWide = 190;
    // Higher than the wide value although the space is narrower, so the order of the two numbers
    // is not a slip to be evened out.
    double chartMinHeightNarrow = 210;
    double chartInset = 8; // above the plot, and from the bottom to the month labels' middle
    // Together with chartInset this comes off the chart's height before a bar is drawn: 190 − 8 −
    // 28 leaves a plot of 154, and 210 leaves 174. Less chartBarHeadroom the tallest bar is 148 or
    // 168.
    double chartLabelBand = 28; // below the plot, for the month labels
    double chartBarWidth = 15;
    // A month's pair is 15 + 5 + 15 = 35 wide. Six pairs need 210 and fit in chartMinWidth with
    // 120 left for the space between months; twelve need 420 and do not fit at that minimum.
    double chartBarGap = 5; // between a month's income and expense bars
    double chartBarRadius = 5;
    // Small amounts lose their proportion below this height. With a tallest bar of 148, everything
    // under 12 ÷ 148, about 8% of the largest amount, looks alike. It also stays above twice
    // chartBarRadius (10), so the corners keep their full radius.
    double chartBarMinHeight = 12; // a month with any amount shows at least this much bar
    // Kept clearly below chartBarMinHeight, so a month without an amount cannot be taken for one
    // with a small amount. It is lower than twice chartBarRadius, and a Qt Quick Rectangle limits
    // the radius to half its shorter side, here 2.5.
    double chartBarEmptyHeight = 5;
    double chartBarHeadroom = 6; // kept free above the tallest bar
    double legendDot = 7;
    double meterHeight = 7;
    // A length shared between drawing and calculation: a share of one half is 87 points here. A
    // track of another width would make full bars overshoot or stop short, so both sides have to
    // change together. It must also fit in trendSummaryWidth, where 190 leaves 16.
    double summaryTrack = 174; // the cashflow rows' bar track; the figures scale their bars to it
    // The same rule with its own number: a full share is 248 and a half 124. The value cannot be
    // taken from summaryTrack, or the bars would end at about 70% of their track.
    double topItemTrack = 248; // the top items' bar track; the figures scale their bars to it
    double topItemBarHeight = 4;
    double rankTile = 24; // a top item's rank and a notice's symbol
    double logoTile = 38;
    double dayBadgeWidth = 58;
    double dayBadgeInset = 3;
    double recentStateMinHeight = 156;
    double totalCardMinWidth = 150; // a total card of the subscriptions strip, at least
    double windowButtonWidth = 34; // the month window buttons of the overview header, at least
    double windowButtonHeight = 24;
    double currencyBadgeHeight = 28;

    // Records: tables, editor and month sheet
    double monthRailWidth = 270;
    // With the month rail and one cardGap the pair needs 270 + 14 + 520 = 804 across.
    double historyCardMinWidth = 520; // the records table beside the month rail
    double recordDayWidth = 92;
    // The timeline set is not a scaled copy of the plain one: day and amount are narrower, type is
    // wider. The three add up to 92 + 78 + 150 = 320 in the plain table and 82 + 90 + 112 = 284
    // here, which gives 36 points to the remaining columns. Head and rows have to use the same set
    // or they stop lining up.
    double recordDayWidthTimeline = 82;
    double recordTypeWidth = 78;
    double recordTypeWidthTimeline = 90;
    double recordAmountWidth = 150;
    double recordAmountWidthTimeline = 112;
    double recordStateWidth = 82;
    double tableLoadingMinHeight = 160; // the loading state of a records or subscriptions table
    double recordTitleFieldWidth = 230;
    double recordTitleFieldHeight = 42;
    double editorTitleWidth = 228;
    // The title may give way by 228 − 120 = 108. Beside an amount of 202 and a date of 176 the
    // three go from 606 down to 498, before spacing.
    double editorTitleMinWidth = 120;
    double editorAmountWidth = 202;
    double editorDateWidth = 176;
    double editorNoteMaxWidth = 520;
    double notePopoverWidth = 270;
    double amountFieldWidth = 228;
    double monthLineDayWidth = 96;
    double monthSheetWidth = 760;
    double monthSheetHeight = 620;
    // Only 40 narrower than the preferred width, and the minimum height is 60 lower, so the sheet
    // has little room to shrink. The minimum has to stay below the preferred size on both axes.
    double monthSheetMinWidth = 720;
    double monthSheetMinHeight = 560;
    // Counts on both sides: the full sheet needs a window of 760 + 48 = 808 by 620 + 48 = 668.
    // Below 768 by 608 the minimum size and this margin can no longer both be kept.
    double sheetMargin = 24; // kept free around the month sheet in a small window
    double sheetIconTile = 36;
    double summarySpinnerSize = 18;

    // Investments and savings
    double ledgerFieldWide = 200; // the asset and notes fields
    double ledgerFieldName = 180;
    double ledgerFieldTicker = 140;
    double ledgerFieldAmount = 110;
    double ledgerFieldNumber = 96;
    double ledgerFieldFee = 90;
    double ledgerFieldOptional = 140; // a field whose hint says it may stay empty: the word reads whole in every language
    // Sized by the longest translation of the hint, not by the number typed into it, which
    // explains why it is wider than the 110 of a required amount. A new language with a longer
    // word is the case to check.
    double ledgerFieldCurrency = 70;
    double holdingQuantityWidth = 86;
    // Used for three columns, so one point more here costs three. With quantity 86, price 112 and
    // the asset column at its minimum of 160 a row takes 86 + 112 + 3 × 120 + 160 = 718, before
    // padding and the actions column.
    double holdingFigureWidth = 120; // the cost, value and result columns
    double holdingPriceWidth = 112;
    double ledgerDetailWidth = 352;
    double holdingAssetMinWidth = 160; // the asset column of the holdings beside a detail panel
    double panelIconBox = 32;
    double detailTabsInset = 5;
    double noticePadding = 9;
    double pillPaddingX = 9;
    double pillPaddingY = 7;
    double movementPaddingX = 11;
    double goalCardWidth = 240;
    double goalCardPadding = 13;
    double goalCardStroke = 0.7;
    // Thicker than goalCardStroke by 0.4. Content placed relative to the stroke would shift by
    // that much on selection, whereas content placed by goalCardPadding from the card's edge stays
    // still.
    double goalCardSelectedStroke = 1.1;
    double goalBarHeight = 8;
    double goalDetailBarHeight = 7;

    // Payment history
    double historyRowHeight = 52;
    double historyTileMinHeight = 56;
    double historyTileSpacing = 9;
    double historyDateWidth = 92;
    // The one minimum among the column widths of this group; the others are plain widths. One of
    // each adds up to 92 + 160 + 108 + 132 + 240 + 104 = 836, before padding, and space beyond
    // that can go to this column.
    double historyItemMinWidth = 160;
    double historyTypeWidth = 108;
    double historyOriginalWidth = 132;
    double historyConvertedWidth = 240;
    double historyStatusWidth = 104;
    double historyRailOpenWidth = 156;
    // Closing the rail gives 156 − 50 = 106 points back to what stands beside it. The closed width
    // still has to hold the rail's content, such as a spinner of 20.
    double historyRailClosedWidth = 50;
    double historyRailMaxHeight = 300;
    double railMarkHeight = 3;
    double railSpinnerSize = 20;
    double headerIconTile = 42;
    double searchMinWidth = 230;
    double yearFieldWidth = 76;

    // Subscriptions
    double subscriptionEditorMinWidth = 935; // below it the editor scrolls sideways
    double subscriptionTableMinWidth = 740; // below it the table scrolls sideways
    double subscriptionNameWidth = 240;
    double subscriptionAmountWidth = 190;
    double subscriptionIntervalWidth = 220;
    // A literal copy of editorDateWidth, not a reference to it. A date format that needs more room
    // has to be provided for in both places.
    double subscriptionDateWidth = 176; // as the records' date field: a day in every language's format reads whole
    double subscriptionStatusWidth = 92;
    double subscriptionAmountColumn = 100; // the amount and monthly columns: room for a subscription's name beside them
    double subscriptionPaymentWidth = 174;
    double payButtonHeight = 26;
    double payButtonPaddingX = 9;
    double statusDot = 6;
    double textMeta = 10.7;
    double iconMeta = 9.5;
    // Six less than suggestionsWidth and independent of it, so a change to the title suggestions
    // does not reach this popover.
    double providerSuggestionsWidth = 280;
    double searchStatusHeight = 28;
    // Half of searchStatusHeight, so a centred spinner has 7 free above and below and does not
    // make the status line taller while a search runs.
    double inlineSpinnerSize = 14;
    double createRowHeight = 32;
    double createRowInset = 9;
};

} // namespace yorvane
