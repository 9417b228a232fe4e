import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Finance

// The title row of a finance card, the subtitle beside the title. Both texts arrive ready to show.
Item {
    id: root

    property string title
    property string subtitle

    implicitWidth: row.implicitWidth + 2 * FinanceMetrics.headerPaddingX
    implicitHeight: row.implicitHeight + 2 * FinanceMetrics.headerPaddingY

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: FinanceMetrics.headerPaddingX
        anchors.rightMargin: FinanceMetrics.headerPaddingX
        anchors.topMargin: FinanceMetrics.headerPaddingY
        anchors.bottomMargin: FinanceMetrics.headerPaddingY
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
    }
}
