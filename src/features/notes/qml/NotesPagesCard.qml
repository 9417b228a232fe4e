pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Notes

// All listed notes as cards, five a page, with the pager when there is more than one page.
Item {
    id: root

    required property ProjectNotesBoardModel board

    // A card was opened in the editor.
    signal opened()
    signal focusRequested()
    signal exportRequested(string noteId)

    implicitHeight: column.implicitHeight + 2 * NotesMetrics.cardPadding

    YRoundedSurfaceBackground {
        anchors.fill: parent
        kind: YTheme.Card
        radius: NotesMetrics.cardRadius
        stroke: true
        lineWidth: NotesMetrics.cardStroke
        shadow: true
    }

    component PageButton: AbstractButton {
        id: pageButton
        property string systemImage
        implicitWidth: 22
        implicitHeight: 22
        focusPolicy: Qt.TabFocus
        Keys.onReturnPressed: pageButton.clicked()
        Keys.onEnterPressed: pageButton.clicked()
        YFocusRing { shown: pageButton.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
        contentItem: Item {
            YIcon {
                anchors.centerIn: parent
                name: pageButton.systemImage
                size: 10
                color: pageButton.enabled ? YTheme.textSecondary : YTheme.textTertiary
            }
        }
    }

    ColumnLayout {
        id: column
        x: NotesMetrics.cardPadding
        y: NotesMetrics.cardPadding
        width: root.width - 2 * NotesMetrics.cardPadding
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            YText { text: Loc.t("All Notes"); size: NotesMetrics.textPanel; weight: Font.DemiBold }
            NotesCountBadge { objectName: "pagesCount"; count: root.board.noteCount }
            Item { Layout.fillWidth: true }
            PageButton {
                objectName: "previousPage"
                Accessible.name: Loc.t("Previous page")
                visible: root.board.showsPager
                enabled: root.board.currentPage > 0
                systemImage: "chevron.left"
                onClicked: root.board.previousPage()
            }
            YText {
                objectName: "pageLabel"
                visible: root.board.showsPager
                text: NotesPresentation.pageLabel(root.board.currentPage, root.board.pageCount)
                size: NotesMetrics.textSmall
                weight: Font.DemiBold
                color: YTheme.textTertiary
            }
            PageButton {
                objectName: "nextPage"
                Accessible.name: Loc.t("Next page")
                visible: root.board.showsPager
                enabled: root.board.currentPage < root.board.pageCount - 1
                systemImage: "chevron.right"
                onClicked: root.board.nextPage()
            }
        }
        // A Column: the notes are made anew with every page.
        Column {
            id: pagedNotes
            Layout.fillWidth: true
            visible: pagedNotesRepeater.count > 0
            spacing: 12
            Repeater {
                id: pagedNotesRepeater
                model: root.board.pagedNotes
                OpenNoteCard {
                    id: card
                    width: pagedNotes.width
                    onSelect: {
                        root.board.select(card.noteId);
                        root.opened();
                    }
                    onCopy: root.board.copyMarkdown(card.noteId)
                    onExportFile: root.exportRequested(card.noteId)
                    onFocusRequested: {
                        root.board.select(card.noteId);
                        root.focusRequested();
                    }
                }
            }
        }
        EmptyState {
            visible: root.board.noteCount === 0 && !root.board.isLoading
            Layout.fillWidth: true
            Layout.preferredHeight: NotesMetrics.emptyListHeight
            systemImage: "note.text"
            title: "No notes"
            message: "Project and task notes that match this filter will appear here."
        }
    }
}
