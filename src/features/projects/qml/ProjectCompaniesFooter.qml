pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Kit
import Yorvane.Projects

// The companies and clients linked to the selected project, and the button that creates and links one.
Item {
    id: root

    property ProjectsListModel model
    property dataStoreHandle store
    // The URL of the sheet that edits a new company, from the host (a view of the vault module).
    property string companyEditorSource

    readonly property string projectName: model && model.selectedProject !== undefined ? model.selectedProject.name : ""
    // The vault's company sheet while it is open; it hears how its save ended. Another module's type: the
    // property stays untyped.
    property var companySheet: null

    // The host's company sheet (features do not import each other); this footer saves what it hands over. A sheet
    // closed while its save runs is gone and hears nothing.
    function openCompanyEditor() {
        if (root.companyEditorSource.length === 0)
            return null;
        const component = Qt.createComponent(root.companyEditorSource);
        if (component.status !== Component.Ready) {
            console.warn(component.errorString());
            return null;
        }
        const sheet = component.createObject(root);
        sheet.editor.saveRequested.connect((type, name, website, notes) => companies.createAndLink(type, name, website, notes));
        sheet.closed.connect(() => {
            if (root.companySheet === sheet)
                root.companySheet = null;
            sheet.destroy();
        });
        root.companySheet = sheet;
        sheet.open();
        return sheet;
    }

    implicitHeight: visible ? column.implicitHeight + 2 * YTheme.spaceXl + 1 : 0

    ProjectCompaniesModel {
        id: companies
        store: root.store
        projectId: root.model ? root.model.selectedProjectId : ""
        onSaved: if (root.companySheet) root.companySheet.editor.finishSave("")
        onSaveFailed: message => { if (root.companySheet) root.companySheet.editor.finishSave(message); }
    }
    // A company made elsewhere (the project's vault) shows here too.
    Connections {
        target: StoreChanges
        function onCompaniesChanged(projectId) {
            if (projectId.length === 0 || projectId.toLowerCase() === companies.projectId.toLowerCase())
                companies.load();
        }
    }

    Rectangle {
        width: parent.width
        height: 1
        color: YTheme.divider
    }

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: YTheme.cardSpacing
        anchors.rightMargin: YTheme.cardSpacing
        anchors.topMargin: YTheme.spaceXl + 1
        spacing: YTheme.spaceM

        RowLayout {
            Layout.fillWidth: true
            spacing: YTheme.spaceM
            YText {
                text: Loc.t("Companies & Clients")
                size: YTheme.textSectionTitle
                weight: Font.DemiBold
                color: YTheme.textTertiary
            }
            Item { Layout.fillWidth: true }
            YClickable {
                id: addCompany
                objectName: "addCompany"
                implicitWidth: YTheme.iconFrameSize
                implicitHeight: YTheme.iconFrameSize
                text: ProjectsPresentation.addCompanyTooltip(root.projectName, Loc.languageCode)
                ringRadius: YTheme.iconFrameSize / 2 + YTheme.strokeFocusRing
                onClicked: root.openCompanyEditor()
                YCircleSurfaceBackground {
                    anchors.fill: parent
                    kind: YTheme.Control
                    stroke: true
                    lineWidth: YTheme.strokeControl
                }
                YIcon {
                    anchors.centerIn: parent
                    name: "plus"
                    size: ProjectsMetrics.addCompanyIcon
                    color: YTheme.textSecondary
                }
                ToolTip.visible: addCompany.hovered
                ToolTip.text: addCompany.text
            }
        }

        BusyIndicator {
            visible: companies.isLoading
            running: visible
            implicitWidth: ProjectsMetrics.loadingSize
            implicitHeight: ProjectsMetrics.loadingSize
        }
        YText {
            Layout.fillWidth: true
            visible: !companies.isLoading && companies.errorMessage.length > 0
            text: Loc.t(companies.errorMessage)
            size: YTheme.textSectionTitle
            color: YTheme.warning
            wrapMode: Text.Wrap
            maximumLineCount: 2
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: YTheme.spaceS
            visible: !companies.isLoading && companies.errorMessage.length === 0 && companies.count > 0
            Repeater {
                model: companies.shownCompanies
                ProjectCompanyMiniRow {
                    required property var modelData
                    Layout.fillWidth: true
                    name: modelData.name
                    type: modelData.type
                }
            }
            YText {
                visible: companies.count > 3
                text: ProjectsPresentation.moreCompaniesText(companies.count, Loc.languageCode)
                size: YTheme.textSectionTitle
                color: YTheme.textTertiary
            }
        }
        YText {
            visible: !companies.isLoading && companies.errorMessage.length === 0 && companies.count === 0
            text: Loc.t("No company/client linked.")
            size: YTheme.textSectionTitle
            color: YTheme.textTertiary
        }
    }
}
