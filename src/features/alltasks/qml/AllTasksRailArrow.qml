import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI
import Yorvane.Localization

// A chevron that steps a filter row's scroll position by one entry.
AbstractButton {
    id: control

    property bool leading: true
    property real cornerRadius: 6
    
    Accessible.name: Loc.t(control.leading ? "Previous" : "Next")

    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()
    YFocusRing { shown: control.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
    implicitWidth: 22
    implicitHeight: 26
    opacity: enabled ? 1 : 0.4

    background: YRoundedSurfaceBackground {
        kind: YTheme.Control
        radius: control.cornerRadius
        stroke: true
        lineWidth: 0.45
    }
    contentItem: Item {
        YIcon {
            anchors.centerIn: parent
            name: control.leading ? "chevron.left" : "chevron.right"
            size: YTheme.iconS
            color: control.hovered && control.enabled ? YTheme.textPrimary : YTheme.textSecondary
        }
    }
}
