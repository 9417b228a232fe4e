import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.App

// The strip across the top of the shell: the sidebar toggle and the module on screen over the sidebar; the
// search field, quick add, the clock and the weather in the middle of the window; where the data lives, the
// notification bell, the account button and the logo on the right.
Item {
    id: bar

    property var appState: null
    property bool sidebarCollapsed: false
    property real sidebarWidth: YTheme.shellSidebarWidth
    readonly property var entry: ShellModules.entry(appState ? appState.navigation.selectedModule : "")

    // The global search's text and whether it has the keyboard; both start afresh with the shell.
    property string searchText
    property bool searchFocused: false

    signal toggleSidebar()

    // Going elsewhere, or another theme, takes the keyboard from the search; its text stays.
    Connections {
        target: bar.appState ? bar.appState.navigation : null
        function onSelectedModuleChanged() { bar.searchFocused = false; }
        function onSettingsPageChanged() { bar.searchFocused = false; }
    }
    Connections {
        target: bar.appState ? bar.appState.preferences : null
        function onThemeVersionChanged() { bar.searchFocused = false; }
    }

    ShellChromeBackground {
        anchors.fill: parent
    }

    RowLayout {
        objectName: "leadingRegion"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.leftMargin: YTheme.spaceM
        width: bar.sidebarWidth - YTheme.spaceM
        spacing: YTheme.spaceM

        CollapseToggle {
            objectName: "sidebarToggle"
            collapsed: bar.sidebarCollapsed
            helpText: Loc.t("Collapse sidebar")
            expandedIcon: "sidebar.leading"
            collapsedIcon: "sidebar.left"
            onToggled: bar.toggleSidebar()
        }
        ToolbarPageContext {
            visible: !bar.sidebarCollapsed
            Layout.maximumWidth: bar.sidebarWidth - 2 * YTheme.spaceM - YTheme.toggleWidth - YTheme.spaceM
            entry: bar.entry
        }
        Item {
            Layout.fillWidth: true
        }
    }

    RowLayout {
        objectName: "centreRegion"
        anchors.centerIn: parent
        spacing: YTheme.spaceM

        ToolbarSearchField {
            Layout.preferredWidth: 360
            text: bar.searchText
            focused: bar.searchFocused
            onTextChanged: bar.searchText = text
            onKeyboardTaken: has => bar.searchFocused = has
        }
        ToolbarQuickAddPill {
            appState: bar.appState
        }
        ToolbarDateTimePill {}
        ToolbarWeatherPill {
            appState: bar.appState
        }
    }

    RowLayout {
        objectName: "trailingRegion"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.rightMargin: YTheme.popoverPadding
        spacing: 7

        ToolbarSyncPill {
            appState: bar.appState
        }
        ToolbarNotificationButton {
            appState: bar.appState
        }
        ToolbarAvatar {
            appState: bar.appState
        }
        ToolbarLogoMark {}
    }
}
