import QtQuick
import Yorvane.UI
import Yorvane.Finance

// The leading mark of a segmented title field: the item's logo untinted, or its symbol in the field's tint.
FinanceBadgeGlyph {
    symbolSize: FinanceMetrics.segmentGlyphSymbol
    imageInset: FinanceMetrics.segmentGlyphInset
}
