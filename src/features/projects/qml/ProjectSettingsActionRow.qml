import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Projects

// A settings card: symbol, title, explanation and one action button. Only the button reacts; a destructive
// button takes the danger colour while the symbol keeps the row's tint.
Item {
    id: root

    property string systemImage
    property string title
    property string detail
    property string buttonTitle
    property bool destructive: false
    property color tint: YTheme.accent
    property bool isDisabled: false

    signal triggered()

    readonly property color buttonTint: destructive ? YTheme.danger : tint

    Layout.fillWidth: true
    implicitHeight: row.implicitHeight + 2 * YTheme.spaceL

    YRoundedSurfaceBackground {
        anchors.fill: parent
        kind: YTheme.Control
        radius: ProjectSettingsMetrics.rowRadius
        stroke: true
        lineWidth: ProjectSettingsMetrics.rowStroke
    }
    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: YTheme.spaceL
        spacing: YTheme.spaceXl
        Item {
            implicitWidth: ProjectSettingsMetrics.iconFrame
            implicitHeight: ProjectSettingsMetrics.iconFrame
            YCircleSurfaceBackground {
                anchors.fill: parent
                kind: YTheme.Control
                stroke: true
                lineWidth: ProjectSettingsMetrics.circleStroke
            }
            YIcon {
                anchors.centerIn: parent
                name: root.systemImage
                size: ProjectSettingsMetrics.iconSize
                color: root.tint
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 3
            YText {
                Layout.fillWidth: true
                text: root.title
                size: ProjectSettingsMetrics.rowTitle
                weight: Font.DemiBold
            }
            YText {
                Layout.fillWidth: true
                text: root.detail
                size: ProjectSettingsMetrics.rowDetail
                color: YTheme.textTertiary
                wrapMode: Text.WordWrap
            }
        }
        ProjectSettingsCapsuleButton {
            objectName: "rowButton"
            Layout.leftMargin: YTheme.spaceXl
            Layout.maximumWidth: root.width / 3
            text: root.buttonTitle
            tint: root.buttonTint
            enabled: !root.isDisabled
            onClicked: root.triggered()
        }
    }
}
