import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI

// The filled button beside the create field ("Add"); quiet and outlined while disabled.
AbstractButton {
    id: control

    property string systemImage
    property color tint: YTheme.primaryAction
    property bool disabled: false

    readonly property color foreground: disabled ? YTheme.textTertiary : "white"

    enabled: !disabled
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()
    YFocusRing { shown: control.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
    implicitHeight: 38
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    leftPadding: 14
    rightPadding: 14

    background: Rectangle {
        radius: 10
        color: control.disabled ? YTheme.controlSurface : control.tint
        border.width: 0.65
        border.color: control.disabled ? YTheme.border : "transparent"
    }
    contentItem: RowLayout {
        spacing: 6
        YIcon {
            name: control.systemImage
            size: 11
            color: control.foreground
        }
        YText {
            text: control.text
            size: 11.8
            weight: Font.DemiBold
            color: control.foreground
        }
    }
}
