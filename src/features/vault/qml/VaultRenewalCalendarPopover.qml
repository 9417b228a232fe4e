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

        YMonthCalendar {
            Layout.fillWidth: true
            model: root.model
            namePrefix: "vaultRenewal"
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: YTheme.spaceS

            SchedulePopoverActionButton {
                objectName: "vaultRenewalToday"
                Layout.fillWidth: true
                Layout.preferredWidth: implicitWidth
                text: Loc.t("Today")
                tint: YTheme.accent
                onClicked: root.model.pickDayOffset(0)
            }
            SchedulePopoverActionButton {
                Layout.fillWidth: true
                Layout.preferredWidth: implicitWidth
                text: Loc.t("Tomorrow")
                tint: YTheme.accent
                onClicked: root.model.pickDayOffset(1)
            }
            SchedulePopoverActionButton {
                objectName: "vaultRenewalNextWeek"
                Layout.fillWidth: true
                Layout.preferredWidth: implicitWidth
                text: Loc.t("Next week")
                tint: YTheme.accent
                onClicked: root.model.pickDayOffset(7)
            }
            SchedulePopoverActionButton {
                objectName: "vaultRenewalClear"
                Layout.fillWidth: true
                Layout.preferredWidth: implicitWidth
                text: Loc.t("Clear")
                tint: YTheme.textTertiary
                enabled: root.model.hasValue
                onClicked: root.model.clear()
            }
        }
    }
}
