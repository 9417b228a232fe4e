pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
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
    readonly property alias panel: panelModel

    spacing: 10

    NotesPanelModel {
        id: panelModel
        store: root.store
        taskId: root.taskId
        languageCode: Loc.languageCode
        localePreferences: Loc.localePreferences
    }
    Component.onCompleted: panelModel.load()

    BusyIndicator {
        visible: panelModel.isLoading && panelModel.noteCount === 0
        running: visible
        implicitWidth: 20
        implicitHeight: 20
    }

    Repeater {
        model: panelModel.notes
        Item {
            id: card
            required property string noteId
            required property string body
            required property string authorLabel
            required property bool hasAuthor
            required property string primaryDate
            required property string editedByLine
            required property bool isEditing

            Layout.fillWidth: true
            implicitHeight: cardColumn.implicitHeight + 22

            YRoundedSurfaceBackground {
                anchors.fill: parent
                kind: YTheme.Card
                radius: NotesMetrics.controlRadius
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
                        anchors.fill: parent
                        TextArea {
                            id: editor
                            objectName: "noteEditor"
                            text: card.isEditing ? panelModel.editingText : ""
                            onTextChanged: if (card.isEditing && text !== panelModel.editingText) panelModel.editingText = text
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
                        onClicked: panelModel.cancelEdit()
                    }
                    YButton {
                        objectName: "saveEdit"
                        text: Loc.t("Save")
                        variant: YButtonStyle.Primary
                        controlSize: YButtonStyle.Small
                        onClicked: panelModel.saveEdit()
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
                    TapHandler { onTapped: panelModel.beginEdit(card.noteId) }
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
                        objectName: "deleteNote"
                        Layout.alignment: Qt.AlignTop
                        implicitWidth: 20
                        implicitHeight: 20
                        focusPolicy: Qt.NoFocus
                        ToolTip.visible: hovered
                        ToolTip.delay: 600
                        ToolTip.text: Loc.t("Delete note")
                        contentItem: Item {
                            YIcon { anchors.centerIn: parent; name: "trash"; size: 10; color: YTheme.textTertiary }
                        }
                        onClicked: panelModel.deleteNote(card.noteId)
                    }
                }
            }
        }
    }

    YText {
        objectName: "panelError"
        visible: panelModel.errorMessage.length > 0
        Layout.fillWidth: true
        text: panelModel.errorMessage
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
                radius: NotesMetrics.controlRadius
                stroke: true
                lineWidth: NotesMetrics.cardStroke
            }
            ScrollView {
                anchors.fill: parent
                anchors.margins: 8
                TextArea {
                    id: composer
                    objectName: "composer"
                    text: panelModel.draft
                    onTextChanged: if (text !== panelModel.draft) panelModel.draft = text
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
                visible: panelModel.draft.length === 0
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
                enabled: panelModel.canSubmitDraft
                implicitWidth: addRow.implicitWidth + 22
                implicitHeight: addRow.implicitHeight + 10
                focusPolicy: Qt.NoFocus
                background: Rectangle {
                    radius: height / 2
                    color: addButton.enabled ? YTheme.primaryAction : YTheme.controlSurface
                }
                contentItem: Item {
                    Row {
                        id: addRow
                        anchors.centerIn: parent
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
                }
                onClicked: panelModel.submitDraft()
            }
        }
    }
}
