import QtQuick
import Yorvane.Kit
import Yorvane.Documents

// A project's Docs section: the documents board of the project, with the tab's padding. The project screen
// makes it from the section URL its host gives, with what every section view takes.
Item {
    id: root

    required property dataStoreHandle store
    required property string projectId
    // The project (a YProject value): its mode tells a project kept on this computer.
    property var project
    property real contentPadding: 16
    // Taken as every section takes it; the documents open no tasks.
    property string taskNavigationTargetId
    readonly property alias board: boardView.board

    DocumentsBoardView {
        id: boardView
        objectName: "documentsBoard"
        anchors.fill: parent
        store: root.store
        projectId: root.projectId
        projectMode: root.project && root.project.mode !== undefined ? root.project.mode : "cloud"
        contentPadding: root.contentPadding
    }
}
