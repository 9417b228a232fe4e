// The screens here are components of this file that a Loader creates in this file's context; Qt 6.4 cannot
// create them through the Loader once they are marked bound, so the linter is told that their names from this
// file are meant.
// qmllint disable unqualified

import QtQuick
import Yorvane.UI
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
        // The module it was last given.
        property string shown: ""
    }

    // A module with a screen is made from its file when it is shown, so that its views are compiled then
    // rather than with the shell.
    function showModule() {
        // Given again (once when made, once when the state arrives), a screen file would be made anew.
        if (moduleLoader.shown === container.module)
            return;
        moduleLoader.shown = container.module;
        if (container.module === "projects")
            moduleLoader.setSource("ProjectsModuleHost.qml", { appState: container.appState });
        else
            moduleLoader.sourceComponent = notBuilt;
    }
    onModuleChanged: showModule()
    Component.onCompleted: showModule()
    Component {
        id: notBuilt
        EmptyState {
            objectName: "moduleEmptyState"
            systemImage: container.entry.icon
            title: container.entry.title
        }
    }
}
