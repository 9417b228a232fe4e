pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Notes

// Beside the note list: the editor of a project note (new or selected), the reader of a task note, or a
// prompt to pick one.
Item {
    id: root

    required property ProjectNotesBoardModel board

    signal focusRequested()
    signal deleteRequested(string noteId)
    signal exportRequested(string noteId)

    readonly property string content: board.paneContent
    readonly property bool metadata: !board.isLocalProject
    readonly property var reader: board.selectedEntry

    implicitHeight: content === "empty" ? Math.max(NotesMetrics.emptyPaneHeight, prompt.implicitHeight)
                                        : card.implicitHeight + 2 * NotesMetrics.cardPadding

    YRoundedSurfaceBackground {
        anchors.fill: parent
        kind: YTheme.Card
        radius: NotesMetrics.cardRadius
        stroke: true
        lineWidth: NotesMetrics.cardStroke
        shadow: true
    }

    EmptyState {
        id: prompt
        objectName: "selectPrompt"
        anchors.fill: parent
        visible: root.content === "empty"
        systemImage: "sidebar.right"
        title: "Select a note"
        message: "Choose a project note or task note from the list."
    }

    component MarkdownActions: RowLayout {
        id: actions
        // Empty: what the editor shows.
        property string noteId
        spacing: 6
        NoteInlineButton {
            objectName: "copy"
            title: "Copy"
            systemImage: "doc.on.doc"
            onClicked: actions.noteId.length > 0 ? root.board.copyMarkdown(actions.noteId) : root.board.copyActiveMarkdown()
        }
        NoteInlineButton {
            objectName: "export"
            title: ".md"
            systemImage: "square.and.arrow.down"
            onClicked: root.exportRequested(actions.noteId)
        }
        NoteInlineButton {
            objectName: "focus"
            title: "Focus"
            systemImage: "arrow.up.left.and.arrow.down.right"
            onClicked: {
                if (actions.noteId.length > 0)
                    root.board.select(actions.noteId);
                root.focusRequested();
            }
        }
    }

    ColumnLayout {
        id: card
        visible: root.content !== "empty"
        x: NotesMetrics.cardPadding
        y: NotesMetrics.cardPadding
        width: root.width - 2 * NotesMetrics.cardPadding
        spacing: 12

        // ---- Editor ----
        GridLayout {
            id: editorHeader
            visible: root.content === "editor"
            Layout.fillWidth: true
            readonly property bool oneLine: titleGroup.implicitWidth + controls.implicitWidth + 16 <= width
            columns: oneLine ? 2 : 1
            rowSpacing: 8
            columnSpacing: 8
            RowLayout {
                id: titleGroup
                spacing: 7
                NoteFileBadge {}
                YText {
                    objectName: "editorHeading"
                    text: root.board.isCreating ? Loc.t("New Project Note") : Loc.t("Project Note")
                    size: NotesMetrics.textTitle
                    weight: Font.DemiBold
                }
            }
            RowLayout {
                id: controls
                Layout.alignment: Qt.AlignRight
                spacing: 8
                MarkdownActions {}
                AbstractButton {
                    objectName: "delete"
                    visible: root.board.canDeleteSelectedProjectNote
                    enabled: !root.board.isSaving
                    implicitWidth: 22
                    implicitHeight: 22
                    ToolTip.visible: hovered
                    ToolTip.delay: 600
                    ToolTip.text: Loc.t("Delete project note")
                    contentItem: Item {
                        YIcon { anchors.centerIn: parent; name: "trash"; size: NotesMetrics.textSmall; color: YTheme.warning }
                    }
                    onClicked: root.deleteRequested(root.board.selectedNoteId)
                }
                CheckBox {
                    objectName: "pinned"
                    visible: root.metadata
                    checked: root.board.draftPinned
                    onToggled: root.board.draftPinned = checked
                    text: Loc.t("Pinned")
                    font.family: YTheme.fontFamily
                    font.pointSize: YTheme.pt(NotesMetrics.textControl)
                    font.weight: Font.DemiBold
                    palette.windowText: YTheme.textSecondary
                }
                YButton {
                    objectName: "save"
                    enabled: root.board.canSaveDraft
                    text: root.board.isSaving ? Loc.t("Saving") : Loc.t("Save")
                    variant: YButtonStyle.Primary
                    controlSize: YButtonStyle.Small
                    onClicked: root.board.saveDraftForProject()
                }
            }
        }
        Item {
            visible: root.content === "editor" && root.metadata
            Layout.fillWidth: true
            implicitHeight: 34
            YRoundedSurfaceBackground {
                anchors.fill: parent
                kind: YTheme.Control
                radius: NotesMetrics.controlRadius
                stroke: true
                lineWidth: NotesMetrics.controlStroke
            }
            TextField {
                objectName: "titleField"
                anchors.fill: parent
                leftPadding: 10
                rightPadding: 10
                text: root.board.draftTitle
                onTextEdited: root.board.draftTitle = text
                placeholderText: Loc.t("Optional title")
                placeholderTextColor: YTheme.textTertiary
                color: YTheme.textPrimary
                font.family: YTheme.fontFamily
                font.pointSize: YTheme.pt(NotesMetrics.textEditor)
                background: Item {}
            }
        }
        RowLayout {
            visible: root.content === "editor" && root.metadata && root.board.categoryCount > 0
            spacing: 8
            YText { text: Loc.t("Category"); size: NotesMetrics.textControl; color: YTheme.textSecondary }
            ComboBox {
                id: categoryPicker
                objectName: "categoryPicker"
                implicitWidth: 200
                implicitHeight: 28
                textRole: "name"
                valueRole: "id"
                model: root.board.categories
                displayText: currentIndex < 0 ? Loc.t("No Category") : currentText
                currentIndex: indexOfValue(root.board.draftCategoryId)
                onActivated: index => root.board.draftCategoryId = valueAt(index)
                font.family: YTheme.fontFamily
                font.pointSize: YTheme.pt(NotesMetrics.textControl)
            }
            YButton {
                visible: root.board.draftCategoryId.length > 0
                text: Loc.t("No Category")
                variant: YButtonStyle.Secondary
                controlSize: YButtonStyle.Mini
                onClicked: root.board.draftCategoryId = ""
            }
        }
        Item {
            visible: root.content === "editor"
            Layout.fillWidth: true
            implicitHeight: Math.max(NotesMetrics.bodyEditorMinHeight, bodyEditor.implicitHeight + 18)
            YRoundedSurfaceBackground {
                anchors.fill: parent
                kind: YTheme.Control
                radius: NotesMetrics.controlRadius
                stroke: true
                lineWidth: NotesMetrics.controlStroke
            }
            TextArea {
                id: bodyEditor
                objectName: "bodyEditor"
                anchors.fill: parent
                padding: 9
                text: root.board.draftBody
                onTextChanged: if (text !== root.board.draftBody) root.board.draftBody = text
                wrapMode: TextEdit.Wrap
                color: YTheme.textPrimary
                selectionColor: YTheme.accentSoft
                font.family: YTheme.fontFamily
                font.pointSize: YTheme.pt(NotesMetrics.textBody)
                background: Item {}
            }
        }

        // ---- Reader ----
        GridLayout {
            id: readerHeader
            visible: root.content === "reader"
            Layout.fillWidth: true
            readonly property bool oneLine: readerMeta.implicitWidth + readerActions.implicitWidth + 16 <= width
            columns: oneLine ? 2 : 1
            rowSpacing: 8
            columnSpacing: 8
            RowLayout {
                id: readerMeta
                spacing: 7
                NoteFileBadge {}
                NoteSourcePill { source: root.reader.source; label: root.reader.sourceLabel }
                NoteAuthorLine { hasAuthor: root.reader.hasAuthor; text: root.reader.authorText }
            }
            MarkdownActions {
                id: readerActions
                Layout.alignment: Qt.AlignRight
                noteId: root.reader.noteId
            }
        }
        YText {
            visible: root.content === "reader" && root.reader.hasTask
            Layout.fillWidth: true
            text: root.reader.taskTitle
            size: NotesMetrics.textEditor
            weight: Font.DemiBold
            maximumLineCount: 2
            wrapMode: Text.Wrap
            elide: Text.ElideRight
        }
        Item {
            visible: root.content === "reader"
            Layout.fillWidth: true
            implicitHeight: Math.max(NotesMetrics.readerMinHeight, readerText.implicitHeight + 20)
            YRoundedSurfaceBackground {
                anchors.fill: parent
                kind: YTheme.Control
                radius: NotesMetrics.controlRadius
                stroke: true
                lineWidth: 0.5
            }
            MarkdownText {
                id: readerText
                x: 10
                y: 10
                width: parent.width - 20
                markdown: root.content === "reader" ? root.reader.body : ""
            }
        }
        NotesInlineMessage {
            visible: root.content === "reader"
            Layout.fillWidth: true
            systemImage: "checklist"
            tint: YTheme.accent
            message: Loc.t("Task notes stay editable from the task detail panel and do not require the project Notes permission.")
        }
    }
}
