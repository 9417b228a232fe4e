import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Agenda

// One item of the compact presentation: its date badge, title, time, origin, kind and amount.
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
    padding: 10
    implicitHeight: Math.max(86, implicitContentHeight + topPadding + bottomPadding)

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
            AgendaDateBadge {
                Layout.alignment: Qt.AlignTop
                monthShort: root.entry.monthShort
                dayShort: root.entry.dayShort
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: 6
                RowLayout {
                    spacing: 8
                    YText {
                        Layout.fillWidth: true
                        text: root.entry.title
                        size: 12.5
                        weight: Font.DemiBold
                        color: root.entry.completed ? YTheme.textSecondary : YTheme.textPrimary
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                    YIcon {
                        Layout.alignment: Qt.AlignTop
                        name: root.entry.kindSymbol
                        size: 11.5
                        color: root.tint
                    }
                }
                RowLayout {
                    spacing: 6
                    YText {
                        text: root.entry.clockText
                        size: 10.5
                        weight: Font.DemiBold
                        color: YTheme.textTertiary
                    }
                    YText {
                        Layout.fillWidth: true
                        text: root.entry.sourceLabel
                        size: 10.5
                        weight: Font.Medium
                        color: YTheme.textTertiary
                        elide: Text.ElideRight
                    }
                }
                RowLayout {
                    spacing: 6
                    AgendaKindPill {
                        text: root.entry.kindLabel
                        tint: root.tint
                    }
                    YText {
                        visible: root.entry.amountText.length > 0
                        text: root.entry.amountText
                        size: 10.5
                        weight: Font.DemiBold
                        color: YTheme.textSecondary
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                }
            }
    }
}
