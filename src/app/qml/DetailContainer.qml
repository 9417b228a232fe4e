// The screens here are components of this file that a Loader creates in this file's context; Qt 6.4 cannot
// create them through the Loader once they are marked bound, so the linter is told that their names from this
// file are meant.
// qmllint disable unqualified

import QtQuick
import Yorvane.UI
import Yorvane.App

// The selected module's screen. A screen where the person types (a sheet, an editor, a form) is made the
// first time its module is chosen and then kept, hidden while another module is on screen, so that leaving
// it loses nothing typed; it reloads its data each time it comes back. Any other screen is made afresh each
// time. A module this build does not have yet shows its name and symbol.
Item {
    id: container

    property var appState: null
    readonly property string module: appState ? appState.navigation.selectedModule : ""
    readonly property var entry: ShellModules.entry(module)
    // Whether the projects screen was asked for once; from then on it stays.
    property bool projectsMade: false

    // The projects screen is made from its own file, so that its views are compiled when it is first shown
    // rather than with the shell.
    function makeProjects() {
        if (container.module !== "projects" || container.projectsMade)
            return;
        container.projectsMade = true;
        projectsLoader.setSource("ProjectsModuleHost.qml", { appState: container.appState });
    }
    // The settings screen is made afresh each time its module is chosen, and dropped when another is.
    function makeSettings() {
        if (container.module === "settings")
            settingsLoader.setSource("SettingsModuleHost.qml", { appState: container.appState });
        else
            settingsLoader.source = "";
    }
    onModuleChanged: {
        makeProjects();
        makeSettings();
    }
    Component.onCompleted: {
        makeProjects();
        makeSettings();
    }

    // Its own canvas, drawn by the window's canvas beneath it.
    YPageBackground {
        anchors.fill: parent
        allowsCustomImage: true
        inset: true
    }

    Loader {
        id: projectsLoader
        objectName: "projectsLoader"
        anchors.fill: parent
        visible: container.module === "projects"
    }

    Loader {
        id: settingsLoader
        objectName: "settingsLoader"
        anchors.fill: parent
    }

    Loader {
        id: moduleLoader
        objectName: "module"
        anchors.fill: parent
        sourceComponent: container.module === "projects" || container.module === "settings" ? null : notBuilt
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
