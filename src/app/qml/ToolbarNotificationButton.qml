import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.App

// The bell, on its plate, with the unread count after it; it opens and closes the notification drawer.
AbstractButton {
    id: button
    objectName: "notificationButton"

    property var appState: null
    readonly property int unread: appState ? appState.notifications.totalUnread : 0
    readonly property bool drawerPresented: appState ? appState.notifications.drawerPresented : false

    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    padding: 0
    onClicked: if (appState) appState.notifications.toggleDrawer()

    ToolTip.visible: hovered
    ToolTip.delay: 600
    ToolTip.text: Loc.t("Notifications")

    contentItem: RowLayout {
        spacing: YTheme.spaceXs
        Item {
            implicitWidth: YTheme.toggleHeight
            implicitHeight: YTheme.toggleHeight
            ToolbarGlass {
                anchors.fill: parent
                active: button.hovered || button.drawerPresented
            }
            YIcon {
                anchors.centerIn: parent
                name: "bell"
                size: 12.5
                color: button.drawerPresented ? YTheme.accent : YTheme.textSecondary
            }
        }
        YText {
            objectName: "unreadBadge"
            visible: button.unread > 0
            leftPadding: YTheme.badgePaddingX
            rightPadding: YTheme.badgePaddingX
            topPadding: YTheme.badgePaddingY
            bottomPadding: YTheme.badgePaddingY
            text: NotificationDrawerTexts.badgeText(button.unread)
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
