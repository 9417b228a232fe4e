import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// The goal composer: collapsed, a title and the button that opens it; open, name, target, saved so far,
// currency and a target date that may be off.
Item {
    id: root

    required property FinanceSavingsModel model
    property bool expanded: false
    readonly property bool editing: model.editingGoalId.length > 0
    readonly property bool open: expanded || editing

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
            YIcon { name: "target"; size: YTheme.iconTile; color: YTheme.accent }
            // The title gives way to the button beside it, which must read whole.
            YText {
                Layout.fillWidth: true
                text: root.editing ? Loc.t("Edit savings goal") : Loc.t("New savings goal")
                size: YTheme.textPopoverTitle
                weight: Font.DemiBold
                maximumLineCount: 1
                elide: Text.ElideRight
            }
            YButton {
                objectName: "goalComposerToggle"
                text: root.open ? (root.editing ? Loc.t("Cancel edit") : Loc.t("Close")) : Loc.t("Add goal")
                variant: YButtonStyle.Secondary
                controlSize: YButtonStyle.Small
                onClicked: root.open ? root.closeRequested() : root.openRequested()
            }
        }
        Flow {
            objectName: "goalFields"
            visible: root.open
            Layout.fillWidth: true
            spacing: YTheme.spaceL

            FinanceLedgerField {
                objectName: "goalNameField"
                width: FinanceMetrics.ledgerFieldName
                title: "Name"
                placeholder: "Goal name"
                text: root.model.draftName
                onEdited: text => root.model.draftName = text
            }
            FinanceLedgerField {
                width: FinanceMetrics.ledgerFieldOptional
                objectName: "targetField"
                title: "Target"
                placeholder: "Optional"
                text: root.model.draftTargetAmount
                problem: FinancePresentation.ledgerAmountProblem(root.model.draftTargetAmount, root.model.draftCurrency, Loc.languageCode, false)
                onEdited: text => root.model.draftTargetAmount = text
            }
            FinanceLedgerField {
                width: FinanceMetrics.ledgerFieldOptional
                title: "Saved so far"
                placeholder: "Optional"
                text: root.model.draftCurrentAmount
                problem: FinancePresentation.ledgerAmountProblem(root.model.draftCurrentAmount, root.model.draftCurrency, Loc.languageCode, true)
                onEdited: text => root.model.draftCurrentAmount = text
            }
            FinanceLedgerField {
                width: FinanceMetrics.ledgerFieldCurrency
                title: "Currency"
                text: root.model.draftCurrency
                onEdited: text => root.model.draftCurrency = text
            }
            ColumnLayout {
                spacing: YTheme.spaceXs
                YText { text: Loc.t("Target date"); size: FinanceMetrics.textDetail; weight: Font.Medium; color: YTheme.textTertiary }
                RowLayout {
                    spacing: YTheme.spaceS
                    FinanceLedgerToggle {
                        objectName: "targetDateSwitch"
                        title: root.model.draftHasTargetDate ? "" : "Off"
                        // Once on, the switch shows no word of its own: the caption above names it.
                        Accessible.name: Loc.t("Target date")
                        checked: root.model.draftHasTargetDate
                        onToggled: root.model.draftHasTargetDate = checked
                    }
                    FinanceDateField {
                        visible: root.model.draftHasTargetDate
                        title: Loc.t("Target date")
                        selection: root.model.draftTargetDate
                        onSelectionEdited: selection => root.model.draftTargetDate = selection
                    }
                }
            }
            FinanceLedgerSubmitButton {
                objectName: "saveGoal"
                title: root.editing ? "Save goal" : "Add goal"
                systemImage: root.editing ? "checkmark" : "plus"
                fill: "#197A52"
                enabled: root.model.canSaveGoal && !root.model.isSaving
                onClicked: root.model.saveGoal()
            }
        }
    }
}
