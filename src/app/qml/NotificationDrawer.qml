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

    required property AppState appState
    readonly property NotificationCenterState centre: appState ? appState.notifications : null
    readonly property string tab: centre ? centre.tab : "notifications"
    readonly property string segment: centre ? centre.segment : "unread"
    readonly property int totalUnread: centre ? centre.totalUnread : 0
    readonly property int pendingInvites: centre ? centre.pendingInvites : 0
    readonly property int itemCount: centre ? centre.list.count : 0
    readonly property bool loading: centre ? centre.loading : false
    readonly property var segments: tab === "invites"
                                    ? [{ value: "pendingInvites", title: "Pending Invites" }, { value: "pastInvites", title: "Past Invites" }]
                                    : [{ value: "unread", title: "Unread" }, { value: "read", title: "Read" }]

    // Whether the drawer was last put away from the keyboard: the control the keyboard goes back to then shows
    // its ring.
    property bool closedByKey: false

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

    // A soft shadow cast on the content beside the drawer.
    Rectangle {
        x: -YTheme.spaceXl - YTheme.spaceS
        width: -x
        height: parent.height
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 1; color: Qt.rgba(0, 0, 0, YTheme.dark ? 0.26 : 0.10) }
        }
    }

    Rectangle {
        objectName: "drawerSurface"
        anchors.fill: parent
        color: YTheme.dark ? "#2F3437" : "#FFFFFF"
        Rectangle {
            anchors.fill: parent
            color: YTheme.surfaceRaised
        }
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: 1
            color: Qt.rgba(1, 1, 1, YTheme.dark ? 0.035 : 0.52)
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
            Layout.leftMargin: YTheme.popoverPadding
            Layout.rightMargin: YTheme.popoverPadding
            Layout.topMargin: YTheme.spaceXl
            Layout.bottomMargin: YTheme.spaceXl
            spacing: YTheme.spaceL

            Item {
                implicitWidth: YTheme.actionButtonHeight
                implicitHeight: YTheme.actionButtonHeight
                YCircleSurfaceBackground {
                    anchors.fill: parent
                    kind: YTheme.Control
                    stroke: true
                    lineWidth: 0.6
                }
                YIcon {
                    anchors.centerIn: parent
                    name: "bell.badge"
                    size: YTheme.iconM
                    color: YTheme.accent
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 1
                YText {
                    text: Loc.t("Notifications")
                    size: 18
                    weight: Font.DemiBold
                }
                YText {
                    objectName: "headerSubtitle"
                    Layout.fillWidth: true
                    text: drawer.appState && drawer.appState.authenticated
                          ? Loc.t("Invites, reminders, billing and work updates.")
                          : Loc.t("Sign in to read notifications.")
                    size: YTheme.textAction
                    weight: Font.Medium
                    color: YTheme.textTertiary
                    // Longer languages take a second line.
                    wrapMode: Text.WordWrap
                }
            }
            UnreadBadge {
                objectName: "headerBadge"
                visible: drawer.totalUnread >= 1
                text: NotificationDrawerTexts.unreadBadge(drawer.totalUnread, Loc.languageCode)
                tint: YTheme.warning
            }
            RoundIconButton {
                objectName: "closeDrawer"
                symbol: "xmark"
                tip: Loc.t("Close")
                onClicked: {
                    drawer.closedByKey = visualFocus;
                    drawer.centre.drawerPresented = false;
                }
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

                // What the connection has to tell while signed in (a sign-in the keyring could not keep): the
                // bell's "!" points here. Given as the session worded it.
                RowLayout {
                    objectName: "connectionMessage"
                    Layout.fillWidth: true
                    visible: drawer.appState !== null && drawer.appState.authenticated
                             && drawer.appState.session.lastBackendError.length > 0
                    spacing: YTheme.spaceS
                    YIcon {
                        Layout.alignment: Qt.AlignTop
                        name: "exclamationmark.triangle"
                        size: YTheme.iconS
                        color: YTheme.warning
                    }
                    YText {
                        objectName: "connectionMessageText"
                        Layout.fillWidth: true
                        text: drawer.appState ? drawer.appState.session.lastBackendError : ""
                        size: YTheme.textAction
                        color: YTheme.warning
                        wrapMode: Text.WordWrap
                    }
                }

                ColumnLayout {
                    objectName: "controls"
                    Layout.fillWidth: true
                    spacing: YTheme.spaceL

                    // Summary
                    Item {
                        Layout.fillWidth: true
                        implicitHeight: summary.implicitHeight + 2 * YTheme.spaceL
                        YRoundedSurfaceBackground {
                            anchors.fill: parent
                            kind: YTheme.Control
                            radius: YTheme.radiusControl + 2
                            stroke: true
                            lineWidth: 0.5
                        }
                        RowLayout {
                            id: summary
                            anchors.fill: parent
                            anchors.margins: YTheme.spaceL
                            spacing: YTheme.spaceM + 1
                            YIcon {
                                Layout.preferredWidth: 18
                                name: drawer.tab === "invites" ? "envelope.badge" : "bell"
                                size: YTheme.textSubtitle
                                color: drawer.tab === "invites" ? YTheme.success : YTheme.textSecondary
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                Layout.leftMargin: -YTheme.spaceXxs
                                spacing: YTheme.spaceXxs
                                YText {
                                    objectName: "summaryTitle"
                                    Layout.fillWidth: true
                                    text: NotificationDrawerTexts.summaryTitle(drawer.tab, drawer.segment, drawer.totalUnread, drawer.pendingInvites, Loc.languageCode)
                                    size: YTheme.textSubtitle
                                    weight: Font.DemiBold
                                    color: YTheme.textSecondary
                                    maximumLineCount: 1
                                    elide: Text.ElideRight
                                }
                                YText {
                                    objectName: "summarySubtitle"
                                    Layout.fillWidth: true
                                    text: NotificationDrawerTexts.summarySubtitle(drawer.tab, drawer.segment, drawer.totalUnread, drawer.pendingInvites, Loc.languageCode)
                                    size: YTheme.textSectionTitle
                                    weight: Font.Medium
                                    color: YTheme.textTertiary
                                    maximumLineCount: 1
                                    elide: Text.ElideRight
                                }
                            }
                            BusyIndicator {
                                objectName: "summaryBusy"
                                visible: drawer.loading
                                running: visible
                                implicitWidth: YTheme.iconFrameSize
                                implicitHeight: YTheme.iconFrameSize
                            }
                            RoundIconButton {
                                objectName: "refresh"
                                symbol: "arrow.clockwise"
                                iconColor: YTheme.accent
                                tip: Loc.t("Refresh")
                                enabled: !drawer.loading
                                onClicked: drawer.centre.load(false)
                            }
                            AbstractButton {
                                id: markTabRead
                                objectName: "markTabRead"
                                Accessible.name: Loc.t("Read")
                                visible: drawer.tab === "notifications" && drawer.segment === "unread" && drawer.totalUnread > 0
                                enabled: drawer.centre !== null && drawer.centre.mutatingItemId.length === 0
                                leftPadding: YTheme.spaceM + 1
                                rightPadding: YTheme.spaceM + 1
                                implicitWidth: implicitContentWidth + leftPadding + rightPadding
                                implicitHeight: YTheme.toggleHeight
                                opacity: enabled ? 1 : 0.55
                                onClicked: drawer.centre.markTabRead()
                                background: YRoundedSurfaceBackground {
                                    kind: YTheme.Control
                                    radius: YTheme.radiusControl
                                    stroke: true
                                    lineWidth: 0.5
                                }
                                contentItem: RowLayout {
                                    spacing: YTheme.spaceXs
                                    YIcon {
                                        name: "checkmark"
                                        size: YTheme.textAction
                                        color: YTheme.textSecondary
                                    }
                                    YText {
                                        // Shown as it stands in every language.
                                        text: "Read"
                                        size: YTheme.textAction
                                        weight: Font.DemiBold
                                        color: YTheme.textSecondary
                                    }
                                }
                            }
                        }
                    }

                    // Tabs
                    BarOf {
                        Layout.fillWidth: true
                        model: [{ value: "notifications", title: "Notifications", icon: "bell", badge: 0 },
                                { value: "invites", title: "Invites", icon: "envelope.badge", badge: drawer.pendingInvites }]
                        selected: drawer.tab
                        tabHeight: 33
                        inset: YTheme.spaceXs + 1
                        selectedRadius: YTheme.radiusControl + 2
                        titleSize: 12.2
                        onPicked: (value) => drawer.centre.selectTab(value)
                    }
                    // Segments
                    BarOf {
                        objectName: "segmentBar"
                        Layout.fillWidth: true
                        model: drawer.segments.map(s => ({
                            value: s.value, title: s.title, icon: "",
                            badge: NotificationDrawerTexts.segmentBadge(drawer.tab, s.value, drawer.totalUnread, drawer.pendingInvites)
                        }))
                        selected: drawer.segment
                        tabHeight: YTheme.actionButtonHeight
                        inset: YTheme.spaceXs
                        selectedRadius: YTheme.radiusControl
                        titleSize: 11.4
                        titleAlwaysBold: true
                        barFill: YTheme.opacity(YTheme.controlSurface, 0.72)
                        onPicked: (value) => drawer.centre.selectSegment(value)
                    }
                }

                InviteNotice {
                    objectName: "actionMessage"
                    Layout.fillWidth: true
                    visible: drawer.centre !== null && drawer.centre.actionMessage.length > 0
                    message: drawer.centre ? drawer.centre.actionMessage : ""
                    readonly property string tintName: NotificationDrawerTexts.messageTint(message)
                    tint: tintName === "success" ? YTheme.success : (tintName === "warning" ? YTheme.warning : YTheme.info)
                }

                // Content
                ColumnLayout {
                    objectName: "content"
                    Layout.fillWidth: true
                    spacing: YTheme.spaceM + 1

                    Item {
                        objectName: "loadingState"
                        Layout.fillWidth: true
                        visible: drawer.loading && drawer.itemCount === 0
                        implicitHeight: loadingRow.implicitHeight + 2 * YTheme.spaceXl
                        YRoundedSurfaceBackground {
                            anchors.fill: parent
                            kind: YTheme.Control
                            radius: YTheme.radiusControl + 2
                            stroke: true
                            lineWidth: 0.45
                        }
                        RowLayout {
                            id: loadingRow
                            anchors.fill: parent
                            anchors.margins: YTheme.spaceXl
                            spacing: YTheme.spaceM
                            BusyIndicator {
                                running: parent.visible
                                implicitWidth: YTheme.iconFrameSize
                                implicitHeight: YTheme.iconFrameSize
                            }
                            YText {
                                Layout.fillWidth: true
                                text: Loc.t("Loading notifications")
                                size: YTheme.textCaption
                                weight: Font.Medium
                                color: YTheme.textTertiary
                            }
                        }
                    }
                    // The rows sit in a Column, which the layout keeps while a new page of them is made.
                    Column {
                        id: notificationRows
                        Layout.fillWidth: true
                        visible: notificationRowRepeater.count > 0
                        spacing: YTheme.spaceM + 1
                        Repeater {
                            id: notificationRowRepeater
                            model: drawer.centre ? drawer.centre.list : null
                            delegate: NotificationRow {
                                required property notificationRow modelData
                                width: notificationRows.width
                                appState: drawer.appState
                                item: modelData
                            }
                        }
                    }
                    AbstractButton {
                        id: loadMore
                        objectName: "loadMore"
                        Accessible.name: Loc.t("Load more")
                        Layout.alignment: Qt.AlignLeft
                        visible: drawer.itemCount > 0 && drawer.centre.hasMore
                        enabled: !drawer.loading
                        leftPadding: YTheme.spaceL
                        rightPadding: YTheme.spaceL
                        implicitWidth: implicitContentWidth + leftPadding + rightPadding
                        implicitHeight: YTheme.actionButtonHeight
                        opacity: enabled ? 1 : 0.55
                        onClicked: drawer.centre.loadMore()
                        background: Rectangle {
                            radius: YTheme.radiusControl
                            color: YTheme.controlSurface
                            border.width: 0.55
                            border.color: YTheme.opacity(YTheme.accent, 0.4)
                        }
                        contentItem: RowLayout {
                            spacing: YTheme.spaceXs
                            YIcon {
                                name: "arrow.down.circle"
                                size: YTheme.textAction
                                color: YTheme.accent
                            }
                            YText {
                                text: Loc.t("Load more")
                                size: YTheme.textAction
                                weight: Font.DemiBold
                                color: YTheme.accent
                            }
                        }
                    }
                    Item {
                        id: emptyBox
                        objectName: "emptyState"
                        Layout.fillWidth: true
                        visible: !drawer.loading && drawer.itemCount === 0
                        readonly property bool failed: drawer.centre !== null && drawer.centre.status === "error"
                        implicitHeight: empty.implicitHeight + 2 * YTheme.spaceXl
                        YRoundedSurfaceBackground {
                            anchors.fill: parent
                            kind: YTheme.Control
                            radius: YTheme.radiusControl + 2
                            stroke: true
                            lineWidth: 0.45
                        }
                        ColumnLayout {
                            id: empty
                            anchors.fill: parent
                            anchors.margins: YTheme.spaceXl
                            spacing: YTheme.spaceS + 1
                            Item {
                                implicitWidth: YTheme.actionButtonHeight
                                implicitHeight: YTheme.actionButtonHeight
                                YCircleSurfaceBackground {
                                    anchors.fill: parent
                                    kind: YTheme.Control
                                    stroke: true
                                    lineWidth: 0.6
                                }
                                YIcon {
                                    anchors.centerIn: parent
                                    name: emptyBox.failed ? "exclamationmark.triangle" : "bell.badge"
                                    size: YTheme.iconTile
                                    color: YTheme.textTertiary
                                }
                            }
                            YText {
                                objectName: "emptyTitle"
                                Layout.fillWidth: true
                                text: emptyBox.failed ? Loc.t("Notifications unavailable")
                                                      : Loc.t(NotificationDrawerTexts.emptyTitle(drawer.tab, drawer.segment))
                                size: 12.4
                                weight: Font.DemiBold
                                color: YTheme.textSecondary
                            }
                            YText {
                                objectName: "emptyMessage"
                                Layout.fillWidth: true
                                text: emptyBox.failed ? Loc.t(drawer.centre.displayMessage)
                                                      : Loc.t(NotificationDrawerTexts.emptyMessage(drawer.tab, drawer.segment))
                                size: 11
                                color: YTheme.textTertiary
                                wrapMode: Text.WordWrap
                            }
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
        text: tip
        Keys.onReturnPressed: roundButton.clicked()
        Keys.onEnterPressed: roundButton.clicked()
        ToolTip.visible: hovered
        ToolTip.delay: 600
        ToolTip.text: tip
        background: YSurface {
            kind: YTheme.Control
            radius: height / 2
            shadow: false
            YFocusRing {
                shown: roundButton.visualFocus
                radius: height / 2
            }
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

    component UnreadBadge: Rectangle {
        id: countBadge
        property string text
        property color tint: YTheme.accent
        implicitWidth: label.implicitWidth + 2 * YTheme.badgePaddingX
        implicitHeight: Math.max(16, label.implicitHeight + 2 * YTheme.badgePaddingY)
        radius: height / 2
        color: YTheme.opacity(tint, YTheme.dark ? 0.18 : 0.13)
        border.width: YTheme.strokeHairline
        border.color: YTheme.opacity(tint, 0.32)
        YText {
            id: label
            anchors.centerIn: parent
            text: Loc.t(countBadge.text)
            size: YTheme.textBadge
            weight: Font.Bold
            color: countBadge.tint
        }
    }

    component BarOf: Item {
        id: barOf
        property var model: []
        property string selected
        property real tabHeight
        property real inset: YTheme.spaceXs
        property real selectedRadius: YTheme.radiusControl
        property real titleSize: YTheme.textSubtitle
        property bool titleAlwaysBold: false
        property var barFill: undefined
        readonly property bool segments: barFill !== undefined
        signal picked(string value)
        implicitHeight: tabHeight + 2 * inset
        YRoundedSurfaceBackground {
            anchors.fill: parent
            kind: YTheme.Control
            radius: YTheme.radiusControl + 2
            fill: barOf.barFill
            stroke: true
            lineWidth: barOf.segments ? 0.45 : 0.5
        }
        // The tabs share the width evenly in a Row, which stays while a new set of tabs is made.
        Row {
            id: barTabs
            anchors.fill: parent
            anchors.margins: barOf.inset
            spacing: YTheme.spaceXs + 1
            Repeater {
                id: barTabRepeater
                model: barOf.model
                delegate: AbstractButton {
                    id: tabButton
                    required property var modelData
                    readonly property bool isSelected: modelData.value === barOf.selected
                    objectName: "tab_" + modelData.value
                    Accessible.role: Accessible.PageTab
                    Accessible.name: Loc.t(tabButton.modelData.title)
                    Accessible.selectable: true
                    Accessible.selected: tabButton.isSelected
                    Keys.onReturnPressed: tabButton.clicked()
                    Keys.onEnterPressed: tabButton.clicked()
                    YFocusRing { shown: tabButton.visualFocus; radius: barOf.selectedRadius + YTheme.strokeFocusRing }
                    width: (barTabs.width - barTabs.spacing * (barTabRepeater.count - 1)) / Math.max(1, barTabRepeater.count)
                    height: barOf.tabHeight
                    y: (barTabs.height - height) / 2
                    onClicked: barOf.picked(modelData.value)
                    background: Rectangle {
                        radius: barOf.selectedRadius
                        color: tabButton.isSelected ? YTheme.opacity(YTheme.controlSurface, barOf.segments ? 1 : 0.94) : "transparent"
                        border.width: barOf.segments ? 0.5 : 0.55
                        border.color: tabButton.isSelected ? YTheme.opacity(YTheme.border, barOf.segments ? 0.75 : 0.85) : "transparent"
                    }
                    contentItem: Item {
                        RowLayout {
                            anchors.centerIn: parent
                            width: Math.min(implicitWidth, parent.width)
                            spacing: barOf.segments ? YTheme.spaceS : YTheme.spaceS + 1
                            YIcon {
                                visible: tabButton.modelData.icon.length > 0
                                name: tabButton.modelData.icon
                                size: YTheme.textSubtitle
                                color: tabButton.isSelected ? YTheme.textPrimary : YTheme.textSecondary
                            }
                            YText {
                                Layout.fillWidth: true
                                text: Loc.t(tabButton.modelData.title)
                                size: barOf.titleSize
                                weight: tabButton.isSelected || barOf.titleAlwaysBold ? Font.DemiBold : Font.Medium
                                color: tabButton.isSelected ? YTheme.textPrimary : YTheme.textSecondary
                                maximumLineCount: 1
                                elide: Text.ElideRight
                            }
                            UnreadBadge {
                                objectName: "badge"
                                visible: tabButton.modelData.badge >= 1
                                text: NotificationDrawerTexts.badgeText(tabButton.modelData.badge)
                                tint: barOf.segments ? YTheme.accent : YTheme.success
                            }
                        }
                    }
                }
            }
        }
    }
}
