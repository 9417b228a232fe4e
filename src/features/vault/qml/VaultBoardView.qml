import QtQuick
import QtQuick.Controls.Basic
import Yorvane.Kit
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Vault

// The vault of the personal space (no project id) or of one project: the header with its actions, and below it
// the loading, failed or ready content; ready shows the list panel and, for the selected record, the inspector.
// Each sheet is made when it opens and dropped when it closes, so that every opening starts from the record.
Item {
    id: root

    required property dataStoreHandle store
    property string projectId
    // The signed-in account's keyring unless a caller gives another.
    property vaultSecretsHandle secrets: VaultKeyring.secrets
    property real contentHorizontalPadding: 24
    readonly property VaultBoardModel board: boardModel

    VaultBoardModel {
        id: boardModel
        store: root.store
        secrets: root.secrets
        projectId: root.projectId
        languageCode: Loc.languageCode
    }
    Component.onCompleted: boardModel.reload()
    // Other screens that list companies (the projects list's footer) hear of the new one.
    Connections {
        target: boardModel
        function onCompanyCreated() {
            StoreChanges.noteCompaniesChanged(root.projectId);
        }
    }

    function openRecordEditor(recordId) {
        const sheet = recordSheet.createObject(root, { board: boardModel, recordId: recordId });
        sheet.closed.connect(() => sheet.destroy());
        sheet.open();
        return sheet;
    }
    function openCompanyEditor() {
        const sheet = companySheet.createObject(root, { board: boardModel });
        sheet.closed.connect(() => sheet.destroy());
        sheet.open();
        return sheet;
    }

    // The board goes in when each sheet is made.
    Component {
        id: recordSheet
        VaultRecordEditorSheet {}
    }
    Component {
        id: companySheet
        VaultCompanyEditorSheet {}
    }

    // One file at a time; the board reads it.
    YFileDialog {
        id: domainImportDialog
        objectName: "vaultDomainImportDialog"
        currentFolder: DialogFolders.start
        title: Loc.t("Import Domains")
        fileMode: YFileDialog.OpenFile
        nameFilters: [Loc.t("CSV files") + " (*.csv *.txt)"]
        onAccepted: boardModel.importDomainsFile(selectedFile)
    }

    // Header.
    Item {
        id: header
        x: root.contentHorizontalPadding
        y: 10
        width: root.width - 2 * root.contentHorizontalPadding
        readonly property bool stacked: titleBlock.implicitWidth + actions.implicitWidth + 16 + 18 + 32 > width
        height: (stacked ? titleBlock.implicitHeight + 12 + actions.implicitHeight : Math.max(titleBlock.implicitHeight, actions.implicitHeight)) + 28

        YRoundedSurfaceBackground {
            anchors.fill: parent
            kind: YTheme.Card
            radius: 14
            stroke: true
        }
        Row {
            id: titleBlock
            x: 16
            y: header.stacked ? 14 : (header.height - implicitHeight) / 2
            spacing: 13
            VaultRecordIcon {
                anchors.verticalCenter: parent.verticalCenter
                scale: 1.04
                symbol: boardModel.isProject ? "at" : "network"
                tint: boardModel.isProject ? "orange" : "accent"
            }
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10
                YText {
                    id: titleText
                    text: Loc.t(boardModel.isProject ? "Project Vault" : "Personal Vault")
                    size: 21
                    weight: Font.Bold
                }
                YText {
                    anchors.baseline: titleText.baseline
                    text: Loc.t(boardModel.isProject ? "Domains, clients, renewals" : "Domains, accounts, renewals, keyring")
                    size: 12
                    color: YTheme.textSecondary
                    elide: Text.ElideRight
                }
            }
        }
        Row {
            id: actions
            x: header.stacked ? 16 : header.width - 16 - implicitWidth
            y: header.stacked ? titleBlock.y + titleBlock.implicitHeight + 12 : (header.height - implicitHeight) / 2
            spacing: 10
            VaultHeaderButton {
                objectName: "vaultAddCompany"
                visible: boardModel.isProject
                text: "Add Company"
                symbol: "building.2"
                onClicked: root.openCompanyEditor()
            }
            VaultHeaderButton {
                objectName: "vaultAddRecord"
                text: "Add Record"
                symbol: "plus"
                onClicked: root.openRecordEditor("")
            }
            VaultHeaderButton {
                objectName: "vaultDetails"
                text: boardModel.isInspectorPresented ? "Hide Details" : "Details"
                symbol: "sidebar.right"
                active: boardModel.isInspectorPresented
                enabled: boardModel.hasSelection
                onClicked: boardModel.isInspectorPresented = !boardModel.isInspectorPresented
            }
            VaultHeaderButton {
                objectName: "vaultImportDomains"
                text: "Import Domains"
                symbol: "square.and.arrow.down"
                help: "Imports CSV domain records only. Supported columns: name/domain, provider/registrar, url/website, renewsAt/renewalDate, notes."
                onClicked: domainImportDialog.open()
            }
        }
    }

    // Content.
    Item {
        id: contentArea
        anchors.top: header.bottom
        anchors.topMargin: 20
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 18
        x: root.contentHorizontalPadding
        width: root.width - 2 * root.contentHorizontalPadding

        Column {
            anchors.centerIn: parent
            visible: boardModel.content === "loading"
            spacing: 10
            BusyIndicator {
                anchors.horizontalCenter: parent.horizontalCenter
                running: parent.visible
            }
            YText {
                text: Loc.t("Loading vault")
                color: YTheme.textSecondary
            }
        }
        EmptyState {
            anchors.fill: parent
            visible: boardModel.content === "failed"
            systemImage: "exclamationmark.triangle"
            title: "Could not load vault"
            message: boardModel.errorMessage
        }
        Item {
            anchors.fill: parent
            visible: boardModel.content === "ready"
            readonly property bool showsInspector: boardModel.isInspectorPresented && boardModel.hasSelection

            Item {
                id: listCard
                width: parent.showsInspector ? parent.width - VaultMetrics.inspectorWidth - 14 : parent.width
                height: parent.height
                YRoundedSurfaceBackground {
                    anchors.fill: parent
                    kind: YTheme.Card
                    radius: 14
                    stroke: true
                    shadow: true
                }
                VaultListPanel {
                    anchors.fill: parent
                    board: boardModel
                    clip: true
                }
            }
            Item {
                objectName: "vaultInspectorCard"
                visible: parent.showsInspector
                x: listCard.width + 14
                width: VaultMetrics.inspectorWidth
                height: parent.height
                YRoundedSurfaceBackground {
                    anchors.fill: parent
                    kind: YTheme.Card
                    radius: 14
                    stroke: true
                    shadow: true
                }
                VaultInspector {
                    anchors.fill: parent
                    clip: true
                    board: boardModel
                    onEditRequested: (recordId) => root.openRecordEditor(recordId)
                }
            }
        }
    }
}
