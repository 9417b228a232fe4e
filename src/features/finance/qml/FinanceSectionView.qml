import QtQuick
import Yorvane.Kit
import Yorvane.Finance

// A project's Finance section: the project's finance board. The project screen makes it from the section URL
// its host gives, with what every section view takes; the board needs no task navigation.
Item {
    id: root

    required property dataStoreHandle store
    required property string projectId
    // The project (a YProject value).
    property var project
    property real contentPadding
    property string taskNavigationTargetId

    signal taskNavigationHandled()

    FinanceBoardView {
        objectName: "financeBoard"
        anchors.fill: parent
        store: root.store
        projectId: root.projectId
        projectMode: root.project ? root.project.mode : ""
        contentPadding: root.contentPadding
    }
}
