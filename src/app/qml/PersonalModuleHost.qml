import QtQuick
import Yorvane.Personal
import Yorvane.App
import Yorvane.Vault
import Yorvane.Documents

// The Personal module's screen in the shell: the application's store, the section and task other screens
// ask for, and the boards of its tabs from the modules the app links.
PersonalModuleView {
    id: host

    required property AppState appState

    objectName: "personalModule"
    store: host.appState.store
    pendingSection: host.appState.navigation.personalTargetSection
    taskNavigationTargetId: host.appState.navigation.taskTargetIdText
    sectionSources: ({
        tasks: "qrc:/qt-project.org/imports/Yorvane/Tasks/qml/TaskBoardView.qml",
        notes: "qrc:/qt-project.org/imports/Yorvane/Personal/qml/PersonalNotesBoard.qml",
        finance: "qrc:/qt-project.org/imports/Yorvane/Finance/qml/FinanceBoardView.qml",
        vault: "qrc:/qt-project.org/imports/Yorvane/Vault/qml/VaultBoardView.qml",
        docs: "qrc:/qt-project.org/imports/Yorvane/Documents/qml/DocumentsBoardView.qml"
    })
    // The views of other modules that a section's board shows.
    sectionProperties: ({
        tasks: { notesPanelSource: "qrc:/qt-project.org/imports/Yorvane/Notes/qml/NotesPanel.qml" }
    })
    // Whose keyring the vault section reaches.
    Binding { target: VaultKeyring; property: "demo"; value: host.appState.demoMode }
    Binding { target: VaultKeyring; property: "user"; value: host.appState.preferences.user }
    Binding { target: VaultKeyring; property: "keyring"; value: host.appState.vaultKeyring }
    // Whose open cache and thumbnails the documents section uses.
    Binding { target: DocumentsAccount; property: "demo"; value: host.appState.demoMode }
    Binding { target: DocumentsAccount; property: "user"; value: host.appState.preferences.user }
    // Cleared on a later turn: the view reports it while it still reacts to the change.
    onPendingSectionHandled: clearing.start()

    Timer {
        id: clearing
        interval: 0
        onTriggered: host.appState.navigation.personalTargetSection = ""
    }
}
