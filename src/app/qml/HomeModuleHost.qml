import QtQuick
import Yorvane.Home
import Yorvane.App

// The Home module's screen in the shell: the application's store, weather and reminders, and the modules its
// cards link to.
HomeDashboardView {
    id: host

    required property AppState appState

    objectName: "homeModule"
    store: host.appState.store
    weather: host.appState.weather
    notifications: host.appState.overviewNotifications
    weatherSetupRevision: host.appState.preferences.weatherSetupRevision
    onOpenModule: module => host.appState.navigation.selectedModule = module
}
