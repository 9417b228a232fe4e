import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// One choice of the payment history filters: the label is looked up, the chosen one is filled.
AbstractButton {
    id: root
    Accessible.name: Loc.t(root.label)
    Accessible.selectable: true
    Accessible.selected: root.selected
    focusPolicy: Qt.TabFocus
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()
    YFocusRing { shown: root.visualFocus; radius: YTheme.radiusControl + YTheme.strokeFocusRing }

    property string label
    property bool selected: false

    implicitWidth: implicitContentWidth + 2 * YTheme.spaceL
    implicitHeight: FinanceMetrics.chipHeight
    background: YRoundedSurfaceBackground {
        kind: YTheme.Control
        radius: YTheme.radiusControl
        fill: root.selected ? YTheme.accentSoft : YTheme.controlSurface
        fillOpacity: root.selected ? 0.72 : 1
        stroke: root.selected
        lineWidth: YTheme.strokeControl
    }
    contentItem: YText {
        text: Loc.t(root.label)
        size: YTheme.textSubtitle
        weight: Font.DemiBold
        color: root.selected ? YTheme.textPrimary : YTheme.textSecondary
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        maximumLineCount: 1
    }
}
