import QtQuick
import Yorvane.Style
import QtQuick.Templates as T
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Notes

// The large sheet in which one note's Markdown is read or edited. It edits the board's draft; saving is the
// editor's save, and Done only closes.
Popup {
    id: root

    required property ProjectNotesBoardModel board

    readonly property bool canEdit: board.focusCanEdit
    readonly property bool canSave: board.canAccess && board.canSaveDraft

    parent: T.Overlay.overlay
    modal: true
    // Holds the keyboard while open, read-only too, so that Escape closes it.
    focus: true
    anchors.centerIn: parent
    width: Math.min(NotesMetrics.focusWidth, (parent ? parent.width : NotesMetrics.focusWidth) - 40)
    height: Math.min(NotesMetrics.focusHeight, (parent ? parent.height : NotesMetrics.focusHeight) - 40)
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    background: YRoundedSurfaceBackground { kind: YTheme.Card; radius: NotesMetrics.cardRadius; fill: YTheme.popupSurface; fillOpacity: 1; stroke: true; shadow: true }
    T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, YTheme.dark ? 0.45 : 0.25) }

    onOpened: if (canEdit) editor.forceActiveFocus()

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 14
            spacing: YTheme.spaceM
            YText { text: Loc.t("Markdown"); size: 14; weight: Font.DemiBold }
            Item {
                visible: !root.canEdit
                implicitWidth: badge.implicitWidth + 14
                implicitHeight: badge.implicitHeight + 6
                Rectangle { anchors.fill: parent; radius: height / 2; color: YTheme.controlSurface }
                YText {
                    id: badge
                    anchors.centerIn: parent
                    text: Loc.t("Read-only")
                    size: NotesMetrics.textSmall
                    weight: Font.DemiBold
                    color: YTheme.textTertiary
                }
            }
            Item { Layout.fillWidth: true }
            YButton {
                objectName: "copy"
                text: Loc.t("Copy")
                variant: YButtonStyle.Secondary
                controlSize: YButtonStyle.Small
                onClicked: NotesPresentation.copyText(root.board.draftBody)
            }
            YButton {
                objectName: "save"
                visible: root.canEdit
                enabled: root.canSave
                text: root.board.isSaving ? Loc.t("Saving") : Loc.t("Save")
                variant: YButtonStyle.Primary
                controlSize: YButtonStyle.Small
                onClicked: root.board.saveDraftForProject()
            }
            YButton {
                objectName: "done"
                text: Loc.t("Done")
                variant: YButtonStyle.Secondary
                controlSize: YButtonStyle.Small
                onClicked: root.close()
            }
        }
        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: YTheme.divider }

        ScrollView {
            contentWidth: availableWidth
            visible: root.canEdit
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: 16
            TextArea {
                id: editor
                objectName: "editor"
                Accessible.name: Loc.t("Markdown")
                text: root.board.draftBody
                onTextChanged: if (text !== root.board.draftBody) root.board.draftBody = text
                wrapMode: TextEdit.Wrap
                color: YTheme.textPrimary
                selectionColor: YTheme.accentSoft
                font.family: YTheme.fontFamily
                font.pointSize: YTheme.pt(YTheme.textBody)
                background: Item {}
            }
        }
        MarkdownPreview {
            visible: !root.canEdit
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: 18
            markdown: root.board.draftBody
        }
    }
}
