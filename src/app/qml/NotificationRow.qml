pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.App

// One notification or invite of the drawer: its kind, title, message, time and place, its category and status,
// for an invite the sections it grants, and the answers or the way to its destination that came with it.
Item {
    id: row

    required property AppState appState
    property notificationRow item

    readonly property string mutatingId: appState ? appState.notifications.mutatingItemId : ""
    readonly property bool isMutating: mutatingId.length > 0 && (mutatingId === item.id || mutatingId === "__category__")
    readonly property string userEmail: appState ? appState.preferences.user.email : ""
    readonly property string inviteEmailWarning: item.inviteEmailWarning(userEmail, Loc.languageCode)
    readonly property bool canAnswer: item.canRespond && inviteEmailWarning.length === 0 && mutatingId.length === 0

    objectName: "notification_" + item.id
    implicitHeight: content.implicitHeight + 2 * YTheme.spaceL
    opacity: isMutating ? 0.72 : 1

    YRoundedSurfaceBackground {
        anchors.fill: parent
        kind: YTheme.Control
        radius: YTheme.radiusControl + 2
        stroke: true
        lineWidth: 0.5
    }

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: YTheme.spaceL
        spacing: YTheme.spaceL

        // Main line: a click opens the notification's destination.
        RowLayout {
            id: mainLine
            Layout.fillWidth: true
            spacing: YTheme.spaceM

            Item {
                Layout.alignment: Qt.AlignTop
                implicitWidth: YTheme.actionButtonHeight
                implicitHeight: YTheme.actionButtonHeight
                YCircleSurfaceBackground {
                    anchors.fill: parent
                    kind: YTheme.Control
                    stroke: true
                    lineWidth: 0.6
                }
                YIcon {
                    objectName: "typeIcon"
                    anchors.centerIn: parent
                    name: row.item.symbol
                    size: YTheme.iconM
                    color: YTheme[row.item.tintRole]
                }
            }
            // The text column takes the width the icon and the pills leave, never its text's: a long title sent
            // by the backend wraps and is cut, and the pills stay in the drawer.
            ColumnLayout {
                objectName: "textColumn"
                Layout.fillWidth: true
                Layout.preferredWidth: 0
                Layout.minimumWidth: 0
                Layout.alignment: Qt.AlignTop
                spacing: YTheme.spaceXs

                // The title as wide as its text, so that the unread dot follows it, and never wider than the
                // column; an Item, not a layout, so that the title's wrapping never lays the column out again.
                Item {
                    id: titleLine
                    Layout.fillWidth: true
                    implicitHeight: Math.max(title.implicitHeight, unreadDot.visible ? unreadDot.implicitHeight : 0)
                    YText {
                        id: title
                        objectName: "title"
                        width: Math.min(implicitWidth, Math.max(0, titleLine.width - YTheme.spaceS - YTheme.spaceS))
                        text: Loc.t(row.item.title)
                        size: YTheme.textSubtitle
                        weight: Font.DemiBold
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                    Rectangle {
                        id: unreadDot
                        objectName: "unreadDot"
                        visible: row.item.unread
                        x: title.width + YTheme.spaceS
                        // Beside the title's first line.
                        y: Math.max(0, (title.implicitHeight / Math.max(1, title.lineCount) - height) / 2)
                        implicitWidth: YTheme.spaceS
                        implicitHeight: YTheme.spaceS
                        width: implicitWidth
                        height: implicitHeight
                        radius: width / 2
                        color: YTheme.warning
                    }
                }
                YText {
                    Layout.fillWidth: true
                    visible: text.length > 0
                    text: Loc.t(row.item.message)
                    size: YTheme.textLabel
                    color: YTheme.textSecondary
                    wrapMode: Text.WordWrap
                    maximumLineCount: 3
                    elide: Text.ElideRight
                }
                YText {
                    objectName: "metaLine"
                    Layout.fillWidth: true
                    text: NotificationDrawerTexts.dateTimeLabel(row.item.eventAt, Loc.languageCode, Loc.localePreferences)
                          + (row.item.placeLabel.length > 0 ? "  ·  " + Loc.t(row.item.placeLabel) : "")
                    size: YTheme.textSectionTitle
                    color: YTheme.textTertiary
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
            }
            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                spacing: YTheme.spaceS

                StatusPill {
                    objectName: "categoryPill"
                    Layout.alignment: Qt.AlignRight
                    label: row.item.categoryLabel
                    tint: YTheme.textTertiary
                }
                StatusPill {
                    objectName: "statusPill"
                    Layout.alignment: Qt.AlignRight
                    label: row.item.statusLabel
                    tint: YTheme[row.item.statusTintRole]
                    withDot: row.item.unread
                }
                BusyIndicator {
                    objectName: "rowBusy"
                    Layout.alignment: Qt.AlignRight
                    visible: row.isMutating
                    running: visible
                    implicitWidth: YTheme.iconFrameSize
                    implicitHeight: YTheme.iconFrameSize
                }
            }
        }

        SectionBadges {
            objectName: "grantedSections"
            Layout.fillWidth: true
            visible: row.item.showsSections
            sections: row.item.sections
        }

        InviteNotice {
            objectName: "inviteEmailWarning"
            Layout.fillWidth: true
            visible: row.inviteEmailWarning.length > 0
            message: row.inviteEmailWarning
            tint: YTheme.warning
        }

        RowLayout {
            Layout.fillWidth: true
            visible: row.item.canRespond || row.item.canOpen || row.item.canMarkRead
            spacing: YTheme.spaceM

            RowActionButton {
                objectName: "decline"
                visible: row.item.canRespond
                enabled: row.canAnswer && !row.isMutating
                text: Loc.t(row.item.declineLabel)
                symbol: "xmark.circle"
                tint: row.canAnswer ? YTheme.warning : YTheme.textTertiary
                onClicked: row.appState.respondToNotificationInvite(row.item.id, false)
            }
            RowActionButton {
                objectName: "accept"
                visible: row.item.canRespond
                enabled: row.canAnswer && !row.isMutating
                text: Loc.t(row.item.acceptLabel)
                symbol: "checkmark.circle.fill"
                tint: row.canAnswer ? YTheme.primaryAction : YTheme.textTertiary
                filled: row.canAnswer
                onClicked: row.appState.respondToNotificationInvite(row.item.id, true)
            }
            RowActionButton {
                objectName: "open"
                visible: row.item.canOpen
                enabled: !row.isMutating
                text: Loc.t(row.item.openLabel)
                symbol: "arrow.up.right"
                tint: YTheme.accent
                onClicked: row.appState.openNotification(row.item.id)
            }
            Item { Layout.fillWidth: true }
            AbstractButton {
                id: markRead
                objectName: "markRead"
                Accessible.name: Loc.t("Mark read")
                visible: row.item.canMarkRead
                enabled: !row.isMutating
                implicitWidth: YTheme.toggleHeight - 1
                implicitHeight: YTheme.toggleHeight - 1
                hoverEnabled: true
                ToolTip.visible: hovered
                ToolTip.delay: 600
                ToolTip.text: Loc.t("Mark read")
                onClicked: row.appState.notifications.markRead(row.item.id)
                background: YCircleSurfaceBackground {
                    kind: YTheme.Control
                    stroke: true
                    lineWidth: 0.6
                }
                contentItem: Item {
                    YIcon {
                        anchors.centerIn: parent
                        name: "checkmark.circle"
                        size: YTheme.textCaption
                        color: YTheme.textSecondary
                    }
                }
            }
        }
    }

    // Under the main line, whose texts and pills let the click through.
    MouseArea {
        id: openArea
        objectName: "openArea"
        z: -1
        x: content.x
        y: content.y
        width: content.width
        height: mainLine.height
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        ToolTip.visible: containsMouse
        ToolTip.delay: 800
        ToolTip.text: Loc.t("Open notification")
        onClicked: row.appState.openNotification(row.item.id)
        // The row itself is a button to the keyboard and to a screen reader: its title, and what it does.
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: Loc.t(row.item.title)
        Accessible.description: Loc.t("Open notification")
        Accessible.onPressAction: row.appState.openNotification(row.item.id)
        Keys.onSpacePressed: row.appState.openNotification(row.item.id)
        Keys.onReturnPressed: row.appState.openNotification(row.item.id)
        Keys.onEnterPressed: row.appState.openNotification(row.item.id)
        YFocusRing {
            shown: openArea.activeFocus
            radius: YTheme.radiusControl
        }
    }

    component RowActionButton: AbstractButton {
        id: action
        property string symbol
        property color tint: YTheme.accent
        property bool filled: false
        leftPadding: 9
        rightPadding: 9
        implicitWidth: Math.max(84, implicitContentWidth + leftPadding + rightPadding)
        implicitHeight: YTheme.actionButtonHeight
        hoverEnabled: true
        opacity: enabled ? 1 : 0.6
        background: Rectangle {
            radius: YTheme.radiusControl
            color: action.filled ? action.tint : YTheme.controlSurface
            border.width: 0.55
            border.color: YTheme.opacity(action.tint, action.filled ? 0.2 : 0.4)
        }
        contentItem: RowLayout {
            spacing: YTheme.spaceXs
            Item { Layout.fillWidth: true }
            YIcon {
                name: action.symbol
                size: YTheme.textAction
                color: action.filled ? "white" : action.tint
            }
            YText {
                text: action.text
                size: YTheme.textAction
                weight: Font.DemiBold
                color: action.filled ? "white" : action.tint
                maximumLineCount: 1
            }
            Item { Layout.fillWidth: true }
        }
    }
}
