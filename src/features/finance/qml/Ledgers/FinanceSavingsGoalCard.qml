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
        radius: 12 + YTheme.strokeFocusRing
    }

    implicitHeight: column.implicitHeight + 26
    implicitWidth: 240

    YRoundedSurfaceBackground {
        anchors.fill: parent
        kind: YTheme.Control
        radius: 12
        fill: root.selected ? YTheme.success : YTheme.controlSurface
        fillOpacity: root.selected ? (YTheme.dark ? 0.13 : 0.09) : (YTheme.dark ? 0.86 : 0.98)
        stroke: true
        strokeColor: root.selected ? YTheme.opacity(YTheme.success, 0.46) : YTheme.opacity(YTheme.border, 0.75)
        lineWidth: root.selected ? 1.1 : 0.7
        shadow: false
    }
    TapHandler {
        onTapped: root.picked()
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 13
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            Item {
                Layout.alignment: Qt.AlignTop
                implicitWidth: 30
                implicitHeight: 30
                YRoundedSurfaceBackground {
                    anchors.fill: parent
                    kind: YTheme.Control
                    radius: 9
                    fill: YTheme.success
                    fillOpacity: 0.12
                    stroke: true
                    lineWidth: 0.6
                    shadow: false
                }
                YIcon { anchors.centerIn: parent; name: "target"; size: 13; color: YTheme.success }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 3
                YText {
                    Layout.fillWidth: true
                    text: root.entry.name
                    size: 13.5
                    weight: Font.DemiBold
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                YText {
                    objectName: "goalDue"
                    Layout.fillWidth: true
                    text: root.entry.dueDay.length > 0 ? Loc.t("Due %1").arg(root.entry.dueDay) : Loc.t("No due date")
                    size: 11
                    weight: Font.Medium
                    color: YTheme.textTertiary
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                YText {
                    Layout.fillWidth: true
                    text: Loc.t("Added %1").arg(root.entry.addedDay)
                    size: 10.5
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
                implicitWidth: 26
                implicitHeight: 26
                onClicked: menu.open()
                contentItem: YIcon { name: "ellipsis"; size: 12; color: YTheme.textTertiary }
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
            spacing: 7
            RowLayout {
                Layout.fillWidth: true
                YText {
                    objectName: "goalPercent"
                    text: root.hasTarget ? root.entry.percentText + "%" : Loc.t("No target")
                    size: 12
                    weight: Font.Bold
                    color: YTheme.success
                }
                Item { Layout.fillWidth: true }
                YText { text: root.entry.savedText; size: 12.5; weight: Font.Bold }
            }
            FinanceSavingsGoalProgressBar {
                Layout.fillWidth: true
                progress: root.entry.progress
                barHeight: 8
            }
        }

        GridLayout {
            objectName: "goalFacts"
            Layout.fillWidth: true
            columns: 2
            rowSpacing: 8
            columnSpacing: 8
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
