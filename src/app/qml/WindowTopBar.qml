import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.App

// The strip across the top of the shell: the sidebar toggle and the selected module on the left, the
// notification bell and the logo on the right.
Item {
    id: bar

    property var appState: null
    property bool sidebarCollapsed: false
    property real sidebarWidth: YTheme.shellSidebarWidth
    readonly property var entry: ShellModules.entry(appState ? appState.navigation.selectedModule : "")
    readonly property int unread: appState ? appState.notifications.totalUnread : 0

    signal toggleSidebar()

    ShellChromeBackground {
        anchors.fill: parent
    }

    RowLayout {
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.leftMargin: YTheme.spaceL
        width: bar.sidebarWidth - YTheme.spaceL
        spacing: YTheme.spaceM

        CollapseToggle {
            objectName: "sidebarToggle"
            collapsed: bar.sidebarCollapsed
            helpText: Loc.t("Collapse sidebar")
            expandedIcon: "sidebar.leading"
            collapsedIcon: "sidebar.left"
            onToggled: bar.toggleSidebar()
        }
        YIcon {
            visible: !bar.sidebarCollapsed
            name: bar.entry.icon
            size: YTheme.iconM
            color: YTheme.accent
        }
        YText {
            objectName: "pageContext"
            visible: !bar.sidebarCollapsed
            Layout.fillWidth: true
            text: Loc.t(bar.entry.title)
            size: YTheme.textBody
            weight: Font.DemiBold
            elide: Text.ElideRight
        }
    }

    RowLayout {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.rightMargin: YTheme.popoverPadding
        spacing: YTheme.spaceS + 1

        AbstractButton {
            id: bell
            objectName: "notificationButton"
            implicitWidth: YTheme.stripButtonWidth
            implicitHeight: YTheme.toggleHeight
            hoverEnabled: true
            onClicked: bar.appState.notifications.toggleDrawer()

            ToolTip.visible: hovered
            ToolTip.delay: 600
            ToolTip.text: Loc.t("Notifications")

            background: Rectangle {
                radius: YTheme.radiusRow
                color: bar.appState && bar.appState.notifications.drawerPresented ? YTheme.accentSoft
                       : (bell.hovered ? YTheme.hover : "transparent")
            }
            contentItem: Item {
                YIcon {
                    anchors.centerIn: parent
                    name: "bell"
                    size: YTheme.iconM
                    color: bell.hovered ? YTheme.accent : YTheme.textSecondary
                }
                YText {
                    objectName: "unreadBadge"
                    visible: bar.unread > 0
                    anchors.right: parent.right
                    anchors.top: parent.top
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
        YorvaneLogoMark {
            size: YTheme.logoMarkCompact
        }
    }
}
