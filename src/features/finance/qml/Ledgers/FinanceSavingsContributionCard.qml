import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// The contribution composer: money put aside for a goal or as unlinked cash.
Item {
    id: root

    required property FinanceSavingsModel model
    property bool expanded: false

    signal openRequested()
    signal closeRequested()

    implicitHeight: column.implicitHeight + 2 * FinanceMetrics.cardPadding

    YSurface {
        anchors.fill: parent
        kind: YTheme.Card
        radius: YTheme.radiusCard
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: FinanceMetrics.cardPadding
        spacing: YTheme.spaceXl

        RowLayout {
            Layout.fillWidth: true
            spacing: YTheme.spaceL
            YIcon { name: "plus.circle"; size: YTheme.iconTile; color: YTheme.success }
            // The title gives way to the button beside it, which must read whole.
            YText {
                Layout.fillWidth: true
                text: Loc.t("Add contribution")
                size: YTheme.textPopoverTitle
                weight: Font.DemiBold
                maximumLineCount: 1
                elide: Text.ElideRight
            }
            YButton {
                objectName: "contributionToggle"
                text: root.expanded ? Loc.t("Close") : Loc.t("Add contribution")
                variant: YButtonStyle.Secondary
                controlSize: YButtonStyle.Small
                onClicked: root.expanded ? root.closeRequested() : root.openRequested()
            }
        }
        Flow {
            objectName: "contributionFields"
            visible: root.expanded
            Layout.fillWidth: true
            spacing: YTheme.spaceL

            ColumnLayout {
                spacing: YTheme.spaceXs
                YText { text: Loc.t("Goal"); size: FinanceMetrics.textDetail; weight: Font.Medium; color: YTheme.textTertiary }
                STMenuPicker {
                    objectName: "contributionTarget"
                    implicitHeight: FinanceMetrics.fieldHeight
                    selectedValue: root.model.contributionGoalId
                    title: root.model.contributionTargetTitle
                    optionModel: root.model.contributionTargets
                    titlesLocalized: true
                    onPicked: value => root.model.contributionGoalId = value
                }
            }
            FinanceLedgerField {
                objectName: "contributionAmount"
                width: FinanceMetrics.ledgerFieldAmount
                title: "Amount"
                placeholder: "0.00"
                text: root.model.contributionAmount
                problem: FinancePresentation.ledgerAmountProblem(root.model.contributionAmount, root.model.contributionCurrency, Loc.languageCode, false)
                onEdited: text => root.model.contributionAmount = text
            }
            FinanceLedgerField {
                width: FinanceMetrics.ledgerFieldCurrency
                title: "Currency"
                text: root.model.contributionCurrency
                onEdited: text => root.model.contributionCurrency = text
            }
            FinanceDateField {
                title: Loc.t("Contributed")
                selection: root.model.contributionDate
                onSelectionEdited: selection => root.model.contributionDate = selection
            }
            FinanceLedgerSubmitButton {
                objectName: "addContribution"
                title: root.model.isSaving ? "Adding" : "Add"
                fill: "#197A52"
                enabled: root.model.canCreateContribution && !root.model.isSaving
                onClicked: root.model.createContribution()
            }
        }
    }
}
