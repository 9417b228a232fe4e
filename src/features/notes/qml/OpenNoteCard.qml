pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Notes

// One note of the all-notes pages with its whole body; a click outside the buttons opens it in the editor.
Item {
    id: root

    required property string noteId
    required property string source
    required property string sourceLabel
    required property string headline
    required property string body
    required property bool pinned
    required property string authorText
    required property bool hasAuthor
    required property string categoryName
    required property bool hasCategory
    required property string taskTitle
    required property bool showsTaskLine

    signal select()
    signal copy()
    signal exportFile()
    signal focusRequested()

    implicitHeight: column.implicitHeight + 24

    YRoundedSurfaceBackground {
        anchors.fill: parent
        kind: YTheme.Control
        radius: NotesMetrics.cardRadius
        stroke: true
        lineWidth: NotesMetrics.controlStroke
    }
    TapHandler {
        onTapped: root.select()
    }

    ColumnLayout {
        id: column
        x: 12
        y: 12
        width: root.width - 24
        spacing: 10

        // The buttons go under the meta group when one line cannot hold both.
        Item {
            id: header
            Layout.fillWidth: true
            readonly property bool oneLine: meta.implicitWidth + actions.implicitWidth + 14 <= width
            implicitHeight: oneLine ? Math.max(meta.implicitHeight, actions.implicitHeight)
                                    : meta.implicitHeight + 8 + actions.implicitHeight
            RowLayout {
                id: meta
                y: header.oneLine ? (header.implicitHeight - implicitHeight) / 2 : 0
                spacing: 7
                NoteFileBadge {}
                NoteSourcePill { source: root.source; label: root.sourceLabel }
                YIcon { visible: root.pinned; name: "pin.fill"; size: 8.5; color: YTheme.warning }
                NoteCategoryChip { visible: root.hasCategory; name: root.categoryName }
                NoteAuthorLine { hasAuthor: root.hasAuthor; text: root.authorText }
            }
            RowLayout {
                id: actions
                x: header.oneLine ? header.width - implicitWidth : 0
                y: header.oneLine ? (header.implicitHeight - implicitHeight) / 2 : meta.implicitHeight + 8
                spacing: 6
                NoteInlineButton { title: "Copy"; systemImage: "doc.on.doc"; onClicked: root.copy() }
                NoteInlineButton { title: ".md"; systemImage: "square.and.arrow.down"; onClicked: root.exportFile() }
                NoteInlineButton { title: "Focus"; systemImage: "arrow.up.left.and.arrow.down.right"; onClicked: root.focusRequested() }
            }
        }
        YText {
            Layout.fillWidth: true
            text: root.headline
            size: NotesMetrics.textCardHeadline
            weight: Font.DemiBold
            wrapMode: Text.Wrap
        }
        Item {
            Layout.fillWidth: true
            implicitHeight: preview.implicitHeight + 20
            YRoundedSurfaceBackground {
                anchors.fill: parent
                kind: YTheme.Control
                radius: YTheme.radiusControl
                stroke: true
                lineWidth: 0.5
            }
            MarkdownText {
                id: preview
                x: 10
                y: 10
                width: parent.width - 20
                markdown: root.body
            }
        }
        RowLayout {
            visible: root.showsTaskLine
            Layout.fillWidth: true
            spacing: 5
            YIcon { name: "checklist"; size: 9; color: YTheme.textTertiary }
            YText {
                Layout.fillWidth: true
                text: root.taskTitle
                size: NotesMetrics.textSmall
                weight: Font.Medium
                color: YTheme.textTertiary
                elide: Text.ElideRight
            }
        }
    }
}
