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
// A task the board does not hold (deleted meanwhile) says so instead of showing an empty panel.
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
        store: bridge.store
        projectId: bridge.projectId
    }
    Component.onCompleted: boardModel.load()
    Connections {
        target: boardModel
        function onIsLoadingChanged() {
            if (!boardModel.isLoading)
                bridge.loaded = true;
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
                anchors.fill: parent
                visible: !bridge.missing && boardModel.errorMessage.length === 0
                board: boardModel
                taskId: bridge.taskId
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
