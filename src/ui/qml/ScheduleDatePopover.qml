pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization

// The shared date picker shown in a popover: its month calendar and four quick actions. Picking a day changes
// only the calendar day of `selection` (its time of day stays) and announces `selectionEdited`; it never closes
// itself. "Off" emits `cleared` then `closed`; the close button emits `closed`.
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

        YMonthCalendar {
            Layout.fillWidth: true
            model: pickerModel
        }

        // Quick actions in two rows of two: four in one row leave "Next week" and "Off" too little room in
        // most languages.
        GridLayout {
            Layout.fillWidth: true
            columns: 2
            columnSpacing: YTheme.spaceS
            rowSpacing: YTheme.spaceS

            SchedulePopoverActionButton {
                // The same preferred width for each: the two columns share the row equally.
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
