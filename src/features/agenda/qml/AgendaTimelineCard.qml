pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Agenda

// The presentation card: the selected day hour by hour with its untimed items below (timeline), or every item
// of the window under the kind filter as day cards (list) or small cards (compact). A click on an item selects
// it; nothing else happens here.
AgendaCard {
    id: root

    required property AgendaModuleModel model
    readonly property string mode: model.viewMode

    title: model.cardTitle
    subtitle: model.cardSubtitle
    icon: "clock"
    iconTint: YTheme.info
    Layout.minimumHeight: 560

    trailing: [
        AgendaViewModeToggle {
            selection: root.model.viewMode
            onChosen: mode => root.model.viewMode = mode
        },
        AgendaCardIconButton {
            objectName: "agendaShowDetails"
            visible: !root.model.showsDetails
            systemImage: "sidebar.right"
            help: "Show details"
            onClicked: root.model.showsDetails = true
        }
    ]

    // ---- Timeline ----
    ColumnLayout {
        id: timeline
        objectName: "agendaTimeline"
        Layout.fillWidth: true
        visible: root.mode === "timeline"
        spacing: 14

        // Columns hold the hours and their items, which are made anew with every day.
        Column {
            id: hourRows
            Layout.fillWidth: true
            Layout.topMargin: 4
            Repeater {
                model: root.model.hours
                delegate: RowLayout {
                    id: hourRow
                    required property string label
                    required property double rowHeight
                    required property var items
                    width: hourRows.width
                    height: Math.max(implicitHeight, rowHeight)
                    spacing: 10
                    YText {
                        Layout.preferredWidth: 48
                        Layout.alignment: Qt.AlignTop
                        Layout.topMargin: 2
                        text: hourRow.label
                        size: 10.5
                        weight: Font.Medium
                        color: YTheme.textTertiary
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignTop
                        spacing: 8
                        Rectangle {
                            Layout.fillWidth: true
                            implicitHeight: 1
                            color: YTheme.opacity(YTheme.divider, 0.54)
                        }
                        Column {
                            id: hourItems
                            Layout.fillWidth: true
                            visible: hourItemRepeater.count > 0
                            spacing: 8
                            Repeater {
                                id: hourItemRepeater
                                model: hourRow.items
                                delegate: AgendaTimelineItem {
                                    required property agendaItemEntry modelData
                                    width: hourItems.width
                                    entry: modelData
                                    onClicked: root.model.selectItem(modelData.id)
                                }
                            }
                        }
                    }
                }
            }
        }

        ColumnLayout {
            objectName: "agendaAnytime"
            Layout.fillWidth: true
            spacing: 8
            RowLayout {
                Layout.fillWidth: true
                YText {
                    text: Loc.t("Anytime")
                    size: 12
                    weight: Font.Bold
                    color: YTheme.textSecondary
                }
                Item {
                    Layout.fillWidth: true
                }
                YText {
                    text: root.model.anytimeCount
                    size: 10.5
                    weight: Font.DemiBold
                    color: YTheme.textTertiary
                }
            }
            Column {
                id: anytimeRows
                Layout.fillWidth: true
                visible: anytimeRowRepeater.count > 0
                spacing: 8
                Repeater {
                    id: anytimeRowRepeater
                    model: root.model.anytime
                    delegate: AgendaCompactRow {
                        required property agendaItemEntry modelData
                        width: anytimeRows.width
                        entry: modelData
                        onClicked: root.model.selectItem(modelData.id)
                    }
                }
            }
            EmptyState {
                objectName: "agendaDayEmpty"
                Layout.fillWidth: true
                Layout.minimumHeight: 120
                visible: root.model.anytimeCount === 0 && root.model.timedCount === 0
                systemImage: "calendar.badge.checkmark"
                title: "No items for this day"
                message: "Choose another day or widen the source filters."
            }
        }
    }

    // ---- List ----
    ListView {
        id: list
        objectName: "agendaList"
        Layout.fillWidth: true
        Layout.preferredHeight: 560
        visible: root.mode === "list" && count > 0
        clip: true
        spacing: 12
        rightMargin: 2
        boundsBehavior: Flickable.StopAtBounds
        model: root.model.groups
        ScrollBar.vertical: ScrollBar {}
        delegate: AgendaListGroupCard {
            required property agendaGroupEntry modelData
            width: ListView.view.width - 2
            group: modelData
            onItemSelected: itemId => root.model.selectItem(itemId)
        }
    }

    // ---- Compact ----
    GridView {
        id: grid
        objectName: "agendaCompact"
        readonly property int columns: Math.max(1, Math.floor((width + 8) / (250 + 8)))
        Layout.fillWidth: true
        Layout.preferredHeight: 560
        visible: root.mode === "compact" && count > 0
        clip: true
        cellWidth: Math.floor((width - 2) / columns)
        cellHeight: 102
        boundsBehavior: Flickable.StopAtBounds
        model: root.model.compact
        ScrollBar.vertical: ScrollBar {}
        delegate: Item {
            id: cell
            required property agendaItemEntry modelData
            width: grid.cellWidth
            height: grid.cellHeight
            AgendaCompactItemCard {
                anchors.fill: parent
                anchors.rightMargin: 8
                anchors.bottomMargin: 8
                entry: cell.modelData
                onClicked: root.model.selectItem(cell.modelData.id)
            }
        }
    }

    EmptyState {
        objectName: "agendaNoItems"
        Layout.fillWidth: true
        Layout.minimumHeight: 240
        visible: root.mode !== "timeline" && root.model.filteredCount === 0
        systemImage: "calendar.badge.exclamationmark"
        title: "No agenda items"
        message: "No dated items match the current filters."
    }
}
