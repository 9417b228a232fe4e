pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.Localization
import Yorvane.UI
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

    // Every entry of these menus: its text drawn as it stands (an "&" in a name is a letter, not a mnemonic), and
    // after it the keys that do the same, as desktop menus show them. An entry of a group of which one is in use
    // (the themes) is `markable`, and the one in use `marked`; the mark follows that value alone. The entry is
    // never checkable: a click that toggled its own check would break the binding, and a disabled entry sends
    // no click.
    component ShortcutMenuItem: MenuItem {
        id: entry
        property bool markable: false
        property bool marked: false
        checkable: false
        Accessible.checkable: entry.markable
        Accessible.checked: entry.marked
        readonly property string shortcutText: entry.action && entry.action.shortcut
                                               ? TopBarPresentation.shortcutText(entry.action.shortcut, Loc.languageCode) : ""
        objectName: entry.action && entry.action.objectName.length > 0 ? "menuItem_" + entry.action.objectName : ""
        readonly property color labelColor: entry.highlighted ? entry.palette.highlightedText : entry.palette.windowText
        // Return and Enter pick the marked entry, as Space does.
        Keys.onReturnPressed: if (entry.enabled) entry.clicked()
        Keys.onEnterPressed: if (entry.enabled) entry.clicked()

        // A disabled entry is dimmed by the palette's disabled colours, which labelColor reads.
        contentItem: RowLayout {
            spacing: 24
            YIcon {
                objectName: "menuItemMark"
                visible: entry.markable
                opacity: entry.marked ? 1 : 0
                name: "checkmark"
                color: entry.labelColor
                size: entry.font.pixelSize > 0 ? entry.font.pixelSize : 13
                Layout.rightMargin: -16
            }
            Text {
                objectName: "menuItemText"
                Layout.fillWidth: true
                text: entry.text
                textFormat: Text.PlainText
                font: entry.font
                color: entry.labelColor
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
            }
            Text {
                objectName: "shortcutText"
                visible: entry.shortcutText.length > 0
                text: entry.shortcutText
                textFormat: Text.PlainText
                font: entry.font
                color: entry.labelColor
                opacity: 0.7
                verticalAlignment: Text.AlignVCenter
                Accessible.ignored: true
            }
        }
    }

    // Where a menu's entries put a line between two groups.
    component Separator: QtObject {
        readonly property bool separator: true
    }

    // A menu as wide as its widest entry, so that no entry is cut short in a longer language. Its entries are
    // made the first time it opens, not with the window; their actions are there from the start, so that
    // their keys work before the menu was ever opened.
    component WideMenu: Menu {
        id: menu
        // Its actions in order, with a Separator where a line goes.
        property list<QtObject> entries
        Component {
            id: separatorLine
            MenuSeparator {}
        }
        onAboutToShow: {
            if (menu.count > 0)
                return;
            for (let i = 0; i < menu.entries.length; ++i) {
                const entry = menu.entries[i];
                if (entry.separator === true)
                    menu.addItem(separatorLine.createObject(menu.contentItem));
                else
                    menu.addAction(entry as Action);
            }
        }
        width: {
            let widest = menu.implicitWidth;
            for (let i = 0; i < menu.count; ++i) {
                const item = menu.itemAt(i);
                if (item)
                    widest = Math.max(widest, item.implicitWidth);
            }
            return widest;
        }
    }

    // F10 opens the first menu, as in the desktop's own applications; the arrows then move through the menus.
    Shortcut {
        sequence: "F10"
        onActivated: {
            const first = bar.itemAt(0) as MenuBarItem;
            if (first)
                first.triggered();
        }
    }

    WideMenu {
        objectName: "fileMenu"
        title: Loc.t("File")
        delegate: ShortcutMenuItem {}
        entries: Action {
            objectName: "quit"
            text: Loc.t("Quit")
            shortcut: "Ctrl+Q"
            onTriggered: bar.quitRequested()
        }
    }
    WideMenu {
        objectName: "viewMenu"
        title: Loc.t("View")
        delegate: ShortcutMenuItem {}
        entries: Action {
            objectName: "toggleSidebar"
            text: Loc.t("Toggle Sidebar")
            // The side pane key of the Linux desktop's own applications.
            shortcut: "F9"
            enabled: bar.shellShown
            onTriggered: bar.sidebarToggleRequested()
        }
    }
    WideMenu {
        objectName: "navigateMenu"
        title: Loc.t("Navigate")
        delegate: ShortcutMenuItem {}
        entries: [
            Action {
                objectName: "navigateHome"
                text: Loc.t("Home")
                shortcut: "Ctrl+1"
                onTriggered: bar.select("home")
            },
            Separator {},
            Action {
                objectName: "navigateProfile"
                text: Loc.t("Profile")
                shortcut: "Ctrl+2"
                onTriggered: bar.select("profile")
            },
            Action {
                objectName: "navigateSettings"
                text: Loc.t("Settings…")
                shortcut: "Ctrl+,"
                onTriggered: bar.select("settings")
            }
        ]
    }
    WideMenu {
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
                delegate: ShortcutMenuItem {
                    id: preset
                    required property var modelData
                    objectName: "theme_" + modelData.value
                    text: Loc.t(modelData.label)
                    // The preset in use is marked, and choosing it again would change nothing.
                    markable: true
                    marked: modelData.value === bar.currentPreset
                    enabled: !marked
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
    WideMenu {
        objectName: "helpMenu"
        title: Loc.t("Help")
        delegate: ShortcutMenuItem {}
        entries: [
            Action {
                objectName: "checkForUpdates"
                text: Loc.t("Check for Updates...")
                enabled: bar.appState !== null && bar.appState.updates.canCheckForUpdates
                onTriggered: bar.appState.updates.checkForUpdates()
            },
            Action {
                objectName: "about"
                text: Loc.t("About Yorvane")
                onTriggered: bar.aboutRequested()
            }
        ]
    }
}
