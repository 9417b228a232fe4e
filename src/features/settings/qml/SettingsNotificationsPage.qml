import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Settings

// Notifications: whether the desktop shows Yorvane's reminders, a button that checks again while that is not
// known, and which reminders are scheduled. The status is read again each time the page is shown.
PageScroll {
    id: root

    // "notDetermined", "available" or "unavailable".
    property string status: "notDetermined"
    property bool loading: false
    property string message

    signal accessRequested()
    signal refreshRequested()

    objectName: "settingsNotificationsPage"
    maxWidth: YTheme.pageMaxWidth
    Component.onCompleted: root.refreshRequested()

    SettingsNotificationsPresenter {
        id: presenter
        status: root.status
        loading: root.loading
    }
    readonly property color statusTint: YTheme[presenter.tint]

    PageHeader {
        title: "Notifications"
        subtitle: "Desktop reminders for tasks, manual reminders, renewals and deadlines."
    }

    ContentCard {
        title: "Desktop notifications"
        subtitle: "Yorvane asks only when you choose Enable Notifications here."
        padding: YTheme.cardPadding

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            STControlRow {
                icon: presenter.icon
                iconTint: root.statusTint
                title: "Permission status"
                subtitle: presenter.detail
                trailingSpacing: YTheme.spaceM

                Rectangle {
                    objectName: "statusPill"
                    implicitWidth: pillText.implicitWidth + 2 * SettingsMetrics.statusPillPaddingX
                    implicitHeight: pillText.implicitHeight + 2 * SettingsMetrics.statusPillPaddingY
                    radius: height / 2
                    color: YTheme.controlSurface
                    border.width: SettingsMetrics.statusPillOutline
                    border.color: YTheme.opacity(root.statusTint, SettingsMetrics.statusPillOutlineOpacity)
                    YText {
                        id: pillText
                        objectName: "statusPillText"
                        anchors.centerIn: parent
                        text: Loc.t(presenter.pill)
                        size: SettingsMetrics.statusPillText
                        weight: Font.DemiBold
                        color: root.statusTint
                    }
                }
                STSecondaryButton {
                    objectName: "notificationButton"
                    label: presenter.buttonLabel
                    systemImage: "bell.badge"
                    tint: YTheme.accent
                    enabled: presenter.buttonEnabled
                    onClicked: root.accessRequested()
                }
            }
            Item {
                visible: root.message.length > 0
                implicitHeight: YTheme.spaceL
            }
            STInfoRow {
                objectName: "notificationMessage"
                visible: root.message.length > 0
                icon: "bell"
                text: root.message
                tint: root.statusTint
            }
        }
    }

    ContentCard {
        title: "Scheduled sources"
        subtitle: "Reminders are scheduled on this computer from your latest agenda."
        padding: YTheme.cardPadding

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            SettingsSourceRow {
                icon: "checkmark.circle"
                title: "Task due dates"
                subtitle: "Personal and project task deadlines schedule local reminders after notification permission is enabled."
                granted: presenter.granted
            }
            STDivider {}
            SettingsSourceRow {
                icon: "bell.badge"
                title: "Manual reminders"
                subtitle: "User-created reminders use the same local scheduler when they appear in Home, Agenda or All Tasks."
                granted: presenter.granted
            }
            STDivider {}
            SettingsSourceRow {
                icon: "repeat"
                title: "Renewals"
                subtitle: "Vault and subscription renewals are scheduled locally from your latest agenda."
                granted: presenter.granted
            }
            Item { implicitHeight: YTheme.spaceL }
            STInfoRow {
                icon: "wifi.slash"
                text: "Workspace inbox updates remain available from the notification bell while you are signed in."
                tint: YTheme.textTertiary
            }
        }
    }
}
