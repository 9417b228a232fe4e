import QtQuick
import Yorvane.Projects
import Yorvane.App
import Yorvane.Vault
import Yorvane.Documents

// The projects module's screen in the shell, following the application state's navigation. A file of its
// own, made when the module is first shown: the shell is compiled without the views of the projects and
// tasks modules, which a start does not show.
ProjectsModuleScreen {
    id: host

    required property AppState appState

    objectName: "projectsModule"
    store: host.appState.store
    companyDirectory: AppCompanyDirectory { appState: host.appState }
    navigationTargetId: host.appState.navigation.projectTargetIdText
    navigationTargetTab: host.appState.navigation.projectTargetTab
    quickProjectComposerSignal: host.appState.navigation.quickProjectComposerSignal
    taskNavigationTargetId: host.appState.navigation.taskTargetIdText
    // The view of each project section whose module this build has, by tab; the others show their empty state.
    sectionSources: ({
        tasks: "qrc:/qt-project.org/imports/Yorvane/Tasks/qml/TasksSectionView.qml",
        roadmap: "qrc:/qt-project.org/imports/Yorvane/Roadmap/qml/RoadmapSectionView.qml",
        notes: "qrc:/qt-project.org/imports/Yorvane/Notes/qml/ProjectNotesBoardView.qml",
        vault: "qrc:/qt-project.org/imports/Yorvane/Vault/qml/VaultSectionView.qml",
        finance: "qrc:/qt-project.org/imports/Yorvane/Finance/qml/FinanceSectionView.qml",
        docs: "qrc:/qt-project.org/imports/Yorvane/Documents/qml/DocumentsSectionView.qml"
    })
    // Whose keyring the vault section reaches.
    Binding { target: VaultKeyring; property: "demo"; value: host.appState.demoMode }
    Binding { target: VaultKeyring; property: "user"; value: host.appState.preferences.user }
    // Whose open cache and thumbnails the documents section uses.
    Binding { target: DocumentsAccount; property: "demo"; value: host.appState.demoMode }
    Binding { target: DocumentsAccount; property: "user"; value: host.appState.preferences.user }
    onNavigationTargetIdHandled: {
        clearing.projectId = true;
        clearing.start();
    }
    onNavigationTargetTabHandled: {
        clearing.projectTab = true;
        clearing.start();
    }
    onTaskNavigationHandled: {
        clearing.taskId = true;
        clearing.start();
    }

    // Requests are cleared on a later turn: the screen reports one while it still reacts to its change.
    Timer {
        id: clearing
        property bool projectId: false
        property bool projectTab: false
        property bool taskId: false
        interval: 0
        onTriggered: {
            const navigation = host.appState.navigation;
            if (projectId)
                navigation.clearProjectTargetId();
            if (projectTab)
                navigation.projectTargetTab = "";
            if (taskId)
                navigation.clearTaskTargetId();
            projectId = projectTab = taskId = false;
        }
    }
}
