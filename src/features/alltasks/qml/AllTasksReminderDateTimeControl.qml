import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization

// The due moment of a manual reminder as a row: the date segment and, while the reminder has a due moment, the
// time segment and a clear button. It keeps no reminder data: `host` (the composer or the inspector's editor)
// holds the due flag and moment and their texts. Date and time are picked in an AllTasksReminderDateTimePanel
// that the host places below, inline rather than in a popup (popups near the edge of a scrolling list keep
// re-laying themselves out); `panel` says which one is open.
RowLayout {
    id: control

    // dueEnabled, dueDate, dateText, timeText, setDueEnabled(bool), setDueDate(date).
    required property var host
    property bool compact: false
    // "", "date" or "time".
    property string panel: ""

    spacing: YTheme.spaceS
    opacity: enabled ? 1 : 0.56
    onEnabledChanged: if (!enabled) panel = ""

    component Segment: AbstractButton {
        id: segment
        property string systemImage
        property string title
        property string value
        property bool active: false
        property string help
        property bool compact: false
        focusPolicy: Qt.TabFocus
        Keys.onReturnPressed: segment.clicked()
        Keys.onEnterPressed: segment.clicked()
        YFocusRing { shown: segment.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
        hoverEnabled: true
        implicitWidth: segment.compact ? 92 : 128
        implicitHeight: segment.compact ? 24 : 36
        ToolTip.visible: hovered && help.length > 0
        ToolTip.text: help
        ToolTip.delay: 600
        Accessible.name: title + " " + value
        background: TaskScheduleInlineSurface {
            radius: YTheme.radiusControl
            lineWidth: 0.55
            fill: segment.active ? YTheme.accent : YTheme.controlSurface
            fillOpacity: segment.active ? (YTheme.dark ? 0.044 : 0.1) : (YTheme.dark ? 0.018 : 0.28)
            stroke: segment.active ? YTheme.accent : YTheme.cardStroke
            strokeOpacity: segment.active ? (YTheme.dark ? 0.22 : 0.32) : (YTheme.dark ? 0.24 : 0.44)
        }
        contentItem: Item {
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: segment.compact ? 8 : 9
                anchors.rightMargin: segment.compact ? 8 : 9
                spacing: YTheme.spaceS
                YIcon {
                    Layout.alignment: Qt.AlignVCenter
                    name: segment.systemImage
                    size: 10.5
                    color: segment.active ? YTheme.accent : YTheme.textTertiary
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter
                    spacing: segment.compact ? 0 : 1
                    YText {
                        visible: !segment.compact
                        Layout.fillWidth: true
                        text: segment.title
                        size: 9.4
                        weight: Font.DemiBold
                        color: YTheme.textTertiary
                        elide: Text.ElideRight
                    }
                    YText {
                        Layout.fillWidth: true
                        text: segment.value
                        size: segment.compact ? 10.8 : 11.5
                        weight: Font.DemiBold
                        color: segment.active ? YTheme.textSecondary : YTheme.textTertiary
                        fontSizeMode: Text.HorizontalFit
                        minimumPointSize: font.pointSize * 0.84
                        elide: Text.ElideRight
                    }
                }
            }
        }
    }

    // Gives the keyboard to the segment that opened `which` ("date" or "time") panel.
    function focusOpener(which) {
        (which === "time" ? timeSegment : dateSegment).forceActiveFocus(Qt.TabFocusReason);
    }

    Segment {
        id: dateSegment
        objectName: "reminderDateSegment"
        compact: control.compact
        systemImage: "calendar"
        title: Loc.t("Date")
        value: control.host.dueEnabled ? control.host.dateText : Loc.t("No date")
        active: control.host.dueEnabled
        help: control.host.dueEnabled ? Loc.t("Change reminder date") : Loc.t("Add reminder date")
        onClicked: {
            if (!control.host.dueEnabled)
                control.host.setDueEnabled(true);
            control.panel = control.panel === "date" ? "" : "date";
        }
    }
    Segment {
        id: timeSegment
        objectName: "reminderTimeSegment"
        compact: control.compact
        visible: control.host.dueEnabled
        systemImage: "clock"
        title: Loc.t("Time")
        value: control.host.timeText
        active: true
        help: Loc.t("Change reminder time")
        onClicked: control.panel = control.panel === "time" ? "" : "time"
    }
    AbstractButton {
        id: clear
        objectName: "reminderDueClear"
        visible: control.host.dueEnabled
        focusPolicy: Qt.TabFocus
        Keys.onReturnPressed: clear.clicked()
        Keys.onEnterPressed: clear.clicked()
        YFocusRing { shown: clear.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
        hoverEnabled: true
        implicitWidth: 24
        implicitHeight: control.compact ? 24 : 28
        ToolTip.visible: hovered
        ToolTip.text: Loc.t("Remove due date")
        ToolTip.delay: 600
        Accessible.name: Loc.t("Remove due date")
        onClicked: {
            control.panel = "";
            control.host.setDueEnabled(false);
        }
        background: TaskScheduleInlineSurface {
            radius: YTheme.radiusControl
            lineWidth: 0.55
            fill: "white"
            fillOpacity: YTheme.dark ? 0.018 : 0.22
            stroke: YTheme.cardStroke
            strokeOpacity: YTheme.dark ? 0.22 : 0.42
        }
        contentItem: Item {
            YIcon { anchors.centerIn: parent; name: "xmark"; size: 9; color: YTheme.textTertiary }
        }
    }
}
