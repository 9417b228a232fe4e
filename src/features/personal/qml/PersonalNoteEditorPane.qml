import QtQuick
import Yorvane.Style
import QtQuick.Layouts
import Yorvane.Kit
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Personal

// The editor of the board's note: a new note or the selected one, with its own draft (see PersonalNoteDraft).
// Save writes the draft; the Pinned box of a stored note writes at once; Copy and ".md" give the text on
// screen, saved or not. Deleting is the board's to confirm.
Item {
    id: root

    required property PersonalNotesBoardModel model

    signal deleteRequested()
    // Cancel on a new note: the board asks first when the note holds text.
    signal cancelRequested()

    readonly property alias draft: noteDraft
    readonly property bool deletable: !root.model.isCreating && root.model.hasSelectedNote

    // Puts the keyboard where the note is written: on its title where titles can be written, else on its text.
    function takeKeyboard() {
        if (titleField.enabled)
            titleField.forceActiveFocus(Qt.OtherFocusReason);
        else
            body.takeKeyboard();
    }

    PersonalNoteDraft {
        id: noteDraft
        model: root.model
        onTitleFocusRequested: root.takeKeyboard()
    }

    YRoundedSurfaceBackground {
        anchors.fill: parent
        kind: YTheme.Card
        radius: 10
        stroke: true
        lineWidth: 0.6
        shadow: true
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 12

        // The heading and the actions share a line while both fit at their natural width, else the actions
        // take a line of their own: the header is never wider than the pane. Every action keeps its place
        // while the person types (Copy and .md are there from the start, off while the body is empty), so a
        // click aimed at Save never lands on another button.
        GridLayout {
            id: header
            objectName: "editorHeader"
            readonly property bool stacked: width < headingRow.implicitWidth + columnSpacing + actions.implicitWidth
            Layout.fillWidth: true
            columns: header.stacked ? 1 : 2
            columnSpacing: 12
            rowSpacing: 8

            RowLayout {
                id: headingRow
                Layout.fillWidth: true
                spacing: 8
                Rectangle {
                    implicitWidth: 24
                    implicitHeight: 24
                    radius: 6
                    color: YTheme.opacity(YTheme.accentSoft, YTheme.dark ? 0.6 : 0.45)
                    YIcon {
                        anchors.centerIn: parent
                        name: "doc.text"
                        size: 11
                        color: YTheme.accent
                    }
                }
                YText {
                    objectName: "editorHeading"
                    Layout.fillWidth: true
                    text: root.model.isCreating ? Loc.t("New Personal Note") : Loc.t("Personal Note")
                    size: 13.5
                    weight: Font.DemiBold
                    color: YTheme.textPrimary
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }

            RowLayout {
                id: actions
                Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                spacing: 8
                PersonalInlineButton {
                    objectName: "copyMarkdown"
                    enabled: noteDraft.hasMarkdown
                    systemImage: "doc.on.doc"
                    text: Loc.t("Copy")
                    onClicked: noteDraft.copy()
                }
                PersonalInlineButton {
                    objectName: "exportMarkdown"
                    enabled: noteDraft.hasMarkdown
                    systemImage: "square.and.arrow.down"
                    text: ".md"
                    accessibleName: Loc.t("Export Markdown")
                    onClicked: {
                        exportDialog.selectedFile = exportDialog.currentFolder + "/" + noteDraft.exportFilename;
                        exportDialog.open();
                    }
                }
                // The delete button's slot is always in the row and only its content comes and goes: a layout
                // child that turns visible while the row keeps its size was drawn over the Pinned box.
                Item {
                    implicitWidth: root.deletable ? 20 : 0
                    implicitHeight: 20
                    YClickable {
                        objectName: "deleteNote"
                        anchors.fill: parent
                        visible: root.deletable
                        enabled: !root.model.isSaving
                        opacity: enabled ? 1 : 0.5
                        text: Loc.t("Delete personal note")
                        ringRadius: YTheme.radiusControl
                        ToolTip.visible: hovered
                        ToolTip.text: text
                        onClicked: root.deleteRequested()
                        YIcon {
                            anchors.centerIn: parent
                            name: "trash"
                            size: 10.5
                            color: YTheme.warning
                        }
                    }
                }
                // The design system's checkbox, whose empty box reads on the card in every preset. A click
                // changes the draft, and the box follows the draft again, so that a note chosen next shows its own.
                YCheckBox {
                    id: pinnedBox
                    objectName: "pinnedBox"
                    text: Loc.t("Pinned")
                    font: YTheme.font(11.5, Font.DemiBold)
                    enabled: !root.model.isSaving && root.model.keepsTitlesAndPins
                    checked: noteDraft.pinned
                    onToggled: {
                        noteDraft.changePinned(checked);
                        checked = Qt.binding(() => noteDraft.pinned);
                    }
                    Keys.onReturnPressed: { pinnedBox.toggle(); pinnedBox.toggled() }
                    Keys.onEnterPressed: { pinnedBox.toggle(); pinnedBox.toggled() }
                }
                YButton {
                    objectName: "cancelNewNote"
                    visible: root.model.isCreating
                    enabled: !root.model.isSaving
                    text: Loc.t("Cancel")
                    variant: YButtonStyle.Secondary
                    controlSize: YButtonStyle.Small
                    onClicked: root.cancelRequested()
                }
                YButton {
                    objectName: "saveNote"
                    text: root.model.isSaving ? Loc.t("Saving") : Loc.t("Save")
                    enabled: noteDraft.canSave
                    controlSize: YButtonStyle.Small
                    onClicked: noteDraft.save()
                }
            }
        }

        YText {
            objectName: "titlesNeedCloud"
            Layout.fillWidth: true
            visible: !root.model.keepsTitlesAndPins
            text: Loc.t("Note titles and pins need a Yorvane Cloud account. The demo keeps its data on this computer.")
            size: 11
            color: YTheme.textTertiary
            wrapMode: Text.Wrap
        }

        Item {
            Layout.fillWidth: true
            implicitHeight: 34
            enabled: root.model.keepsTitlesAndPins
            opacity: enabled ? 1 : 0.55
            YRoundedSurfaceBackground {
                anchors.fill: parent
                kind: YTheme.Control
                radius: 8
                stroke: true
                lineWidth: 0.55
            }
            TextField {
                id: titleField
                objectName: "titleField"
                anchors.fill: parent
                leftPadding: 10
                rightPadding: 10
                text: noteDraft.title
                placeholderText: Loc.t("Optional title")
                Accessible.name: placeholderText
                placeholderTextColor: YTheme.textTertiary
                color: YTheme.textPrimary
                font: YTheme.font(13)
                verticalAlignment: TextInput.AlignVCenter
                background: Item {}
                onTextEdited: noteDraft.title = text
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 280
            YRoundedSurfaceBackground {
                anchors.fill: parent
                kind: YTheme.Control
                radius: 8
                stroke: true
                lineWidth: 0.55
            }
            PersonalMarkdownEditor {
                id: body
                objectName: "markdownEditor"
                anchors.fill: parent
                text: noteDraft.body
                onEdited: text => noteDraft.body = text
            }
            YText {
                x: 8
                y: 9
                visible: !noteDraft.hasMarkdown && !body.bodyFocused
                text: Loc.t("Write in markdown...")
                size: 12.8
                color: YTheme.textTertiary
            }
        }

        ColumnLayout {
            objectName: "authorMetadata"
            visible: !root.model.isCreating && root.model.hasSelectedNote
            spacing: 3
            RowLayout {
                spacing: 5
                YIcon {
                    visible: noteDraft.authorLabel.length > 0
                    name: "person.crop.circle"
                    size: 9.5
                    color: YTheme.textTertiary
                }
                YText {
                    visible: noteDraft.authorLabel.length > 0
                    text: noteDraft.authorLabel
                    size: 10
                    color: YTheme.textTertiary
                    elide: Text.ElideMiddle
                }
                YText {
                    visible: noteDraft.authorLabel.length > 0
                    text: "-"
                    size: 10
                    color: YTheme.opacity(YTheme.textTertiary, 0.75)
                }
                YText {
                    text: noteDraft.primaryDate
                    size: 10
                    color: YTheme.textTertiary
                }
            }
            YText {
                visible: noteDraft.updatedByLabel.length > 0
                text: Loc.t("edited by %1 - %2").arg(noteDraft.updatedByLabel).arg(noteDraft.updatedDate)
                size: 9.5
                color: YTheme.opacity(YTheme.textTertiary, 0.88)
                elide: Text.ElideMiddle
            }
        }
    }

    YFileDialog {
        id: exportDialog
        objectName: "personalMarkdownExportDialog"
        currentFolder: DialogFolders.start
        title: Loc.t("Export this personal note as Markdown.")
        fileMode: YFileDialog.SaveFile
        defaultSuffix: "md"
        nameFilters: [Loc.t("Markdown files") + " (*.md)"]
        onAccepted: noteDraft.exportTo(selectedFile)
    }
}
