pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Kit
import Yorvane.Projects

// The left column of the projects screen: title and new-project button, the All / Active / Archived filter,
// the project cards with their loading, error and empty states, and the selected project's companies.
Item {
    id: root

    property ProjectsListModel model
    property dataStoreHandle store
    // The URL of the vault's company sheet, as ProjectsModuleScreen describes it.
    property string companyEditorSource
    property bool compact: false
    // The filter lives only as long as the pane.
    property string filter: "all"

    // The model shows what the pane's filter keeps.
    Binding {
        when: root.model !== null
        target: root.model
        property: "listFilter"
        value: root.filter
    }
    readonly property bool listEmpty: !model || model.projectCount === 0
    readonly property real sidePadding: compact ? YTheme.spaceXl : YTheme.dashboardCardPadding

    signal newProjectRequested()

    ShellChromeBackground {
        anchors.fill: parent
        secondary: true
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: root.sidePadding
            Layout.rightMargin: root.sidePadding
            Layout.topMargin: YTheme.dashboardCardPadding
            Layout.bottomMargin: YTheme.spaceL
            spacing: root.compact ? YTheme.spaceS : YTheme.spaceM
            YText {
                text: Loc.t("Projects")
                size: root.compact ? YTheme.textCardTitle : YTheme.textHeading
                weight: Font.Bold
            }
            Item { Layout.fillWidth: true }
            NewProjectButton {
                objectName: "newProjectTop"
                compact: true
                onClicked: root.newProjectRequested()
            }
        }

        Item {
            id: filterBar
            Layout.fillWidth: true
            Layout.leftMargin: root.sidePadding
            Layout.rightMargin: root.sidePadding
            Layout.bottomMargin: YTheme.spaceL
            readonly property real inset: root.compact ? YTheme.spaceXxs : ProjectsMetrics.filterInset
            implicitHeight: (root.compact ? ProjectsMetrics.filterTabHeightCompact : ProjectsMetrics.filterTabHeight) + 2 * inset

            YRoundedSurfaceBackground {
                anchors.fill: parent
                kind: YTheme.Control
                radius: YTheme.spaceL
                stroke: true
                lineWidth: YTheme.strokeControl
            }
            Row {
                id: tabs
                anchors.fill: parent
                anchors.margins: filterBar.inset
                readonly property var entries: ProjectsPresentation.filters()
                Repeater {
                    model: tabs.entries
                    Item {
                        id: tab
                        required property var modelData
                        required property int index
                        readonly property bool current: root.filter === modelData.id
                        width: tabs.width / tabs.entries.length
                        height: tabs.height
                        Rectangle {
                            anchors.fill: parent
                            radius: YTheme.radiusControl
                            visible: tab.current
                            color: YTheme.opacity(YTheme.accentSoft, YTheme.dark ? ProjectsMetrics.filterFillDark : ProjectsMetrics.filterFillLight)
                            border.width: ProjectsMetrics.filterStroke
                            border.color: YTheme.opacity(YTheme.accent, ProjectsMetrics.filterStrokeOpacity)
                        }
                        Row {
                            id: tabContent
                            anchors.centerIn: parent
                            spacing: root.compact ? YTheme.spaceXs : ProjectsMetrics.filterIconSpacing
                            // The word matters more than its symbol: the symbol gives way when both cannot fit.
                            readonly property real room: tab.width - 2 * YTheme.spaceXs
                            YIcon {
                                id: tabIcon
                                anchors.verticalCenter: parent.verticalCenter
                                visible: tabTitle.implicitWidth + width + tabContent.spacing <= tabContent.room
                                name: tab.modelData.symbol
                                size: root.compact ? YTheme.iconS : ProjectsMetrics.filterIcon
                                color: tab.current ? YTheme.accent : YTheme.textSecondary
                            }
                            // A longer language's word ("Zarchiwizowane") stays inside its third of the bar: it
                            // takes a smaller size, and only a word too long even so is cut short and told whole
                            // on hover.
                            YText {
                                id: tabTitle
                                anchors.verticalCenter: parent.verticalCenter
                                width: Math.min(implicitWidth, tabIcon.visible
                                                                   ? tabContent.room - tabIcon.width - tabContent.spacing
                                                                   : tabContent.room)
                                fontSizeMode: Text.HorizontalFit
                                minimumPointSize: font.pointSize * 0.8
                                text: Loc.t(tab.modelData.title)
                                size: root.compact ? YTheme.textLabel : YTheme.textSubtitle
                                weight: Font.DemiBold
                                color: tab.current ? YTheme.accent : YTheme.textSecondary
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                YTextTip {
                                    shown: tabTitle.truncated && filterArea.containsMouse
                                    text: tabTitle.text
                                }
                            }
                        }
                        Rectangle {
                            visible: tab.index < tabs.entries.length - 1
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: 1
                            height: ProjectsMetrics.filterSeparatorHeight
                            color: YTheme.opacity(YTheme.divider, ProjectsMetrics.filterSeparatorOpacity)
                        }
                        MouseArea {
                            id: filterArea
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: root.filter = tab.modelData.id
                            activeFocusOnTab: true
                            Accessible.role: Accessible.PageTab
                            Accessible.name: Loc.t(tab.modelData.title)
                            Accessible.selectable: true
                            Accessible.selected: tab.current
                            Accessible.onPressAction: root.filter = tab.modelData.id
                            Keys.onSpacePressed: root.filter = tab.modelData.id
                            Keys.onReturnPressed: root.filter = tab.modelData.id
                            Keys.onEnterPressed: root.filter = tab.modelData.id
                            YFocusRing {
                                shown: filterArea.activeFocus
                                radius: YTheme.radiusControl + YTheme.strokeFocusRing
                            }
                        }
                    }
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: YTheme.divider
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            // A long list makes the cards on screen only, until the person reaches for it.
            YListReach {
                id: listReach
                view: list
                bar: list.ScrollBar.vertical
            }
            // Rows are made only while on screen, so that a long list scrolls within a frame. The last row
            // carries the lower new-project button; without rows the column below shows it under its state.
            ListView {
                id: list
                objectName: "listScroll"
                anchors.fill: parent
                clip: true
                topMargin: YTheme.spaceS
                bottomMargin: YTheme.spaceS
                boundsBehavior: Flickable.StopAtBounds
                cacheBuffer: listReach.cacheBuffer
                model: root.model ? root.model.shownProjects : null
                ScrollBar.vertical: ScrollBar {}

                delegate: ColumnLayout {
                    id: entry
                    required property var project
                    required property bool hasProgress
                    required property int done
                    required property int total
                    required property int percent
                    required property int index
                    readonly property bool last: index === list.count - 1
                    width: list.width
                    spacing: 0
                    ProjectCard {
                        Layout.fillWidth: true
                        project: entry.project
                        hasProgress: entry.hasProgress
                        done: entry.done
                        total: entry.total
                        percent: entry.percent
                        model: root.model
                        store: root.store
                        compact: root.compact
                    }
                    Rectangle {
                        Layout.fillWidth: true
                        Layout.leftMargin: YTheme.dashboardCardPadding
                        Layout.rightMargin: YTheme.dashboardCardPadding
                        visible: !entry.last
                        implicitHeight: 1
                        color: YTheme.opacity(YTheme.divider, YTheme.strokeControl)
                    }
                    // Under the last project only, and made there alone: the lower new-project button and the
                    // message of a failed action, in a Column the row keeps.
                    Column {
                        id: lastSlot
                        visible: lastRows.count > 0
                        Layout.fillWidth: true
                        Repeater {
                            id: lastRows
                            model: entry.last ? 1 : 0
                            ColumnLayout {
                                width: lastSlot.width
                                spacing: 0
                                NewProjectButton {
                                    objectName: "newProjectBottom"
                                    Layout.fillWidth: true
                                    Layout.leftMargin: YTheme.dashboardCardPadding
                                    Layout.rightMargin: YTheme.dashboardCardPadding
                                    Layout.topMargin: YTheme.cardSpacing
                                    Layout.bottomMargin: YTheme.cardSpacing
                                    compact: false
                                    onClicked: root.newProjectRequested()
                                }
                                YText {
                                    objectName: "listMessage"
                                    Layout.fillWidth: true
                                    Layout.margins: YTheme.spaceL
                                    visible: root.model !== null && !root.listEmpty && root.model.errorMessage.length > 0
                                    text: root.model ? Loc.t(root.model.errorMessage) : ""
                                    size: YTheme.textSectionTitle
                                    color: YTheme.warning
                                    wrapMode: Text.Wrap
                                }
                            }
                        }
                    }
                }
            }

            // The loading, error and empty states of the list, made only while it lists nothing.
            Repeater {
                model: list.count === 0 ? 1 : 0
                ColumnLayout {
                    width: parent.width
                    y: YTheme.spaceS
                    spacing: 0
                    objectName: "listStates"
                    BusyIndicator {
                        objectName: "listLoading"
                        Layout.alignment: Qt.AlignHCenter
                        Layout.topMargin: ProjectsMetrics.loadingTop
                        visible: root.model !== null && root.model.isLoading && root.listEmpty
                        running: visible
                        implicitWidth: ProjectsMetrics.loadingSize
                        implicitHeight: ProjectsMetrics.loadingSize
                    }

                    // The error and the empty list's line are made only while they show (the list being read
                    // shows neither), each in a column the layout keeps.
                    Column {
                        id: errorSlot
                        visible: errorLine.count > 0
                        Layout.fillWidth: true
                        Layout.leftMargin: YTheme.spaceXl
                        Layout.rightMargin: YTheme.spaceXl
                        Layout.topMargin: ProjectsMetrics.blockPadding
                        Layout.bottomMargin: ProjectsMetrics.blockPadding
                        Repeater {
                            id: errorLine
                            model: root.model !== null && !root.model.isLoading && root.listEmpty
                                   && root.model.errorMessage.length > 0 ? 1 : 0
                            ColumnLayout {
                                objectName: "listError"
                                width: errorSlot.width
                                spacing: YTheme.spaceS
                                YIcon {
                                    Layout.alignment: Qt.AlignHCenter
                                    name: "exclamationmark.triangle"
                                    size: ProjectsMetrics.blockIcon
                                    color: YTheme.warning
                                }
                                YText {
                                    Layout.alignment: Qt.AlignHCenter
                                    text: Loc.t("Couldn't load projects")
                                    size: YTheme.textCaption
                                    weight: Font.DemiBold
                                    color: YTheme.textSecondary
                                }
                                YText {
                                    Layout.fillWidth: true
                                    text: root.model ? Loc.t(root.model.errorMessage) : ""
                                    size: YTheme.textSectionTitle
                                    color: YTheme.textTertiary
                                    horizontalAlignment: Text.AlignHCenter
                                    wrapMode: Text.Wrap
                                    maximumLineCount: 3
                                    elide: Text.ElideRight
                                }
                                YButton {
                                    Layout.alignment: Qt.AlignHCenter
                                    Layout.topMargin: YTheme.spaceXxs
                                    text: Loc.t("Try Again")
                                    variant: YButtonStyle.Secondary
                                    controlSize: YButtonStyle.Small
                                    onClicked: root.model.load()
                                }
                            }
                        }
                    }

                    Column {
                        id: emptySlot
                        visible: emptyLine.count > 0
                        Layout.fillWidth: true
                        Repeater {
                            id: emptyLine
                            model: root.model !== null && list.count === 0 && !(root.model.isLoading && root.listEmpty)
                                   && !(root.listEmpty && root.model.errorMessage.length > 0) ? 1 : 0
                            Item {
                                objectName: "listEmpty"
                                width: emptySlot.width
                                implicitHeight: emptyColumn.implicitHeight + 2 * ProjectsMetrics.blockPadding
                                Column {
                                    id: emptyColumn
                                    anchors.centerIn: parent
                                    spacing: YTheme.spaceS
                                    YIcon {
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        name: ProjectsPresentation.emptyFilterSymbol(root.filter)
                                        size: ProjectsMetrics.blockIcon
                                        color: YTheme.textTertiary
                                    }
                                    YText {
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        text: Loc.t(ProjectsPresentation.emptyFilterText(root.filter))
                                        size: YTheme.textCaption
                                        color: YTheme.textTertiary
                                    }
                                }
                            }
                        }
                    }

                    NewProjectButton {
                        objectName: "newProjectBottom"
                        Layout.fillWidth: true
                        Layout.leftMargin: YTheme.dashboardCardPadding
                        Layout.rightMargin: YTheme.dashboardCardPadding
                        Layout.topMargin: YTheme.cardSpacing
                        Layout.bottomMargin: YTheme.cardSpacing
                        compact: false
                        onClicked: root.newProjectRequested()
                    }

                    YText {
                        objectName: "listMessage"
                        Layout.fillWidth: true
                        Layout.margins: YTheme.spaceL
                        visible: root.model !== null && !root.listEmpty && root.model.errorMessage.length > 0
                        text: root.model ? Loc.t(root.model.errorMessage) : ""
                        size: YTheme.textSectionTitle
                        color: YTheme.warning
                        wrapMode: Text.Wrap
                    }
                }
            }
        }

        ProjectCompaniesFooter {
            Layout.fillWidth: true
            visible: root.model !== null && root.model.selectedProject !== undefined
            model: root.model
            store: root.store
            companyEditorSource: root.companyEditorSource
        }
    }
}
