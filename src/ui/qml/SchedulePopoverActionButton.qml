import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI

// A tinted quick-action button of the schedule pickers ("Today", "09:00", "Off", ...).
AbstractButton {
    id: control

    property color tint: YTheme.accent

    implicitWidth: implicitContentWidth + 2 * YTheme.spaceM
    implicitHeight: YTheme.actionButtonHeight
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    Accessible.name: control.text
    // Return and Enter act as Space does, as on every desktop button.
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()

    YFocusRing {
        shown: control.visualFocus
        radius: YTheme.radiusControl + YTheme.strokeFocusRing
    }

    contentItem: YText {
        text: control.text
        size: YTheme.textAction
        weight: Font.DemiBold
        color: control.tint
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: TaskScheduleInlineSurface {
        radius: YTheme.radiusControl
        fill: control.tint
        fillOpacity: YTheme.dark ? 0.04 : 0.075
        stroke: control.tint
        strokeOpacity: YTheme.dark ? 0.18 : 0.25
        lineWidth: YTheme.strokeHairline
    }
}
