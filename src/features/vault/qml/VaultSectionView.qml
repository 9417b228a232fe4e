import QtQuick
import Yorvane.Kit
import Yorvane.Vault

// A project's Vault section: the project's vault with the tab's padding and the signed-in account's keyring.
// The project screen makes it from the section URL its host gives, with what every section view takes.
Item {
    id: root

    required property dataStoreHandle store
    required property string projectId
    // The project (a YProject value); the vault needs only its id.
    property var project
    property real contentPadding
    // Taken as every section takes it; the vault opens no tasks.
    property string taskNavigationTargetId
    readonly property alias board: boardView

    VaultBoardView {
        id: boardView
        objectName: "vaultBoard"
        anchors.fill: parent
        store: root.store
        projectId: root.projectId
        contentHorizontalPadding: root.contentPadding
    }
}
