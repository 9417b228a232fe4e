pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Notes

// The note list beside (or above) the editor: every listed note in the board's order, in a list of its own
// that makes only the rows in view.
Item {
    id: root

    required property ProjectNotesBoardModel board

    signal focusRequested()
    signal exportRequested(string noteId)

    implicitWidth: NotesMetrics.listWidth

    YRoundedSurfaceBackground {
        anchors.fill: parent
        kind: YTheme.Card
        radius: NotesMetrics.cardRadius
        stroke: true
        lineWidth: NotesMetrics.cardStroke
        shadow: true
    }

    RowLayout {
        id: header
        x: NotesMetrics.cardPadding
        y: NotesMetrics.cardPadding
        width: root.width - 2 * NotesMetrics.cardPadding
        YText { text: Loc.t("Notes"); size: NotesMetrics.textPanel; weight: Font.DemiBold }
        Item { Layout.fillWidth: true }
        BusyIndicator {
            visible: root.board.isLoading
            running: visible
            implicitWidth: 18
            implicitHeight: 18
        }
        NotesCountBadge {
            objectName: "listCount"
            visible: !root.board.isLoading
            count: root.board.noteCount
        }
    }

    ListView {
        id: list
        objectName: "noteRows"
        x: NotesMetrics.cardPadding
        y: header.y + header.height + 10
        width: root.width - 2 * NotesMetrics.cardPadding
        height: root.height - y - NotesMetrics.cardPadding
        clip: true
        spacing: 8
        boundsBehavior: Flickable.StopAtBounds
        model: root.board.notes
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
        delegate: NoteListRow {
            id: row
            width: list.width
            onSelect: root.board.select(row.noteId)
            onCopy: root.board.copyMarkdown(row.noteId)
            onExportFile: root.exportRequested(row.noteId)
            onFocusRequested: {
                root.board.select(row.noteId);
                root.focusRequested();
            }
        }
    }

    EmptyState {
        objectName: "noNotes"
        visible: root.board.noteCount === 0 && !root.board.isLoading
        x: 0
        y: list.y
        width: root.width
        height: Math.min(NotesMetrics.emptyListHeight, list.height)
        systemImage: "note.text"
        title: "No notes"
        message: "Project and task notes that match this filter will appear here."
    }
}
