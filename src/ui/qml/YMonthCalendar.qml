pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization

// The month calendar every date picker shows: previous month, title, next month and close, the weekday titles
// rotated to the week start, and the days of one month (neighbouring months leave their cells empty). The
// model says which day is selected and what a pick does. With `namePrefix` set, the parts are named for tests
// and tools ("<prefix>PreviousMonth", "<prefix>MonthTitle", "<prefix>NextMonth", "<prefix>Close",
// "<prefix>Grid", "<prefix>Day<n>").
ColumnLayout {
    id: root

    required property MonthCalendarModel model
    property string namePrefix

    function named(part: string): string { return root.namePrefix.length > 0 ? root.namePrefix + part : ""; }

    spacing: YTheme.spaceXl

    RowLayout {
        Layout.fillWidth: true
        spacing: YTheme.spaceM

        AbstractButton {
            id: previousButton
            objectName: root.named("PreviousMonth")
            focusPolicy: Qt.TabFocus
            Keys.onReturnPressed: previousButton.clicked()
            Keys.onEnterPressed: previousButton.clicked()
            YFocusRing { shown: previousButton.visualFocus; radius: height / 2 + YTheme.strokeFocusRing }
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
            objectName: root.named("MonthTitle")
            Layout.fillWidth: true
            text: root.model.monthTitle
            size: YTheme.textPopoverTitle
            weight: Font.DemiBold
            color: YTheme.textPrimary
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
        }

        AbstractButton {
            id: nextButton
            objectName: root.named("NextMonth")
            focusPolicy: Qt.TabFocus
            Keys.onReturnPressed: nextButton.clicked()
            Keys.onEnterPressed: nextButton.clicked()
            YFocusRing { shown: nextButton.visualFocus; radius: height / 2 + YTheme.strokeFocusRing }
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
            id: closeButton
            objectName: root.named("Close")
            focusPolicy: Qt.TabFocus
            Keys.onReturnPressed: closeButton.clicked()
            Keys.onEnterPressed: closeButton.clicked()
            YFocusRing { shown: closeButton.visualFocus; radius: height / 2 + YTheme.strokeFocusRing }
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

    Grid {
        id: grid
        objectName: root.named("Grid")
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
                readonly property bool isDay: day > 0
                Accessible.name: cell.isDay ? String(cell.day) : ""
                Accessible.selectable: cell.isDay
                Accessible.selected: cell.isSelected
                // A blank cell before the first day is not a control.
                Accessible.ignored: !cell.isDay
                focusPolicy: Qt.TabFocus
                Keys.onReturnPressed: cell.clicked()
                Keys.onEnterPressed: cell.clicked()
                YFocusRing { shown: cell.visualFocus; radius: YTheme.radiusDayCell + YTheme.strokeFocusRing }

                objectName: isDay ? root.named("Day" + day) : ""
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
}
