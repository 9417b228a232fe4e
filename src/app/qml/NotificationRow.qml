import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.App

// One notification or invite of the drawer: its kind, title, message and time, with the invite's answers or
// the way to its destination.
YSurface {
    id: row

    property var appState: null
    property var item
    readonly property bool isInvite: item.type === "project_invite" || item.type === "enterprise_invite"
    readonly property bool busy: appState && appState.notifications.mutatingItemId.length > 0

    objectName: "notification_" + item.id
    kind: YTheme.Control
    radius: YTheme.radiusSurface
    shadow: false
    implicitHeight: content.implicitHeight + 2 * YTheme.spaceL

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: YTheme.spaceL
        spacing: YTheme.spaceS

        RowLayout {
            Layout.fillWidth: true
            spacing: YTheme.spaceM

            YIcon {
                Layout.alignment: Qt.AlignTop
                name: row.isInvite ? "envelope.badge" : (row.item.category === "reminders" ? "alarm" : "bell")
                size: YTheme.iconM
                color: row.isInvite ? YTheme.success : YTheme.accent
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: YTheme.spaceXxs
                YText {
                    Layout.fillWidth: true
                    text: row.item.title
                    size: YTheme.textSubtitle
                    weight: row.item.unread ? Font.DemiBold : Font.Medium
                    elide: Text.ElideRight
                }
                YText {
                    Layout.fillWidth: true
                    visible: text.length > 0
                    text: row.item.message
                    size: YTheme.textCaption
                    color: YTheme.textSecondary
                    wrapMode: Text.WordWrap
                    maximumLineCount: 3
                    elide: Text.ElideRight
                }
                YText {
                    text: NotificationDrawerTexts.dateTimeLabel(row.item.eventAt, Loc.languageCode, Loc.localePreferences)
                    size: YTheme.textLabel
                    color: YTheme.textTertiary
                }
            }
            Rectangle {
                objectName: "unreadDot"
                Layout.alignment: Qt.AlignTop
                visible: row.item.unread
                implicitWidth: YTheme.spaceS
                implicitHeight: YTheme.spaceS
                radius: width / 2
                color: YTheme.accent
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: YTheme.spaceS

            YButton {
                objectName: "accept"
                visible: row.item.canRespond
                enabled: !row.busy
                controlSize: YButtonStyle.Small
                text: Loc.t("Accept")
                onClicked: row.appState.respondToNotificationInvite(row.item.id, true)
            }
            YButton {
                objectName: "decline"
                visible: row.item.canRespond
                enabled: !row.busy
                controlSize: YButtonStyle.Small
                variant: YButtonStyle.Secondary
                text: Loc.t("Decline")
                onClicked: row.appState.respondToNotificationInvite(row.item.id, false)
            }
            YButton {
                objectName: "open"
                visible: row.item.canOpen
                controlSize: YButtonStyle.Small
                variant: YButtonStyle.Secondary
                text: Loc.t("Open notification")
                onClicked: row.appState.openNotification(row.item.id)
            }
            YButton {
                objectName: "markRead"
                visible: row.item.canMarkRead
                enabled: !row.busy
                controlSize: YButtonStyle.Small
                variant: YButtonStyle.Secondary
                text: Loc.t("Mark read")
                onClicked: row.appState.notifications.markRead(row.item.id)
            }
            Item { Layout.fillWidth: true }
        }
    }
}
