import QtQuick
import QtQuick.Controls.Basic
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
    readonly property int unread: appState ? appState.notifications.totalUnread : 0
    readonly property bool drawerPresented: appState ? appState.notifications.drawerPresented : false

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
        ToolbarPill {
            id: bell
            objectName: "notificationButton"
            active: hovered || bar.drawerPresented
            leftPadding: 0
            rightPadding: 0
            implicitWidth: YTheme.toggleHeight + (badge.visible ? badge.width + YTheme.spaceXs : 0)
            tooltip: Loc.t("Notifications")
            onClicked: bar.appState.notifications.toggleDrawer()

            contentItem: Item {
                YIcon {
                    anchors.left: parent.left
                    anchors.leftMargin: (YTheme.toggleHeight - width) / 2
                    anchors.verticalCenter: parent.verticalCenter
                    name: "bell"
                    size: 12.5
                    color: bar.drawerPresented ? YTheme.accent : YTheme.textSecondary
                }
                YText {
                    id: badge
                    objectName: "unreadBadge"
                    visible: bar.unread > 0
                    anchors.right: parent.right
                    anchors.rightMargin: YTheme.spaceXs
                    anchors.verticalCenter: parent.verticalCenter
                    leftPadding: YTheme.badgePaddingX
                    rightPadding: YTheme.badgePaddingX
                    topPadding: YTheme.badgePaddingY
                    bottomPadding: YTheme.badgePaddingY
                    text: NotificationDrawerTexts.badgeText(bar.unread)
                    size: YTheme.textBadge
                    weight: Font.DemiBold
                    color: "white"
                    Rectangle {
                        z: -1
                        anchors.fill: parent
                        radius: height / 2
                        color: YTheme.danger
                    }
                }
            }
        }
        ToolbarAvatar {
            appState: bar.appState
        }
        ToolbarLogoMark {}
    }
}
