import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Agenda

// One timed item of the timeline: a bar in its tint, its symbol, title and clock, and its origin line.
AbstractButton {
    id: root

    required property agendaItemEntry entry
    readonly property color tint: YTheme[entry.tint]

    objectName: "agendaItem_" + entry.id
    focusPolicy: Qt.NoFocus
    implicitHeight: 52

    background: Item {
        YSurface {
            anchors.fill: parent
            kind: root.entry.selected ? YTheme.Card : YTheme.Control
            radius: 12
            stroke: true
            shadow: false
        }
        Rectangle {
            anchors.fill: parent
            radius: 12
            color: "transparent"
            border.width: 1
            border.color: root.entry.selected ? YTheme.opacity(root.tint, 0.55) : YTheme.opacity(YTheme.divider, 0.24)
        }
    }
    contentItem: RowLayout {
        spacing: 10
        Rectangle {
            Layout.fillHeight: true
            Layout.topMargin: 10
            Layout.bottomMargin: 10
            Layout.leftMargin: 10
            implicitWidth: 4
            radius: 2
            color: YTheme.opacity(root.tint, root.entry.completed ? 0.35 : 0.95)
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.rightMargin: 10
            spacing: 4
            RowLayout {
                spacing: 7
                YIcon {
                    name: root.entry.kindSymbol
                    size: 11.5
                    color: root.tint
                }
                YText {
                    Layout.fillWidth: true
                    text: root.entry.title
                    size: 12.5
                    weight: Font.DemiBold
                    color: root.entry.completed ? YTheme.textSecondary : YTheme.textPrimary
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                YText {
                    text: root.entry.clockText
                    size: 10.5
                    weight: Font.DemiBold
                    color: YTheme.textTertiary
                }
            }
            RowLayout {
                spacing: 7
                YText {
                    text: root.entry.sourceLabel
                    size: 10.5
                    weight: Font.Medium
                    color: YTheme.textTertiary
                    elide: Text.ElideRight
                }
                YText {
                    visible: root.entry.amountText.length > 0
                    text: root.entry.amountText
                    size: 10.5
                    weight: Font.Medium
                    color: YTheme.textTertiary
                }
                YText {
                    visible: root.entry.statusText.length > 0
                    text: root.entry.statusText
                    size: 10.5
                    weight: Font.Medium
                    color: YTheme.textTertiary
                }
                Item {
                    Layout.fillWidth: true
                }
            }
        }
    }
}
