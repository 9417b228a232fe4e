pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Tasks

// The round completion toggle of a task row. A click only reports; the owner redraws it once the task
// changed.
AbstractButton {
    id: control

    property bool isOn: false
    property bool isRecurring: false
    property real size: TaskBoardMetrics.checkSize
    property bool isDisabled: false

    enabled: !isDisabled
    opacity: isDisabled ? 0.58 : 1
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()
    // Made while the keyboard is on the button: a board has one on every row.
    Repeater {
        model: control.visualFocus ? 1 : 0
        YFocusRing { shown: true; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
    }
    implicitWidth: Math.max(size + TaskBoardMetrics.checkBoxGrow, TaskBoardMetrics.checkMinBox)
    implicitHeight: implicitWidth
    padding: 0

    ToolTip.visible: hovered
    ToolTip.delay: 600
    ToolTip.text: isRecurring ? Loc.t("Complete next occurrence") : (isOn ? Loc.t("Mark as not done") : Loc.t("Mark as done"))
    Accessible.name: control.ToolTip.text

    background: Item {}
    contentItem: Item {
        Rectangle {
            anchors.centerIn: parent
            width: control.size
            height: control.size
            radius: width / 2
            color: control.isOn ? TaskBoardMetrics.doneFill : "transparent"
            border.width: TaskBoardMetrics.checkStroke
            border.color: control.isOn ? YTheme.success : (control.hovered ? YTheme.accent : YTheme.borderStrong)
            Behavior on color { ColorAnimation { duration: 180 } }
        }
        YIcon {
            anchors.centerIn: parent
            name: "checkmark"
            size: control.size * TaskBoardMetrics.checkGlyphScale
            color: "white"
            opacity: control.isOn ? 1 : 0
            scale: control.isOn ? 1 : 0.4
            Behavior on opacity { NumberAnimation { duration: 160 } }
            Behavior on scale { NumberAnimation { duration: 220; easing.type: Easing.OutBack } }
        }
        // Shown on hover alone: made then, not with every row.
        Repeater {
            model: !control.isOn && control.isRecurring && control.hovered ? 1 : 0
            YIcon {
                anchors.centerIn: parent
                name: "repeat"
                size: control.size * TaskBoardMetrics.repeatGlyphScale
                color: YTheme.accent
            }
        }
    }
}
