import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Finance

// A kind of movement the month sheet does not list, and where it can be reviewed instead.
RowLayout {
    id: root

    property string title
    property string message

    spacing: YTheme.spaceL

    Item {
        Layout.alignment: Qt.AlignTop
        implicitWidth: FinanceMetrics.rankTile
        implicitHeight: FinanceMetrics.rankTile
        YCircleSurfaceBackground { anchors.fill: parent; kind: YTheme.Control; stroke: true; lineWidth: YTheme.strokeControl }
        YIcon { anchors.centerIn: parent; name: "info.circle"; size: FinanceMetrics.iconButton; color: YTheme.accent }
    }
    ColumnLayout {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        spacing: YTheme.spaceXxs
        YText { Layout.fillWidth: true; text: root.title; size: FinanceMetrics.textRow; weight: Font.DemiBold }
        YText {
            Layout.fillWidth: true
            text: root.message
            size: YTheme.textCaption
            weight: Font.Medium
            color: YTheme.textTertiary
            wrapMode: Text.Wrap
        }
    }
}
