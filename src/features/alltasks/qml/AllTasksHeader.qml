pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Tasks
import Yorvane.AllTasks

// The card at the top of All Tasks: the tab switch, what the tab lists, the open and completed summary, the
// Agenda and feedback buttons, and the status chips (at the end of the top row on the task tabs, on a row of
// their own on the reminders tab) or the category strip. It owns no choice; every press is reported.
YSurface {
    id: header

    property string tab: "personal"
    property string statusFilter: "upcoming"
    property int upcomingCount: 0
    property int overdueCount: 0
    property int completedCount: 0
    property bool hasSummary: false
    property int openCount: 0
    property int doneCount: 0
    property int totalCount: 0
    property int visibleCount: 0
    property list<string> categoryLabels
    property string selectedCategoryLabel
    property bool isLoadingCategories: false
    property bool showsFilters: true
    property bool showsCategoryStrip: false

    signal tabPicked(string tab)

    function stepTab(from: int, by: int) {
        const to = from + by;
        if (to < 0 || to >= header.tabs.length)
            return;
        const tab = header.tabs[to].tab;
        header.tabPicked(tab);
        const next = tabRepeater.itemAt(to);
        if (next)
            next.takeKeyboard();
    }
    signal statusFilterPicked(string filter)
    signal categoryPicked(string label)
    signal openAgendaRequested()
    signal feedbackRequested()

    readonly property bool showsInlineFilters: showsFilters && tab !== "reminders"
    readonly property var tabs: [
        { tab: "personal", icon: "person", title: "Personal", subtitle: "Personal tasks · due time · repeat · checklist" },
        { tab: "work", icon: "briefcase", title: "Work", subtitle: "Project tasks · project · local/cloud · assignment" },
        { tab: "reminders", icon: "bell", title: "Reminders", subtitle: "Manual · renewals · payments · roadmap targets" }
    ]

    kind: YTheme.Card
    radius: YTheme.radiusCard
    stroke: true
    shadow: false
    implicitHeight: column.implicitHeight + 24
    implicitWidth: 900

    component IconButton: AbstractButton {
        id: iconButton
        property string systemImage
        property string label
        hoverEnabled: true
        focusPolicy: Qt.TabFocus
        Keys.onReturnPressed: iconButton.clicked()
        Keys.onEnterPressed: iconButton.clicked()
        YFocusRing { shown: iconButton.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
        implicitWidth: 30
        implicitHeight: 30
        Accessible.name: label
        ToolTip.visible: hovered && label.length > 0
        ToolTip.text: label
        ToolTip.delay: 600
        background: YRoundedSurfaceBackground {
            kind: YTheme.Control
            radius: YTheme.radiusControl
            stroke: true
            lineWidth: 0.55
        }
        contentItem: Item {
            YIcon {
                anchors.centerIn: parent
                name: iconButton.systemImage
                size: 11.5
                color: YTheme.textSecondary
            }
        }
    }

    component StatusFilterRow: Row {
        spacing: YTheme.spaceS
        YText {
            anchors.verticalCenter: parent.verticalCenter
            text: Loc.count(header.visibleCount, "%1 item", "%1 items")
            size: 11.5
            weight: Font.Medium
            color: YTheme.textTertiary
        }
        Repeater {
            model: [["upcoming", header.upcomingCount], ["overdue", header.overdueCount],
                    ["completed", header.completedCount]]
            delegate: AllTasksStatusChip {
                required property var modelData
                objectName: "statusChip-" + modelData[0]
                filter: modelData[0]
                count: modelData[1]
                isSelected: header.statusFilter === modelData[0]
                onClicked: header.statusFilterPicked(modelData[0])
            }
        }
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: YTheme.spaceXl
        spacing: YTheme.spaceXl

        RowLayout {
            Layout.fillWidth: true
            spacing: YTheme.spaceXl

            // The tab switch.
            Rectangle {
                implicitWidth: tabRow.implicitWidth + 6
                implicitHeight: tabRow.implicitHeight + 6
                radius: 10
                color: YTheme.opacity(YTheme.controlSurface, YTheme.dark ? 0.5 : 0.7)
                border.width: YTheme.strokeControl
                border.color: YTheme.border
                Row {
                    id: tabRow
                    anchors.centerIn: parent
                    Repeater {
                        id: tabRepeater
                        model: header.tabs
                        delegate: Row {
                            id: tabEntry
                            required property var modelData
                            required property int index
                            readonly property bool selected: header.tab === modelData.tab
                            function takeKeyboard() { tabButton.forceActiveFocus(Qt.TabFocusReason); }
                            AbstractButton {
                                id: tabButton
                                objectName: "tab-" + tabEntry.modelData.tab
                                Accessible.role: Accessible.PageTab
                                Accessible.name: Loc.t(tabEntry.modelData.title)
                                Accessible.selectable: true
                                Accessible.selected: tabEntry.selected
                                // A click gives the tab the keyboard too (without the ring), so the arrows go on from it.
                                focusPolicy: Qt.StrongFocus
                                Keys.onReturnPressed: tabButton.clicked()
                                Keys.onEnterPressed: tabButton.clicked()
                                // The arrows move between the tabs, as in every tab strip: the next one is chosen
                                // and takes the keyboard.
                                Keys.onLeftPressed: header.stepTab(tabEntry.index, -1)
                                Keys.onRightPressed: header.stepTab(tabEntry.index, 1)
                                YFocusRing { shown: tabButton.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
                                implicitWidth: Math.max(150, implicitContentWidth + 24)
                                implicitHeight: 40
                                onClicked: header.tabPicked(tabEntry.modelData.tab)
                                background: Rectangle {
                                    visible: tabEntry.selected
                                    radius: YTheme.radiusControl
                                    color: YTheme.opacity(YTheme.accentSoft, YTheme.dark ? 0.72 : 0.46)
                                    border.width: 0.8
                                    border.color: YTheme.opacity(YTheme.accent, 0.42)
                                }
                                contentItem: Item {
                                    implicitWidth: children[0].implicitWidth
                                    implicitHeight: children[0].implicitHeight
                                    Row {
                                        anchors.centerIn: parent
                                        spacing: 7
                                        YIcon {
                                            anchors.verticalCenter: parent.verticalCenter
                                            name: tabEntry.modelData.icon
                                            size: 12
                                            color: tabEntry.selected ? YTheme.accent : YTheme.textSecondary
                                        }
                                        YText {
                                            anchors.verticalCenter: parent.verticalCenter
                                            text: Loc.t(tabEntry.modelData.title)
                                            size: 12.5
                                            weight: Font.DemiBold
                                            color: tabEntry.selected ? YTheme.accent : YTheme.textSecondary
                                        }
                                    }
                                }
                            }
                            Rectangle {
                                visible: tabEntry.index < 2
                                anchors.verticalCenter: parent.verticalCenter
                                width: 1
                                height: 20
                                color: YTheme.opacity(YTheme.divider, 0.7)
                            }
                        }
                    }
                }
            }

            YText {
                Layout.fillWidth: true
                Layout.minimumWidth: 40
                text: {
                    for (const entry of header.tabs) {
                        if (entry.tab === header.tab)
                            return Loc.t(entry.subtitle);
                    }
                    return "";
                }
                size: 11.5
                weight: Font.DemiBold
                color: YTheme.textTertiary
                // Longer languages take more lines, and read whole.
                wrapMode: Text.WordWrap
            }

            AllTasksStatusSummary {
                objectName: "headerSummary"
                visible: header.hasSummary
                openCount: header.openCount
                doneCount: header.doneCount
                totalCount: header.totalCount
            }

            Row {
                spacing: YTheme.spaceS
                IconButton {
                    objectName: "openAgendaButton"
                    systemImage: "calendar.badge.clock"
                    label: Loc.t("Open Agenda")
                    onClicked: header.openAgendaRequested()
                }
                IconButton {
                    objectName: "feedbackButton"
                    systemImage: "bubble.left.and.text.bubble.right"
                    label: Loc.t("Feedback")
                    onClicked: header.feedbackRequested()
                }
            }

            // The filters rows and the strip are made only while they show (the task tabs of the screen show
            // none of them), each in a Row or a Column that the layouts keep.
            Row {
                visible: inlineFilters.count > 0
                Repeater {
                    id: inlineFilters
                    model: header.showsInlineFilters ? 1 : 0
                    StatusFilterRow {
                        objectName: "inlineStatusFilters"
                    }
                }
            }
        }

        Column {
            id: statusFiltersSlot
            visible: statusFilters.count > 0
            Layout.fillWidth: true
            Repeater {
                id: statusFilters
                model: header.showsFilters && header.tab === "reminders" ? 1 : 0
                StatusFilterRow {
                    objectName: "statusFilters"
                    width: statusFiltersSlot.width
                }
            }
        }

        Column {
            id: categoryStripSlot
            visible: categoryStrip.count > 0
            Layout.fillWidth: true
            Repeater {
                id: categoryStrip
                model: header.showsFilters && header.tab !== "reminders" && header.showsCategoryStrip ? 1 : 0
                AllTasksCategoryFilterStrip {
                    objectName: "categoryStrip"
                    width: categoryStripSlot.width
                    labels: header.categoryLabels
                    selectedLabel: header.selectedCategoryLabel
                    isLoading: header.isLoadingCategories
                    onPicked: label => header.categoryPicked(label)
                }
            }
        }
    }
}
