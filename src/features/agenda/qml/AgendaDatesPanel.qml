pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Agenda

// The dates strip: the number of days with items, month stepping, the month-year button that opens the
// picker, Today, and one chip per day of the window with items of the selected kind.
ColumnLayout {
    id: root

    required property AgendaModuleModel model
    // Only the month-year button changes it; the picker starts closed each time the screen is made.
    property bool pickerOpen: false

    spacing: 10

    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        YText {
            text: Loc.t("Dates")
            size: 11.5
            weight: Font.Bold
            color: YTheme.textSecondary
        }
        Rectangle {
            implicitWidth: dayCount.implicitWidth + 12
            implicitHeight: dayCount.implicitHeight + 4
            radius: height / 2
            color: YTheme.controlSurface
            YText {
                id: dayCount
                objectName: "agendaDatedDayCount"
                anchors.centerIn: parent
                text: root.model.datedDayCount
                size: 10
                weight: Font.Bold
                color: YTheme.textTertiary
            }
        }
        Item {
            Layout.fillWidth: true
        }
        AgendaIconButton {
            objectName: "agendaPreviousMonth"
            systemImage: "chevron.left"
            help: "Previous month"
            onClicked: root.model.stepMonth(-1)
        }
        AbstractButton {
            id: monthYearButton
            objectName: "agendaMonthYearButton"
            Accessible.name: root.model.monthYearText
            Accessible.description: Loc.t("Choose month and year")
            focusPolicy: Qt.TabFocus
            Keys.onReturnPressed: monthYearButton.clicked()
            Keys.onEnterPressed: monthYearButton.clicked()
            YFocusRing { shown: monthYearButton.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
            hoverEnabled: true
            implicitHeight: 30
            leftPadding: 10
            rightPadding: 10
            implicitWidth: implicitContentWidth + leftPadding + rightPadding
            ToolTip.visible: hovered
            ToolTip.delay: 600
            ToolTip.text: Loc.t("Choose month and year")
            onClicked: root.pickerOpen = !root.pickerOpen
            background: YSurface {
                kind: YTheme.Control
                radius: 8
                stroke: true
                shadow: false
            }
            contentItem: RowLayout {
                spacing: 7
                YText {
                    text: root.model.monthYearText
                    size: 12
                    weight: Font.DemiBold
                    color: YTheme.textPrimary
                }
                YIcon {
                    name: root.pickerOpen ? "chevron.up" : "chevron.down"
                    size: 9.5
                    color: YTheme.textTertiary
                }
            }
        }
        AgendaIconButton {
            objectName: "agendaNextMonth"
            systemImage: "chevron.right"
            help: "Next month"
            onClicked: root.model.stepMonth(1)
        }
        AbstractButton {
            id: todayButton
            objectName: "agendaTodayButton"
            Accessible.name: Loc.t("Today")
            readonly property bool current: root.model.todaySelected
            focusPolicy: Qt.TabFocus
            Keys.onReturnPressed: todayButton.clicked()
            Keys.onEnterPressed: todayButton.clicked()
            YFocusRing { shown: todayButton.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
            implicitHeight: 30
            leftPadding: 12
            rightPadding: 12
            implicitWidth: implicitContentWidth + leftPadding + rightPadding
            onClicked: root.model.selectToday()
            background: Rectangle {
                radius: 8
                color: todayButton.current ? YTheme.opacity(YTheme.success, 0.13) : YTheme.controlSurface
                border.width: 1
                border.color: todayButton.current ? YTheme.opacity(YTheme.success, 0.45)
                                                  : YTheme.opacity(YTheme.divider, 0.35)
            }
            contentItem: YText {
                text: Loc.t("Today")
                size: 12
                weight: Font.DemiBold
                color: todayButton.current ? YTheme.success : YTheme.textPrimary
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }

    // Made the first time it opens, then kept, in a Column that the layout keeps from the start.
    property bool pickerMade_: false
    onPickerOpenChanged: if (pickerOpen) pickerMade_ = true
    Column {
        id: pickerSlot
        Layout.fillWidth: true
        visible: root.pickerOpen
        Repeater {
            model: root.pickerMade_ ? 1 : 0
            delegate: Item {
                width: pickerSlot.width
                implicitHeight: picker.implicitHeight
                AgendaMonthYearPicker {
                    id: picker
                    objectName: "agendaMonthYearPicker"
                    width: parent.width
                    height: parent.height
                    model: root.model
                    opacity: root.pickerOpen ? 1 : 0
                    Behavior on opacity {
                        NumberAnimation {
                            duration: 160
                            easing.type: Easing.InOutQuad
                        }
                    }
                }
            }
        }
    }

    ListView {
        id: chips
        objectName: "agendaDayChips"
        Layout.fillWidth: true
        // Room under the chips for the bar that shows while they run past the panel's edge.
        implicitHeight: 44 + (chipsBar.policy === ScrollBar.AlwaysOn ? chipsBar.implicitHeight + 2 : 0)
        visible: root.model.datedDayCount > 0
        orientation: ListView.Horizontal
        ScrollBar.horizontal: ScrollBar {
            id: chipsBar
            objectName: "agendaDayChipsBar"
            policy: chips.contentWidth > chips.width + 1 ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }
        // Its rows' strip is as tall as the row, also when the panel is made in slices and laid out before
        // the list is complete (a sideways list otherwise keeps the height its strip had when it was made).
        contentHeight: height
        spacing: 8
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.model.dayChips
        // A mouse wheel turns vertically: its turn moves the row sideways (a sideways scroll still does too).
        WheelHandler {
            objectName: "agendaDayChipsWheel"
            target: null
            acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
            orientation: Qt.Vertical
            onWheel: event => {
                const step = event.pixelDelta.y !== 0 ? event.pixelDelta.y : event.angleDelta.y / 120 * 60;
                const last = Math.max(0, chips.contentWidth - chips.width) + chips.originX;
                chips.contentX = Math.max(chips.originX, Math.min(last, chips.contentX - step));
                event.accepted = true;
            }
        }
        delegate: AbstractButton {
            id: chip
            required property string key
            required property string monthShort
            required property string dayNumber
            required property string weekday
            required property string countText
            required property bool selected
            objectName: "agendaDayChip_" + key
            Accessible.name: chip.weekday + " " + chip.dayNumber + " " + chip.monthShort
            Accessible.description: chip.countText
            y: 1
            focusPolicy: Qt.TabFocus
            Keys.onReturnPressed: chip.clicked()
            Keys.onEnterPressed: chip.clicked()
            YFocusRing { shown: chip.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
            implicitHeight: 42
            leftPadding: 10
            rightPadding: 10
            implicitWidth: implicitContentWidth + leftPadding + rightPadding
            onClicked: root.model.selectDay(key)
            background: Rectangle {
                radius: 8
                color: chip.selected ? YTheme.opacity(YTheme.success, 0.14) : YTheme.controlSurface
                border.width: 1
                border.color: chip.selected ? YTheme.opacity(YTheme.success, 0.55) : YTheme.opacity(YTheme.divider, 0.28)
            }
            contentItem: RowLayout {
                    spacing: 7
                    ColumnLayout {
                        spacing: 1
                        YText {
                            text: chip.monthShort
                            size: 9.5
                            weight: Font.Bold
                            color: YTheme.textTertiary
                        }
                        YText {
                            text: chip.dayNumber
                            size: 14
                            weight: Font.Bold
                            color: YTheme.textPrimary
                        }
                    }
                    ColumnLayout {
                        spacing: 1
                        YText {
                            text: chip.weekday
                            size: 10.5
                            weight: Font.DemiBold
                            color: YTheme.textSecondary
                        }
                        YText {
                            text: chip.countText
                            size: 9.5
                            weight: Font.Medium
                            color: YTheme.textTertiary
                        }
                    }
            }
        }
    }

    Item {
        objectName: "agendaNoDatedItems"
        Layout.fillWidth: true
        implicitHeight: 40
        visible: root.model.datedDayCount === 0
        YSurface {
            anchors.fill: parent
            kind: YTheme.Control
            radius: 8
            stroke: true
            shadow: false
        }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            spacing: 8
            YIcon {
                name: "calendar.badge.exclamationmark"
                size: 11
                color: YTheme.textTertiary
            }
            YText {
                Layout.fillWidth: true
                text: Loc.t("No dated items in this window.")
                size: 11.5
                weight: Font.Medium
                color: YTheme.textTertiary
            }
        }
    }
}
