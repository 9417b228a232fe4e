import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Vault

// The sheet that adds a company or client to the vault's project. It stays open with the error when the save
// fails. Return saves only while Save is enabled; Escape cancels.
Popup {
    id: root

    required property VaultBoardModel board
    readonly property VaultCompanyEditorModel editor: editorModel

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    padding: YTheme.cardPadding
    width: 460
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

    ColumnLayout {
        width: root.availableWidth
        spacing: 14
        YText {
            text: Loc.t("Add Company")
            size: 18
            weight: Font.Bold
        }
        SegmentChoice {
            options: [{ value: "company", title: "Company", symbol: "building.2" },
                { value: "client", title: "Client", symbol: "person" }]
            selectedValue: editorModel.type
            onPicked: (value) => editorModel.type = value
        }
        TextField {
            objectName: "vaultCompanyName"
            Layout.fillWidth: true
            placeholderText: Loc.t("Name")
            text: editorModel.name
            onTextEdited: editorModel.name = text
        }
        TextField {
            Layout.fillWidth: true
            placeholderText: "https://example.com"
            text: editorModel.websiteUrl
            onTextEdited: editorModel.websiteUrl = text
        }
        TextField {
            Layout.fillWidth: true
            placeholderText: Loc.t("Optional notes")
            text: editorModel.notes
            onTextEdited: editorModel.notes = text
        }
        YText {
            Layout.fillWidth: true
            visible: editorModel.errorMessage.length > 0
            text: editorModel.errorMessage
            size: 12
            color: YTheme.danger
            wrapMode: Text.Wrap
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            Item { Layout.fillWidth: true }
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
