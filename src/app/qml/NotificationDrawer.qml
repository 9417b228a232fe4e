pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.App

// The notification drawer: its header, the summary with refresh and mark-read, the tabs and segments, and the
// list of the current tab and segment with its loading, error and empty states.
Item {
    id: drawer
    objectName: "notificationDrawer"

    property var appState: null
    readonly property var centre: appState ? appState.notifications : null
    readonly property string tab: centre ? centre.tab : "notifications"
    readonly property string segment: centre ? centre.segment : "unread"
    readonly property int totalUnread: centre ? centre.totalUnread : 0
    readonly property int pendingInvites: centre ? centre.pendingInvites : 0
    readonly property var items: centre ? centre.items : []
    readonly property bool loading: centre ? centre.loading : false
    readonly property var segments: tab === "invites"
                                    ? [{ value: "pendingInvites", title: "Pending Invites" }, { value: "pastInvites", title: "Past Invites" }]
                                    : [{ value: "unread", title: "Unread" }, { value: "read", title: "Read" }]

    Component.onCompleted: {
        if (centre)
            centre.loadIfNeeded();
    }

    // Takes the clicks and the wheel, so nothing under the drawer reacts.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: (wheel) => wheel.accepted = true
    }

    Rectangle {
        anchors.fill: parent
        color: YTheme.dark ? "#2F3437" : "#FFFFFF"
        Rectangle {
            anchors.fill: parent
            color: YTheme.surfaceRaised
        }
        Rectangle {
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: 1
            color: YTheme.opacity(YTheme.divider, YTheme.dark ? 0.7 : 0.38)
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: YTheme.popoverPadding
            spacing: YTheme.spaceM

            ColumnLayout {
                Layout.fillWidth: true
                spacing: YTheme.spaceXxs
                YText {
                    text: Loc.t("Notifications")
                    size: YTheme.textHeading
                    weight: Font.DemiBold
                }
                YText {
                    objectName: "headerSubtitle"
                    Layout.fillWidth: true
                    text: drawer.appState && drawer.appState.authenticated
                          ? Loc.t("Invites, reminders, billing and work updates.")
                          : Loc.t("Sign in to read notifications.")
                    size: YTheme.textCaption
                    color: YTheme.textTertiary
                    elide: Text.ElideRight
                }
            }
            CountBadge {
                objectName: "headerBadge"
                visible: drawer.totalUnread >= 1
                text: NotificationDrawerTexts.unreadBadge(drawer.totalUnread)
                tint: YTheme.warning
            }
            RoundIconButton {
                objectName: "closeDrawer"
                symbol: "xmark"
                tip: Loc.t("Close")
                onClicked: drawer.centre.drawerPresented = false
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: YTheme.divider
        }

        Flickable {
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: body.implicitHeight + 2 * YTheme.popoverPadding
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: ScrollBar {}

            ColumnLayout {
                id: body
                x: YTheme.popoverPadding
                y: YTheme.popoverPadding
                width: parent.width - 2 * YTheme.popoverPadding
                spacing: YTheme.spaceXl

                // Summary
                YSurface {
                    Layout.fillWidth: true
                    kind: YTheme.Control
                    radius: YTheme.radiusControl
                    shadow: false
                    implicitHeight: summary.implicitHeight + 2 * YTheme.spaceL
                    RowLayout {
                        id: summary
                        anchors.fill: parent
                        anchors.margins: YTheme.spaceL
                        spacing: YTheme.spaceM
                        YIcon {
                            name: drawer.tab === "invites" ? "envelope.badge" : "bell"
                            size: YTheme.iconM
                            color: drawer.tab === "invites" ? YTheme.success : YTheme.textSecondary
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: YTheme.spaceXxs
                            YText {
                                objectName: "summaryTitle"
                                Layout.fillWidth: true
                                text: NotificationDrawerTexts.summaryTitle(drawer.tab, drawer.segment, drawer.totalUnread, drawer.pendingInvites)
                                size: YTheme.textSubtitle
                                weight: Font.DemiBold
                                color: YTheme.textSecondary
                                elide: Text.ElideRight
                            }
                            YText {
                                objectName: "summarySubtitle"
                                Layout.fillWidth: true
                                text: NotificationDrawerTexts.summarySubtitle(drawer.tab, drawer.segment, drawer.totalUnread, drawer.pendingInvites)
                                size: YTheme.textSectionTitle
                                weight: Font.Medium
                                color: YTheme.textTertiary
                                elide: Text.ElideRight
                            }
                        }
                        BusyIndicator {
                            visible: drawer.loading
                            running: visible
                            implicitWidth: YTheme.navButtonSize
                            implicitHeight: YTheme.navButtonSize
                        }
                        RoundIconButton {
                            objectName: "refresh"
                            symbol: "arrow.clockwise"
                            iconColor: YTheme.accent
                            tip: Loc.t("Refresh")
                            enabled: !drawer.loading
                            onClicked: drawer.centre.load(false)
                        }
                        YButton {
                            objectName: "markTabRead"
                            visible: drawer.tab === "notifications" && drawer.segment === "unread" && drawer.totalUnread > 0
                            enabled: drawer.centre !== null && drawer.centre.mutatingItemId.length === 0
                            controlSize: YButtonStyle.Small
                            variant: YButtonStyle.Secondary
                            // Shown as it stands in every language.
                            text: "Read"
                            onClicked: drawer.centre.markTabRead()
                        }
                    }
                }

                // Tabs
                BarOf {
                    Layout.fillWidth: true
                    model: [{ value: "notifications", title: "Notifications", icon: "bell", badge: 0 },
                            { value: "invites", title: "Invites", icon: "envelope.badge", badge: drawer.pendingInvites }]
                    selected: drawer.tab
                    tabHeight: YTheme.actionButtonHeight + YTheme.spaceS
                    onPicked: (value) => drawer.centre.selectTab(value)
                }
                // Segments
                BarOf {
                    Layout.fillWidth: true
                    model: drawer.segments.map(s => ({
                        value: s.value, title: s.title, icon: "",
                        badge: NotificationDrawerTexts.segmentBadge(drawer.tab, s.value, drawer.totalUnread, drawer.pendingInvites)
                    }))
                    selected: drawer.segment
                    tabHeight: YTheme.actionButtonHeight
                    onPicked: (value) => drawer.centre.selectSegment(value)
                }

                YText {
                    objectName: "actionMessage"
                    Layout.fillWidth: true
                    visible: drawer.centre !== null && drawer.centre.actionMessage.length > 0
                    text: drawer.centre ? drawer.centre.actionMessage : ""
                    readonly property string tint: NotificationDrawerTexts.messageTint(text)
                    color: tint === "success" ? YTheme.success : (tint === "warning" ? YTheme.warning : YTheme.info)
                    size: YTheme.textCaption
                    wrapMode: Text.WordWrap
                }

                // Content
                RowLayout {
                    objectName: "loadingState"
                    visible: drawer.loading && drawer.items.length === 0
                    spacing: YTheme.spaceM
                    BusyIndicator {
                        running: parent.visible
                        implicitWidth: YTheme.navButtonSize
                        implicitHeight: YTheme.navButtonSize
                    }
                    YText {
                        text: Loc.t("Loading notifications")
                        size: YTheme.textCaption
                        color: YTheme.textTertiary
                    }
                }
                Repeater {
                    model: drawer.items
                    delegate: NotificationRow {
                        required property var modelData
                        Layout.fillWidth: true
                        appState: drawer.appState
                        item: modelData
                    }
                }
                YButton {
                    objectName: "loadMore"
                    Layout.fillWidth: true
                    visible: drawer.items.length > 0 && drawer.centre.hasMore
                    enabled: !drawer.loading
                    variant: YButtonStyle.Secondary
                    text: Loc.t("Load more")
                    onClicked: drawer.centre.loadMore()
                }
                YSurface {
                    id: emptyBox
                    objectName: "emptyState"
                    Layout.fillWidth: true
                    visible: !drawer.loading && drawer.items.length === 0
                    readonly property bool failed: drawer.centre !== null && drawer.centre.status === "error"
                    kind: YTheme.Control
                    radius: YTheme.radiusControl
                    shadow: false
                    implicitHeight: empty.implicitHeight + 2 * YTheme.spaceXl
                    ColumnLayout {
                        id: empty
                        anchors.fill: parent
                        anchors.margins: YTheme.spaceXl
                        spacing: YTheme.spaceS
                        YIcon {
                            name: emptyBox.failed ? "exclamationmark.triangle" : "bell.badge"
                            size: YTheme.iconTile
                            color: YTheme.textTertiary
                        }
                        YText {
                            objectName: "emptyTitle"
                            text: emptyBox.failed ? Loc.t("Notifications unavailable")
                                                       : Loc.t(NotificationDrawerTexts.emptyTitle(drawer.tab, drawer.segment))
                            size: YTheme.textSubtitle
                            weight: Font.DemiBold
                            color: YTheme.textSecondary
                        }
                        YText {
                            objectName: "emptyMessage"
                            Layout.fillWidth: true
                            text: emptyBox.failed ? drawer.centre.message
                                                       : Loc.t(NotificationDrawerTexts.emptyMessage(drawer.tab, drawer.segment))
                            size: YTheme.textCaption
                            color: YTheme.textTertiary
                            wrapMode: Text.WordWrap
                        }
                    }
                }
            }
        }
    }

    component RoundIconButton: AbstractButton {
        id: roundButton
        property string symbol
        property string tip
        property color iconColor: YTheme.textTertiary
        implicitWidth: YTheme.toggleHeight
        implicitHeight: YTheme.toggleHeight
        hoverEnabled: true
        ToolTip.visible: hovered
        ToolTip.delay: 600
        ToolTip.text: tip
        background: YSurface {
            kind: YTheme.Control
            radius: height / 2
            shadow: false
        }
        contentItem: Item {
            YIcon {
                anchors.centerIn: parent
                name: roundButton.symbol
                size: YTheme.iconS
                color: roundButton.iconColor
            }
        }
    }

    component CountBadge: Rectangle {
        property alias text: label.text
        property color tint: YTheme.accent
        implicitWidth: label.implicitWidth + 2 * YTheme.badgePaddingX
        implicitHeight: label.implicitHeight + 2 * YTheme.badgePaddingY
        radius: height / 2
        color: YTheme.opacity(tint, YTheme.dark ? 0.18 : 0.13)
        border.width: YTheme.strokeHairline
        border.color: YTheme.opacity(tint, 0.32)
        YText {
            id: label
            anchors.centerIn: parent
            size: YTheme.textBadge
            weight: Font.Bold
            color: parent.tint
        }
    }

    component BarOf: YSurface {
        id: barOf
        property var model: []
        property string selected
        property real tabHeight
        signal picked(string value)
        kind: YTheme.Control
        radius: YTheme.radiusControl
        shadow: false
        implicitHeight: tabHeight + 2 * YTheme.spaceXs
        RowLayout {
            anchors.fill: parent
            anchors.margins: YTheme.spaceXs
            spacing: YTheme.spaceXs
            Repeater {
                model: barOf.model
                delegate: AbstractButton {
                    id: tabButton
                    required property var modelData
                    readonly property bool isSelected: modelData.value === barOf.selected
                    objectName: "tab_" + modelData.value
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: barOf.tabHeight
                    onClicked: barOf.picked(modelData.value)
                    background: Rectangle {
                        radius: YTheme.radiusControl
                        color: tabButton.isSelected ? YTheme.opacity(YTheme.controlSurface, 0.94) : "transparent"
                        border.width: YTheme.strokeHairline
                        border.color: tabButton.isSelected ? YTheme.opacity(YTheme.border, 0.85) : "transparent"
                    }
                    contentItem: Item {
                        RowLayout {
                            anchors.centerIn: parent
                            spacing: YTheme.spaceS
                            YIcon {
                                visible: tabButton.modelData.icon.length > 0
                                name: tabButton.modelData.icon
                                size: YTheme.iconM
                                color: tabButton.isSelected ? YTheme.textPrimary : YTheme.textSecondary
                            }
                            YText {
                                text: Loc.t(tabButton.modelData.title)
                                size: YTheme.textSubtitle
                                weight: tabButton.isSelected ? Font.DemiBold : Font.Medium
                                color: tabButton.isSelected ? YTheme.textPrimary : YTheme.textSecondary
                            }
                            CountBadge {
                                objectName: "badge"
                                visible: tabButton.modelData.badge >= 1
                                text: NotificationDrawerTexts.badgeText(tabButton.modelData.badge)
                                tint: tabButton.modelData.value === "invites" ? YTheme.success : YTheme.accent
                            }
                        }
                    }
                }
            }
        }
    }
}
