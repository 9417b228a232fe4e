import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Tasks

// The inline "Add Task" form at the top of the task board. Collapsed it is one row; open it takes a title,
// a category, a due date and time, a repeat rule and checklist lines, and hands them to the board's model.
Item {
    id: root

    property TaskBoardModel board
    property string placeholder
    // Every change opens the form and flashes its ring; the first value does nothing.
    property int openSignal: 0
    readonly property alias model: composer
    readonly property alias expanded: composer.expanded

    implicitHeight: composer.expanded ? form.implicitHeight + 2 * TaskBoardMetrics.composerPaddingY : collapsedRow.implicitHeight

    function open(flash: bool) {
        composer.expand();
        (form.item as TableComposerForm).focusTitle();
        if (flash) {
            ring.opacity = 1;
            flashTimer.restart();
        }
    }

    // Puts the keyboard on the open form's title, else on the row that opens the form.
    function takeKeyboard() {
        if (composer.expanded)
            (form.item as TableComposerForm).focusTitle();
        else
            collapsedRow.forceActiveFocus(Qt.TabFocusReason);
    }

    onOpenSignalChanged: open(true)
    // The form's file is read the first time it opens: most visits add no task, and its date and repeat
    // popovers are not read with the board either.
    onExpandedChanged: if (expanded && !form.item) form.setSource(Qt.resolvedUrl("TableComposerForm.qml"),
                                                                  { composer: composer, board: root.board, placeholder: root.placeholder })

    TableComposerModel {
        id: composer
        board: root.board
        languageCode: Loc.languageCode
        localePreferences: Loc.localePreferences
    }

    Timer {
        id: flashTimer
        interval: 1200
        onTriggered: ring.opacity = 0
    }

    AbstractButton {
        id: collapsedRow
        visible: !composer.expanded
        width: parent.width
        implicitHeight: TaskBoardMetrics.composerRowHeight
        hoverEnabled: true
        text: Loc.t("Add Task")
        onClicked: root.open(false)
        Keys.onReturnPressed: collapsedRow.clicked()
        Keys.onEnterPressed: collapsedRow.clicked()
        background: Rectangle {
            color: collapsedRow.hovered ? YTheme.hover : "transparent"
            Behavior on color { ColorAnimation { duration: 120 } }
            YFocusRing {
                anchors.margins: 0
                shown: collapsedRow.visualFocus
            }
        }
        contentItem: Row {
            leftPadding: YTheme.spaceXl
            spacing: YTheme.spaceM
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: TaskBoardMetrics.composerCircle
                height: width
                radius: width / 2
                color: YTheme.accentSoft
                YIcon {
                    anchors.centerIn: parent
                    name: "plus"
                    size: YTheme.iconS
                    color: YTheme.accent
                }
            }
            YText {
                anchors.verticalCenter: parent.verticalCenter
                text: Loc.t("Add Task")
                size: YTheme.textBody
                weight: Font.DemiBold
                color: YTheme.accent
            }
        }
    }

    Rectangle {
        visible: composer.expanded
        anchors.fill: parent
        color: YTheme.opacity(YTheme.accentSoft, 0.18)
    }

    // The open form is made the first time it opens, as most visits add no task, and then kept.
    Loader {
        id: form
        objectName: "composerForm"
        visible: composer.expanded
        x: YTheme.spaceXl
        y: TaskBoardMetrics.composerPaddingY
        width: parent.width - 2 * YTheme.spaceXl
    }
    Binding {
        when: form.item !== null
        target: form.item
        property: "board"
        value: root.board
    }
    Binding {
        when: form.item !== null
        target: form.item
        property: "placeholder"
        value: root.placeholder
    }

    // The ring that flashes when the host opens the form.
    Rectangle {
        id: ring
        anchors.fill: parent
        radius: YTheme.radiusCard
        color: "transparent"
        border.width: 1
        border.color: YTheme.opacity(YTheme.accent, 0.72)
        opacity: 0
        Behavior on opacity { NumberAnimation { duration: 450; easing.type: Easing.OutQuad } }
    }
}
