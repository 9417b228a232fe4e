// The status pill is a component of this file that the card's Loader creates in this file's context; Qt 6.4
// cannot create it through the Loader once it is marked bound, so the linter is told that names from this file
// are meant.
// qmllint disable unqualified

import QtQuick
import Yorvane.Style
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Workspace

// Settings > Workspace: the current workspace's icon, name, storage mode and creation date. A cloud workspace
// with someone signed in can be renamed (the name changes once the backend confirms it) and its icon edited;
// the page keeps only the typed name, which follows the stored one.
PageScroll {
    id: root

    // An EntityIconActions; typed loosely because the application hands in its own subclass.
    property var actions: null
    property workspace workspace
    // The application's data mode: "local" or "yorvaneCloud".
    property string dataMode: "local"
    property bool signedIn: false
    property bool loading: false
    property string actionMessage
    property string iconActionMessage
    readonly property WorkspacePagePresenter presenter: presenter

    signal saveRequested(string name)

    objectName: "settingsWorkspacePage"
    maxWidth: 2000

    WorkspacePagePresenter {
        id: presenter
        workspace: root.workspace
        dataMode: root.dataMode
        signedIn: root.signedIn
        loading: root.loading
        typedName: nameField.text
        actionMessage: root.actionMessage
        languageCode: Loc.languageCode
        localePreferences: Loc.localePreferences
    }

    // The typed name follows the stored one, also over text typed and not saved.
    readonly property string currentName: root.workspace.name
    onCurrentNameChanged: nameField.text = root.currentName
    Component.onCompleted: {
        nameField.text = root.currentName;
        if (root.actions)
            root.actions.loadPolicy();
    }

    PageHeader {
        title: "Workspace"
        subtitle: "The name and icon of your workspace."
    }

    ContentCard {
        title: "Workspace identity"
        subtitle: "The name is saved to your Yorvane Cloud workspace."
        padding: 18
        trailing: Component {
            StatusPill {
                objectName: "syncPill"
                label: presenter.pillLabel
                tint: YTheme[presenter.pillTint]
                withDot: true
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 14

            STControlRow {
                Layout.fillWidth: true
                icon: "app.badge"
                iconTint: YTheme.accent
                title: "Workspace icon"
                subtitle: presenter.iconSubtitle

                EntityIconEditorButton {
                    objectName: "workspaceIconButton"
                    visible: presenter.canEditIcon
                    actions: root.actions
                    entityId: presenter.workspaceId
                    name: root.workspace.name
                    iconState: root.workspace.icon
                    fallbackSymbol: "square.grid.2x2.fill"
                    fallbackColor: YTheme.accent
                    size: 44
                    cornerRadius: 10
                }
                EntityIconView {
                    objectName: "workspaceIconView"
                    visible: !presenter.canEditIcon
                    opacity: 0.55
                    actions: root.actions
                    entityId: presenter.workspaceId
                    name: root.workspace.name
                    icon: root.workspace.icon
                    fallbackSymbol: "square.grid.2x2.fill"
                    fallbackColor: YTheme.accent
                    size: 44
                    cornerRadius: 10
                }
            }
            STInfoRow {
                objectName: "iconMessage"
                Layout.fillWidth: true
                visible: root.iconActionMessage.length > 0
                icon: "info.circle"
                text: root.iconActionMessage
                tint: YTheme.warning
            }
            STDivider { Layout.fillWidth: true }

            STControlRow {
                Layout.fillWidth: true
                icon: "building.2"
                iconTint: YTheme.accent
                title: "Workspace name"
                subtitle: "Saved only after the cloud confirms the change."

                RowLayout {
                    spacing: 8
                    TextField {
                        id: nameField
                        objectName: "workspaceNameField"
                        Layout.preferredWidth: 260
                        Layout.preferredHeight: 32
                        leftPadding: 10
                        rightPadding: 10
                        placeholderText: Loc.t("Workspace name")
                        Accessible.name: placeholderText
                        placeholderTextColor: YTheme.textTertiary
                        color: YTheme.textPrimary
                        font.family: YTheme.fontFamily
                        font.pointSize: YTheme.pt(12.5)
                        font.weight: Font.Medium
                        selectByMouse: true
                        background: YSurface {
                            kind: YTheme.Control
                            radius: 8
                            shadow: false
                        }
                    }
                    STSecondaryButton {
                        objectName: "saveButton"
                        label: presenter.saveLabel
                        systemImage: presenter.saveSymbol
                        tint: presenter.canSave ? YTheme.accent : YTheme.textTertiary
                        enabled: presenter.canSave
                        onClicked: root.saveRequested(nameField.text)
                        // Saving turns the button off under the keyboard: the keyboard goes back to the name, not
                        // off every control of the page.
                        onActiveFocusChanged: {
                            if (!activeFocus && !enabled)
                                nameField.forceActiveFocus(Qt.OtherFocusReason);
                        }
                    }
                }
            }
            STDivider { Layout.fillWidth: true }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                KVRow {
                    Layout.fillWidth: true
                    label: "Current workspace"
                    value: root.workspace.name
                    labelWidth: 130
                }
                STDivider { Layout.fillWidth: true }
                KVRow {
                    Layout.fillWidth: true
                    label: "Mode"
                    value: Loc.t(presenter.modeText)
                    labelWidth: 130
                }
                STDivider { Layout.fillWidth: true }
                KVRow {
                    objectName: "createdRow"
                    Layout.fillWidth: true
                    label: "Created"
                    value: presenter.createdText
                    labelWidth: 130
                }
            }

            STInfoRow {
                objectName: "actionMessage"
                Layout.fillWidth: true
                visible: root.actionMessage.length > 0
                icon: presenter.messageReportsSave ? "checkmark.circle" : "info.circle"
                text: root.actionMessage
                tint: presenter.messageReportsSave ? YTheme.success : YTheme.warning
            }
            STInfoRow {
                objectName: "localNote"
                Layout.fillWidth: true
                visible: presenter.showsLocalNote
                icon: "icloud.slash"
                text: "Workspace rename is a cloud workspace operation. Yorvane does not save a local-only rename."
                tint: YTheme.textTertiary
            }
        }
    }
}
