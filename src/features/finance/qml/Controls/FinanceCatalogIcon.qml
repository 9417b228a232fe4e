import QtQuick
import Yorvane.UI
import Yorvane.Finance

// The badge of a catalog item: its logo or symbol on a tinted square. `glyph` comes from the item (a
// suggestion row, the title field's match); `itemTint` is the item's colour, invalid when the accent applies.
Item {
    id: root

    property financeGlyph glyph
    property color itemTint: "transparent"
    property bool hasItemTint: false
    readonly property color tint: hasItemTint ? itemTint : YTheme.accent

    implicitWidth: FinanceMetrics.badgeSize
    implicitHeight: FinanceMetrics.badgeSize

    Rectangle {
        anchors.fill: parent
        radius: FinanceMetrics.badgeRadius
        color: YTheme.opacity(root.tint, YTheme.dark ? FinanceMetrics.badgeFillDark : FinanceMetrics.badgeFillLight)
        border.width: FinanceMetrics.badgeStroke
        border.color: YTheme.opacity(root.tint, FinanceMetrics.badgeStrokeOpacity)
    }
    FinanceBadgeGlyph {
        anchors.fill: parent
        glyph: root.glyph
        tint: root.tint
    }
}
