import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Finance

// Where a choice is fixed (a record editor of one type): its icon and label on a tinted control surface.
Item {
    id: root

    property string label
    property string systemImage
    property color tint: YTheme.accent

    implicitWidth: row.implicitWidth + 2 * FinanceMetrics.modeBadgePaddingX
    implicitHeight: FinanceMetrics.modeBadgeHeight

    YRoundedSurfaceBackground {
        anchors.fill: parent
        kind: YTheme.Control
        radius: YTheme.radiusControl
        fill: root.tint
        fillOpacity: 0.12
        stroke: true
        lineWidth: YTheme.strokeControl
    }
    RowLayout {
        id: row
        anchors.centerIn: parent
        spacing: FinanceMetrics.modeBadgeSpacing
        YIcon { name: root.systemImage; size: FinanceMetrics.modeBadgeIcon; color: root.tint }
        YText {
            text: root.label
            size: FinanceMetrics.modeBadgeText
            weight: Font.DemiBold
            color: root.tint
        }
    }
}
