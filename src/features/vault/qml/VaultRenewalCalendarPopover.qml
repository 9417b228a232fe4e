pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Vault

// The month calendar of a record's renewal day: month navigation, the days of one month in the person's
// language, region and week start, and quick picks. Every answer (a day, "Clear", the close button) goes
// through the model, which asks its host to close the popover.
Item {
    id: root

    required property VaultRenewalDateModel model

    implicitWidth: YTheme.datePopoverWidth
    implicitHeight: content.implicitHeight + 2 * YTheme.popoverPadding

    // Opaque, as the vault's other pickers: the sheet's fields must not show through a glass preset.
    YRoundedSurfaceBackground {
        anchors.fill: parent
        kind: YTheme.Card
        radius: 12
        fill: YTheme.popupSurface
        fillOpacity: 1
        stroke: true
        lineWidth: 0.6
        shadow: true
    }

    ColumnLayout {
        id: content
        x: YTheme.popoverPadding
        y: YTheme.popoverPadding
        width: root.width - 2 * YTheme.popoverPadding
        spacing: YTheme.spaceXl

        RowLayout {
            Layout.fillWidth: true
            spacing: YTheme.spaceM

            AbstractButton {
                objectName: "vaultRenewalPreviousMonth"
                implicitWidth: YTheme.navButtonSize
                implicitHeight: YTheme.navButtonSize
                Accessible.name: Loc.t("Previous month")
                onClicked: root.model.shiftMonth(-1)
                background: YCircleSurfaceBackground {
                    kind: YTheme.Control
                    stroke: true
                    lineWidth: YTheme.strokeControl
                }
                contentItem: YIcon { name: "chevron.left"; size: YTheme.iconS; color: YTheme.textPrimary }
            }

            YText {
                objectName: "vaultRenewalMonthTitle"
                Layout.fillWidth: true
                text: root.model.monthTitle
                size: YTheme.textPopoverTitle
                weight: Font.DemiBold
                color: YTheme.textPrimary
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
            }

            AbstractButton {
                objectName: "vaultRenewalNextMonth"
                implicitWidth: YTheme.navButtonSize
                implicitHeight: YTheme.navButtonSize
                Accessible.name: Loc.t("Next month")
                onClicked: root.model.shiftMonth(1)
                background: YCircleSurfaceBackground {
                    kind: YTheme.Control
                    stroke: true
                    lineWidth: YTheme.strokeControl
                }
                contentItem: YIcon { name: "chevron.right"; size: YTheme.iconS; color: YTheme.textPrimary }
            }

            AbstractButton {
                objectName: "vaultRenewalClose"
                implicitWidth: YTheme.navButtonSize
                implicitHeight: YTheme.navButtonSize
                Accessible.name: Loc.t("Close")
                onClicked: root.model.close()
                background: Item {}
                contentItem: YIcon { name: "xmark"; size: YTheme.iconS; color: YTheme.textTertiary }
            }
        }

        // A Row the titles share evenly: a new week start makes them anew.
        Row {
            id: weekdayTitles
            Layout.fillWidth: true
            Layout.topMargin: YTheme.spaceXxs
            spacing: YTheme.spaceXs

            Repeater {
                id: weekdayTitleRepeater
                model: root.model.weekdaySymbols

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

        // Only the month's own days; the cells around them stay empty.
        Grid {
            id: grid
            objectName: "vaultRenewalGrid"
            Layout.fillWidth: true
            columns: 7
            columnSpacing: YTheme.spaceXs
            rowSpacing: YTheme.spaceXs
            readonly property real cellWidth: Math.max(0, (width - (columns - 1) * columnSpacing) / columns)

            Repeater {
                model: root.model.cells

                AbstractButton {
                    id: cell
                    required property int day
                    required property bool isSelected
                    required property bool isToday
                    Accessible.name: cell.isDay ? String(cell.day) : ""
                    // A blank cell before the first day is not a control.
                    Accessible.ignored: !cell.isDay
                    readonly property bool isDay: day > 0

                    objectName: isDay ? "vaultRenewalDay" + day : ""
                    width: grid.cellWidth
                    height: YTheme.dayCellHeight
                    enabled: isDay
                    onClicked: root.model.pickDay(day)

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

        RowLayout {
            Layout.fillWidth: true
            spacing: YTheme.spaceS

            SchedulePopoverActionButton {
                objectName: "vaultRenewalToday"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: Loc.t("Today")
                tint: YTheme.accent
                onClicked: root.model.pickDayOffset(0)
            }
            SchedulePopoverActionButton {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: Loc.t("Tomorrow")
                tint: YTheme.accent
                onClicked: root.model.pickDayOffset(1)
            }
            SchedulePopoverActionButton {
                objectName: "vaultRenewalNextWeek"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: Loc.t("Next week")
                tint: YTheme.accent
                onClicked: root.model.pickDayOffset(7)
            }
            SchedulePopoverActionButton {
                objectName: "vaultRenewalClear"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: Loc.t("Clear")
                tint: YTheme.textTertiary
                enabled: root.model.hasValue
                onClicked: root.model.clear()
            }
        }
    }
}
