pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization

// The shared time picker shown in a popover: hour and minute steppers and four quick times in the person's
// hour cycle. It changes only the hour and minute of `selection`, writing at once and announcing
// `selectionEdited`; the close button emits `closed`, and it never closes itself.
Item {
    id: root

    property alias selection: timeModel.selection
    property alias model: timeModel
    property string languageCode: Loc.languageCode
    property var localePreferences: Loc.localePreferences

    signal selectionEdited(date selection)
    signal closed()

    implicitWidth: YTheme.timePopoverWidth
    implicitHeight: content.implicitHeight + 2 * YTheme.popoverPadding

    ScheduleTimePopoverModel {
        id: timeModel
        languageCode: root.languageCode
        localePreferences: root.localePreferences
        onSelectionEdited: selection => root.selectionEdited(selection)
        onCloseRequested: root.closed()
    }

    YPanelSurface {
        anchors.fill: parent
        kind: YTheme.Card
    }

    ColumnLayout {
        id: content
        x: YTheme.popoverPadding
        y: YTheme.popoverPadding
        width: root.width - 2 * YTheme.popoverPadding
        spacing: YTheme.timePopoverSpacing

        RowLayout {
            Layout.fillWidth: true

            YText {
                objectName: "title"
                text: Loc.t("Choose time")
                size: YTheme.textPopoverTitle
                weight: Font.DemiBold
                color: YTheme.textPrimary
            }
            Item { Layout.fillWidth: true }
            AbstractButton {
                Accessible.name: Loc.t("Close")
                implicitWidth: YTheme.iconFrameSize
                implicitHeight: YTheme.iconFrameSize
                onClicked: timeModel.close()
                background: Item {}
                contentItem: YIcon { name: "xmark"; size: YTheme.iconS; color: YTheme.textTertiary }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: YTheme.spaceL

            ScheduleTimeUnitStepper {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: "Hour"
                value: timeModel.hour
                valueText: timeModel.hourText
                from: 0
                to: 23
                onStepped: delta => timeModel.stepHour(delta)
            }

            YText {
                Layout.topMargin: YTheme.timeSeparatorTop
                Layout.alignment: Qt.AlignVCenter
                text: ":"
                size: YTheme.textPageTitle
                weight: Font.DemiBold
                color: YTheme.textTertiary
            }

            ScheduleTimeUnitStepper {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: "Minute"
                value: timeModel.minute
                valueText: timeModel.minuteText
                from: 0
                to: 59
                onStepped: delta => timeModel.stepMinute(delta)
            }
        }

        GridLayout {
            Layout.fillWidth: true
            columns: 2
            columnSpacing: YTheme.spaceM
            rowSpacing: YTheme.spaceS

            Repeater {
                model: timeModel.quickTimes

                SchedulePopoverActionButton {
                    required property string title
                    required property int hour
                    required property int minute
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: title
                    tint: YTheme.accent
                    onClicked: timeModel.setTime(hour, minute)
                }
            }
        }
    }
}
