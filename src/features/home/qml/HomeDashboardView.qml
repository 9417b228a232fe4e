pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic
import Yorvane.UI
import Yorvane.Kit
import Yorvane.Localization
import Yorvane.Weather
import Yorvane.Home

// The Home screen: everything loads each time it is shown; while nothing has loaded yet a spinner or the
// failure, then the cards in one of three arrangements chosen by the width, with the one banner of a failed
// tick or refresh above them.
Item {
    id: screen

    property dataStoreHandle store
    property weatherServices weather
    property overviewNotificationsHandle notifications
    // Bumped by the region sheet; with the language, country and clock it decides when the weather is read
    // again.
    property int weatherSetupRevision: 0
    property HomeDashboardModel model: HomeDashboardModel {
        store: screen.store
        weather: screen.weather
        notifications: screen.notifications
        window: screen.Window.window
        languageCode: Loc.languageCode
        localePreferences: Loc.localePreferences
    }

    // What the local and cloud card tells: where the data lives, the workspace's storage, the backend
    // connection ("loading", "unavailable", "offline", "idle" or "online") with its message, and whether the
    // account is a company's member.
    property string dataMode: "local"
    property string workspaceSyncMode: "local"
    property string connectionKind: "idle"
    property string connectionMessage
    property bool hasMembership: false

    // A module of the shell to open ("allTasks", "projects", "personal", "agenda").
    signal openModule(string module)
    // The new project composer, in Projects.
    signal requestProjectComposer
    // A section of Personal ("finance", or empty for its first).
    signal openPersonalSection(string section)
    // One project at one of its tabs.
    signal openProject(string projectId, string tab)
    // The project list, with the tab a project opens at.
    signal openProjectsAtTab(string tab)

    objectName: "homeDashboard"

    readonly property string weatherToken: HomePresentation.weatherToken(screen.weatherSetupRevision, Loc.languageCode,
                                                                          Loc.localePreferences)
    property bool shown: false
    onWeatherTokenChanged: {
        if (screen.shown)
            screen.model.reloadWeatherSettings();
    }
    Component.onCompleted: {
        screen.model.loadAll();
        screen.shown = true;
    }

    // A place for a card in one arrangement: the card is drawn in it while the arrangement is in force, and it
    // is as tall as the card needs, or the arrangement's least height.
    // Only the arrangement in force is visible, so the slot that shows takes the card.
    // Its width is the arrangement's alone, from the page's width: a card lays itself out for the width it is
    // given (the finance card picks its rows' shape from it), so a width that followed the card's own wish
    // would change with every layout it makes and never settle.
    component Slot: Item {
        id: slot
        property Item card
        property real minimumHeight: 0
        readonly property bool holds: slot.card !== null && slot.card.parent === slot
        implicitWidth: 0
        implicitHeight: slot.holds ? Math.max(slot.card.implicitHeight, slot.minimumHeight) : 0
        Layout.minimumHeight: slot.implicitHeight
        function claim() {
            if (slot.visible && slot.card && slot.card.parent !== slot)
                slot.card.parent = slot;
        }
        onVisibleChanged: slot.claim()
        onCardChanged: slot.claim()
    }

    // The cards, made once; each sits in the slot of the arrangement in force.
    Item {
        visible: false

        HomeFinanceCard {
            id: financeCard
            objectName: "financeCard"
            anchors.fill: parent
            model: screen.model
            onAddProject: screen.requestProjectComposer()
            onOpenPersonal: screen.openPersonalSection("finance")
            onOpenProject: projectId => screen.openProject(projectId, "finance")
            onOpenProjects: screen.openProjectsAtTab("finance")
        }
        HomeTodayFocusCard {
            id: focusCard
            objectName: "todayFocusCard"
            anchors.fill: parent
            model: screen.model
            onOpenAllTasks: screen.openModule("allTasks")
        }
        HomeWeatherCard {
            id: weatherCard
            objectName: "weatherCard"
            anchors.fill: parent
            snapshot: screen.model.weatherSnapshot
            manualLocation: screen.model.manualWeatherLocation
            weather: screen.weather
            onManualLocationEdited: text => screen.model.manualWeatherLocation = text
            onSaveManualLocation: screen.model.saveManualLocation()
            onUseCurrentLocation: screen.model.useCurrentWeatherLocation()
        }
        HomeSyncStatusCard {
            id: syncCard
            objectName: "syncStatusCard"
            anchors.fill: parent
            model: screen.model
            dataMode: screen.dataMode
            workspaceSyncMode: screen.workspaceSyncMode
            connectionKind: screen.connectionKind
            connectionMessage: screen.connectionMessage
            hasMembership: screen.hasMembership
        }
        HomeDocsVaultCard {
            id: docsCard
            objectName: "docsVaultCard"
            anchors.fill: parent
            model: screen.model
            onOpenPersonal: screen.openPersonalSection("")
        }
        HomeProjectPulseCard {
            id: pulseCard
            objectName: "projectPulseCard"
            anchors.fill: parent
            model: screen.model
            onOpenProjects: screen.openModule("projects")
        }
        HomeProjectRoadmapsCard {
            id: roadmapsCard
            objectName: "roadmapsCard"
            anchors.fill: parent
            model: screen.model
            onOpenProjects: screen.openModule("projects")
        }
    }

    ColumnLayout {
        objectName: "homeLoading"
        anchors.centerIn: parent
        visible: screen.model.isLoading && !screen.model.hasSnapshot
        spacing: YTheme.spaceM
        BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            running: parent.visible
        }
        YText {
            text: Loc.t("Loading Home")
            color: YTheme.textSecondary
        }
    }

    // Made only when the first load has failed.
    Repeater {
        model: !screen.model.isLoading && !screen.model.hasSnapshot && screen.model.errorMessage.length > 0 ? 1 : 0
        delegate: EmptyState {
            objectName: "homeError"
            anchors.fill: parent
            systemImage: "exclamationmark.triangle"
            title: "Could not load Home"
            message: screen.model.errorMessage
            actionLabel: "Retry"
            action: Action {
                onTriggered: screen.model.loadAll()
            }
        }
    }

    // Tab through the cards scrolls the one with the keyboard into sight.
    FocusFollower {}

    Flickable {
        id: scroll
        objectName: "homeScroll"
        anchors.fill: parent
        visible: screen.model.hasSnapshot
        contentWidth: width
        contentHeight: container.implicitHeight + 48
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        readonly property string arrangement: HomePresentation.arrangement(scroll.width)
        readonly property real sideWidth: HomePresentation.sideWidth(scroll.width)

        PageContainer {
            id: container
            y: 24
            width: scroll.width
            maxWidth: 2000
            horizontalPadding: 28

            ColumnLayout {
                id: cards
                width: parent.width
                spacing: 14

                // Made while there is something to tell, in a Column that the layout keeps.
                Column {
                    id: bannerSlot
                    Layout.fillWidth: true
                    visible: bannerSlotRepeater.count > 0
                    Repeater {
                        id: bannerSlotRepeater
                        model: screen.model.banner !== "none" ? 1 : 0
                        delegate: HomeInlineErrorBanner {
                            objectName: "homeBanner"
                            width: bannerSlot.width
                            message: screen.model.banner === "action" ? screen.model.actionError
                                     : screen.model.banner === "leftOut" ? screen.model.recordsLeftOutNotice
                                     : HomePresentation.refreshFailed(screen.model.errorMessage, Loc.languageCode)
                            canDismiss: screen.model.banner === "action"
                            canRetry: screen.model.banner === "refresh"
                            onDismiss: screen.model.dismissActionError()
                            onRetry: screen.model.loadAll()
                        }
                    }
                }

                // One layout per arrangement, each a set of slots; every card is made once and sits in its slot
                // of the arrangement in force, so its state and rows survive a change of width.
                RowLayout {
                    objectName: "wideCards"
                    visible: scroll.arrangement === "wide"
                    Layout.fillWidth: true
                    spacing: 14
                    Slot {
                        card: financeCard
                        minimumHeight: 390
                        Layout.preferredWidth: scroll.sideWidth
                        Layout.maximumWidth: scroll.sideWidth
                        Layout.fillWidth: false
                        Layout.fillHeight: true
                        Layout.alignment: Qt.AlignTop
                    }
                    Slot {
                        card: focusCard
                        minimumHeight: 390
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.alignment: Qt.AlignTop
                    }
                    ColumnLayout {
                        Layout.preferredWidth: scroll.sideWidth
                        Layout.maximumWidth: scroll.sideWidth
                        Layout.fillWidth: false
                        Layout.fillHeight: true
                        spacing: 14
                        Slot {
                            card: weatherCard
                            minimumHeight: 188
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                        }
                        Slot {
                            card: syncCard
                            minimumHeight: 188
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                        }
                    }
                }
                RowLayout {
                    visible: scroll.arrangement === "wide"
                    Layout.fillWidth: true
                    spacing: 14
                    Slot {
                        card: docsCard
                        minimumHeight: 248
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.fillHeight: true
                    }
                    Slot {
                        card: pulseCard
                        minimumHeight: 270
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.fillHeight: true
                    }
                    Slot {
                        card: roadmapsCard
                        minimumHeight: 248
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.fillHeight: true
                    }
                }

                GridLayout {
                    objectName: "mediumCards"
                    visible: scroll.arrangement === "medium"
                    Layout.fillWidth: true
                    columns: 2
                    columnSpacing: 14
                    rowSpacing: 14
                    Slot {
                        card: financeCard
                        minimumHeight: 340
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.fillHeight: true
                    }
                    Slot {
                        card: focusCard
                        minimumHeight: 340
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.fillHeight: true
                    }
                    Slot {
                        card: weatherCard
                        minimumHeight: 222
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.fillHeight: true
                    }
                    Slot {
                        card: syncCard
                        minimumHeight: 222
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.fillHeight: true
                    }
                    Slot {
                        card: docsCard
                        minimumHeight: 222
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.fillHeight: true
                    }
                    Slot {
                        card: pulseCard
                        minimumHeight: 286
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.fillHeight: true
                    }
                    Slot {
                        card: roadmapsCard
                        minimumHeight: 250
                        Layout.columnSpan: 2
                        Layout.fillWidth: true
                    }
                }

                ColumnLayout {
                    objectName: "narrowCards"
                    visible: scroll.arrangement === "narrow"
                    Layout.fillWidth: true
                    spacing: 14
                    Slot {
                        card: focusCard
                        Layout.fillWidth: true
                    }
                    Slot {
                        card: weatherCard
                        Layout.fillWidth: true
                    }
                    Slot {
                        card: financeCard
                        Layout.fillWidth: true
                    }
                    Slot {
                        card: pulseCard
                        Layout.fillWidth: true
                    }
                    Slot {
                        card: syncCard
                        Layout.fillWidth: true
                    }
                    Slot {
                        card: docsCard
                        Layout.fillWidth: true
                    }
                    Slot {
                        card: roadmapsCard
                        Layout.fillWidth: true
                    }
                }

                // The last card is below the fold of a usual window: it is made right after the first frame,
                // unless the loaded cards above it leave its top in sight; it is made in a Column the layout keeps.
                Column {
                    id: timelineSlot
                    Layout.fillWidth: true
                    visible: timelineSlotRepeater.count > 0
                    Repeater {
                        id: timelineSlotRepeater
                        model: screen.timelineWanted ? 1 : 0
                        delegate: HomeAgendaTimelineCard {
                            objectName: "agendaTimelineCard"
                            width: timelineSlot.width
                            model: screen.model
                            onOpenAgenda: screen.openModule("agenda")
                        }
                    }
                }
            }
        }
    }

    // The timeline card is made in the first frame if the loaded cards above it leave its top in sight, else
    // right after it. Only that frame's polish knows where the cards are: a hidden window lays nothing out.
    FirstFrameWatch {
        id: frameWatch
        onAboutToDraw: {
            cards.ensurePolished();
            if (scroll.visible && container.y + cards.height + cards.spacing < scroll.contentY + scroll.height)
                screen.timelineWanted = true;
        }
        onPassedChanged: screen.timelineWanted = true
    }
    property bool timelineWanted: false
}
