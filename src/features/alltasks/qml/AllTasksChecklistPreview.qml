pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.AllTasks

// The inspected task's checklist, read only: the title with the done-of-total count, then a loading box, the
// failure, the first six items with a line for the rest, or a box saying there are none.
ColumnLayout {
    id: preview

    property allTasksChecklistPreviewEntry entry
    // The entry's lines as rows (AllTasksChecklistLine), kept as the checklist changes.
    property alias lines: checklistLineRepeater.model

    Layout.fillWidth: true
    spacing: 9

    component Box: Item {
        id: box
        default property alias content: boxRow.data
        property color fill: "transparent"
        property bool filled: false
        Layout.fillWidth: true
        implicitHeight: boxRow.implicitHeight + 20
        YRoundedSurfaceBackground {
            anchors.fill: parent
            kind: YTheme.Control
            radius: YTheme.radiusControl
            fill: box.filled ? box.fill : undefined
            fillOpacity: box.filled ? 0.08 : undefined
            stroke: true
            lineWidth: YTheme.strokeControl
            shadow: false
        }
        RowLayout {
            id: boxRow
            x: 10
            y: 10
            width: box.width - 20
            spacing: YTheme.spaceM
        }
    }

    RowLayout {
        Layout.fillWidth: true
        YText {
            text: Loc.t("Checklist")
            size: 12.5
            weight: Font.Bold
            color: YTheme.opacity(YTheme.textPrimary, YTheme.dark ? 0.88 : 0.96)
        }
        Item { Layout.fillWidth: true }
        YTabularText {
            objectName: "checklistCount"
            visible: preview.entry.countText.length > 0
            text: preview.entry.countText
            size: 11
            weight: Font.Bold
            color: preview.entry.allDone ? YTheme.success : YTheme.textTertiary
        }
    }

    Box {
        objectName: "checklistLoading"
        visible: preview.entry.content === "loading"
        BusyIndicator {
            running: preview.entry.content === "loading"
            implicitWidth: 14
            implicitHeight: 14
        }
        YText {
            Layout.fillWidth: true
            text: Loc.t("Loading checklist")
            size: 12
            color: YTheme.textTertiary
        }
    }
    Box {
        objectName: "checklistError"
        visible: preview.entry.content === "error"
        filled: true
        fill: YTheme.danger
        YText {
            Layout.fillWidth: true
            text: preview.entry.errorMessage
            size: 12
            color: YTheme.danger
            wrapMode: Text.Wrap
        }
    }
    ColumnLayout {
        objectName: "checklistItems"
        visible: preview.entry.content === "items"
        Layout.fillWidth: true
        spacing: 5
        // A Column: the lines are made anew with every checklist. The layout sees a slot of the lines' height
        // only: a Column is as wide as its widest line and the lines take the width the layout gives, so each
        // pass of the layout would otherwise change what it measures.
        Item {
            id: checklistLines
            Layout.fillWidth: true
            visible: checklistLineRepeater.count > 0
            implicitHeight: checklistLineColumn.implicitHeight
            Column {
                id: checklistLineColumn
                width: checklistLines.width
                spacing: 5
                Repeater {
                    id: checklistLineRepeater
                    delegate: Item {
                        id: line
                        required property allTasksChecklistLine modelData
                        width: checklistLines.width
                        implicitHeight: lineRow.implicitHeight + 14
                        YRoundedSurfaceBackground {
                            anchors.fill: parent
                            kind: YTheme.Control
                            radius: YTheme.radiusControl
                            stroke: true
                            lineWidth: YTheme.strokeControl
                            shadow: false
                        }
                        RowLayout {
                            id: lineRow
                            x: 9
                            y: 7
                            width: line.width - 18
                            spacing: YTheme.spaceM
                            YIcon {
                                name: line.modelData.done ? "checkmark.circle.fill" : "circle"
                                size: 12
                                color: line.modelData.done ? YTheme.success : YTheme.textTertiary
                            }
                            YText {
                                Layout.fillWidth: true
                                text: line.modelData.title
                                size: 12.2
                                weight: Font.Medium
                                font.strikeout: line.modelData.done
                                color: line.modelData.done ? YTheme.textTertiary
                                                           : YTheme.opacity(YTheme.textPrimary, YTheme.dark ? 0.76 : 0.94)
                                maximumLineCount: 1
                                elide: Text.ElideRight
                            }
                        }
                    }
                }
            }
        }
        YText {
            objectName: "checklistMore"
            visible: preview.entry.moreText.length > 0
            Layout.fillWidth: true
            leftPadding: YTheme.spaceXs
            rightPadding: YTheme.spaceXs
            text: preview.entry.moreText
            size: 11
            weight: Font.DemiBold
            color: YTheme.textTertiary
        }
    }
    Box {
        objectName: "checklistEmpty"
        visible: preview.entry.content === "empty"
        YText {
            Layout.fillWidth: true
            text: Loc.t("No checklist items")
            size: 12
            color: YTheme.textTertiary
        }
    }
}
