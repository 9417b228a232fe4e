import QtQuick
import Yorvane.Style
import QtQuick.Dialogs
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

    readonly property alias draft: noteDraft

    PersonalNoteDraft {
        id: noteDraft
        model: root.model
        onTitleFocusRequested: titleField.forceActiveFocus()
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

        RowLayout {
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
                text: root.model.isCreating ? Loc.t("New Personal Note") : Loc.t("Personal Note")
                size: 13.5
                weight: Font.DemiBold
                color: YTheme.textPrimary
            }
            Item {
                Layout.fillWidth: true
                Layout.minimumWidth: 12
            }
            PersonalInlineButton {
                objectName: "copyMarkdown"
                visible: noteDraft.hasMarkdown
                systemImage: "doc.on.doc"
                text: Loc.t("Copy")
                onClicked: noteDraft.copy()
            }
            PersonalInlineButton {
                objectName: "exportMarkdown"
                visible: noteDraft.hasMarkdown
                systemImage: "square.and.arrow.down"
                text: ".md"
                onClicked: {
                    exportDialog.selectedFile = exportDialog.currentFolder + "/" + noteDraft.exportFilename;
                    exportDialog.open();
                }
            }
            // A button of its own size in the row, so the layout always keeps its place: its clicks never
            // reach past it onto the Pinned box beside it.
            Item {
                objectName: "deleteNote"
                visible: !root.model.isCreating && root.model.hasSelectedNote
                enabled: !root.model.isSaving
                opacity: enabled ? 1 : 0.5
                implicitWidth: 20
                implicitHeight: 20
                Layout.preferredWidth: 20
                Layout.preferredHeight: 20
                Accessible.role: Accessible.Button
                Accessible.name: Loc.t("Delete personal note")
                Accessible.onPressAction: root.deleteRequested()
                activeFocusOnTab: true
                Keys.onSpacePressed: root.deleteRequested()
                Keys.onReturnPressed: root.deleteRequested()
                Keys.onEnterPressed: root.deleteRequested()
                YFocusRing {
                    shown: parent.activeFocus
                    radius: YTheme.radiusControl
                }
                ToolTip.visible: deleteArea.containsMouse
                ToolTip.text: Loc.t("Delete personal note")
                YIcon {
                    anchors.centerIn: parent
                    name: "trash"
                    size: 10.5
                    color: YTheme.warning
                }
                MouseArea {
                    id: deleteArea
                    anchors.fill: parent
                    hoverEnabled: true
                    enabled: parent.enabled
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.deleteRequested()
                }
            }
            CheckBox {
                id: pinnedBox
                objectName: "pinnedBox"
                text: Loc.t("Pinned")
                font: YTheme.font(11.5, Font.DemiBold)
                enabled: !root.model.isSaving
                checked: noteDraft.pinned
                padding: 0
                onToggled: {
                    noteDraft.changePinned(checked);
                    checked = Qt.binding(() => noteDraft.pinned);
                }
                indicator: Rectangle {
                    x: 0
                    anchors.verticalCenter: parent.verticalCenter
                    implicitWidth: 14
                    implicitHeight: 14
                    radius: 4
                    color: pinnedBox.checked ? YTheme.accent : YTheme.controlSurface
                    border.width: pinnedBox.checked ? 0 : 0.8
                    border.color: YTheme.borderStrong
                    YIcon {
                        anchors.centerIn: parent
                        visible: pinnedBox.checked
                        name: "checkmark"
                        size: 8.5
                        color: "white"
                    }
                }
                contentItem: YText {
                    leftPadding: pinnedBox.indicator.width + 5
                    verticalAlignment: Text.AlignVCenter
                    text: pinnedBox.text
                    size: 11.5
                    weight: Font.DemiBold
                    color: YTheme.textSecondary
                }
            }
            YButton {
                objectName: "cancelNewNote"
                visible: root.model.isCreating
                enabled: !root.model.isSaving
                text: Loc.t("Cancel")
                variant: YButtonStyle.Secondary
                controlSize: YButtonStyle.Small
                onClicked: root.model.cancelNewNote()
            }
            YButton {
                objectName: "saveNote"
                text: root.model.isSaving ? Loc.t("Saving") : Loc.t("Save")
                enabled: noteDraft.canSave
                controlSize: YButtonStyle.Small
                onClicked: noteDraft.save()
            }
        }

        Item {
            Layout.fillWidth: true
            implicitHeight: 34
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
                text: Loc.t("edited by") + " " + noteDraft.updatedByLabel + " - " + noteDraft.updatedDate
                size: 9.5
                color: YTheme.opacity(YTheme.textTertiary, 0.88)
                elide: Text.ElideMiddle
            }
        }
    }

    FileDialog {
        id: exportDialog
        objectName: "personalMarkdownExportDialog"
        currentFolder: DialogFolders.start
        title: Loc.t("Export this personal note as Markdown.")
        fileMode: FileDialog.SaveFile
        acceptLabel: Loc.t("Save")
        defaultSuffix: "md"
        nameFilters: [Loc.t("Markdown files") + " (*.md)"]
        onAccepted: noteDraft.exportTo(selectedFile)
    }
}
