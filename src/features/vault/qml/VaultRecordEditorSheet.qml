pragma ComponentBehavior: Bound
import QtQuick
import Yorvane.Style
import QtQuick.Templates as T
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Vault

// The sheet that adds a vault record or edits one: every field of the record, its keyring password and its
// Finance cost link. It closes after a save that went through and stays open with the error otherwise.
// Return saves only while Save is enabled; Escape cancels, and on a sheet holding what the person typed it asks
// first, with Keep Editing the answer the keyboard starts on.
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
    // The caret waits in the name field when the editor opens.
    onOpened: nameField.forceActiveFocus()
    padding: 0
    width: VaultMetrics.sheetWidth
    closePolicy: holdsTyped ? Popup.NoAutoClose : Popup.CloseOnEscape

    // What the person can type, as the sheet opened with it: a new record opens empty, a record being edited
    // with its fields once its password has been read.
    function typedText() {
        const gap = "\u0001";
        return editorModel.name + gap + editorModel.provider + gap + editorModel.url + gap + editorModel.notes + gap
                + editorModel.password + gap + editorModel.renewalCostAmount;
    }
    property string openedWith: ""
    property bool openedWithRead: false
    readonly property bool holdsTyped: openedWithRead && typedText() !== openedWith
    function noteWhatItOpenedWith() {
        if (openedWithRead || editorModel.isPasswordLoading)
            return;
        openedWith = typedText();
        openedWithRead = true;
    }
    Connections {
        target: editorModel
        function onChanged() { root.noteWhatItOpenedWith(); }
    }
    // Cancel, the close button and Escape: straight away on an untouched sheet, else after the question.
    function leave() {
        if (holdsTyped)
            discardConfirmation.open();
        else
            close();
    }
    Shortcut {
        sequence: "Escape"
        enabled: root.opened && root.holdsTyped && !discardConfirmation.opened
        onActivated: root.leave()
    }
    VaultConfirmDialog {
        id: discardConfirmation
        objectName: "discardRecord"
        title: "Discard this record?"
        message: "What you typed in this record is not saved and will be lost."
        confirmLabel: "Discard"
        cancelLabel: "Keep Editing"
        keyboardOnCancel: true
        onConfirmed: root.close()
    }

    VaultRecordEditorModel {
        id: editorModel
        board: root.board
        recordId: root.recordId
        onSaved: root.close()
    }
    Component.onCompleted: {
        editorModel.open();
        noteWhatItOpenedWith();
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
                onClicked: root.leave()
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
                    VaultOptionPicker {
                        objectName: "vaultTypeChoice"
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width
                        title: Loc.t("Record type")
                        value: Loc.t(editorModel.type === "social" ? "Social" : (editorModel.type === "email" ? "Email" : "Domain"))
                        options: [
                            { choiceId: "domain", symbol: "network", title: Loc.t("Domain"), subtitle: Loc.t("Domain, registrar and renewal") },
                            { choiceId: "social", symbol: "at", title: Loc.t("Social"), subtitle: Loc.t("Profile or social account") },
                            { choiceId: "email", symbol: "envelope", title: Loc.t("Email"), subtitle: Loc.t("Mailbox or email service") }]
                        selectedId: editorModel.type
                        onChosen: (choiceId) => editorModel.type = choiceId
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
                        id: nameField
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
                        text: Loc.t(root.board.keepsPasswordsForTheRun ? "Kept until Yorvane closes"
                                                                       : "Stored in the system keyring")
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
                        Accessible.name: placeholderText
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
                VaultOptionPicker {
                    objectName: "vaultCompany"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    Accessible.name: Loc.t("Company or client")
                    title: Loc.t("Company / client")
                    value: editorModel.companyValue
                    isPlaceholder: editorModel.companyIsPlaceholder
                    options: root.board.companyChoices
                    selectedId: editorModel.companyId
                    popupWidth: 300
                    popupMaxHeight: 260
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
                    spacing: 10
                    AbstractButton {
                        objectName: "vaultTrackCost"
                        width: parent.width
                        implicitHeight: 38
                        Accessible.name: Loc.t("Link renewal cost to Finance")
                        onClicked: editorModel.trackCost = !editorModel.trackCost
                        background: Item {}
                        contentItem: Row {
                            spacing: 8
                            YIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: editorModel.trackCost ? "checkmark.circle.fill" : "circle"
                                size: 13
                                color: editorModel.trackCost ? YTheme.success : YTheme.textTertiary
                            }
                            Column {
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 1
                                YText {
                                    text: Loc.t("Link renewal cost to Finance")
                                    size: 12.4
                                    weight: Font.DemiBold
                                    color: YTheme.textSecondary
                                }
                                YText {
                                    text: Loc.t(editorModel.trackCost ? "Link an existing subscription or create one for paid renewals."
                                                                      : "Keep only Vault metadata and cloud renewal reminders.")
                                    size: 9.6
                                    weight: Font.Medium
                                    color: YTheme.textTertiary
                                    maximumLineCount: 1
                                }
                            }
                        }
                    }
                    Row {
                        visible: editorModel.trackCost
                        width: parent.width
                        spacing: 8
                        Repeater {
                            model: [{ mode: "existing", title: "Link Existing" }, { mode: "new", title: "Create Subscription" }]
                            delegate: AbstractButton {
                                id: segment
                                required property var modelData
                                Accessible.name: Loc.t(segment.modelData.title)
                                readonly property bool current: editorModel.costTrackingMode === modelData.mode
                                objectName: "vaultCostMode-" + modelData.mode
                                width: (parent.width - 8) / 2
                                implicitHeight: 28
                                enabled: modelData.mode === "new" || root.board.hasSubscriptions
                                opacity: enabled ? 1 : 0.5
                                onClicked: editorModel.costTrackingMode = modelData.mode
                                background: Rectangle {
                                    radius: 8
                                    color: segment.current ? Qt.alpha(YTheme.accentSoft, 0.82) : Qt.alpha(YTheme.controlSurface, 0.52)
                                    border.width: 0.7
                                    border.color: segment.current ? Qt.alpha(YTheme.accent, 0.38) : Qt.alpha(YTheme.border, 0.32)
                                }
                                contentItem: YText {
                                    horizontalAlignment: Text.AlignHCenter
                                    verticalAlignment: Text.AlignVCenter
                                    text: Loc.t(segment.modelData.title)
                                    size: 11.5
                                    weight: Font.DemiBold
                                    color: segment.current ? YTheme.textPrimary : YTheme.textSecondary
                                }
                            }
                        }
                    }
                    VaultOptionPicker {
                        objectName: "vaultSubscription"
                        visible: editorModel.trackCost && editorModel.costTrackingMode === "existing"
                        width: parent.width
                        enabled: root.board.hasSubscriptions
                        title: Loc.t("Subscription")
                        value: editorModel.subscriptionValue
                        isPlaceholder: editorModel.subscriptionIsPlaceholder
                        options: root.board.subscriptionChoices
                        selectedId: editorModel.subscriptionId
                        popupWidth: 320
                        popupMaxHeight: 280
                        onChosen: (choiceId) => editorModel.subscriptionId = choiceId
                    }
                    Column {
                        visible: editorModel.trackCost && editorModel.costTrackingMode === "new"
                        width: parent.width
                        spacing: 8
                        Row {
                            width: parent.width
                            spacing: 8
                            VaultCompactTextField {
                                objectName: "vaultCostAmount"
                                width: (parent.width - 86 - 16) / 2
                                title: "Amount"
                                placeholder: "0.00"
                                text: editorModel.renewalCostAmount
                                onEdited: (text) => editorModel.renewalCostAmount = text
                            }
                            VaultCompactTextField {
                                id: currencyField
                                objectName: "vaultCostCurrency"
                                width: (parent.width - 86 - 16) / 2
                                title: "Currency"
                                placeholder: "USD"
                                text: editorModel.renewalCostCurrency
                                onEdited: (text) => {
                                    editorModel.renewalCostCurrency = text;
                                    // The field shows what was kept (upper case, three letters at most).
                                    currencyField.input.text = editorModel.renewalCostCurrency;
                                }
                            }
                            VaultRenewalIntervalControl {
                                objectName: "vaultRenewalInterval"
                                value: editorModel.intervalValue
                                options: root.board.intervalChoices
                                selectedId: String(editorModel.renewalIntervalCount)
                                onChosen: (choiceId) => editorModel.renewalIntervalCount = Number(choiceId)
                            }
                        }
                        YText {
                            objectName: "vaultCostAmountProblem"
                            width: parent.width
                            visible: text.length > 0
                            text: editorModel.renewalCostAmountProblem
                            size: 11
                            color: YTheme.danger
                            wrapMode: Text.Wrap
                        }
                        VaultRenewalDateControl {
                            objectName: "vaultNextBilling"
                            width: parent.width
                            value: editorModel.renewalNextBillingOn
                            onEdited: (value) => editorModel.renewalNextBillingOn = value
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
                    Accessible.name: placeholderText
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
            // The buttons keep to the right and grow to the left, into the room the spacer gives up.
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 18
                anchors.rightMargin: 18
                spacing: 10
                Item { Layout.fillWidth: true }
                YButton {
                    text: Loc.t("Cancel")
                    variant: YButtonStyle.Secondary
                    controlSize: YButtonStyle.Small
                    onClicked: root.leave()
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
