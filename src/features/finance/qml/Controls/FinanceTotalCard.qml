import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Finance

// One labelled total: an icon on a tinted disc, the title and the ready-formatted value, which shrinks a little
// before it is cut.
Item {
    id: root

    property string title
    property string value
    property string systemImage
    property color tint: YTheme.accent

    // Wide enough for a short title in any language ("Active" is twice as long in some), not only this one's.
    implicitWidth: Math.max(FinanceMetrics.totalCardMinWidth, row.implicitWidth + 2 * FinanceMetrics.cardPadding)
    implicitHeight: row.implicitHeight + 2 * FinanceMetrics.cardPadding

    YSurface {
        anchors.fill: parent
        kind: YTheme.Card
        radius: YTheme.radiusCard
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: FinanceMetrics.cardPadding
        spacing: FinanceMetrics.totalSpacing

        Rectangle {
            Layout.preferredWidth: FinanceMetrics.totalIconBox
            Layout.preferredHeight: FinanceMetrics.totalIconBox
            radius: width / 2
            color: YTheme.opacity(root.tint, 0.12)
            YIcon {
                anchors.centerIn: parent
                name: root.systemImage
                size: FinanceMetrics.totalIcon
                color: root.tint
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: YTheme.spaceXxs
            // A long title takes a second line rather than losing its end where three cards share a row.
            YText {
                Layout.fillWidth: true
                text: root.title
                size: FinanceMetrics.totalTitle
                weight: Font.Medium
                color: YTheme.textTertiary
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            YText {
                Layout.fillWidth: true
                text: root.value
                size: FinanceMetrics.totalValue
                weight: Font.DemiBold
                color: YTheme.textPrimary
                maximumLineCount: 1
                elide: Text.ElideRight
                fontSizeMode: Text.HorizontalFit
                minimumPointSize: font.pointSize * FinanceMetrics.totalShrink
            }
        }
    }
}
