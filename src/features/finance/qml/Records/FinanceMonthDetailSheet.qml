import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Yorvane.UI
import Yorvane.Finance

// The month panel over the screen while a month of a rail is picked; Escape or a click beside it closes it.
Popup {
    id: root

    required property FinanceBoardScreen screen

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    width: Math.max(Math.min(760, (parent ? parent.width : 760) - 48), Math.min(720, parent ? parent.width : 720))
    height: Math.max(Math.min(620, (parent ? parent.height : 620) - 48), Math.min(560, parent ? parent.height : 560))
    padding: 0
    background: YRoundedSurfaceBackground { kind: YTheme.Card; radius: 14; fill: YTheme.popupSurface; fillOpacity: 1; stroke: true; shadow: true }
    T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, YTheme.dark ? 0.45 : 0.25) }

    contentItem: FinanceMonthDetailPanel {
        objectName: "monthDetailPanel"
        screen: root.screen
    }
}
