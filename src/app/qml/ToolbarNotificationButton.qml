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

    required property AppState appState
    readonly property int unread: appState ? appState.notifications.totalUnread : 0
    readonly property bool drawerPresented: appState ? appState.notifications.drawerPresented : false
    readonly property bool hasIssue: appState ? appState.hasConnectionIssue : false
    readonly property string helpText: hasIssue ? Loc.t("There is a connection message") : Loc.t("Notifications")

    hoverEnabled: true
    text: helpText
    Accessible.description: unread > 0 ? NotificationDrawerTexts.badgeText(unread) : ""
    // Return and Enter act as Space does, as on every desktop button.
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()
    padding: 0
    onClicked: if (appState) appState.notifications.toggleDrawer()

    ToolTip.visible: hovered
    ToolTip.delay: 600
    ToolTip.text: helpText

    contentItem: RowLayout {
        spacing: YTheme.spaceXs
        Item {
            implicitWidth: YTheme.toggleHeight
            implicitHeight: YTheme.toggleHeight
            ToolbarGlass {
                anchors.fill: parent
                active: button.hovered || button.drawerPresented
                YFocusRing {
                    shown: button.visualFocus
                    radius: height / 2
                }
            }
            YIcon {
                anchors.centerIn: parent
                name: "bell"
                size: 12.5
                color: button.drawerPresented ? YTheme.accent : YTheme.textSecondary
            }
        }
        // The unread count, or, with nothing unread, a "!" while the connection has something to tell.
        YText {
            objectName: "unreadBadge"
            visible: button.unread > 0
            Layout.preferredHeight: 17
            leftPadding: YTheme.badgePaddingX
            rightPadding: YTheme.badgePaddingX
            verticalAlignment: Text.AlignVCenter
            text: NotificationDrawerTexts.badgeText(button.unread)
            size: YTheme.textBadge
            weight: Font.Bold
            color: YTheme.warning
            Rectangle {
                z: -1
                anchors.fill: parent
                radius: height / 2
                color: YTheme.opacity(YTheme.warning, YTheme.dark ? 0.18 : 0.12)
                border.width: 0.45
                border.color: YTheme.opacity(YTheme.warning, 0.34)
            }
        }
        YText {
            objectName: "issueBadge"
            visible: button.unread < 1 && button.hasIssue
            Layout.preferredWidth: 17
            Layout.preferredHeight: 17
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: "!"
            size: YTheme.textBadge
            weight: Font.Bold
            color: YTheme.danger
            Rectangle {
                z: -1
                anchors.fill: parent
                radius: height / 2
                color: YTheme.opacity(YTheme.danger, YTheme.dark ? 0.18 : 0.12)
                border.width: 0.45
                border.color: YTheme.opacity(YTheme.danger, 0.34)
            }
        }
    }
}
