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
        FinanceActionButton {
            objectName: "exportButton"
            visible: root.actions.hasExport
            enabled: !root.isExporting
            text: root.isExporting ? Loc.t("Exporting") : Loc.t("Export JSON")
            systemImage: "square.and.arrow.up"
            onClicked: root.exportRequested()
            ToolTip.visible: hovered
            ToolTip.delay: 600
            ToolTip.text: Loc.t("Exports the finance records and subscriptions as a JSON file.")
        }
    }
}
