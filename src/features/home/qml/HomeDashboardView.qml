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
        languageCode: Loc.languageCode
        localePreferences: Loc.localePreferences
    }

    // A module of the shell to open ("allTasks", "projects").
    signal openModule(string module)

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

    EmptyState {
        objectName: "homeError"
        anchors.fill: parent
        visible: !screen.model.isLoading && !screen.model.hasSnapshot && screen.model.errorMessage.length > 0
        systemImage: "exclamationmark.triangle"
        title: "Could not load Home"
        message: screen.model.errorMessage
        actionLabel: "Retry"
        action: Action {
            onTriggered: screen.model.loadAll()
        }
    }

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
                width: parent.width
                spacing: 14

                HomeInlineErrorBanner {
                    objectName: "homeBanner"
                    Layout.fillWidth: true
                    visible: screen.model.banner !== "none"
                    message: screen.model.banner === "action" ? screen.model.actionError
                             : HomePresentation.refreshFailed(screen.model.errorMessage, Loc.languageCode)
                    canDismiss: screen.model.banner === "action"
                    canRetry: screen.model.banner === "refresh"
                    onDismiss: screen.model.dismissActionError()
                    onRetry: screen.model.loadAll()
                }

                GridLayout {
                    objectName: "homeCards"
                    Layout.fillWidth: true
                    columns: scroll.arrangement === "narrow" ? 1 : 2
                    columnSpacing: 14
                    rowSpacing: 14

                    HomeTodayFocusCard {
                        objectName: "todayFocusCard"
                        model: screen.model
                        Layout.preferredWidth: 1
                        // At least the design's height; more when the day's rows need it, so nothing is cut.
                        Layout.minimumHeight: Math.max(implicitHeight, scroll.arrangement === "wide" ? 390
                                                       : scroll.arrangement === "medium" ? 340 : 0)
                        Layout.fillHeight: scroll.arrangement !== "narrow"
                        onOpenAllTasks: screen.openModule("allTasks")
                    }

                    HomeWeatherCard {
                        objectName: "weatherCard"
                        Layout.fillWidth: scroll.arrangement !== "wide"
                        Layout.preferredWidth: scroll.arrangement === "wide" ? scroll.sideWidth : 1
                        Layout.fillHeight: scroll.arrangement !== "narrow"
                        Layout.minimumHeight: implicitHeight
                        snapshot: screen.model.weatherSnapshot
                        manualLocation: screen.model.manualWeatherLocation
                        weather: screen.weather
                        onManualLocationEdited: text => screen.model.manualWeatherLocation = text
                        onSaveManualLocation: screen.model.saveManualLocation()
                        onUseCurrentLocation: screen.model.useCurrentWeatherLocation()
                    }

                    HomeProjectPulseCard {
                        objectName: "projectPulseCard"
                        model: screen.model
                        Layout.columnSpan: scroll.arrangement === "narrow" ? 1 : 2
                        Layout.fillHeight: false
                        Layout.minimumHeight: scroll.arrangement === "narrow" ? -1 : 270
                        onOpenProjects: screen.openModule("projects")
                    }
                }
            }
        }
    }
}
