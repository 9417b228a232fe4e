pragma ComponentBehavior: Bound

import QtQuick
import Yorvane.Style
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Kit
import Yorvane.Notes

// The plain notes of one task in its inspector: each note with its author line, edited in place by a click
// on its text, deleted by its trash button; a composer below. Made anew for another task.
ColumnLayout {
    id: root

    required property dataStoreHandle store
    required property string taskId
    // Made with the panel; a test host may hand in its own.
    property NotesPanelModel panel: NotesPanelModel {
        store: root.store
        taskId: root.taskId
        languageCode: Loc.languageCode
        localePreferences: Loc.localePreferences
    }

    spacing: 10

    Component.onCompleted: root.panel.load()

    BusyIndicator {
        visible: root.panel.isLoading && root.panel.noteCount === 0
        running: visible
        implicitWidth: 20
        implicitHeight: 20
    }

    // A Column: the notes are made anew with every publish.
    Column {
        id: notes
        Layout.fillWidth: true
        visible: notesRepeater.count > 0
        spacing: 10
        Repeater {
            id: notesRepeater
            model: root.panel.notes
            Item {
                id: card
                objectName: "noteCard"
                required property string noteId
                required property string body
                required property string authorLabel
                required property bool hasAuthor
                required property string primaryDate
                required property string editedByLine
                required property bool isEditing

                width: notes.width
                implicitHeight: cardColumn.implicitHeight + 22

                YRoundedSurfaceBackground {
                    anchors.fill: parent
                    kind: YTheme.Card
                    radius: YTheme.radiusControl
                    stroke: true
                    lineWidth: NotesMetrics.cardStroke
                    shadow: true
                }
                ColumnLayout {
                    id: cardColumn
                    x: 11
                    y: 11
                    width: card.width - 22
                    spacing: 6

                    // Edit mode.
                    Item {
                        visible: card.isEditing
                        Layout.fillWidth: true
                        implicitHeight: Math.min(NotesMetrics.panelEditorMax, Math.max(NotesMetrics.panelComposerMin, editor.implicitHeight))
                        ScrollView {
                            contentWidth: availableWidth
                            anchors.fill: parent
                            TextArea {
                                id: editor
                                objectName: "noteEditor"
                                text: card.isEditing ? root.panel.editingText : ""
                                onTextChanged: if (card.isEditing && text !== root.panel.editingText) root.panel.editingText = text
                                wrapMode: TextEdit.Wrap
                                color: YTheme.textPrimary
                                selectionColor: YTheme.accentSoft
                                font.family: YTheme.fontFamily
                                font.pointSize: YTheme.pt(NotesMetrics.textPanel)
                                background: Item {}
                            }
                        }
                    }
                    RowLayout {
                        visible: card.isEditing
                        Layout.fillWidth: true
                        Item { Layout.fillWidth: true }
                        YButton {
                            objectName: "cancelEdit"
                            text: Loc.t("Cancel")
                            variant: YButtonStyle.Secondary
                            controlSize: YButtonStyle.Small
                            onClicked: root.panel.cancelEdit()
                        }
                        YButton {
                            objectName: "saveEdit"
                            text: Loc.t("Save")
                            variant: YButtonStyle.Primary
                            controlSize: YButtonStyle.Small
                            onClicked: root.panel.saveEdit()
                        }
                    }

                    // Display mode.
                    YText {
                        objectName: "noteBody"
                        visible: !card.isEditing
                        Layout.fillWidth: true
                        text: card.body
                        textFormat: Text.PlainText
                        size: NotesMetrics.textPanel
                        wrapMode: Text.Wrap
                        TapHandler { onTapped: root.panel.beginEdit(card.noteId) }
                    }
                    RowLayout {
                        visible: !card.isEditing
                        Layout.fillWidth: true
                        spacing: 8
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 3
                            RowLayout {
                                Layout.fillWidth: true
                                spacing: 5
                                YIcon { visible: card.hasAuthor; name: "person.crop.circle"; size: 9.5; color: YTheme.textTertiary }
                                YText {
                                    visible: card.hasAuthor
                                    Layout.maximumWidth: cardColumn.width * 0.5
                                    text: card.authorLabel
                                    size: 10
                                    color: YTheme.textTertiary
                                    elide: Text.ElideMiddle
                                }
                                YText { visible: card.hasAuthor; text: "•"; size: 10; color: YTheme.textTertiary; opacity: 0.75 }
                                YText { text: card.primaryDate; size: 10; color: YTheme.textTertiary }
                                // Takes the rest of the line, so the trash beside it keeps to the card's edge
                                // whether or not an edited-by line widens the column.
                                Item { Layout.fillWidth: true }
                            }
                            YText {
                                visible: card.editedByLine.length > 0
                                Layout.fillWidth: true
                                text: card.editedByLine
                                size: 9.5
                                color: YTheme.textTertiary
                                opacity: 0.88
                                elide: Text.ElideMiddle
                            }
                        }
                        AbstractButton {
                            id: deleteNoteButton
                            objectName: "deleteNote"
                            Layout.alignment: Qt.AlignTop
                            implicitWidth: 20
                            implicitHeight: 20
                            focusPolicy: Qt.TabFocus
                            Keys.onReturnPressed: deleteNoteButton.clicked()
                            Keys.onEnterPressed: deleteNoteButton.clicked()
                            YFocusRing { shown: deleteNoteButton.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
                            ToolTip.visible: hovered
                            ToolTip.delay: 600
                            ToolTip.text: Loc.t("Delete note")
                            Accessible.name: Loc.t("Delete note")
                            contentItem: Item {
                                YIcon { anchors.centerIn: parent; name: "trash"; size: 10; color: YTheme.textTertiary }
                            }
                            onClicked: root.panel.deleteNote(card.noteId)
                        }
                    }
                }
            }
        }
    }

    YText {
        objectName: "panelError"
        visible: root.panel.errorMessage.length > 0
        Layout.fillWidth: true
        text: root.panel.errorMessage
        size: 11
        color: YTheme.warning
        wrapMode: Text.Wrap
    }

    // Composer.
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 8
        Item {
            Layout.fillWidth: true
            implicitHeight: Math.min(NotesMetrics.panelComposerMax, Math.max(NotesMetrics.panelComposerMin, composer.implicitHeight + 16))
            YRoundedSurfaceBackground {
                anchors.fill: parent
                kind: YTheme.Control
                radius: YTheme.radiusControl
                stroke: true
                lineWidth: NotesMetrics.cardStroke
            }
            ScrollView {
                contentWidth: availableWidth
                anchors.fill: parent
                anchors.margins: 8
                TextArea {
                    id: composer
                    objectName: "composer"
                    Accessible.name: Loc.t("Write a note…")
                    text: root.panel.draft
                    onTextChanged: if (text !== root.panel.draft) root.panel.draft = text
                    wrapMode: TextEdit.Wrap
                    color: YTheme.textPrimary
                    selectionColor: YTheme.accentSoft
                    font.family: YTheme.fontFamily
                    font.pointSize: YTheme.pt(NotesMetrics.textPanel)
                    padding: 0
                    background: Item {}
                }
            }
            YText {
                x: 13
                y: 12
                visible: root.panel.draft.length === 0
                text: Loc.t("Write a note…")
                size: NotesMetrics.textPanel
                color: YTheme.textTertiary
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Item { Layout.fillWidth: true }
            AbstractButton {
                id: addButton
                objectName: "addNote"
                Accessible.name: Loc.t("Add note")
                enabled: root.panel.canSubmitDraft
                leftPadding: 11
                rightPadding: 11
                topPadding: 5
                bottomPadding: 5
                focusPolicy: Qt.TabFocus
                Keys.onReturnPressed: addButton.clicked()
                Keys.onEnterPressed: addButton.clicked()
                YFocusRing { shown: addButton.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
                background: Rectangle {
                    radius: height / 2
                    color: addButton.enabled ? YTheme.primaryAction : YTheme.controlSurface
                }
                contentItem: Row {
                    spacing: 4
                    YIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "plus"
                        size: 9
                        color: addButton.enabled ? "white" : YTheme.textTertiary
                    }
                    YText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: Loc.t("Add note")
                        size: NotesMetrics.textControl
                        weight: Font.DemiBold
                        color: addButton.enabled ? "white" : YTheme.textTertiary
                    }
                }
                onClicked: root.panel.submitDraft()
            }
        }
    }
}
