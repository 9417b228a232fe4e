import QtQuick
import Yorvane.Kit
import Yorvane.Localization
import Yorvane.Tasks

// A project's Tasks section: the project's task board. The project screen makes it from the section URL its
// host gives, with what every section view takes. The board keeps its own page insets, so contentPadding
// is taken and not used.
Item {
    id: root

    required property dataStoreHandle store
    required property string projectId
    // The project (a YProject value).
    property var project
    property real contentPadding
    // A pane of the host beside the section: the board takes its compact rows.
    property bool besidePane: false
    // A task another screen asks to open; taskNavigationHandled once it is selected.
    property string taskNavigationTargetId
    // The URL of the notes panel of a task, from the host.
    property string notesPanelSource

    signal taskNavigationHandled()
    // The board's tasks changed (added, deleted, ticked, imported, moved), for the host to show it elsewhere.
    signal tasksChanged()

    // Closes the task detail panel, for a pane of the project screen that takes its place.
    function dismissDetail() {
        board.dismissDetailSignal += 1;
    }

    onTaskNavigationTargetIdChanged: board.taskNavigationTargetId = taskNavigationTargetId

    TaskBoardView {
        id: board
        objectName: "taskBoard"
        anchors.fill: parent
        store: root.store
        projectId: root.projectId
        placeholder: TaskBoardPresentation.projectPlaceholder(root.project ? root.project.name : "", Loc.languageCode)
        taskNavigationTargetId: root.taskNavigationTargetId
        notesPanelSource: root.notesPanelSource
        compactColumns: root.besidePane
        // The board clears the request once it has selected the task; told on a later turn, since that may
        // happen while the section is still being made and its host does not hear it yet.
        onTaskNavigationTargetIdChanged: {
            if (taskNavigationTargetId.length === 0 && root.taskNavigationTargetId.length > 0)
                handled.start();
        }
    }

    Connections {
        target: board.board
        function onTasksChanged() { root.tasksChanged(); }
    }

    Timer {
        id: handled
        interval: 0
        onTriggered: root.taskNavigationHandled()
    }
}
