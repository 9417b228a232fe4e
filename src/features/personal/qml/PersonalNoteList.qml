pragma ComponentBehavior: Bound

import QtQuick
import Yorvane.Style
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Personal

// The note list of the board: title and count, search, All/Pinned and the layout switch, then the notes as
// rows or grid cards (made as they scroll into view), or the empty state the model names.
Item {
    id: root

    required property PersonalNotesBoardModel model
    property string displayMode: "list"

    signal displayModeChosen(string mode)
    // A note of the list was chosen; the board decides whether it may be opened now.
    signal noteChosen(string noteId)
    signal newNoteRequested()

    implicitHeight: column.implicitHeight + 24

    YRoundedSurfaceBackground {
        anchors.fill: parent
        kind: YTheme.Card
        radius: 10
        stroke: true
        lineWidth: 0.6
        shadow: true
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 12
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            YText {
                text: Loc.t("Notes")
                size: 12.5
                weight: Font.DemiBold
                color: YTheme.textPrimary
            }
            Item { Layout.fillWidth: true }
            BusyIndicator {
                visible: root.model.isLoading
                running: visible
                implicitWidth: 16
                implicitHeight: 16
            }
            Rectangle {
                objectName: "countPill"
                visible: !root.model.isLoading
                implicitWidth: count.implicitWidth + 14
                implicitHeight: count.implicitHeight + 6
                radius: height / 2
                color: YTheme.controlSurface
                YText {
                    id: count
                    anchors.centerIn: parent
                    text: root.model.visibleCount
                    size: 10.5
                    weight: Font.DemiBold
                    color: YTheme.textTertiary
                }
            }
        }

        // Search.
        Item {
            Layout.fillWidth: true
            implicitHeight: 34
            YRoundedSurfaceBackground {
                anchors.fill: parent
                kind: YTheme.Control
                radius: 8
                stroke: true
                lineWidth: 0.55
            }
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 10
                anchors.rightMargin: 10
                spacing: 8
                YIcon {
                    name: "magnifyingglass"
                    size: 11
                    color: YTheme.textTertiary
                }
                TextField {
                    objectName: "searchField"
                    Layout.fillWidth: true
                    leftPadding: 0
                    rightPadding: 0
                    text: root.model.searchText
                    placeholderText: Loc.t("Search notes")
                    Accessible.name: placeholderText
                    placeholderTextColor: YTheme.textTertiary
                    color: YTheme.textPrimary
                    font: YTheme.font(12.5)
                    background: Item {}
                    onTextEdited: root.model.searchText = text
                }
                YClickable {
                    id: refreshNotes
                    objectName: "refreshNotes"
                    implicitWidth: 18
                    implicitHeight: 18
                    text: Loc.t("Refresh notes")
                    ringRadius: 4
                    ToolTip.visible: hovered
                    ToolTip.text: text
                    onClicked: root.model.load()
                    YIcon {
                        anchors.centerIn: parent
                        name: "arrow.clockwise"
                        size: 10.5
                        color: refreshNotes.hovered ? YTheme.textSecondary : YTheme.textTertiary
                    }
                }
            }
        }

        // Filter and layout.
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            PersonalSegments {
                objectName: "filterSegments"
                Layout.preferredWidth: 190
                segments: [{ value: "all", text: Loc.t("All") }, { value: "pinned", text: Loc.t("Pinned") }]
                selection: root.model.filter
                onChosen: value => root.model.filter = value
            }
            Item { Layout.fillWidth: true }
            PersonalSegments {
                objectName: "layoutSegments"
                Layout.preferredWidth: 78
                help: Loc.t("Switch note list layout")
                segments: [{ value: "list", symbol: "list.bullet", label: Loc.t("List") }, { value: "grid", symbol: "square.grid.2x2", label: Loc.t("Grid") }]
                selection: root.displayMode
                onChosen: value => root.displayModeChosen(value)
            }
        }

        EmptyState {
            objectName: "listEmpty"
            Layout.fillWidth: true
            Layout.preferredHeight: 260
            visible: root.model.listState.length > 0
            systemImage: "note.text"
            title: root.model.listState === "empty" ? Loc.t("No personal notes") : Loc.t("No matching notes")
            message: root.model.listState === "empty" ? Loc.t("Create a private note for ideas, decisions, or context.")
                                                      : Loc.t("Adjust search or switch back to All.")
            actionLabel: root.model.listState === "empty" ? Loc.t("New Note") : ""
            action: Action { onTriggered: root.newNoteRequested() }
        }

        ListView {
            id: rows
            objectName: "noteRows"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.displayMode === "list" && root.model.listState.length === 0
            clip: true
            spacing: 8
            model: root.model.visibleRows
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
            delegate: PersonalNoteTile {
                width: rows.width
                onActivated: noteId => root.noteChosen(noteId)
            }
        }

        GridView {
            id: grid
            objectName: "noteGrid"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.displayMode === "grid" && root.model.listState.length === 0
            clip: true
            readonly property int columns: Math.max(1, Math.floor((width + 8) / (150 + 8)))
            cellWidth: width / columns
            cellHeight: 162
            model: visible ? root.model.visibleRows : null
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
            delegate: Item {
                id: cell
                required property string noteId
                required property string title
                required property string preview
                required property bool pinned
                required property bool selected
                required property string authorLabel
                required property string updatedText
                width: grid.cellWidth
                height: grid.cellHeight
                PersonalNoteTile {
                    x: 0
                    width: parent.width - 8
                    height: 154
                    card: true
                    noteId: cell.noteId
                    title: cell.title
                    preview: cell.preview
                    pinned: cell.pinned
                    selected: cell.selected
                    authorLabel: cell.authorLabel
                    updatedText: cell.updatedText
                    onActivated: noteId => root.noteChosen(noteId)
                }
            }
        }
    }
}
