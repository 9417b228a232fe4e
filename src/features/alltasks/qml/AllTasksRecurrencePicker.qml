pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization

// One repeat rule edited in place: the frequency, the interval with its unit, the weekdays of a weekly rule,
// the day of the month of a monthly or yearly rule and the month of a yearly one. Steppers instead of menus,
// so nothing opens in a popup. Every edit goes to `host`, which anchors it to the due moment and publishes the
// rule again as `repeatView`.
ColumnLayout {
    id: picker

    // repeatView, setFrequency(string), setInterval(int), toggleWeekday(int), setMonthDay(int), setMonth(int).
    required property var host
    readonly property var view: host.repeatView

    spacing: YTheme.spaceL

    component StepButton: AbstractButton {
        id: step
        property string systemImage
        focusPolicy: Qt.TabFocus
        Keys.onReturnPressed: step.clicked()
        Keys.onEnterPressed: step.clicked()
        YFocusRing { shown: step.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
        hoverEnabled: true
        implicitWidth: 22
        implicitHeight: 22
        background: Rectangle {
            radius: 6
            color: step.hovered && step.enabled ? YTheme.hover : YTheme.controlSurface
            border.width: YTheme.strokeControl
            border.color: YTheme.border
        }
        contentItem: Item {
            YIcon {
                anchors.centerIn: parent
                name: step.systemImage
                size: 8.5
                color: step.enabled ? YTheme.textSecondary : YTheme.textTertiary
            }
        }
    }

    SegmentChoice {
        objectName: "repeatFrequency"
        // As wide as its segments where the panel has room; in a narrow inspector they wrap.
        Layout.fillWidth: true
        Layout.maximumWidth: implicitWidth
        Accessible.name: Loc.t("Frequency")
        options: [{ value: "daily", title: "Daily", symbol: "" }, { value: "weekly", title: "Weekly", symbol: "" },
            { value: "monthly", title: "Monthly", symbol: "" }, { value: "yearly", title: "Yearly", symbol: "" }]
        selectedValue: picker.view.frequency
        onPicked: value => picker.host.setFrequency(value)
    }

    RowLayout {
        spacing: YTheme.spaceM
        YText {
            text: Loc.t("Every")
            size: 12
            color: YTheme.textSecondary
        }
        StepButton {
            objectName: "repeatIntervalDown"
            systemImage: "minus"
            enabled: picker.view.interval > 1
            Accessible.name: Loc.t("Fewer")
            onClicked: picker.host.setInterval(Math.min(picker.view.interval, 100) - 1)
        }
        YText {
            objectName: "repeatInterval"
            text: String(picker.view.interval)
            size: 12
            weight: Font.DemiBold
            color: YTheme.textPrimary
            horizontalAlignment: Text.AlignHCenter
            Layout.minimumWidth: 18
        }
        StepButton {
            objectName: "repeatIntervalUp"
            systemImage: "plus"
            enabled: picker.view.interval < 99
            Accessible.name: Loc.t("More")
            onClicked: picker.host.setInterval(Math.max(picker.view.interval, 0) + 1)
        }
        YText {
            objectName: "repeatIntervalUnit"
            text: picker.view.intervalUnit
            size: 12
            color: YTheme.textSecondary
        }
    }

    Flow {
        objectName: "repeatWeekdays"
        visible: picker.view.frequency === "weekly"
        Layout.fillWidth: true
        spacing: YTheme.spaceS
        Repeater {
            model: picker.view.weekdayLabels
            delegate: AbstractButton {
                id: toggle
                required property string modelData
                required property int index
                readonly property bool isOn: picker.view.weekdays[index] === true
                objectName: "repeatWeekday-" + index
                focusPolicy: Qt.TabFocus
                Keys.onReturnPressed: toggle.clicked()
                Keys.onEnterPressed: toggle.clicked()
                YFocusRing { shown: toggle.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
                hoverEnabled: true
                checkable: false
                implicitWidth: implicitContentWidth + 14
                implicitHeight: implicitContentHeight + 8
                Accessible.name: modelData
                // Picked or not, which the name does not say.
                Accessible.checkable: true
                Accessible.checked: toggle.isOn
                onClicked: picker.host.toggleWeekday(index)
                background: Rectangle {
                    radius: 6
                    color: toggle.isOn ? YTheme.accentSoft : YTheme.cardSurface
                    border.width: YTheme.strokeControl
                    border.color: toggle.isOn ? YTheme.opacity(YTheme.accent, 0.4) : YTheme.border
                }
                contentItem: Item {
                    implicitWidth: children[0].implicitWidth
                    implicitHeight: children[0].implicitHeight
                    YText {
                        anchors.centerIn: parent
                        text: toggle.modelData
                        size: 10.5
                        weight: toggle.isOn ? Font.DemiBold : Font.Normal
                        color: toggle.isOn ? YTheme.accent : YTheme.textSecondary
                    }
                }
            }
        }
    }

    RowLayout {
        objectName: "repeatDayRow"
        visible: picker.view.frequency === "monthly" || picker.view.frequency === "yearly"
        spacing: YTheme.spaceM
        RowLayout {
            objectName: "repeatMonthRow"
            visible: picker.view.frequency === "yearly"
            spacing: YTheme.spaceS
            StepButton {
                objectName: "repeatMonthDown"
                systemImage: "chevron.left"
                enabled: picker.view.month > 1
                Accessible.name: Loc.t("Previous month")
                onClicked: picker.host.setMonth(picker.view.month - 1)
            }
            YText {
                objectName: "repeatMonth"
                text: picker.view.monthLabels[picker.view.month - 1] ?? String(picker.view.month)
                size: 12
                weight: Font.DemiBold
                color: YTheme.textPrimary
                horizontalAlignment: Text.AlignHCenter
                Layout.minimumWidth: 40
            }
            StepButton {
                objectName: "repeatMonthUp"
                systemImage: "chevron.right"
                enabled: picker.view.month < 12
                Accessible.name: Loc.t("Next month")
                onClicked: picker.host.setMonth(picker.view.month + 1)
            }
        }
        YText {
            text: Loc.t("Day")
            size: 12
            color: YTheme.textSecondary
        }
        StepButton {
            objectName: "repeatDayDown"
            systemImage: "minus"
            enabled: picker.view.monthDay > 1
            Accessible.name: Loc.t("Earlier day")
            onClicked: picker.host.setMonthDay(picker.view.monthDay - 1)
        }
        YText {
            objectName: "repeatDay"
            text: String(picker.view.monthDay)
            size: 12
            weight: Font.DemiBold
            color: YTheme.textPrimary
            horizontalAlignment: Text.AlignHCenter
            Layout.minimumWidth: 18
        }
        StepButton {
            objectName: "repeatDayUp"
            systemImage: "plus"
            enabled: picker.view.monthDay < 31
            Accessible.name: Loc.t("Later day")
            onClicked: picker.host.setMonthDay(picker.view.monthDay + 1)
        }
    }
}
