pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI
import Yorvane.Kit
import Yorvane.Localization
import Yorvane.AllTasks

// The work tab's project filter: "All projects", then one button per project of the tab's entries, the busiest
// first, each with its project's icon and its number of entries; at the right end the open and completed
// counts of the list. The selection belongs to the screen; the summary reports choices and keeps only its
// scroll position (0 is "All projects", i + 1 the option at index i).
YSurface {
    id: summary

    // AllTasksProjectOptionEntry rows (AllTasksRows.projectOptions).
    property QtObject options: null
    property int totalCount: 0
    // Empty for all projects.
    property string selectedProjectId
    property int scrollTarget: 0
    // Where uploaded project icons are read from.
    property dataStoreHandle store
    // The URL of a project's icon tile, from the host (a view of the projects module); a project shows the
    // folder symbol without it.
    property string projectTileSource
    property bool hasSummary: false
    property int openCount: 0
    property int doneCount: 0
    property int totalDoneCount: 0

    // A project id, or empty for all projects.
    signal projectPicked(string projectId)

    readonly property int optionCount: buttons.count
    readonly property bool showsArrows: optionCount >= 4

    kind: YTheme.Card
    radius: YTheme.radiusCard
    stroke: true
    shadow: false
    implicitHeight: 29 + 20
    implicitWidth: 600

    function centreOn(entry: Item) {
        if (!entry)
            return
        const centre = entry.x + entry.width / 2 - flick.width / 2
        scrollAnimation.to = Math.max(0, Math.min(centre, flick.contentWidth - flick.width))
        scrollAnimation.restart()
    }
    onScrollTargetChanged: centreOn(scrollTarget === 0 ? allButton : buttons.itemAt(scrollTarget - 1))

    component ProjectButton: AbstractButton {
        id: button
        property bool selected
        property int entryCount
        // A YProject, or undefined: a project the screen does not know shows the folder like "All projects".
        property var tileProject
        readonly property bool hasProject: tileProject !== undefined && tileProject !== null
        hoverEnabled: true
        focusPolicy: Qt.TabFocus
        Keys.onReturnPressed: button.clicked()
        Keys.onEnterPressed: button.clicked()
        YFocusRing { shown: button.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
        implicitHeight: 29
        leftPadding: YTheme.spaceL
        rightPadding: YTheme.spaceL
        implicitWidth: implicitContentWidth + leftPadding + rightPadding
        background: YRoundedSurfaceBackground {
            kind: YTheme.Control
            radius: YTheme.radiusControl
            stroke: true
            lineWidth: 0.55
            fill: button.selected ? YTheme.accentSoft : undefined
            fillOpacity: button.selected ? (YTheme.dark ? 0.54 : 0.34) : undefined
        }
        contentItem: Row {
                spacing: 7
                Item {
                    width: 18
                    height: 18
                    anchors.verticalCenter: parent.verticalCenter
                    YIcon {
                        anchors.centerIn: parent
                        visible: !button.hasProject || summary.projectTileSource.length === 0
                        name: button.selected ? "folder.fill" : "folder"
                        size: 10.5
                        color: button.selected ? YTheme.accent : YTheme.textTertiary
                    }
                    // The host's project tile, by its URL (a feature never imports another).
                    Loader {
                        objectName: "projectTile"
                        anchors.fill: parent
                        active: button.hasProject && summary.projectTileSource.length > 0
                        readonly property var project: button.tileProject
                        function make() {
                            if (active)
                                setSource(summary.projectTileSource, { project: button.tileProject, store: summary.store, size: 18 });
                        }
                        onActiveChanged: make()
                        onProjectChanged: make()
                        Component.onCompleted: make()
                    }
                }
                YText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: button.text
                    size: 11.5
                    weight: Font.DemiBold
                    color: button.selected ? YTheme.textPrimary : YTheme.textSecondary
                    maximumLineCount: 1
                }
                YTabularText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: button.entryCount
                    size: 10.5
                    weight: Font.Bold
                    color: button.selected ? YTheme.accent : YTheme.textTertiary
                }
        }
    }

    Row {
        anchors.fill: parent
        anchors.leftMargin: YTheme.spaceM
        anchors.rightMargin: YTheme.spaceM
        anchors.topMargin: YTheme.spaceL
        anchors.bottomMargin: YTheme.spaceL
        spacing: YTheme.spaceM

        AllTasksRailArrow {
            objectName: "summaryLeft"
            visible: summary.showsArrows
            implicitWidth: 24
            implicitHeight: 29
            cornerRadius: YTheme.radiusControl
            enabled: summary.scrollTarget > 0
            onClicked: summary.scrollTarget = Math.max(summary.scrollTarget - 1, 0)
        }

        Flickable {
            id: flick
            width: parent.width - (summary.showsArrows ? 2 * (24 + 8) : 0)
                   - (statusSummary.visible ? statusSummary.width + 8 : 0)
            height: parent.height
            contentWidth: buttonRow.implicitWidth
            contentHeight: height
            clip: true
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            // The arrows step it; the indicator says that it holds more than it shows.
            ScrollIndicator.horizontal: ScrollIndicator {}

            NumberAnimation on contentX { id: scrollAnimation; running: false; duration: 180; easing.type: Easing.OutCubic }

            Row {
                id: buttonRow
                spacing: YTheme.spaceM
                ProjectButton {
                    id: allButton
                    objectName: "allProjects"
                    text: Loc.t("All projects")
                    entryCount: summary.totalCount
                    selected: summary.selectedProjectId.length === 0
                    onClicked: {
                        summary.projectPicked("")
                        summary.scrollTarget = 0
                    }
                }
                Repeater {
                    id: buttons
                    model: summary.options
                    delegate: ProjectButton {
                        required property string projectId
                        required property string name
                        required property int count
                        required property int index
                        required property var project
                        text: name
                        entryCount: count
                        tileProject: project
                        selected: summary.selectedProjectId === projectId
                        onClicked: {
                            summary.projectPicked(projectId)
                            summary.scrollTarget = index + 1
                        }
                    }
                }
            }
        }

        AllTasksRailArrow {
            objectName: "summaryRight"
            visible: summary.showsArrows
            leading: false
            implicitWidth: 24
            implicitHeight: 29
            cornerRadius: YTheme.radiusControl
            enabled: summary.scrollTarget < summary.optionCount
            onClicked: summary.scrollTarget = Math.min(summary.scrollTarget + 1, summary.optionCount)
        }

        AllTasksStatusSummary {
            id: statusSummary
            objectName: "workStatusSummary"
            visible: summary.hasSummary
            anchors.verticalCenter: parent.verticalCenter
            openCount: summary.openCount
            doneCount: summary.doneCount
            totalCount: summary.totalDoneCount
        }
    }
}
