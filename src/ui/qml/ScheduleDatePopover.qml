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

    implicitWidth: YTheme.datePopoverWidth
    implicitHeight: content.implicitHeight + 2 * YTheme.popoverPadding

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
        x: YTheme.popoverPadding
        y: YTheme.popoverPadding
        width: root.width - 2 * YTheme.popoverPadding
        spacing: YTheme.spaceXl

        // Header: previous month, title, next month, close.
        RowLayout {
            Layout.fillWidth: true
            spacing: YTheme.spaceM

            AbstractButton {
                id: previousMonth
                implicitWidth: YTheme.navButtonSize
                implicitHeight: YTheme.navButtonSize
                onClicked: pickerModel.shiftMonth(-1)
                background: YCircleSurfaceBackground {
                    kind: YTheme.Control
                    stroke: true
                    lineWidth: YTheme.strokeControl
                }
                contentItem: YIcon { name: "chevron.left"; size: YTheme.iconS; color: YTheme.textPrimary }
            }

            YText {
                Layout.fillWidth: true
                text: pickerModel.monthTitle
                size: YTheme.textPopoverTitle
                weight: Font.DemiBold
                color: YTheme.textPrimary
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
            }

            AbstractButton {
                implicitWidth: YTheme.navButtonSize
                implicitHeight: YTheme.navButtonSize
                onClicked: pickerModel.shiftMonth(1)
                background: YCircleSurfaceBackground {
                    kind: YTheme.Control
                    stroke: true
                    lineWidth: YTheme.strokeControl
                }
                contentItem: YIcon { name: "chevron.right"; size: YTheme.iconS; color: YTheme.textPrimary }
            }

            AbstractButton {
                implicitWidth: YTheme.navButtonSize
                implicitHeight: YTheme.navButtonSize
                onClicked: pickerModel.close()
                background: Item {}
                contentItem: YIcon { name: "xmark"; size: YTheme.iconS; color: YTheme.textTertiary }
            }
        }

        // Weekday titles, rotated to the week start.
        // A Row the titles share evenly: a new week start makes them anew.
        Row {
            id: weekdayTitles
            Layout.fillWidth: true
            Layout.topMargin: YTheme.spaceXxs
            spacing: YTheme.spaceXs

            Repeater {
                id: weekdayTitleRepeater
                model: pickerModel.weekdaySymbols

                YText {
                    required property string modelData
                    width: (weekdayTitles.width - weekdayTitles.spacing * (weekdayTitleRepeater.count - 1))
                           / Math.max(1, weekdayTitleRepeater.count)
                    text: modelData
                    size: YTheme.textWeekday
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
            columnSpacing: YTheme.spaceXs
            rowSpacing: YTheme.spaceXs
            readonly property real cellWidth: Math.max(0, (width - (columns - 1) * columnSpacing) / columns)

            Repeater {
                model: pickerModel.cells

                AbstractButton {
                    id: cell
                    required property int day
                    required property bool isSelected
                    required property bool isToday
                    readonly property bool isDay: day > 0

                    width: grid.cellWidth
                    height: YTheme.dayCellHeight
                    enabled: isDay
                    onClicked: pickerModel.pickDay(day)

                    background: Rectangle {
                        visible: cell.isDay && (cell.isSelected || cell.isToday)
                        radius: YTheme.radiusDayCell
                        color: cell.isSelected ? YTheme.opacity(YTheme.accent, YTheme.dark ? 0.14 : 0.12)
                                               : YTheme.opacity(YTheme.controlSurface, 0.7)
                        border.width: YTheme.strokeDayCell
                        border.color: cell.isSelected ? YTheme.opacity(YTheme.accent, 0.52)
                                                      : YTheme.opacity(YTheme.border, 0.7)
                    }

                    contentItem: Item {
                        YTabularText {
                            anchors.centerIn: parent
                            visible: cell.isDay
                            text: cell.isDay ? String(cell.day) : ""
                            size: YTheme.textCaption
                            weight: cell.isSelected ? Font.DemiBold : Font.Medium
                            color: cell.isSelected ? YTheme.accent
                                                   : cell.isToday ? YTheme.textPrimary : YTheme.textSecondary
                        }
                    }
                }
            }
        }

        // Quick actions.
        RowLayout {
            Layout.fillWidth: true
            spacing: YTheme.spaceS

            SchedulePopoverActionButton {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: Loc.t("Today")
                tint: YTheme.accent
                onClicked: pickerModel.setDateOffset(0)
            }
            SchedulePopoverActionButton {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: Loc.t("Tomorrow")
                tint: YTheme.accent
                onClicked: pickerModel.setDateOffset(1)
            }
            SchedulePopoverActionButton {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: Loc.t("Next week")
                tint: YTheme.accent
                onClicked: pickerModel.setDateOffset(7)
            }
            SchedulePopoverActionButton {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: Loc.t("Off")
                tint: YTheme.textTertiary
                onClicked: pickerModel.clear()
            }
        }
    }
}
