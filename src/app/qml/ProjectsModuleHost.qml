import QtQuick
import Yorvane.Projects

// The projects module's screen in the shell, following the application state's navigation. A file of its
// own, made when the module is first shown: the shell is compiled without the views of the projects and
// tasks modules, which a start does not show.
ProjectsModuleScreen {
    id: host

    required property var appState

    objectName: "projectsModule"
    store: host.appState.store
    navigationTargetId: host.appState.navigation.projectTargetIdText
    navigationTargetTab: host.appState.navigation.projectTargetTab
    quickProjectComposerSignal: host.appState.navigation.quickProjectComposerSignal
    onNavigationTargetIdHandled: host.appState.navigation.clearProjectTargetId()
    onNavigationTargetTabHandled: host.appState.navigation.projectTargetTab = ""
}
