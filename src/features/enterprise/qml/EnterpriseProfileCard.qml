// The state pill is a component of this file that the card's title row creates through its Loader, in this
// file's context; Qt 6.4 cannot create it through a Loader once it is marked bound, so the linter is told that
// names from this file are meant.
// qmllint disable unqualified

import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Enterprise

// The company's details as a form: editable for those the backend lets update them, read-only otherwise.
ContentCard {
    id: root

    required property EnterpriseSectionModel model

    objectName: "enterpriseProfileCard"
    title: "Company Profile"
    subtitle: root.model.canUpdateProfile ? "Edit public company and billing contact details."
                                          : "Read-only company and billing contact details."
    padding: 18

    // In the card's title row, where the titles wrap to give it its room.
    trailing: Component {
        StatusPill {
            withDot: true
            label: root.model.canUpdateProfile ? "Editable" : "Read-only"
            tint: root.model.canUpdateProfile ? YTheme.info : YTheme.textSecondary
        }
    }

    ColumnLayout {
        id: form
        Layout.fillWidth: true
        spacing: 16

        // Columns of 240 to 340 points, as many as the card's width holds.
        // A Grid, not a layout: the fields are made anew if the list of them is.
        Grid {
            id: fields
            objectName: "profileFieldGrid"
            Layout.fillWidth: true
            columns: EnterprisePresentation.adaptiveColumns(form.width, 240, 12)
            columnSpacing: 12
            rowSpacing: 12
            readonly property real fieldWidth: EnterprisePresentation.adaptiveColumnWidth(form.width, 240, 340, 12)

            Repeater {
                id: profileFields
                model: root.model.profileFields
                delegate: EnterpriseProfileField {
                    required property string modelData
                    width: fields.fieldWidth
                    label: root.model.fieldLabel(modelData)
                    // The draft changes with the model as a whole; reading one of its properties keeps this in step.
                    text: root.model.hasChanges || true ? root.model.draftValue(modelData) : ""
                    editable: root.model.canUpdateProfile
                    required: modelData === "displayName"
                    onEdited: text => root.model.setDraftValue(modelData, text)
                }
            }
        }

        YText {
            visible: root.model.lastUpdatedText.length > 0
            text: Loc.t("Last updated %1").arg(root.model.lastUpdatedText)
            size: 11.5
            color: YTheme.textTertiary
        }

        RowLayout {
            spacing: 8
            STSecondaryButton {
                objectName: "refreshProfileButton"
                label: root.model.accountLoading ? "Refreshing" : "Refresh"
                systemImage: "arrow.clockwise"
                enabled: !root.model.accountLoading && !root.model.accountSaving
                onClicked: root.model.refreshProfile()
            }
            STSecondaryButton {
                objectName: "revertProfileButton"
                visible: root.model.canUpdateProfile
                label: "Revert"
                systemImage: "arrow.uturn.backward"
                enabled: root.model.hasChanges && !root.model.accountSaving
                onClicked: root.model.revertDraft()
            }
            STSecondaryButton {
                objectName: "saveProfileButton"
                visible: root.model.canUpdateProfile
                label: root.model.accountSaving ? "Saving" : "Save"
                systemImage: root.model.accountSaving ? "hourglass" : "checkmark"
                enabled: root.model.canSave
                onClicked: root.model.saveProfile()
                // Saving turns the button off under the keyboard: the keyboard goes back to the form's first
                // field, not off every control of the page.
                onActiveFocusChanged: {
                    if (!activeFocus && !enabled && profileFields.count > 0)
                        (profileFields.itemAt(0) as EnterpriseProfileField).takeKeyboard();
                }
            }
        }

        EnterpriseMessageRow {
            Layout.fillWidth: true
            message: root.model.accountMessage
            kind: root.model.accountMessageKind
        }
    }
}
