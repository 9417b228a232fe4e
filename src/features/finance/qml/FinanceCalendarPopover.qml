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

        YMonthCalendar {
            Layout.fillWidth: true
            model: pickerModel
            namePrefix: "financeCalendar"
        }

        // Today and Tomorrow share a line and Next week has one of its own: in several languages it is a few
        // words, which three to a line would cut.
        GridLayout {
            Layout.fillWidth: true
            columns: 2
            columnSpacing: YTheme.spaceS
            rowSpacing: YTheme.spaceS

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
                Layout.columnSpan: 2
                text: Loc.t("Next week")
                tint: YTheme.accent
                onClicked: pickerModel.setDateOffset(7)
            }
        }
    }
}
