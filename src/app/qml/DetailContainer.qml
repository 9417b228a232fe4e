// The screens here are components of this file that a Loader creates in this file's context; Qt 6.4 cannot
// create them through the Loader once they are marked bound, so the linter is told that their names from this
// file are meant.
// qmllint disable unqualified

import QtQuick
import Yorvane.UI
import Yorvane.Projects
import Yorvane.App

// The selected module's screen. A module this build does not have yet shows its name and symbol.
Item {
    id: container

    property var appState: null
    readonly property string module: appState ? appState.navigation.selectedModule : ""
    readonly property var entry: ShellModules.entry(module)

    YPageBackground {
        anchors.fill: parent
        allowsCustomImage: true
    }

    Loader {
        id: moduleLoader
        objectName: "module"
        anchors.fill: parent
        sourceComponent: container.module === "projects" ? projects : notBuilt
    }

    Component {
        id: projects
        ProjectsModuleScreen {
            objectName: "projectsModule"
            store: container.appState.store
            navigationTargetId: container.appState.navigation.projectTargetIdText
            navigationTargetTab: container.appState.navigation.projectTargetTab
            quickProjectComposerSignal: container.appState.navigation.quickProjectComposerSignal
            onNavigationTargetIdHandled: container.appState.navigation.clearProjectTargetId()
            onNavigationTargetTabHandled: container.appState.navigation.projectTargetTab = ""
        }
    }
    Component {
        id: notBuilt
        EmptyState {
            objectName: "moduleEmptyState"
            systemImage: container.entry.icon
            title: container.entry.title
        }
    }
}
