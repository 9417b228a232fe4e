pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Vault

// The sheet that adds a vault record or edits one: every field of the record, its keyring password and its
// Finance cost link. It closes after a save that went through and stays open with the error otherwise.
// Return saves only while Save is enabled; Escape cancels.
Popup {
    id: root

    required property VaultBoardModel board
    // Empty for a new record.
    property string recordId
    readonly property VaultRecordEditorModel editor: editorModel

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    padding: 0
    width: VaultMetrics.sheetWidth
    closePolicy: Popup.CloseOnEscape

    VaultRecordEditorModel {
        id: editorModel
        board: root.board
        recordId: root.recordId
        onSaved: root.close()
    }
    Component.onCompleted: editorModel.open()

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
            height: 64
            VaultRecordIcon {
                id: headerIcon
                x: 18
                anchors.verticalCenter: parent.verticalCenter
                scale: 1.12
                symbol: editorModel.typeSymbol
                tint: editorModel.type === "social" ? "orange" : (editorModel.type === "email" ? "red" : "accent")
            }
            YText {
                anchors.left: headerIcon.right
                anchors.leftMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                text: Loc.t(editorModel.isNew ? "Add Record" : "Edit Record")
                size: 18
                weight: Font.Bold
            }
            VaultRowAction {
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
            readonly property real half: (inner - 12) / 2

            Row {
                spacing: 12
                VaultEditorField {
                    width: fields.half
                    title: "Type"
                    symbol: editorModel.typeSymbol
                    SegmentChoice {
                        objectName: "vaultTypeChoice"
                        anchors.verticalCenter: parent.verticalCenter
                        options: [{ value: "domain", title: "Domain", symbol: "network" },
                            { value: "social", title: "Social", symbol: "at" },
                            { value: "email", title: "Email", symbol: "envelope" }]
                        selectedValue: editorModel.type
                        onPicked: (value) => editorModel.type = value
                    }
                }
                VaultEditorField {
                    width: fields.half
                    title: "Renews At"
                    symbol: "calendar"
                    VaultRenewalDateControl {
                        objectName: "vaultRenewsAt"
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width
                        value: editorModel.renewsAt
                        onEdited: (value) => editorModel.renewsAt = value
                    }
                }
            }
            Row {
                spacing: 12
                VaultEditorField {
                    width: fields.half
                    title: "Name"
                    symbol: editorModel.typeSymbol
                    VaultPlainField {
                        objectName: "vaultName"
                        placeholder: "Record name"
                        text: editorModel.name
                        onTextEdited: editorModel.name = text
                    }
                }
                VaultEditorField {
                    width: fields.half
                    title: "Provider"
                    symbol: "building.2"
                    VaultPlainField {
                        placeholder: "Provider name"
                        text: editorModel.provider
                        onTextEdited: editorModel.provider = text
                    }
                }
            }
            VaultEditorField {
                width: fields.inner
                title: "URL"
                symbol: "link"
                VaultPlainField {
                    placeholder: "https://example.com"
                    text: editorModel.url
                    onTextEdited: editorModel.url = text
                }
            }
            VaultEditorField {
                width: fields.inner
                title: "Keyring Password"
                symbol: "key"
                tint: YTheme.textPrimary
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    spacing: 1
                    YText {
                        text: Loc.t("Stored in the system keyring")
                        size: 9.5
                        weight: Font.DemiBold
                        color: YTheme.textTertiary
                    }
                    TextField {
                        objectName: "vaultPassword"
                        width: parent.width
                        background: null
                        padding: 0
                        echoMode: TextInput.Password
                        enabled: !editorModel.isPasswordLoading
                        color: YTheme.textPrimary
                        font.pixelSize: 12
                        font.weight: Font.DemiBold
                        placeholderText: Loc.t(editorModel.isPasswordLoading ? "Loading…" : "Keyring password")
                        placeholderTextColor: YTheme.textTertiary
                        text: editorModel.password
                        onTextEdited: editorModel.password = text
                    }
                }
            }
            VaultEditorField {
                width: fields.inner
                visible: editorModel.isProject
                title: "Company / Client"
                symbol: "building.columns"
                VaultPicker {
                    objectName: "vaultCompany"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    model: root.board.companyChoices
                    placeholder: "No company or client"
                    chosenId: editorModel.companyId
                    onChosen: (choiceId) => editorModel.companyId = choiceId
                }
            }
            VaultEditorField {
                id: costField
                width: fields.inner
                title: "Finance Cost Link"
                symbol: "creditcard"
                tint: VaultColors.orange
                minimumHeight: editorModel.costTrackingFieldHeight
                Column {
                    width: parent.width
                    topPadding: 7
                    spacing: 8
                    Row {
                        width: parent.width
                        spacing: 8
                        VaultFilterChip {
                            objectName: "vaultTrackCost"
                            text: editorModel.trackCost ? "Tracked in Finance" : "Not tracked"
                            symbol: editorModel.trackCost ? "checkmark.circle" : "minus.circle"
                            active: editorModel.trackCost
                            onClicked: editorModel.trackCost = !editorModel.trackCost
                        }
                        YText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: Loc.t("Track the renewal cost in Finance")
                            size: 12
                            color: YTheme.textSecondary
                        }
                    }
                    SegmentChoice {
                        visible: editorModel.trackCost
                        options: [{ value: "existing", title: "Existing subscription" },
                            { value: "new", title: "New yearly subscription" }]
                        selectedValue: editorModel.costTrackingMode
                        onPicked: (value) => editorModel.costTrackingMode = value
                    }
                    VaultPicker {
                        objectName: "vaultSubscription"
                        visible: editorModel.trackCost && editorModel.costTrackingMode === "existing"
                        width: parent.width
                        model: root.board.subscriptionChoices
                        placeholder: "Choose a subscription"
                        chosenId: editorModel.subscriptionId
                        onChosen: (choiceId) => editorModel.subscriptionId = choiceId
                    }
                    Grid {
                        visible: editorModel.trackCost && editorModel.costTrackingMode === "new"
                        columns: 2
                        columnSpacing: 10
                        rowSpacing: 6
                        VaultBoxField {
                            objectName: "vaultCostAmount"
                            width: (costField.width - 60) / 2
                            placeholder: "Amount"
                            text: editorModel.renewalCostAmount
                            onTextEdited: editorModel.renewalCostAmount = text
                        }
                        VaultBoxField {
                            width: (costField.width - 60) / 2
                            placeholder: "Currency"
                            text: editorModel.renewalCostCurrency
                            onTextEdited: editorModel.renewalCostCurrency = text
                        }
                        Row {
                            spacing: 6
                            YText {
                                anchors.verticalCenter: parent.verticalCenter
                                text: Loc.t("Every (years)")
                                size: 12
                                color: YTheme.textSecondary
                            }
                            VaultRowAction {
                                anchors.verticalCenter: parent.verticalCenter
                                symbol: "minus"
                                help: "Fewer years"
                                enabled: editorModel.renewalIntervalCount > 1
                                onClicked: editorModel.renewalIntervalCount = editorModel.renewalIntervalCount - 1
                            }
                            YText {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 22
                                horizontalAlignment: Text.AlignHCenter
                                text: editorModel.renewalIntervalCount
                                size: 12.5
                                weight: Font.DemiBold
                            }
                            VaultRowAction {
                                anchors.verticalCenter: parent.verticalCenter
                                symbol: "plus"
                                help: "More years"
                                enabled: editorModel.renewalIntervalCount < 10
                                onClicked: editorModel.renewalIntervalCount = editorModel.renewalIntervalCount + 1
                            }
                        }
                        VaultBoxField {
                            width: (costField.width - 60) / 2
                            placeholder: "Next billing date (yyyy-mm-dd)"
                            text: editorModel.renewalNextBillingOn
                            onTextEdited: editorModel.renewalNextBillingOn = text
                        }
                    }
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
                    placeholderTextColor: YTheme.textTertiary
                    text: editorModel.notes
                    onTextChanged: if (text !== editorModel.notes) editorModel.notes = text
                }
            }
            YText {
                objectName: "vaultEditorError"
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
                    objectName: "vaultSave"
                    text: Loc.t(editorModel.isSaving ? "Saving..." : "Save")
                    controlSize: YButtonStyle.Small
                    enabled: editorModel.canSave
                    onClicked: editorModel.save()
                }
            }
        }
    }
}
