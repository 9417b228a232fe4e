pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Agenda

// One day of the list presentation: a header with the date badge, the date and the item count, then its rows.
// The selected day's card is outlined.
Item {
    id: root

    required property agendaGroupEntry group

    signal itemSelected(string itemId)

    implicitHeight: column.implicitHeight

    YSurface {
        anchors.fill: parent
        kind: YTheme.Control
        radius: 12
        stroke: true
        shadow: false
    }
    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 0
        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 38
            Layout.leftMargin: 10
            Layout.rightMargin: 10
            spacing: 9
            AgendaDateBadge {
                compact: true
                monthShort: root.group.monthShort
                dayShort: root.group.dayShort
            }
            YText {
                Layout.fillWidth: true
                text: root.group.dateText
                size: 12.5
                weight: Font.DemiBold
                elide: Text.ElideRight
            }
            Rectangle {
                implicitWidth: groupCount.implicitWidth + 14
                implicitHeight: groupCount.implicitHeight + 6
                radius: height / 2
                color: YTheme.surfaceMuted
                YText {
                    id: groupCount
                    anchors.centerIn: parent
                    text: root.group.count
                    size: 10.5
                    weight: Font.Bold
                    color: YTheme.textTertiary
                }
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: YTheme.opacity(YTheme.divider, 0.35)
        }
        // A Column: the rows are made anew with every group.
        Column {
            id: groupRows
            Layout.fillWidth: true
            visible: groupRowRepeater.count > 0
            Repeater {
                id: groupRowRepeater
                model: root.group.items
                delegate: AgendaListRow {
                    required property agendaItemEntry modelData
                    width: groupRows.width
                    entry: modelData
                    onClicked: root.itemSelected(modelData.id)
                }
            }
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: 12
        color: "transparent"
        border.width: 1
        border.color: root.group.selectedDay ? YTheme.opacity(YTheme.success, 0.45) : YTheme.opacity(YTheme.divider, 0.24)
    }
}
