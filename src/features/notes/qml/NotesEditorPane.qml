pragma ComponentBehavior: Bound

import QtQuick
import Yorvane.Style
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Notes

// Beside the note list: the editor of a project note (new or selected), the reader of a task note, or a
// prompt to pick one.
Item {
    id: root


    // Puts the caret in the body, where a new note is written.
    function takeKeyboard() { bodyEditor.forceActiveFocus(Qt.OtherFocusReason); }
    required property ProjectNotesBoardModel board

    signal focusRequested()
    signal deleteRequested(string noteId)
    signal exportRequested(string noteId)

    readonly property string content: board.paneContent
    readonly property bool metadata: board.metadataServed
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
        // The actions stand at the right of the heading, or under it when one line cannot hold both.
        Item {
            id: editorHeader
            visible: root.content === "editor"
            Layout.fillWidth: true
            readonly property bool oneLine: titleGroup.implicitWidth + controls.implicitWidth + 16 <= width
            implicitHeight: oneLine ? Math.max(titleGroup.implicitHeight, controls.implicitHeight)
                                    : titleGroup.implicitHeight + 8 + controls.implicitHeight
            RowLayout {
                id: titleGroup
                y: editorHeader.oneLine ? (editorHeader.implicitHeight - implicitHeight) / 2 : 0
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
                x: editorHeader.oneLine ? editorHeader.width - implicitWidth : 0
                y: editorHeader.oneLine ? (editorHeader.implicitHeight - implicitHeight) / 2 : titleGroup.implicitHeight + 8
                spacing: 8
                MarkdownActions {}
                AbstractButton {
                    id: deleteButton
                    objectName: "delete"
                    visible: root.board.canDeleteSelectedProjectNote
                    enabled: !root.board.isSaving
                    implicitWidth: 22
                    implicitHeight: 22
                    ToolTip.visible: hovered
                    ToolTip.delay: 600
                    ToolTip.text: Loc.t("Delete project note")
                    Accessible.name: Loc.t("Delete project note")
                    Keys.onReturnPressed: deleteButton.clicked()
                    Keys.onEnterPressed: deleteButton.clicked()
                    YFocusRing { shown: deleteButton.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
                    contentItem: Item {
                        YIcon { anchors.centerIn: parent; name: "trash"; size: NotesMetrics.textSmall; color: YTheme.warning }
                    }
                    onClicked: root.deleteRequested(root.board.selectedNoteId)
                }
                // The design system's checkbox, whose empty box reads on the card in every preset. A click
                // changes the draft, and the box follows the draft again, so that a note chosen next shows its own.
                YCheckBox {
                    id: pinToggle
                    objectName: "pinned"
                    visible: root.metadata
                    text: Loc.t("Pinned")
                    font: YTheme.font(NotesMetrics.textControl, Font.DemiBold)
                    checked: root.board.draftPinned
                    focusPolicy: Qt.TabFocus
                    onToggled: {
                        root.board.draftPinned = checked;
                        checked = Qt.binding(() => root.board.draftPinned);
                    }
                    Keys.onReturnPressed: { pinToggle.toggle(); pinToggle.toggled() }
                    Keys.onEnterPressed: { pinToggle.toggle(); pinToggle.toggled() }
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
                radius: YTheme.radiusControl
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
                Accessible.name: placeholderText
                placeholderTextColor: YTheme.textTertiary
                color: YTheme.textPrimary
                font.family: YTheme.fontFamily
                font.pointSize: YTheme.pt(YTheme.textBody)
                background: Item {}
            }
        }
        RowLayout {
            visible: root.content === "editor" && root.metadata && root.board.categoryCount > 0
            spacing: 8
            YText { text: Loc.t("Category"); size: NotesMetrics.textControl; color: YTheme.textSecondary }
            AbstractButton {
                id: categoryPicker
                objectName: "categoryPicker"
                Accessible.name: Loc.t("Category")
                Accessible.description: root.board.draftCategoryLabel
                implicitWidth: NotesMetrics.categoryMenuWidth
                implicitHeight: NotesMetrics.inlineButtonHeight + 6
                focusPolicy: Qt.TabFocus
                Keys.onReturnPressed: categoryPicker.clicked()
                Keys.onEnterPressed: categoryPicker.clicked()
                YFocusRing { shown: categoryPicker.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
                background: YRoundedSurfaceBackground {
                    kind: YTheme.Control
                    radius: YTheme.radiusControl
                    stroke: true
                    lineWidth: NotesMetrics.controlStroke
                }
                contentItem: RowLayout {
                    spacing: 6
                    YText {
                        Layout.leftMargin: 9
                        Layout.fillWidth: true
                        text: root.board.draftCategoryLabel
                        size: NotesMetrics.textControl
                        color: YTheme.textPrimary
                        elide: Text.ElideRight
                    }
                    YIcon { Layout.rightMargin: 9; name: "chevron.down"; size: 8.5; color: YTheme.textTertiary }
                }
                onClicked: draftCategoryMenu.popup(categoryPicker, 0, categoryPicker.height + 4)
                Menu {
                    id: draftCategoryMenu
                    background: Rectangle {
                        implicitWidth: 200
                        radius: YTheme.radiusControl
                        color: YTheme.popupSurface
                        border.width: 0.5
                        border.color: YTheme.border
                    }
                    NotesMenuItem {
                        label: "No Category"
                        symbol: root.board.draftCategoryId.length === 0 ? "checkmark" : "tray.full"
                        onTriggered: root.board.draftCategoryId = ""
                    }
                    MenuSeparator {}
                    Repeater {
                        model: root.board.categories
                        NotesMenuItem {
                            id: draftCategoryItem
                            required property string categoryId
                            required property string name
                            label: draftCategoryItem.name
                            translated: false
                            symbol: root.board.draftCategoryId === draftCategoryItem.categoryId ? "checkmark" : "folder"
                            onTriggered: root.board.draftCategoryId = draftCategoryItem.categoryId
                        }
                    }
                }
            }
        }
        Item {
            visible: root.content === "editor"
            Layout.fillWidth: true
            implicitHeight: Math.max(NotesMetrics.bodyEditorMinHeight, bodyEditor.implicitHeight + 18)
            YRoundedSurfaceBackground {
                anchors.fill: parent
                kind: YTheme.Control
                radius: YTheme.radiusControl
                stroke: true
                lineWidth: NotesMetrics.controlStroke
            }
            TextArea {
                id: bodyEditor
                objectName: "bodyEditor"
                Accessible.name: root.board.isCreating ? Loc.t("New Project Note") : Loc.t("Project Note")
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
        Item {
            id: readerHeader
            visible: root.content === "reader"
            Layout.fillWidth: true
            readonly property bool oneLine: readerMeta.implicitWidth + readerActions.implicitWidth + 16 <= width
            implicitHeight: oneLine ? Math.max(readerMeta.implicitHeight, readerActions.implicitHeight)
                                    : readerMeta.implicitHeight + 8 + readerActions.implicitHeight
            RowLayout {
                id: readerMeta
                y: readerHeader.oneLine ? (readerHeader.implicitHeight - implicitHeight) / 2 : 0
                spacing: 7
                NoteFileBadge {}
                NoteSourcePill { source: root.reader.source; label: root.reader.sourceLabel }
                NoteAuthorLine { hasAuthor: root.reader.hasAuthor; text: root.reader.authorText }
            }
            MarkdownActions {
                id: readerActions
                x: readerHeader.oneLine ? readerHeader.width - implicitWidth : 0
                y: readerHeader.oneLine ? (readerHeader.implicitHeight - implicitHeight) / 2 : readerMeta.implicitHeight + 8
                noteId: root.reader.noteId
            }
        }
        YText {
            visible: root.content === "reader" && root.reader.hasTask
            Layout.fillWidth: true
            text: root.reader.taskTitle
            size: YTheme.textBody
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
                radius: YTheme.radiusControl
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
