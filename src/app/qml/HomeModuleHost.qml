import QtQuick
import Yorvane.Home
import Yorvane.App

// The Home module's screen in the shell: the application's store, weather and reminders, where the data lives
// and how the backend connection stands, and the modules its cards link to.
HomeDashboardView {
    id: host

    required property AppState appState

    objectName: "homeModule"
    store: host.appState.store
    weather: host.appState.weather
    notifications: host.appState.overviewNotifications
    weatherSetupRevision: host.appState.preferences.weatherSetupRevision
    dataMode: host.appState.workspace.dataMode
    workspaceSyncMode: host.appState.workspace.workspace.syncMode
    connectionKind: host.appState.session.connectionKind
    connectionMessage: host.appState.session.connectionText
    hasMembership: host.appState.enterprise.hasMembership
    onOpenModule: module => host.appState.navigation.selectedModule = module
    onRequestProjectComposer: {
        host.appState.navigation.requestProjectComposer();
        host.appState.navigation.selectedModule = "projects";
    }
    onOpenPersonalSection: section => {
        if (section.length > 0)
            host.appState.navigation.personalTargetSection = section;
        host.appState.navigation.selectedModule = "personal";
    }
    onOpenProject: (projectId, tab) => {
        host.appState.navigation.projectTargetId = projectId;
        host.appState.navigation.projectTargetTab = tab;
        host.appState.navigation.selectedModule = "projects";
    }
    onOpenProjectsAtTab: tab => {
        host.appState.navigation.projectTargetTab = tab;
        host.appState.navigation.selectedModule = "projects";
    }
}
