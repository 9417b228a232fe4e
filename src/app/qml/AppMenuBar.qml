pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Yorvane.Localization
import Yorvane.App

// The window's menus: File, View, Navigate, Appearance and Help.
MenuBar {
    id: bar

    required property AppState appState
    readonly property string currentPreset: appState ? appState.preferences.user.themePreset : ""

    // Whether the signed-in shell, and with it its sidebar, is on screen.
    property bool shellShown: false

    signal quitRequested()
    signal aboutRequested()
    signal sidebarToggleRequested()

    function select(module) {
        if (appState)
            appState.navigation.selectedModule = module;
    }

    Menu {
        objectName: "fileMenu"
        title: Loc.t("File")
        Action {
            objectName: "quit"
            text: Loc.t("Quit")
            shortcut: "Ctrl+Q"
            onTriggered: bar.quitRequested()
        }
    }
    Menu {
        objectName: "viewMenu"
        title: Loc.t("View")
        Action {
            objectName: "toggleSidebar"
            text: Loc.t("Toggle Sidebar")
            enabled: bar.shellShown
            onTriggered: bar.sidebarToggleRequested()
        }
    }
    Menu {
        objectName: "navigateMenu"
        title: Loc.t("Navigate")
        Action {
            objectName: "navigateHome"
            text: Loc.t("Home")
            shortcut: "Ctrl+1"
            onTriggered: bar.select("home")
        }
        MenuSeparator {}
        Action {
            objectName: "navigateProfile"
            text: Loc.t("Profile")
            shortcut: "Ctrl+2"
            onTriggered: bar.select("profile")
        }
        Action {
            objectName: "navigateSettings"
            text: Loc.t("Settings…")
            shortcut: "Ctrl+,"
            onTriggered: bar.select("settings")
        }
    }
    Menu {
        objectName: "appearanceMenu"
        title: Loc.t("Appearance")
        Menu {
            id: themeMenu
            objectName: "themeMenu"
            title: Loc.t("Theme")
            // Its items are made the first time it opens, not with the window.
            property bool everOpened: false
            onAboutToShow: everOpened = true
            Instantiator {
                active: themeMenu.everOpened
                model: ThemeMenu.presets
                delegate: MenuItem {
                    required property var modelData
                    objectName: "theme_" + modelData.value
                    text: modelData.label
                    // The preset in use is marked, and choosing it again would change nothing.
                    checkable: true
                    checked: modelData.value === bar.currentPreset
                    enabled: !checked
                    onTriggered: {
                        if (bar.appState)
                            bar.appState.preferences.updateThemePreset(modelData.value);
                    }
                }
                onObjectAdded: (index, object) => themeMenu.insertItem(index, object)
                onObjectRemoved: (index, object) => themeMenu.removeItem(object)
            }
        }
    }
    Menu {
        objectName: "helpMenu"
        title: Loc.t("Help")
        Action {
            objectName: "checkForUpdates"
            text: Loc.t("Check for Updates...")
            enabled: bar.appState !== null && bar.appState.updates.canCheckForUpdates
            onTriggered: bar.appState.updates.checkForUpdates()
        }
        Action {
            text: Loc.t("About Yorvane")
            onTriggered: bar.aboutRequested()
        }
    }
}
