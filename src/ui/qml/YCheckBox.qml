import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI

// The checkbox of every view: its name drawn as it stands, and a box whose empty outline reads against the card
// it lies on in every preset (the style's own box is drawn in the palette's hover tint, which a light card
// hides). Ticked, the box is filled as a selected row is, and carries the mark in that row's text colour.
CheckBox {
    id: control

    // The outline of the empty box and the fill of the ticked one, for the contrast checks.
    readonly property color outlineColor: YTheme.textSecondary
    readonly property color tickedFill: YTheme.selectedFill
    readonly property color markColor: YTheme.selectedContent

    font: YTheme.font(YTheme.textBody)
    spacing: YTheme.spaceS
    padding: 2

    indicator: Rectangle {
        objectName: "checkBoxBox"
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        implicitWidth: 16
        implicitHeight: 16
        radius: 4
        color: control.checked ? control.tickedFill : "transparent"
        border.width: control.checked ? 0 : 1.5
        border.color: control.outlineColor
        opacity: control.enabled ? 1 : 0.5
        YIcon {
            objectName: "checkBoxMark"
            anchors.centerIn: parent
            visible: control.checked
            name: "checkmark"
            size: 10
            color: control.markColor
        }
    }
    contentItem: YText {
        leftPadding: control.indicator.width + control.spacing
        verticalAlignment: Text.AlignVCenter
        text: control.text
        font: control.font
        color: YTheme.textPrimary
        opacity: control.enabled ? 1 : 0.5
    }
    background: Item {
        YFocusRing {
            shown: control.visualFocus
            radius: 6
        }
    }
}
