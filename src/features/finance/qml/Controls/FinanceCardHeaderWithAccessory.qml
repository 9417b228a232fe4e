import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Finance

// The title row of a finance card with the caller's control at its trailing end (a period menu, a pill).
Item {
    id: root

    property string title
    property string subtitle
    // The trailing control.
    default property alias accessory: accessorySlot.data

    implicitWidth: row.implicitWidth + 2 * FinanceMetrics.headerPaddingX
    implicitHeight: row.implicitHeight + 2 * FinanceMetrics.headerAccessoryPaddingY

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: FinanceMetrics.headerPaddingX
        anchors.rightMargin: FinanceMetrics.headerPaddingX
        anchors.topMargin: FinanceMetrics.headerAccessoryPaddingY
        anchors.bottomMargin: FinanceMetrics.headerAccessoryPaddingY
        spacing: FinanceMetrics.headerSpacing

        YText {
            text: root.title
            size: FinanceMetrics.headerTitle
            weight: Font.DemiBold
            color: YTheme.textPrimary
            elide: Text.ElideRight
        }
        YText {
            visible: root.subtitle.length > 0
            text: root.subtitle
            size: FinanceMetrics.headerSubtitle
            weight: Font.Medium
            color: YTheme.textTertiary
            elide: Text.ElideRight
        }
        Item { Layout.fillWidth: true }
        Item {
            id: accessorySlot
            implicitWidth: childrenRect.width
            implicitHeight: childrenRect.height
        }
    }
}
