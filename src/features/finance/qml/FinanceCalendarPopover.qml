pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// The month calendar of the finance date fields: weekdays from the person's week start, month navigation and
// three quick picks. A pick keeps the selection's hour and minute, announces `selectionEdited` and closes;
// month navigation keeps it open. The grid opens on the month of the selection.
Item {
    id: root

    property alias selection: pickerModel.selection
    property alias model: pickerModel

    signal selectionEdited(date selection)
    signal closed()

    implicitWidth: YTheme.datePopoverWidth
    implicitHeight: content.implicitHeight + 2 * YTheme.popoverPadding

    ScheduleDatePopoverModel {
        id: pickerModel
        languageCode: Loc.languageCode
        localePreferences: Loc.localePreferences
        onSelectionEdited: selection => {
            root.selectionEdited(selection);
            root.closed();
        }
        onCloseRequested: root.closed()
    }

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

        RowLayout {
            Layout.fillWidth: true
            spacing: YTheme.spaceM

            AbstractButton {
                id: previousButton
                objectName: "previousMonth"
                Accessible.name: Loc.t("Previous month")
                focusPolicy: Qt.TabFocus
                Keys.onReturnPressed: previousButton.clicked()
                Keys.onEnterPressed: previousButton.clicked()
                YFocusRing { shown: previousButton.visualFocus; radius: height / 2 + YTheme.strokeFocusRing }
                implicitWidth: YTheme.navButtonSize
                implicitHeight: YTheme.navButtonSize
                onClicked: pickerModel.shiftMonth(-1)
                background: YCircleSurfaceBackground {
                    kind: YTheme.Control
                    stroke: true
                    lineWidth: YTheme.strokeControl
                }
                contentItem: Item {
                    YIcon { anchors.centerIn: parent; name: "chevron.left"; size: YTheme.iconS; color: YTheme.textPrimary }
                }
            }
            YText {
                objectName: "monthTitle"
                Layout.fillWidth: true
                text: pickerModel.monthTitle
                size: YTheme.textPopoverTitle
                weight: Font.DemiBold
                color: YTheme.textPrimary
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
            }
            AbstractButton {
                id: nextButton
                objectName: "nextMonth"
                Accessible.name: Loc.t("Next month")
                focusPolicy: Qt.TabFocus
                Keys.onReturnPressed: nextButton.clicked()
                Keys.onEnterPressed: nextButton.clicked()
                YFocusRing { shown: nextButton.visualFocus; radius: height / 2 + YTheme.strokeFocusRing }
                implicitWidth: YTheme.navButtonSize
                implicitHeight: YTheme.navButtonSize
                onClicked: pickerModel.shiftMonth(1)
                background: YCircleSurfaceBackground {
                    kind: YTheme.Control
                    stroke: true
                    lineWidth: YTheme.strokeControl
                }
                contentItem: Item {
                    YIcon { anchors.centerIn: parent; name: "chevron.right"; size: YTheme.iconS; color: YTheme.textPrimary }
                }
            }
            AbstractButton {
                id: closeButton
                objectName: "closeCalendar"
                Accessible.name: Loc.t("Close")
                focusPolicy: Qt.TabFocus
                Keys.onReturnPressed: closeButton.clicked()
                Keys.onEnterPressed: closeButton.clicked()
                YFocusRing { shown: closeButton.visualFocus; radius: height / 2 + YTheme.strokeFocusRing }
                implicitWidth: YTheme.navButtonSize
                implicitHeight: YTheme.navButtonSize
                onClicked: pickerModel.close()
                background: Item {}
                contentItem: Item {
                    YIcon { anchors.centerIn: parent; name: "xmark"; size: YTheme.iconS; color: YTheme.textTertiary }
                }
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
                    Accessible.name: cell.isDay ? String(cell.day) : ""
                    Accessible.selectable: cell.isDay
                    Accessible.selected: cell.isSelected
                    // A blank cell before the first day is not a control.
                    Accessible.ignored: !cell.isDay
                    focusPolicy: Qt.TabFocus
                    Keys.onReturnPressed: cell.clicked()
                    Keys.onEnterPressed: cell.clicked()
                    YFocusRing { shown: cell.visualFocus; radius: YTheme.radiusDayCell + YTheme.strokeFocusRing }

                    objectName: isDay ? "day-" + day : ""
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

        RowLayout {
            Layout.fillWidth: true
            spacing: YTheme.spaceS

            SchedulePopoverActionButton {
                objectName: "pickToday"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: Loc.t("Today")
                tint: YTheme.accent
                onClicked: pickerModel.setDateOffset(0)
            }
            SchedulePopoverActionButton {
                objectName: "pickTomorrow"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: Loc.t("Tomorrow")
                tint: YTheme.accent
                onClicked: pickerModel.setDateOffset(1)
            }
            SchedulePopoverActionButton {
                objectName: "pickNextWeek"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: Loc.t("Next week")
                tint: YTheme.accent
                onClicked: pickerModel.setDateOffset(7)
            }
        }
    }
}
