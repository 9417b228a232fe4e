// The tip is a component its loader makes here; Qt 6.4 cannot create it through a loader once it is marked
// bound, so the linter is told that names from this file are meant inside it.
// qmllint disable unqualified

import QtQuick
import QtQuick.Window
import Yorvane.Style
import Yorvane.UI
import Yorvane.Tasks

// The round completion toggle of a task row. A click only reports; the owner redraws it once the task
// changed. A plain item that acts as a button (pointer, Space, Return, Enter and the screen reader's press):
// a board has one on every row, and a control's machinery costs more than the row around it.
Item {
    id: control

    property bool isOn: false
    property bool isRecurring: false
    property real size: TaskBoardMetrics.checkSize
    property bool isDisabled: false

    readonly property bool hovered: pointer.containsMouse
    readonly property bool pressed: pointer.pressed || keyPressed_
    // Only the keyboard or a program gives it focus (a click does not), so the ring shows whenever it has it.
    readonly property bool visualFocus: activeFocus
    readonly property string tip: isRecurring ? TaskRowLook.completeNext : (isOn ? TaskRowLook.markNotDone : TaskRowLook.markDone)

    signal clicked()

    property bool keyPressed_: false
    onActiveFocusChanged: if (!activeFocus) keyPressed_ = false

    enabled: !isDisabled
    opacity: isDisabled ? 0.58 : 1
    activeFocusOnTab: true
    implicitWidth: Math.max(size + TaskBoardMetrics.checkBoxGrow, TaskBoardMetrics.checkMinBox)
    implicitHeight: implicitWidth

    Accessible.role: Accessible.Button
    Accessible.name: control.tip
    // A screen reader's press, as a button takes it (the accessibility layer looks this name up).
    function accessiblePressAction() {
        if (control.enabled)
            control.clicked();
    }

    // Space clicks on release, as a button does (a held Space stays here and clicks once); Return and Enter
    // at once.
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Space) {
            if (!event.isAutoRepeat)
                control.keyPressed_ = true;
            event.accepted = true;
        } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            control.clicked();
            event.accepted = true;
        }
    }
    Keys.onReleased: event => {
        if (event.key === Qt.Key_Space && !event.isAutoRepeat && control.keyPressed_) {
            control.keyPressed_ = false;
            event.accepted = true;
            control.clicked();
        }
    }

    MouseArea {
        id: pointer
        anchors.fill: parent
        hoverEnabled: true
        onClicked: control.clicked()
    }

    // Made while the keyboard is on the button: a board has one on every row.
    Repeater {
        model: control.visualFocus ? 1 : 0
        YFocusRing { shown: true; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
    }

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
    // The tick, drawn as YIcon draws a symbol of that size, without the item around it (one per row).
    Image {
        readonly property real box: Math.round(control.size * TaskBoardMetrics.checkGlyphScale * YTheme.iconBoxScale)
        readonly property real pixelRatio: Math.max(1, Screen.devicePixelRatio)
        anchors.centerIn: parent
        width: box
        height: box
        sourceSize.width: Math.ceil(box * pixelRatio)
        sourceSize.height: Math.ceil(box * pixelRatio)
        source: TaskRowLook.tickIcon
        fillMode: Image.PreserveAspectFit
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
    // The tip is made the first time the pointer rests here, then kept.
    property bool hoveredOnce_: false
    onHoveredChanged: if (hovered) hoveredOnce_ = true
    Loader {
        active: control.hoveredOnce_
        sourceComponent: ToolTip {
            parent: control
            visible: control.hovered
            delay: 600
            text: control.tip
        }
    }
}
