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

    YRoundedSurfaceBackground {
        anchors.fill: parent
        kind: YTheme.Control
        radius: ProjectSettingsMetrics.rowRadius
        stroke: true
        lineWidth: ProjectSettingsMetrics.rowStroke
    }
    // Laid out by hand: the explanation wraps by the width the row is given, and its height must not feed back
    // into that width, as it does in a layout that also sizes the button (a long name or a long translation
    // then loops the layout).
    readonly property real inset_: YTheme.spaceL
    readonly property real buttonWidth_: Math.min(button.implicitWidth, root.width / 3)
    readonly property real textsX_: inset_ + ProjectSettingsMetrics.iconFrame + YTheme.spaceXl
    implicitHeight: Math.max(ProjectSettingsMetrics.iconFrame, texts.implicitHeight, button.implicitHeight) + 2 * inset_

    Item {
        x: root.inset_
        anchors.verticalCenter: parent.verticalCenter
        width: ProjectSettingsMetrics.iconFrame
        height: ProjectSettingsMetrics.iconFrame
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
    Column {
        id: texts
        x: root.textsX_
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, button.x - 2 * YTheme.spaceXl - x)
        spacing: 3
        YText {
            width: parent.width
            text: root.title
            size: ProjectSettingsMetrics.rowTitle
            weight: Font.DemiBold
        }
        YText {
            width: parent.width
            text: root.detail
            size: ProjectSettingsMetrics.rowDetail
            color: YTheme.textTertiary
            wrapMode: Text.WordWrap
        }
    }
    ProjectSettingsCapsuleButton {
        id: button
        objectName: "rowButton"
        x: root.width - root.inset_ - width
        anchors.verticalCenter: parent.verticalCenter
        width: root.buttonWidth_
        text: root.buttonTitle
        tint: root.buttonTint
        enabled: !root.isDisabled
        onClicked: root.triggered()
    }
}
