import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI

// A tinted quick-action button of the schedule pickers ("Today", "09:00", "Off", ...).
AbstractButton {
    id: control

    property color tint: YTheme.accent

    implicitWidth: implicitContentWidth + 16
    implicitHeight: 28
    hoverEnabled: true

    contentItem: YText {
        text: control.text
        size: 11.2
        weight: Font.DemiBold
        color: control.tint
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: TaskScheduleInlineSurface {
        radius: 8
        fill: control.tint
        fillOpacity: YTheme.dark ? 0.04 : 0.075
        stroke: control.tint
        strokeOpacity: YTheme.dark ? 0.18 : 0.25
        lineWidth: 0.5
    }
}
