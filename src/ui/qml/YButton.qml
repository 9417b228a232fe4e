import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI

// The shared button: filled primary or quieter secondary, with the pressed look (slightly darker, slightly
// smaller, eased over 0.12 s) and the disabled look. The label keeps the font its caller gives it.
Button {
    id: control

    property int variant: YButtonStyle.Primary
    property var tint: undefined
    property int controlSize: YButtonStyle.Regular
    // The label colour of the current state, for a custom contentItem.
    readonly property color labelColor: buttonStyle.labelColor

    YButtonStyle {
        id: buttonStyle
        variant: control.variant
        tint: control.tint
        controlSize: control.controlSize
        enabled: control.enabled
        pressed: control.down
    }

    font: YTheme.body
    leftPadding: buttonStyle.horizontalPadding
    rightPadding: buttonStyle.horizontalPadding
    topPadding: buttonStyle.verticalPadding
    bottomPadding: buttonStyle.verticalPadding
    leftInset: 0
    rightInset: 0
    topInset: 0
    bottomInset: 0
    hoverEnabled: true
    // Return and Enter act as Space does, as on every desktop button.
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()

    scale: buttonStyle.scale
    Behavior on scale {
        NumberAnimation { duration: buttonStyle.pressAnimationMs; easing.type: Easing.OutQuad }
    }

    contentItem: Text {
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: control.labelColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        implicitWidth: 0
        implicitHeight: 0
        radius: buttonStyle.radius
        color: buttonStyle.shownFillColor
        border.color: buttonStyle.borderColor
        border.width: buttonStyle.borderWidth
        Behavior on color {
            ColorAnimation { duration: buttonStyle.pressAnimationMs; easing.type: Easing.OutQuad }
        }
        YFocusRing {
            shown: control.visualFocus
            radius: buttonStyle.radius + YTheme.strokeFocusRing
        }
    }
}
