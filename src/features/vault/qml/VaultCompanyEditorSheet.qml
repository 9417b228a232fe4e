import QtQuick
import Yorvane.Style
import QtQuick.Templates as T
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Vault

// The sheet that adds a company or client. With a board it saves through the board, which links it to the
// board's project; without one its opener saves: it hears `editor.saveRequested` and answers with
// `editor.finishSave(error)`. It stays open with the error when the save fails. Return saves only while Save
// is enabled; Escape cancels.
Popup {
    id: root

    property VaultBoardModel board: null
    readonly property VaultCompanyEditorModel editor: editorModel
    readonly property string typeSymbol: editorModel.type === "client" ? "person.crop.square" : "building.2"

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    // The caret waits in the name field when the editor opens.
    onOpened: nameField.forceActiveFocus()
    padding: 0
    width: 560
    closePolicy: Popup.CloseOnEscape

    VaultCompanyEditorModel {
        id: editorModel
        board: root.board
        onSaved: root.close()
    }

    background: YRoundedSurfaceBackground {
        kind: YTheme.Card
        radius: 14
        fill: YTheme.popupSurface
        fillOpacity: 1
        stroke: true
        lineWidth: 0.6
        shadow: true
    }

    // Return saves, but only while Save could be clicked.
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: root.opened && editorModel.canSave
        onActivated: editorModel.save()
    }

    Column {
        width: root.availableWidth

        // Header.
        Item {
            width: parent.width
            height: 38 + 36
            Rectangle {
                id: typeTile
                x: 18
                anchors.verticalCenter: parent.verticalCenter
                width: 38
                height: 38
                radius: 10
                color: Qt.alpha(YTheme.accent, 0.12)
                border.width: 0.6
                border.color: Qt.alpha(YTheme.accent, 0.3)
                YIcon {
                    anchors.centerIn: parent
                    name: root.typeSymbol
                    size: 15
                    color: YTheme.accent
                }
            }
            Column {
                anchors.left: typeTile.right
                anchors.leftMargin: 12
                anchors.right: closeButton.left
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                spacing: 3
                YText {
                    text: Loc.t("Add Company / Client")
                    size: 18
                    weight: Font.Bold
                }
                YText {
                    width: parent.width
                    text: Loc.t("Link project work to the real company or client record.")
                    size: 11.5
                    weight: Font.Medium
                    color: YTheme.textTertiary
                    elide: Text.ElideRight
                }
            }
            VaultRowAction {
                id: closeButton
                anchors.right: parent.right
                anchors.rightMargin: 18
                anchors.verticalCenter: parent.verticalCenter
                width: 28
                height: 28
                symbol: "xmark"
                help: "Close"
                onClicked: root.close()
            }
        }
        Rectangle { width: parent.width; height: 1; color: YTheme.divider }

        Column {
            id: fields
            width: parent.width
            padding: 18
            spacing: 14
            readonly property real inner: width - 36

            VaultEditorField {
                width: fields.inner
                title: "Type"
                symbol: root.typeSymbol
                VaultOptionPicker {
                    objectName: "vaultCompanyType"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    Accessible.name: Loc.t("Company type")
                    title: Loc.t("Company type")
                    value: Loc.t(editorModel.type === "client" ? "Client" : "Company")
                    options: [
                        { choiceId: "company", symbol: "building.2", title: Loc.t("Company"), subtitle: Loc.t("Business, vendor or organization") },
                        { choiceId: "client", symbol: "person.crop.square", title: Loc.t("Client"), subtitle: Loc.t("Person or client relationship") }]
                    selectedId: editorModel.type
                    onChosen: (choiceId) => editorModel.type = choiceId
                }
            }
            VaultEditorField {
                width: fields.inner
                title: "Name"
                symbol: root.typeSymbol
                VaultPlainField {
                    id: nameField
                    objectName: "vaultCompanyName"
                    placeholder: editorModel.type === "client" ? "Client name" : "Company name"
                    text: editorModel.name
                    onTextEdited: editorModel.name = text
                }
            }
            VaultEditorField {
                width: fields.inner
                title: "Website"
                symbol: "link"
                VaultPlainField {
                    objectName: "vaultCompanyWebsite"
                    placeholder: "https://example.com"
                    text: editorModel.websiteUrl
                    onTextEdited: editorModel.websiteUrl = text
                }
            }
            VaultEditorField {
                width: fields.inner
                title: "Notes"
                symbol: "text.alignleft"
                minimumHeight: 78
                TextArea {
                    y: 6
                    width: parent.width
                    height: parent.height - 12
                    background: null
                    padding: 0
                    wrapMode: TextEdit.Wrap
                    color: YTheme.textPrimary
                    font.pixelSize: 13
                    placeholderText: Loc.t("Optional notes")
                    Accessible.name: placeholderText
                    placeholderTextColor: YTheme.textTertiary
                    text: editorModel.notes
                    onTextChanged: if (text !== editorModel.notes) editorModel.notes = text
                }
            }
            YText {
                objectName: "vaultCompanyError"
                width: fields.inner
                visible: editorModel.errorMessage.length > 0
                text: editorModel.errorMessage
                size: 12
                color: YTheme.danger
                wrapMode: Text.Wrap
            }
        }

        Rectangle { width: parent.width; height: 1; color: YTheme.divider }
        Item {
            width: parent.width
            height: 68
            Row {
                anchors.right: parent.right
                anchors.rightMargin: 18
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10
                YButton {
                    text: Loc.t("Cancel")
                    variant: YButtonStyle.Secondary
                    controlSize: YButtonStyle.Small
                    onClicked: root.close()
                }
                YButton {
                    objectName: "vaultCompanySave"
                    text: Loc.t(editorModel.isSaving ? "Saving..." : "Save")
                    controlSize: YButtonStyle.Small
                    enabled: editorModel.canSave
                    onClicked: editorModel.save()
                }
            }
        }
    }
}
