import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI
import Yorvane.Localization

// One choice of the payment history filters: the label is looked up, the chosen one is filled.
AbstractButton {
    id: root
    Accessible.name: Loc.t(root.label)
    Accessible.selectable: true
    Accessible.selected: root.selected
    focusPolicy: Qt.TabFocus
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()
    YFocusRing { shown: root.visualFocus; radius: 8 + YTheme.strokeFocusRing }

    property string label
    property bool selected: false

    implicitWidth: implicitContentWidth + 20
    implicitHeight: 30
    background: YRoundedSurfaceBackground {
        kind: YTheme.Control
        radius: 8
        fill: root.selected ? YTheme.accentSoft : YTheme.controlSurface
        fillOpacity: root.selected ? 0.72 : 1
        stroke: root.selected
        lineWidth: YTheme.strokeControl
    }
    contentItem: YText {
        text: Loc.t(root.label)
        size: 12
        weight: Font.DemiBold
        color: root.selected ? YTheme.textPrimary : YTheme.textSecondary
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        maximumLineCount: 1
    }
}
