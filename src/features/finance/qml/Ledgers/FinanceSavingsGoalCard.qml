pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// One goal of the goals grid: name, due and added days, the share of the target saved with the amount and
// the bar, and four facts (target, currency, added, updated). A click opens its detail; the menu edits or
// archives it.
Item {
    id: root

    required property financeGoalEntry entry
    property bool selected: false
    readonly property bool hasTarget: entry.targetText.length > 0

    signal picked()
    signal editRequested()
    signal archiveRequested()

    Accessible.role: Accessible.Button
    Accessible.name: root.entry.name
    Accessible.description: root.entry.percentText + ", " + root.entry.savedText
    Accessible.selectable: true
    Accessible.selected: root.selected
    Accessible.onPressAction: root.picked()
    // Reached by Tab and opened by Space or Return, as a click opens it.
    activeFocusOnTab: true
    Keys.onSpacePressed: root.picked()
    Keys.onReturnPressed: root.picked()
    Keys.onEnterPressed: root.picked()
    YFocusRing {
        z: 1
        shown: root.activeFocus
        radius: YTheme.radiusSurface + YTheme.strokeFocusRing
    }

    implicitHeight: column.implicitHeight + 2 * FinanceMetrics.goalCardPadding
    implicitWidth: FinanceMetrics.goalCardWidth

    YRoundedSurfaceBackground {
        anchors.fill: parent
        kind: YTheme.Control
        radius: YTheme.radiusSurface
        fill: root.selected ? YTheme.success : YTheme.controlSurface
        fillOpacity: root.selected ? (YTheme.dark ? 0.13 : 0.09) : (YTheme.dark ? 0.86 : 0.98)
        stroke: true
        strokeColor: root.selected ? YTheme.opacity(YTheme.success, 0.46) : YTheme.opacity(YTheme.border, 0.75)
        lineWidth: root.selected ? FinanceMetrics.goalCardSelectedStroke : FinanceMetrics.goalCardStroke
        shadow: false
    }
    TapHandler {
        onTapped: root.picked()
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: FinanceMetrics.goalCardPadding
        spacing: YTheme.spaceXl

        RowLayout {
            Layout.fillWidth: true
            spacing: YTheme.spaceL
            Item {
                Layout.alignment: Qt.AlignTop
                implicitWidth: FinanceMetrics.periodIconBox
                implicitHeight: FinanceMetrics.periodIconBox
                YRoundedSurfaceBackground {
                    anchors.fill: parent
                    kind: YTheme.Control
                    radius: FinanceMetrics.tileRadius
                    fill: YTheme.success
                    fillOpacity: 0.12
                    stroke: true
                    lineWidth: YTheme.strokeControl
                    shadow: false
                }
                YIcon { anchors.centerIn: parent; name: "target"; size: YTheme.iconM; color: YTheme.success }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: FinanceMetrics.titleSpacing
                YText {
                    Layout.fillWidth: true
                    text: root.entry.name
                    size: YTheme.textPopoverTitle
                    weight: Font.DemiBold
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                YText {
                    objectName: "goalDue"
                    Layout.fillWidth: true
                    text: root.entry.dueDay.length > 0 ? Loc.t("Due %1").arg(root.entry.dueDay) : Loc.t("No due date")
                    size: FinanceMetrics.textDetail
                    weight: Font.Medium
                    color: YTheme.textTertiary
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                YText {
                    Layout.fillWidth: true
                    text: Loc.t("Added %1").arg(root.entry.addedDay)
                    size: YTheme.textSectionTitle
                    weight: Font.Medium
                    color: YTheme.textTertiary
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
            ToolButton {
                id: goalMenuButton
                objectName: "goalMenuButton"
                Accessible.name: Loc.t("More actions")
                focusPolicy: Qt.TabFocus
                Keys.onReturnPressed: goalMenuButton.clicked()
                Keys.onEnterPressed: goalMenuButton.clicked()
                YFocusRing { shown: goalMenuButton.visualFocus; radius: height / 2 + YTheme.strokeFocusRing }
                Layout.alignment: Qt.AlignTop
                implicitWidth: FinanceMetrics.rowButtonSize
                implicitHeight: FinanceMetrics.rowButtonSize
                onClicked: menu.open()
                contentItem: YIcon { name: "ellipsis"; size: FinanceMetrics.iconButton; color: YTheme.textTertiary }
                background: Item {}
                Menu {
                    id: menu
                    MenuItem { objectName: "editGoal"; text: Loc.t("Edit"); onTriggered: root.editRequested() }
                    MenuItem { objectName: "archiveGoal"; text: Loc.t("Archive"); onTriggered: root.archiveRequested() }
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: FinanceMetrics.iconTextSpacing
            RowLayout {
                Layout.fillWidth: true
                YText {
                    objectName: "goalPercent"
                    text: root.hasTarget ? root.entry.percentText + "%" : Loc.t("No target")
                    size: YTheme.textSubtitle
                    weight: Font.Bold
                    color: YTheme.success
                }
                Item { Layout.fillWidth: true }
                YText { text: root.entry.savedText; size: FinanceMetrics.textRow; weight: Font.Bold }
            }
            FinanceSavingsGoalProgressBar {
                Layout.fillWidth: true
                progress: root.entry.progress
                barHeight: FinanceMetrics.goalBarHeight
            }
        }

        GridLayout {
            objectName: "goalFacts"
            Layout.fillWidth: true
            columns: 2
            rowSpacing: YTheme.spaceM
            columnSpacing: YTheme.spaceM
            FinanceLedgerMetricPill {
                compact: true
                title: "Target"
                value: root.hasTarget ? root.entry.targetText : "-"
            }
            FinanceLedgerMetricPill {
                compact: true
                title: "Currency"
                value: root.entry.currency
                tint: YTheme.accent
            }
            FinanceLedgerMetricPill {
                compact: true
                title: "Added"
                value: root.entry.addedDay
            }
            FinanceLedgerMetricPill {
                compact: true
                title: "Updated"
                value: root.entry.updatedDay
            }
        }
    }
}
