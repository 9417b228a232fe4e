pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI
import Yorvane.Kit
import Yorvane.Localization
import Yorvane.Tasks

// A project task of All Tasks in the task board's own detail panel, over a board of the task's project that
// this bridge makes and reads once; the host hands it another task of the same project without a new read.
// A task the board does not hold (deleted meanwhile) says so instead of showing an empty panel. The task is the
// board's selection once the read has ended, so the panel's own close button and a deletion from the panel,
// which both end that selection, close the bridge too.
Item {
    id: bridge

    property dataStoreHandle store
    property string projectId
    property string taskId
    // The URL of the notes panel the detail panel shows, from the host.
    property string notesPanelSource

    signal closeRequested()
    // The panel is being closed by its button: the host's row of the task takes the keyboard.
    signal rowKeyboardWanted(int reason)

    // Set once the board's first read has ended; before that nothing is missing yet.
    property bool loaded: false
    readonly property bool missing: loaded && !boardModel.isLoading && boardModel.errorMessage.length === 0 && !detail.panel.hasTask

    TaskBoardModel {
        id: boardModel
        objectName: "bridgeBoard"
        store: bridge.store
        projectId: bridge.projectId
    }
    Component.onCompleted: boardModel.load()
    // A host that lets go of its task is about to drop the bridge: that is no close of the panel.
    onTaskIdChanged: if (loaded && taskId.length > 0) boardModel.selectedTaskId = taskId
    Connections {
        target: boardModel
        function onIsLoadingChanged() {
            if (boardModel.isLoading || bridge.loaded)
                return;
            boardModel.selectedTaskId = bridge.taskId;
            bridge.loaded = true;
        }
        function onSelectedTaskIdChanged() {
            if (bridge.loaded && boardModel.selectedTaskId.length === 0)
                bridge.closeRequested();
        }
    }

    TaskDetailPanel {
        id: detail
        objectName: "bridgeDetailPanel"
        anchors.fill: parent
        visible: detail.panel.hasTask
        board: boardModel
        // The panel fills its fields when it gets its task: not before the board holds it.
        taskId: bridge.loaded ? bridge.taskId : ""
        surfaceStyle: "card"
        notesPanelSource: bridge.notesPanelSource
    }

    TaskPanelKeyboardReturn {
        panel: detail
        within: bridge
        onRowWanted: (taskId, reason) => bridge.rowKeyboardWanted(reason)
    }

    // While there is no task to show: the read under way, its error, or the task gone. The panel brings its
    // own close button; this one is there only while the panel is not.
    YSurface {
        objectName: "taskBridgePlaceholder"
        anchors.fill: parent
        visible: !detail.visible
        kind: YTheme.Card
        radius: YTheme.radiusCard
        stroke: true
        shadow: false

        AbstractButton {
            id: closeTaskPanelButton
            objectName: "closeTaskPanelButton"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: YTheme.spaceXl
            focusPolicy: Qt.TabFocus
            Keys.onReturnPressed: closeTaskPanelButton.clicked()
            Keys.onEnterPressed: closeTaskPanelButton.clicked()
            YFocusRing { shown: closeTaskPanelButton.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
            implicitWidth: 24
            implicitHeight: 24
            hoverEnabled: true
            Accessible.name: Loc.t("Close")
            ToolTip.visible: hovered
            ToolTip.delay: 600
            ToolTip.text: Loc.t("Close")
            onClicked: bridge.closeRequested()
            background: Rectangle {
                radius: 12
                color: YTheme.controlSurface
                border.width: YTheme.strokeControl
                border.color: YTheme.border
            }
            contentItem: Item {
                YIcon { anchors.centerIn: parent; name: "xmark"; size: 9; color: YTheme.textTertiary }
            }
        }

        Column {
            objectName: "taskBridgeState"
            anchors.centerIn: parent
            width: parent.width - 36
            spacing: YTheme.spaceL
            BusyIndicator {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: boardModel.isLoading
                running: visible
                implicitWidth: 24
                implicitHeight: 24
            }
            YIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: !boardModel.isLoading
                name: boardModel.errorMessage.length > 0 ? "exclamationmark.triangle" : "checklist"
                size: 18
                color: boardModel.errorMessage.length > 0 ? YTheme.danger : YTheme.textTertiary
            }
            YText {
                objectName: "taskBridgeMessage"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                size: 12
                weight: Font.Medium
                color: boardModel.isLoading ? YTheme.textTertiary : YTheme.textSecondary
                text: boardModel.isLoading ? Loc.t("Loading task")
                      : boardModel.errorMessage.length > 0 ? Loc.t(boardModel.errorMessage)
                      : bridge.missing ? Loc.t("Task detail could not be found.") : ""
            }
        }
    }
}
