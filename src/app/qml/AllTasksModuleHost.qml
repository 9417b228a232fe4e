import QtQuick
import Yorvane.AllTasks
import Yorvane.App

// The All Tasks module's screen in the shell: the application's store, reminder scheduler and signed-in
// person, the navigation's targets and quick-add signals in, and the ways to other modules out.
AllTasksModuleView {
    id: host

    required property AppState appState

    objectName: "allTasksModule"
    store: host.appState.store
    notifications: host.appState.overviewNotifications
    currentUser: host.appState.preferences.user
    navigationTargetId: host.appState.navigation.allTasksTargetId
    navigationTargetTab: host.appState.navigation.allTasksTargetTab
    quickTaskComposerSignal: host.appState.navigation.quickTaskComposerSignal
    quickReminderComposerSignal: host.appState.navigation.quickReminderComposerSignal
    notesPanelSource: "qrc:/qt-project.org/imports/Yorvane/Notes/qml/NotesPanel.qml"
    projectTileSource: "qrc:/qt-project.org/imports/Yorvane/Projects/qml/ProjectIconTile.qml"

    onNavigationTargetHandled: clearing.start()
    onOpenAgendaRequested: host.appState.navigation.selectedModule = "agenda"
    onOpenProjectRequested: projectId => {
        const navigation = host.appState.navigation;
        if (projectId.length > 0)
            navigation.projectTargetId = projectId;
        navigation.selectedModule = "projects";
    }
    onOpenSourceRequested: (kind, scope, projectId, sourceId) => {
        const navigation = host.appState.navigation;
        const projectTab = { task: "tasks", reminder: "tasks", vault_renewal: "vault",
                             subscription_payment: "finance", roadmap_target: "roadmap" }[kind];
        const personalSection = { task: "tasks", reminder: "tasks", vault_renewal: "vault",
                                  subscription_payment: "finance" }[kind];
        if (kind === "task") {
            if (sourceId.length === 36)
                navigation.taskTargetId = sourceId;
            else
                navigation.clearTaskTargetId();
        }
        if (scope === "project" && projectId.length > 0) {
            navigation.projectTargetId = projectId;
            navigation.projectTargetTab = projectTab;
            navigation.selectedModule = "projects";
        } else if (personalSection !== undefined) {
            navigation.personalTargetSection = personalSection;
            navigation.selectedModule = "personal";
        }
    }

    // Targets are cleared on a later turn: the screen reports them while it still reacts to their change.
    Timer {
        id: clearing
        interval: 0
        onTriggered: {
            host.appState.navigation.allTasksTargetId = "";
            host.appState.navigation.allTasksTargetTab = "";
        }
    }
}
