import QtQuick
import Yorvane.UI
import Yorvane.Finance

// The badge of a subscription's provider: its logo when the application has one, else a building.
Item {
    id: root

    property string providerName

    implicitWidth: FinanceMetrics.badgeSize
    implicitHeight: FinanceMetrics.badgeSize

    Rectangle {
        anchors.fill: parent
        radius: FinanceMetrics.badgeRadius
        color: YTheme.opacity(YTheme.controlSurface, FinanceMetrics.logoFillOpacity)
        border.width: FinanceMetrics.badgeStroke
        border.color: YTheme.opacity(YTheme.border, FinanceMetrics.logoStrokeOpacity)
    }
    FinanceBadgeGlyph {
        anchors.fill: parent
        glyph: FinancePresentation.providerGlyph(root.providerName)
        tint: YTheme.textTertiary
    }
}
