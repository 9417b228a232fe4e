import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Agenda

// One item of the timeline's anytime block.
AbstractButton {
    id: root

    required property agendaItemEntry entry
    readonly property color tint: YTheme[entry.tint]

    focusPolicy: Qt.TabFocus
    Accessible.name: root.entry.title
    Accessible.description: root.entry.clockText.length > 0 ? root.entry.clockText + ", " + root.entry.kindLabel : root.entry.kindLabel
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()
    YFocusRing { shown: root.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
    padding: 9
    implicitHeight: implicitContentHeight + topPadding + bottomPadding

    background: YSurface {
        kind: root.entry.selected ? YTheme.Card : YTheme.Control
        radius: 11
        stroke: true
        shadow: false
    }
    contentItem: RowLayout {
        spacing: 10
        AgendaSymbolTile {
            symbol: root.entry.kindSymbol
            tint: root.tint
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 3
            YText {
                Layout.fillWidth: true
                text: root.entry.title
                size: 12.5
                weight: Font.DemiBold
                elide: Text.ElideRight
            }
            YText {
                Layout.fillWidth: true
                text: root.entry.sourceLabel
                size: 10.5
                color: YTheme.textTertiary
                elide: Text.ElideRight
            }
        }
        YText {
            text: root.entry.kindLabel
            size: 10.5
            weight: Font.DemiBold
            color: root.tint
        }
    }
}
