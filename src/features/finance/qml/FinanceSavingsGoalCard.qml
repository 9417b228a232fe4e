import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// One goal of the goals grid: its name, saved amount against the target with the progress bar and percent
// (or "No target"), the target day, and a menu to edit or archive it. A click opens its detail.
Item {
    id: root

    required property financeGoalEntry entry
    property bool selected: false
    readonly property bool hasTarget: entry.targetText.length > 0

    signal picked()
    signal editRequested()
    signal archiveRequested()

    implicitHeight: column.implicitHeight + 24
    implicitWidth: 240

    YRoundedSurfaceBackground {
        anchors.fill: parent
        kind: YTheme.Control
        radius: 12
        stroke: true
        shadow: false
        fill: root.selected ? YTheme.opacity(YTheme.accent, 0.11) : "transparent"
        fillOpacity: 1
    }
    TapHandler {
        onTapped: root.picked()
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            YIcon { name: "target"; size: 12; color: YTheme.accent }
            YText { Layout.fillWidth: true; text: root.entry.name; size: 13; weight: Font.DemiBold; elide: Text.ElideRight }
            ToolButton {
                objectName: "goalMenuButton"
                implicitWidth: 24
                implicitHeight: 24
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
        RowLayout {
            Layout.fillWidth: true
            YText { text: root.entry.savedText; size: 15; weight: Font.Bold }
            Item { Layout.fillWidth: true }
            YText {
                objectName: "goalPercent"
                text: root.hasTarget ? root.entry.percentText + "%" : Loc.t("No target")
                size: 11.5
                weight: Font.DemiBold
                color: root.hasTarget ? YTheme.accent : YTheme.textTertiary
            }
        }
        YProgressBar {
            Layout.fillWidth: true
            visible: root.hasTarget
            value: root.entry.progress
        }
        YText {
            Layout.fillWidth: true
            text: (root.hasTarget ? Loc.t("of %1").arg(root.entry.targetText) : "")
                + (root.hasTarget && root.entry.targetDate.length > 0 ? "  ·  " : "") + root.entry.targetDate
            size: 10.8
            color: YTheme.textTertiary
            elide: Text.ElideRight
        }
    }
}
