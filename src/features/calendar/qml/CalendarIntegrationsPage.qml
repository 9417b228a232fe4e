import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Kit
import Yorvane.Localization
import Yorvane.Calendar

// Settings > Calendar Integrations: the calendar files chosen on this computer and the backend's calendar
// events, merged into one list; a chosen event is imported, or made into a task or a reminder for the person
// or a cloud project. Events stay read-only. The page owns its model; the host hands it the services, the
// data store and the connection callbacks the application receives.
PageScroll {
    id: root

    property calendarServices services
    property dataStoreHandle store
    // Raised by the application when a calendar account connection comes back; its message goes with it.
    property int callbackRevision: 0
    property string callbackMessage
    readonly property CalendarIntegrationsModel calendarModel: calendar

    objectName: "calendarIntegrationsPage"
    maxWidth: 2000

    CalendarIntegrationsModel {
        id: calendar
        services: root.services
        store: root.store
        languageCode: Loc.languageCode
        localePreferences: Loc.localePreferences
    }
    Component.onCompleted: calendar.appear()
    onCallbackRevisionChanged: calendar.showConnectionCallback(root.callbackMessage)

    function chooseFiles() { fileDialog.open(); }
    function chooseFolder() { folderDialog.open(); }

    PageHeader {
        title: "Calendar Integrations"
        subtitle: "Import only the calendar events you choose from calendar files on this computer."
    }

    ContentCard {
        title: "Connections"
        subtitle: "Calendar events stay read-only until you choose Create Task or Create Reminder."
        padding: 18

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            STControlRow {
                icon: "calendar"
                iconTint: YTheme.textPrimary
                title: "Calendar files"
                subtitle: "Reads the calendar files you choose on this computer; nothing leaves it until you import an event."
                trailingSpacing: 8

                StatusPill {
                    objectName: "calendarStatusPill"
                    label: calendar.statusLabel
                    tint: YTheme[calendar.statusTint]
                    withDot: true
                }
                STSecondaryButton {
                    objectName: "loadEventsButton"
                    visible: calendar.accessState !== "notDetermined"
                    label: "Load Events"
                    systemImage: "tray.and.arrow.down"
                    tint: calendar.accessState === "authorized" ? YTheme.textPrimary : YTheme.textTertiary
                    enabled: calendar.accessState === "authorized" && !calendar.isReadingCalendars
                    onClicked: calendar.loadLocalEvents()
                }
                STSecondaryButton {
                    id: chooseButton
                    objectName: "chooseCalendarsButton"
                    label: calendar.isChoosing ? "Choosing" : "Choose Calendars…"
                    systemImage: "calendar.badge.plus"
                    tint: YTheme.textPrimary
                    enabled: !calendar.isChoosing
                    onClicked: chooseMenu.popup(chooseButton, 0, chooseButton.height + 2)
                }
            }
            // The chosen files and folders, each with what its last read found.
            ColumnLayout {
                objectName: "calendarSourceList"
                visible: calendar.sourceCount > 0
                Layout.fillWidth: true
                Layout.topMargin: 10
                spacing: 8
                Repeater {
                    model: calendar.sources
                    delegate: RowLayout {
                        id: sourceRow
                        required property calendarSourceEntry modelData
                        objectName: "calendarSourceRow"
                        Layout.fillWidth: true
                        spacing: 10
                        YIcon {
                            name: sourceRow.modelData.folder ? "folder" : "doc.text"
                            size: 13
                            color: YTheme.textSecondary
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 1
                            YText {
                                objectName: "calendarSourceName"
                                Layout.fillWidth: true
                                text: sourceRow.modelData.name
                                size: 12.5
                                weight: Font.Medium
                                maximumLineCount: 1
                                elide: Text.ElideMiddle
                            }
                            YText {
                                objectName: "calendarSourceState"
                                Layout.fillWidth: true
                                text: sourceRow.modelData.stateText
                                size: 11.5
                                color: YTheme[sourceRow.modelData.stateTint]
                                wrapMode: Text.WordWrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                            }
                        }
                        STSecondaryButton {
                            objectName: "removeCalendarSourceButton"
                            label: sourceRow.modelData.removing ? "Removing" : "Remove"
                            systemImage: "minus.circle"
                            tint: YTheme.textPrimary
                            enabled: !sourceRow.modelData.removing
                            // qmllint disable unqualified
                            onClicked: calendar.removeSource(sourceRow.modelData.path)
                            // qmllint enable unqualified
                        }
                    }
                }
            }
            Item {
                visible: !calendar.cloudAvailable || calendar.errorMessage.length > 0 || calendar.actionMessage.length > 0
                implicitHeight: 12
            }
            STInfoRow {
                objectName: "calendarNeedsCloud"
                visible: !calendar.cloudAvailable
                icon: "internaldrive"
                text: "Importing events and making tasks or reminders of them needs a Yorvane Cloud account. The demo keeps its data on this computer."
            }
            STInfoRow {
                objectName: "calendarErrorRow"
                visible: calendar.errorMessage.length > 0
                icon: "exclamationmark.triangle"
                text: calendar.errorMessage
                tint: YTheme.danger
            }
            STInfoRow {
                objectName: "calendarActionRow"
                visible: calendar.errorMessage.length === 0 && calendar.actionMessage.length > 0
                icon: "checkmark.circle"
                text: calendar.actionMessage
                tint: YTheme.success
            }
        }
    }

    ContentCard {
        title: "Calendar Events"
        subtitle: "Events from your calendar files stay read-only until you import one or create a task/reminder."
        padding: 18
        // The card makes its trailing view in its own file; the view still reads this page's model by id,
        // which the linter cannot follow into the component.
        // qmllint disable unqualified
        trailing: Component {
            STSecondaryButton {
                objectName: "refreshEventsButton"
                label: calendar.isLoadingEvents ? "Loading" : "Refresh Events"
                systemImage: "arrow.clockwise"
                tint: YTheme.accent
                enabled: calendar.cloudAvailable && !calendar.isLoadingEvents
                onClicked: calendar.loadBackendEvents()
            }
        }
        // qmllint enable unqualified

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 14

            // Where a made task or reminder goes.
            Item {
                Layout.fillWidth: true
                implicitHeight: destinationRow.implicitHeight + 20
                YSurface {
                    anchors.fill: parent
                    kind: YTheme.Control
                    radius: 10
                    stroke: true
                    shadow: false
                }
                RowLayout {
                    id: destinationRow
                    anchors.fill: parent
                    anchors.margins: 10
                    spacing: 10
                    YText {
                        text: Loc.t("Create in")
                        size: 12.5
                        weight: Font.Medium
                        color: YTheme.textSecondary
                    }
                    STMenuPicker {
                        objectName: "destinationPicker"
                        Layout.preferredWidth: 220
                        optionModel: calendar.destinationOptions
                        selectedValue: calendar.selectedDestination
                        title: calendar.selectedDestinationTitle
                        onPicked: value => calendar.selectedDestination = value
                    }
                    YText {
                        Layout.fillWidth: true
                        text: Loc.t("Project options are cloud projects available to this account.")
                        size: 11.5
                        color: YTheme.textTertiary
                        // A long language takes a second line rather than lose the sentence's end.
                        wrapMode: Text.WordWrap
                    }
                }
            }

            // The selected event and what can be done with it.
            Item {
                Layout.fillWidth: true
                implicitHeight: actionStrip.implicitHeight + 24
                YSurface {
                    anchors.fill: parent
                    kind: YTheme.Control
                    radius: 12
                    stroke: true
                    shadow: false
                }
                // What is chosen (or the hint) on a line of its own, the buttons under it: in a language with
                // long labels they wrap rather than push the card past the page.
                ColumnLayout {
                    id: actionStrip
                    anchors.fill: parent
                    anchors.margins: 12
                    spacing: 10
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 10
                        CalendarProviderBadge {
                            visible: calendar.hasSelectedEvent
                            name: calendar.selectedEntry.providerName
                            symbol: calendar.selectedEntry.providerSymbol
                            colorText: calendar.selectedEntry.providerColor
                        }
                        ColumnLayout {
                            visible: calendar.hasSelectedEvent
                            Layout.fillWidth: true
                            spacing: 2
                            YText {
                                objectName: "selectedTitle"
                                Layout.fillWidth: true
                                text: calendar.selectedEntry.title
                                size: 13
                                weight: Font.DemiBold
                                maximumLineCount: 1
                                elide: Text.ElideRight
                            }
                            YText {
                                objectName: "selectedFor"
                                Layout.fillWidth: true
                                text: calendar.selectedForText
                                size: 11.5
                                color: YTheme.textTertiary
                                elide: Text.ElideRight
                            }
                        }
                        YIcon {
                            visible: !calendar.hasSelectedEvent
                            name: "hand.tap"
                            size: 13
                            color: YTheme.textTertiary
                        }
                        YText {
                            objectName: "selectHint"
                            visible: !calendar.hasSelectedEvent
                            Layout.fillWidth: true
                            text: Loc.t("Select a calendar event before importing or creating a task/reminder.")
                            size: 12.5
                            color: YTheme.textTertiary
                            wrapMode: Text.WordWrap
                        }
                    }
                    Flow {
                        objectName: "selectedEventActions"
                        Layout.fillWidth: true
                        spacing: 10
                        STSecondaryButton {
                            objectName: "importButton"
                            label: calendar.importButtonTitle
                            systemImage: "tray.and.arrow.down"
                            enabled: calendar.canImportSelectedEvent
                            tint: enabled ? YTheme.accent : YTheme.textTertiary
                            onClicked: calendar.importSelectedEvent()
                        }
                        STSecondaryButton {
                            objectName: "taskButton"
                            label: calendar.taskButtonTitle
                            systemImage: "checkmark.circle"
                            enabled: calendar.canCreateFromSelectedEvent
                            tint: enabled ? YTheme.accent : YTheme.textTertiary
                            onClicked: calendar.createTaskFromSelectedEvent()
                        }
                        STSecondaryButton {
                            objectName: "reminderButton"
                            label: calendar.reminderButtonTitle
                            systemImage: "bell.badge"
                            enabled: calendar.canCreateFromSelectedEvent
                            tint: enabled ? YTheme.accent : YTheme.textTertiary
                            onClicked: calendar.createReminderFromSelectedEvent()
                        }
                    }
                }
            }

            Item {
                visible: calendar.eventCount === 0
                Layout.fillWidth: true
                implicitHeight: 220
                YSurface {
                    anchors.fill: parent
                    kind: YTheme.Control
                    radius: 12
                    stroke: true
                    shadow: false
                }
                EmptyState {
                    objectName: "calendarEmptyState"
                    anchors.fill: parent
                    systemImage: "calendar.badge.clock"
                    title: "No imported events"
                    message: "Choose calendar files on this computer, load their events, then import the event you choose."
                }
            }

            ColumnLayout {
                visible: calendar.eventCount > 0
                Layout.fillWidth: true
                spacing: 8
                Repeater {
                    objectName: "calendarEventList"
                    model: calendar.events
                    delegate: CalendarImportEventRow {
                        required property calendarEventEntry modelData
                        Layout.fillWidth: true
                        entry: modelData
                        // qmllint disable unqualified
                        onClicked: calendar.selectedEventId = modelData.eventId
                        // qmllint enable unqualified
                    }
                }
                STInfoRow {
                    objectName: "hiddenEventsRow"
                    visible: calendar.hiddenEventsText.length > 0
                    icon: "line.3.horizontal.decrease.circle"
                    text: calendar.hiddenEventsText
                    tint: YTheme.textTertiary
                }
            }
        }
    }

    Menu {
        id: chooseMenu
        objectName: "chooseCalendarsMenu"
        background: YRoundedSurfaceBackground {
            implicitWidth: 200
            kind: YTheme.Card
            radius: 10
            fill: YTheme.popupSurface
            fillOpacity: 1
            stroke: true
            shadow: true
        }
        ChooseItem {
            objectName: "chooseFilesItem"
            text: Loc.t("Calendar Files…")
            onTriggered: root.chooseFiles()
        }
        ChooseItem {
            objectName: "chooseFolderItem"
            text: Loc.t("Calendar Folder…")
            onTriggered: root.chooseFolder()
        }
    }

    YFileDialog {
        id: fileDialog
        objectName: "calendarFileDialog"
        currentFolder: DialogFolders.start
        title: Loc.t("Choose Calendar Files")
        fileMode: YFileDialog.OpenFiles
        nameFilters: [Loc.t("Calendar files") + " (*.ics)"]
        onAccepted: calendar.chooseCalendarFiles(selectedFiles)
    }
    YFileDialog {
        fileMode: YFileDialog.Folder
        id: folderDialog
        objectName: "calendarFolderDialog"
        currentFolder: DialogFolders.start
        title: Loc.t("Choose a Calendar Folder")
        onAccepted: calendar.chooseCalendarFolder(selectedFolder)
    }

    component ChooseItem: MenuItem {
        id: item
        contentItem: YText {
            text: item.text
            color: YTheme.textPrimary
        }
        background: Rectangle {
            radius: 6
            color: item.highlighted ? YTheme.hover : "transparent"
        }
    }
}
