pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Notes

// One note in the list beside the editor: badge, source, pin and date; the headline and, under a title, the
// body's first line; category and author; the Markdown actions. A click outside the buttons, or Space or Return
// on the row, selects it.
Item {
    id: root

    required property string noteId
    required property string source
    required property string sourceLabel
    required property string headline
    required property string previewLine
    required property bool showsPreviewLine
    required property bool pinned
    required property string dateText
    required property string authorText
    required property bool hasAuthor
    required property string categoryName
    required property bool hasCategory
    required property bool selected

    signal select()
    signal copy()
    signal exportFile()
    signal focusRequested()

    implicitHeight: column.implicitHeight + 20

    Rectangle {
        anchors.fill: parent
        radius: NotesMetrics.rowRadius
        color: root.selected ? Qt.rgba(YTheme.accentSoft.r, YTheme.accentSoft.g, YTheme.accentSoft.b, NotesMetrics.selectedFillOpacity)
                             : Qt.rgba(YTheme.controlSurface.r, YTheme.controlSurface.g, YTheme.controlSurface.b, NotesMetrics.rowFillOpacity)
        border.width: 0.65
        border.color: root.selected ? Qt.rgba(YTheme.accent.r, YTheme.accent.g, YTheme.accent.b, NotesMetrics.selectedStrokeOpacity)
                                    : Qt.rgba(YTheme.border.r, YTheme.border.g, YTheme.border.b, NotesMetrics.rowStrokeOpacity)
    }
    // The row's own control lies under its content rather than around it: the note's texts are what the person
    // wrote, shown in part, not the label of a button.
    YClickable {
        objectName: "noteSelect"
        anchors.fill: parent
        text: root.headline
        ringRadius: NotesMetrics.rowRadius + YTheme.strokeFocusRing
        Accessible.selectable: true
        Accessible.selected: root.selected
        onClicked: root.select()
    }

    ColumnLayout {
        id: column
        x: 10
        y: 10
        width: root.width - 20
        spacing: 7

        RowLayout {
            Layout.fillWidth: true
            spacing: 7
            NoteFileBadge {}
            NoteSourcePill { source: root.source; label: root.sourceLabel }
            YIcon { visible: root.pinned; name: "pin.fill"; size: 8.5; color: YTheme.warning }
            Item { Layout.fillWidth: true }
            YText { text: root.dateText; size: NotesMetrics.textMeta; color: YTheme.textTertiary }
        }
        YText {
            objectName: "headline"
            Layout.fillWidth: true
            text: root.headline
            size: NotesMetrics.textHeadline
            weight: Font.DemiBold
            maximumLineCount: 2
            wrapMode: Text.Wrap
            elide: Text.ElideRight
        }
        YText {
            Layout.fillWidth: true
            visible: root.showsPreviewLine
            text: root.previewLine
            size: NotesMetrics.textPreview
            color: YTheme.textSecondary
            maximumLineCount: 2
            wrapMode: Text.Wrap
            elide: Text.ElideRight
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            NoteCategoryChip { visible: root.hasCategory; name: root.categoryName }
            NoteAuthorLine { hasAuthor: root.hasAuthor; text: root.authorText }
            Item { Layout.fillWidth: true }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            NoteInlineButton { objectName: "copy"; title: "Copy"; systemImage: "doc.on.doc"; onClicked: root.copy() }
            NoteInlineButton { objectName: "export"; title: ".md"; systemImage: "square.and.arrow.down"; onClicked: root.exportFile() }
            NoteInlineButton { objectName: "focus"; title: "Focus"; systemImage: "arrow.up.left.and.arrow.down.right"; onClicked: root.focusRequested() }
            Item { Layout.fillWidth: true }
        }
    }
}
