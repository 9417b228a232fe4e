import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// The import and export buttons of a finance section (by raw value). Sections without them take no width.
Item {
    id: root

    property string section
    property bool isExporting: false
    // False where the export is the cloud's and the store cannot reach it (personal finance in the demo).
    property bool exportAvailable: true
    // A project on this computer exports as a whole, not its finance alone.
    property bool wholeProjectExport: false
    readonly property financeSectionActions actions: FinancePresentation.sectionActions(section)

    // The target's raw value: "records" or "subscriptions".
    signal importRequested(string target)
    signal exportRequested()

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight
    visible: actions.hasImport || actions.hasExport

    RowLayout {
        id: row
        anchors.fill: parent
        spacing: FinanceMetrics.actionSpacing

        FinanceActionButton {
            objectName: "importButton"
            visible: root.actions.hasImport
            text: Loc.t("Import CSV")
            systemImage: "square.and.arrow.down"
            onClicked: root.importRequested(root.actions.importTarget)
            ToolTip.visible: hovered
            ToolTip.delay: 600
            ToolTip.text: Loc.t(root.actions.importHint)
        }
        Item {
            visible: root.actions.hasExport
            implicitWidth: exportButton.implicitWidth
            implicitHeight: exportButton.implicitHeight
            FinanceActionButton {
                id: exportButton
                objectName: "exportButton"
                anchors.fill: parent
                enabled: root.exportAvailable && !root.isExporting
                text: root.isExporting ? Loc.t("Exporting") : Loc.t("Export JSON")
                systemImage: "square.and.arrow.up"
                onClicked: root.exportRequested()
                ToolTip.visible: hovered
                ToolTip.delay: 600
                ToolTip.text: root.wholeProjectExport
                              ? Loc.t("Exports the whole project as a JSON file: its tasks, notes, vault records, categories, finance records and subscriptions.")
                              : Loc.t("Exports the finance records and subscriptions as a JSON file.")
            }
            // A disabled button hears no hover: its reason is shown from above it.
            MouseArea {
                objectName: "exportUnavailable"
                anchors.fill: parent
                visible: !root.exportAvailable
                hoverEnabled: true
                acceptedButtons: Qt.NoButton
                ToolTip.visible: containsMouse
                ToolTip.delay: 300
                ToolTip.text: Loc.t("Exporting personal finance needs a Yorvane Cloud account. The demo keeps its data on this computer.")
            }
        }
    }
}
