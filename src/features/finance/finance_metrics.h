#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// The fixed sizes of the finance controls that the shared theme has no token for, in points (our logical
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

public:
    explicit FinanceMetrics(QObject* parent = nullptr)
        : QObject(parent)
    {
    }

    // Badges (catalog icon, provider logo)
    double badgeSize = 28;
    double badgeRadius = 8;
    double badgeStroke = 0.55;
    double badgeGlyphInset = 7;
    double badgeSymbol = 12;
    double badgeFillDark = 0.13;
    double badgeFillLight = 0.11;
    double badgeStrokeOpacity = 0.22;
    double logoFillOpacity = 0.75;
    double logoStrokeOpacity = 0.55;

    // Banners
    double bannerPadding = 12;
    double bannerSpacing = 10;
    double bannerRadius = 10;
    double bannerText = 12;

    // Date field
    double fieldHeight = 34;
    double fieldPaddingX = 10;
    double fieldSpacing = 8;
    double fieldIcon = 11.5;
    double fieldCaption = 9.5;
    double fieldText = 12.2;
    double fieldChevron = 9;
    double fieldShrink = 0.82;
    double fieldStroke = 0.55;

    // Segmented controls
    double segmentHeight = 38;
    double segmentRadius = 10;
    double segmentDivider = 0.7;
    double segmentStroke = 0.7;
    double segmentContentPadding = 10;
    double segmentTrailingPadding = 7;
    double segmentChevron = 9.5;
    double segmentChevronWidth = 24;
    double segmentLeadingIcon = 13;
    double segmentText = 13.2;
    double segmentDateText = 12.8;
    double segmentCodeText = 11.7;
    double segmentCodeChevron = 8.8;
    double segmentCodeShrink = 0.75;
    double segmentIntervalShrink = 0.9;
    double segmentGlyphSymbol = 14;
    double segmentGlyphInset = 10;
    double amountLeadingWidth = 76;
    double intervalLeadingWidth = 40;
    double dateLeadingWidth = 42;
    double titleLeadingWidth = 42;
    double intervalMenuWidth = 120;
    double countFieldWidth = 28;
    double segmentMenuSpacing = 6;
    double intervalMenuSpacing = 5;

    // Suggestions popover and title fields
    double suggestionsWidth = 286;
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
    double amountDividerHeight = 20;
    double amountText = 13;
    double currencyMenuWidth = 260;
    double currencyMenuHeight = 320;
    double currencyRowHeight = 28;

    // Card headers, mode badge, pagination, period label
    double headerTitle = 13.5;
    double headerSubtitle = 11.5;
    double headerPaddingX = 14;
    double headerPaddingY = 11;
    double headerAccessoryPaddingY = 9;
    double headerSpacing = 10;
    double modeBadgeHeight = 32;
    double modeBadgePaddingX = 12;
    double modeBadgeSpacing = 7;
    double modeBadgeIcon = 12;
    double modeBadgeText = 12.5;
    double pagerButtonWidth = 26;
    double pagerButtonHeight = 24;
    double pagerButtonRadius = 7;
    double pagerPageWidth = 54;
    double pagerText = 11.5;
    double pagerPaddingX = 14;
    double pagerPaddingY = 9;
    double pagerChevron = 10;
    double pagerSurfaceOpacity = 0.28;
    double periodWidth = 198;
    double periodHeight = 36;
    double periodRadius = 9;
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
    double tileShrink = 0.75;

    // Section tabs, action bar, scope card
    double tabHeight = 34;
    double tabPaddingX = 12;
    double tabSpacing = 6;
    double tabIcon = 12;
    double tabText = 12.5;
    double tabRadius = 9;
    double tabInnerSpacing = 7;
    double tabContainerInset = 6;
    double tabSelectedFill = 0.72;
    double actionText = 11.5;
    double actionSpacing = 6;
    double scopeMinHeight = 260;
};

} // namespace yorvane
