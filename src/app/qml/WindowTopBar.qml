pragma ComponentBehavior: Bound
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

    required property AppState appState
    property bool sidebarCollapsed: false
    property real sidebarWidth: YTheme.shellSidebarWidth
    readonly property shellModule entry: appState.navigation.selectedEntry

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

    // The middle group is centred on the window; its search field gives up width before the group would
    // run into what stands on either side.
    readonly property real leadingExtent: leading.x + (sidebarCollapsed ? toggle.x + toggle.width : context.x + context.width)
    readonly property real trailingExtent: bar.width - trailing.x
    readonly property real centreRoom: bar.width - 2 * (Math.max(leadingExtent, trailingExtent) + YTheme.spaceM)
    // The search field keeps at least the width of its hint. The date pill, which names a city where the person's
    // zone is not the computer's, and the weather, for a long reading, widen into what the field can give up
    // beyond that.
    readonly property real searchLeast: Math.max(140, search.hintWidth)
    readonly property real dateRoom: Math.max(76, centreRoom - quickAdd.implicitWidth - 126 - searchLeast
                                                  - 3 * centre.spacing)
    readonly property real weatherRoom: Math.max(126, centreRoom - quickAdd.implicitWidth - dateTime.implicitWidth
                                                      - searchLeast - 3 * centre.spacing)
    readonly property real searchWidth: Math.max(searchLeast, Math.min(360, centreRoom - quickAdd.implicitWidth
                                                                            - dateTime.implicitWidth
                                                                            - weather.implicitWidth
                                                                            - 3 * centre.spacing))

    RowLayout {
        id: leading
        objectName: "leadingRegion"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.leftMargin: YTheme.spaceM
        width: bar.sidebarWidth - YTheme.spaceM
        spacing: YTheme.spaceM

        CollapseToggle {
            id: toggle
            objectName: "sidebarToggle"
            collapsed: bar.sidebarCollapsed
            helpText: Loc.t("Collapse sidebar")
            expandedIcon: "sidebar.leading"
            collapsedIcon: "sidebar.left"
            onToggled: bar.toggleSidebar()
        }
        ToolbarPageContext {
            id: context
            visible: !bar.sidebarCollapsed
            Layout.maximumWidth: bar.sidebarWidth - 2 * YTheme.spaceM - YTheme.toggleWidth - YTheme.spaceM
            entry: bar.entry
        }
        Item {
            Layout.fillWidth: true
        }
    }

    RowLayout {
        id: centre
        objectName: "centreRegion"
        anchors.centerIn: parent
        spacing: YTheme.spaceM

        ToolbarSearchField {
            id: search
            Layout.preferredWidth: bar.searchWidth
            appState: bar.appState
            text: bar.searchText
            focused: bar.searchFocused
            onTextChanged: bar.searchText = text
            onKeyboardTaken: has => bar.searchFocused = has
        }
        ToolbarQuickAddPill {
            id: quickAdd
            appState: bar.appState
        }
        ToolbarDateTimePill {
            id: dateTime
            widthLimit: bar.dateRoom
        }
        ToolbarWeatherPill {
            id: weather
            appState: bar.appState
            widthLimit: bar.weatherRoom
        }
    }

    RowLayout {
        id: trailing
        objectName: "trailingRegion"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.rightMargin: YTheme.popoverPadding
        spacing: 7

        // Made only while there is an update to act on, in a Row that the bar keeps.
        Row {
            visible: updatePill.count > 0
            Repeater {
                id: updatePill
                model: bar.appState && bar.appState.updates.isUpdateActionVisible ? 1 : 0
                delegate: ToolbarUpdatePill { updater: bar.appState.updates }
            }
        }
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
