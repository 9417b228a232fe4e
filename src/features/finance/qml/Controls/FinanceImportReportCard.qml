import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// How the last CSV import ended: the summary, then (opened on demand) each refused row with its number and
// reasons and each row imported with a warning. Close dismisses it; there is nothing to retry from here, the
// file is chosen again with Import.
Item {
    id: root

    property financeImportReport report

    signal dismissed()

    property bool expanded: false

    implicitWidth: content.implicitWidth + 2 * FinanceMetrics.bannerPadding
    implicitHeight: content.implicitHeight + 2 * FinanceMetrics.bannerPadding

    onReportChanged: expanded = false

    YSurface {
        anchors.fill: parent
        kind: YTheme.Card
        radius: FinanceMetrics.bannerRadius
        stroke: true
        shadow: true
    }

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: FinanceMetrics.bannerPadding
        spacing: FinanceMetrics.bannerSpacing

        RowLayout {
            Layout.fillWidth: true
            spacing: FinanceMetrics.bannerSpacing

            YIcon {
                name: root.report.failed ? "exclamationmark.triangle" : "checkmark.circle.fill"
                size: FinanceMetrics.bannerText
                color: root.report.failed ? YTheme.warning : YTheme.success
            }
            YText {
                objectName: "importSummaryText"
                Layout.fillWidth: true
                text: root.report.summary
                size: FinanceMetrics.bannerText
                weight: Font.Medium
                color: YTheme.textSecondary
                wrapMode: Text.Wrap
            }
            YButton {
                objectName: "importDetailsButton"
                visible: root.report.lines.length > 0
                text: root.expanded ? Loc.t("Hide details") : Loc.t("Show details")
                variant: YButtonStyle.Secondary
                controlSize: YButtonStyle.Small
                onClicked: root.expanded = !root.expanded
            }
            YButton {
                objectName: "importCloseButton"
                text: Loc.t("Close")
                variant: YButtonStyle.Secondary
                controlSize: YButtonStyle.Small
                onClicked: root.dismissed()
            }
        }

        Column {
            objectName: "importLines"
            Layout.fillWidth: true
            visible: root.expanded
            spacing: YTheme.spaceXs

            Repeater {
                model: root.expanded ? root.report.lines : []
                delegate: RowLayout {
                    id: line
                    required property financeImportLine modelData
                    objectName: "importLine"
                    width: parent ? parent.width : 0
                    spacing: YTheme.spaceM

                    YText {
                        text: line.modelData.rowText
                        size: FinanceMetrics.bannerText
                        weight: Font.DemiBold
                        color: line.modelData.kind === "error" ? YTheme.warning : YTheme.textSecondary
                        Layout.alignment: Qt.AlignTop
                    }
                    YText {
                        text: line.modelData.message
                        size: FinanceMetrics.bannerText
                        color: YTheme.textSecondary
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                    }
                }
            }
        }
    }
}
