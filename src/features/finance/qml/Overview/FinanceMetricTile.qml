import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Finance

// One money figure with an icon, a title and a short note, all arriving ready to show.
Item {
    id: root

    property string title
    property string value
    property string systemImage
    property color tint: YTheme.accent
    property string footnote

    implicitWidth: column.implicitWidth + 2 * FinanceMetrics.cardPadding
    implicitHeight: column.implicitHeight + 2 * FinanceMetrics.cardPadding

    YSurface {
        anchors.fill: parent
        kind: YTheme.Card
        radius: YTheme.radiusCard
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: FinanceMetrics.cardPadding
        spacing: FinanceMetrics.tileSpacing

        RowLayout {
            Layout.fillWidth: true
            spacing: FinanceMetrics.tileHeaderSpacing
            Item {
                implicitWidth: FinanceMetrics.badgeSize
                implicitHeight: FinanceMetrics.badgeSize
                YRoundedSurfaceBackground {
                    anchors.fill: parent
                    kind: YTheme.Control
                    radius: YTheme.radiusControl
                    fill: root.tint
                    fillOpacity: 0.12
                    stroke: false
                    lineWidth: YTheme.strokeControl
                }
                YIcon {
                    anchors.centerIn: parent
                    name: root.systemImage
                    size: FinanceMetrics.totalIcon
                    color: root.tint
                }
            }
            YText {
                Layout.fillWidth: true
                text: root.title
                size: FinanceMetrics.tileTitle
                weight: Font.Medium
                color: YTheme.textTertiary
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
        YText {
            Layout.fillWidth: true
            text: root.value
            size: FinanceMetrics.tileValue
            weight: Font.DemiBold
            color: YTheme.textPrimary
            maximumLineCount: 1
            elide: Text.ElideRight
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: font.pointSize * FinanceMetrics.tileShrink
        }
        // What a figure counts can take more words in some languages than a third of the row: it wraps.
        YText {
            Layout.fillWidth: true
            text: root.footnote
            size: FinanceMetrics.tileFootnote
            weight: Font.Medium
            color: YTheme.textTertiary
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
}
