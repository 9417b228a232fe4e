pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization

// The shared date picker shown in a popover: one month of days in the person's language, region and week
// start, month navigation and four quick actions. Picking a day changes only the calendar day of `selection`
// (its time of day stays) and announces `selectionEdited`; it never closes itself. "Off" emits `cleared`
// then `closed`; the close button emits `closed`.
Item {
    id: root

    property alias selection: pickerModel.selection
    property alias model: pickerModel
    property string languageCode: Loc.languageCode
    property var localePreferences: Loc.localePreferences

    signal selectionEdited(date selection)
    signal cleared()
    signal closed()

    implicitWidth: 294
    implicitHeight: content.implicitHeight + 28

    ScheduleDatePopoverModel {
        id: pickerModel
        languageCode: root.languageCode
        localePreferences: root.localePreferences
        onSelectionEdited: selection => root.selectionEdited(selection)
        onClearRequested: root.cleared()
        onCloseRequested: root.closed()
    }

    // The grid opens on the month of the selection.
    Component.onCompleted: pickerModel.show()
    onVisibleChanged: if (visible) pickerModel.show()

    YPanelSurface {
        anchors.fill: parent
        kind: YTheme.Card
    }

    ColumnLayout {
        id: content
        x: 14
        y: 14
        width: root.width - 28
        spacing: 12

        // Header: previous month, title, next month, close.
        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            AbstractButton {
                id: previousMonth
                implicitWidth: 24
                implicitHeight: 24
                onClicked: pickerModel.shiftMonth(-1)
                background: YCircleSurfaceBackground {
                    kind: YTheme.Control
                    stroke: true
                    lineWidth: 0.6
                }
                contentItem: YIcon { name: "chevron.left"; size: 10; color: YTheme.textPrimary }
            }

            YText {
                Layout.fillWidth: true
                text: pickerModel.monthTitle
                size: 13.5
                weight: Font.DemiBold
                color: YTheme.textPrimary
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
            }

            AbstractButton {
                implicitWidth: 24
                implicitHeight: 24
                onClicked: pickerModel.shiftMonth(1)
                background: YCircleSurfaceBackground {
                    kind: YTheme.Control
                    stroke: true
                    lineWidth: 0.6
                }
                contentItem: YIcon { name: "chevron.right"; size: 10; color: YTheme.textPrimary }
            }

            AbstractButton {
                implicitWidth: 24
                implicitHeight: 24
                onClicked: pickerModel.close()
                background: Item {}
                contentItem: YIcon { name: "xmark"; size: 10; color: YTheme.textTertiary }
            }
        }

        // Weekday titles, rotated to the week start.
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 2
            spacing: 4

            Repeater {
                model: pickerModel.weekdaySymbols

                YText {
                    required property string modelData
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: modelData
                    size: 10
                    weight: Font.DemiBold
                    color: YTheme.textTertiary
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }

        // The days of the month; neighbouring months leave their cells empty.
        Grid {
            id: grid
            Layout.fillWidth: true
            columns: 7
            columnSpacing: 4
            rowSpacing: 4
            readonly property real cellWidth: Math.max(10, (width - 6 * columnSpacing) / 7)

            Repeater {
                model: pickerModel.cells

                AbstractButton {
                    id: cell
                    required property int day
                    required property bool isSelected
                    required property bool isToday
                    readonly property bool isDay: day > 0

                    width: grid.cellWidth
                    height: 28
                    enabled: isDay
                    onClicked: pickerModel.pickDay(day)

                    background: Rectangle {
                        visible: cell.isDay && (cell.isSelected || cell.isToday)
                        radius: 6
                        color: cell.isSelected ? YTheme.opacity(YTheme.accent, YTheme.dark ? 0.14 : 0.12)
                                               : YTheme.opacity(YTheme.controlSurface, 0.7)
                        border.width: 0.65
                        border.color: cell.isSelected ? YTheme.opacity(YTheme.accent, 0.52)
                                                      : YTheme.opacity(YTheme.border, 0.7)
                    }

                    contentItem: Item {
                        YTabularText {
                            anchors.centerIn: parent
                            visible: cell.isDay
                            text: cell.isDay ? String(cell.day) : ""
                            size: 11.5
                            weight: cell.isSelected ? Font.DemiBold : Font.Medium
                            color: cell.isSelected ? YTheme.accent
                                                   : cell.isToday ? YTheme.textPrimary : YTheme.textSecondary
                        }
                    }
                }
            }
        }

        // Quick actions; their titles are shown as written in every language.
        RowLayout {
            Layout.fillWidth: true
            spacing: 6

            SchedulePopoverActionButton {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: "Today"
                tint: YTheme.accent
                onClicked: pickerModel.setDateOffset(0)
            }
            SchedulePopoverActionButton {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: "Tomorrow"
                tint: YTheme.accent
                onClicked: pickerModel.setDateOffset(1)
            }
            SchedulePopoverActionButton {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: "Next week"
                tint: YTheme.accent
                onClicked: pickerModel.setDateOffset(7)
            }
            SchedulePopoverActionButton {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: "Off"
                tint: YTheme.textTertiary
                onClicked: pickerModel.clear()
            }
        }
    }
}
