pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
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

    signal closeRequested()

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

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            Item { Layout.fillWidth: true }
            AbstractButton {
                objectName: "closeTaskPanelButton"
                focusPolicy: Qt.NoFocus
                implicitWidth: 24
                implicitHeight: 24
                Accessible.name: Loc.t("Close")
                onClicked: bridge.closeRequested()
                background: Rectangle {
                    radius: 12
                    color: YTheme.controlSurface
                    border.width: 0.6
                    border.color: YTheme.border
                }
                contentItem: Item {
                    YIcon { anchors.centerIn: parent; name: "xmark"; size: 9; color: YTheme.textTertiary }
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            TaskDetailPanel {
                id: detail
                objectName: "bridgeDetailPanel"
                anchors.fill: parent
                visible: !bridge.missing && boardModel.errorMessage.length === 0
                board: boardModel
                // The panel fills its fields when it gets its task: not before the board holds it.
                taskId: bridge.loaded ? bridge.taskId : ""
                surfaceStyle: "card"
            }
            BusyIndicator {
                anchors.centerIn: parent
                visible: boardModel.isLoading && !detail.panel.hasTask
                running: visible
            }
            EmptyState {
                objectName: "taskBridgeMessage"
                anchors.fill: parent
                visible: bridge.missing || boardModel.errorMessage.length > 0
                systemImage: "exclamationmark.triangle"
                title: boardModel.errorMessage.length > 0 ? Loc.t(boardModel.errorMessage) : Loc.t("Task detail could not be found.")
            }
        }
    }
}
