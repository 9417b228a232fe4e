import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.Kit
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Personal

// The personal notes board: the header with New Note, the model's error, and the note list (count, search,
// All/Pinned, list or grid) beside the editor from the wide width, above it below that. The board owns its
// model and loads it when it is made; the list layout lasts as long as the board.
Item {
    id: root

    property dataStoreHandle store
    // Given by tests; otherwise made from the store.
    property PersonalNotesBoardModel model: ownModel
    property string displayMode: "list"

    PersonalNotesBoardModel {
        id: ownModel
        languageCode: Loc.languageCode
        localePreferences: Loc.localePreferences
    }

    // Leaves the new note being written by `leave` (cancel, another note, a fresh new note); when the note
    // holds text, only after the person said so: one slip must not lose what they wrote.
    function leaveNewNote(leave) {
        if (!editorPane.draft.holdsNewText) {
            leave();
            return;
        }
        discardConfirmation.leave = leave;
        discardConfirmation.open();
    }

    Component.onCompleted: {
        if (root.model === ownModel && !root.store.isNull) {
            ownModel.store = root.store;
            ownModel.load();
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: 28
        anchors.rightMargin: 28
        anchors.topMargin: 10
        anchors.bottomMargin: 24
        spacing: 14

        // Header.
        Item {
            Layout.fillWidth: true
            implicitHeight: header.implicitHeight + 28
            YRoundedSurfaceBackground {
                anchors.fill: parent
                kind: YTheme.Card
                radius: 10
                stroke: true
                lineWidth: 0.6
                shadow: true
            }
            RowLayout {
                id: header
                anchors.fill: parent
                anchors.margins: 14
                spacing: 10
                Item {
                    implicitWidth: 34
                    implicitHeight: 34
                    YCircleSurfaceBackground {
                        anchors.fill: parent
                        kind: YTheme.Control
                        stroke: true
                        lineWidth: 0.6
                    }
                    YIcon {
                        anchors.centerIn: parent
                        name: "note.text"
                        size: 15
                        color: YTheme.accent
                    }
                }
                ColumnLayout {
                    spacing: 2
                    YText {
                        text: Loc.t("Personal Notes")
                        size: 18
                        weight: Font.Bold
                        color: YTheme.textPrimary
                    }
                    YText {
                        text: Loc.t("Ideas, decisions, private context.")
                        size: 11.5
                        color: YTheme.textTertiary
                    }
                }
                Item { Layout.fillWidth: true }
                PersonalInlineButton {
                    objectName: "newNoteButton"
                    systemImage: "plus"
                    text: Loc.t("New Note")
                    tint: YTheme.accent
                    enabled: !root.model.isSaving
                    onClicked: root.leaveNewNote(() => root.model.startNewNote())
                }
            }
        }

        ErrorBanner {
            objectName: "notesError"
            Layout.fillWidth: true
            visible: root.model.errorMessage.length > 0
            message: root.model.errorMessage
        }

        // Notes area: list and editor.
        Item {
            id: area
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: PersonalPresentation.notesAreaMinHeight
            readonly property bool wide: PersonalPresentation.notesWide(width)

            GridLayout {
                anchors.fill: parent
                columns: area.wide ? 2 : 1
                columnSpacing: 12
                rowSpacing: 12

                PersonalNoteList {
                    objectName: "noteList"
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredWidth: area.wide ? PersonalPresentation.wideListWidth : area.width
                    Layout.maximumWidth: area.wide ? PersonalPresentation.wideListWidth : area.width
                    Layout.fillHeight: area.wide
                    Layout.preferredHeight: area.wide ? -1 : PersonalPresentation.stackedListMaxHeight
                    Layout.maximumHeight: area.wide ? area.height : PersonalPresentation.stackedListMaxHeight
                    model: root.model
                    displayMode: root.displayMode
                    onDisplayModeChosen: mode => root.displayMode = mode
                    onNoteChosen: noteId => root.leaveNewNote(() => root.model.select(noteId))
                    onNewNoteRequested: root.leaveNewNote(() => root.model.startNewNote())
                }

                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.minimumWidth: area.wide ? PersonalPresentation.editorMinWidth : 0

                    EmptyState {
                        objectName: "selectNote"
                        anchors.fill: parent
                        visible: !root.model.isCreating && !root.model.hasSelectedNote
                        systemImage: "sidebar.right"
                        title: Loc.t("Select a note")
                        message: Loc.t("Choose a personal note from the list or start a new one.")
                        actionLabel: Loc.t("New Note")
                        action: Action { onTriggered: root.model.startNewNote() }
                        YRoundedSurfaceBackground {
                            z: -1
                            anchors.fill: parent
                            kind: YTheme.Card
                            radius: 10
                            stroke: true
                            lineWidth: 0.6
                            shadow: true
                        }
                    }
                    PersonalNoteEditorPane {
                        id: editorPane
                        objectName: "editorPane"
                        anchors.fill: parent
                        visible: root.model.isCreating || root.model.hasSelectedNote
                        model: root.model
                        onDeleteRequested: deleteConfirmation.open()
                        onCancelRequested: root.leaveNewNote(() => root.model.cancelNewNote())
                    }
                }
            }
        }
    }

    PersonalConfirmDialog {
        id: deleteConfirmation
        objectName: "deleteConfirmation"
        title: Loc.t("Delete note?")
        // Where the note is kept (this computer or the cloud) is not this dialog's to say.
        message: Loc.t("This deletes the personal note. It cannot be undone.")
        confirmLabel: Loc.t("Delete Note")
        onConfirmed: root.model.deleteSelectedNote()
    }

    PersonalConfirmDialog {
        id: discardConfirmation
        objectName: "discardConfirmation"
        property var leave: null
        title: Loc.t("Discard this note?")
        message: Loc.t("What you wrote in this new note is not saved and will be lost.")
        cancelLabel: Loc.t("Keep Writing")
        confirmLabel: Loc.t("Discard")
        onConfirmed: {
            const leave = discardConfirmation.leave;
            discardConfirmation.leave = null;
            if (leave)
                leave();
        }
        // Kept or left, the keyboard goes on where a note is written, when one is on screen.
        onClosed: if (editorPane.visible) editorPane.takeKeyboard()
    }
}
