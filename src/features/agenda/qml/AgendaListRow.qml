import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Agenda

// One item of a day card in the list presentation.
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
    implicitHeight: 50

    background: Rectangle {
        color: root.entry.selected ? YTheme.opacity(YTheme.accentSoft, 0.26) : "transparent"
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: YTheme.opacity(YTheme.divider, 0.28)
        }
    }
    contentItem: RowLayout {
        spacing: 11
        YText {
            Layout.leftMargin: 10
            Layout.preferredWidth: 58
            text: root.entry.clockText
            size: 10.5
            weight: Font.DemiBold
            color: YTheme.textTertiary
            elide: Text.ElideRight
        }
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
                color: root.entry.completed ? YTheme.textSecondary : YTheme.textPrimary
                elide: Text.ElideRight
            }
            YText {
                Layout.fillWidth: true
                text: root.entry.metaText
                size: 10.5
                weight: Font.Medium
                color: YTheme.textTertiary
                elide: Text.ElideRight
            }
        }
        AgendaKindPill {
            Layout.rightMargin: 10
            text: root.entry.kindLabel
            tint: root.tint
        }
    }
}
