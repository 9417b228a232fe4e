pragma ComponentBehavior: Bound

import QtQuick
import Yorvane.Style
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Tasks

// The people a project task can be assigned to, searchable, with "Unassigned" first. A choice is only
// reported; the inspector closes the picker and saves it.
Item {
    id: root

    property TaskDetailPanelModel panel

    signal chosen(string userId)
    signal closeRequested()

    implicitWidth: TaskBoardMetrics.pickerWidth
    implicitHeight: column.implicitHeight + 2 * YTheme.spaceXl

    YPanelSurface {
        anchors.fill: parent
        kind: YTheme.Card
    }

    component PersonRow: AbstractButton {
        id: person
        Accessible.name: person.label
        Accessible.description: person.detail
        property string label
        property string detail
        property bool selected: false
        property color tint: YTheme.accent
        Layout.fillWidth: true
        implicitHeight: implicitContentHeight + 2 * TaskBoardMetrics.pickerRowPaddingY
        leftPadding: TaskBoardMetrics.pickerRowPaddingX
        rightPadding: TaskBoardMetrics.pickerRowPaddingX
        focusPolicy: Qt.TabFocus
        Keys.onReturnPressed: person.clicked()
        Keys.onEnterPressed: person.clicked()
        YFocusRing { shown: person.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
        background: Item {
            YRoundedSurfaceBackground {
                visible: person.selected
                anchors.fill: parent
                kind: YTheme.Control
                radius: YTheme.radiusControl
                fill: person.tint
                fillOpacity: 0.1
                stroke: true
                lineWidth: YTheme.strokeHairline
            }
        }
        contentItem: Item {
            implicitHeight: children[0].implicitHeight
            RowLayout {
                anchors.fill: parent
                spacing: TaskBoardMetrics.summarySpacing
                TaskAssigneeAvatar {
                    label: person.label
                    selected: person.selected
                    tint: person.tint
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: TaskBoardMetrics.dateLineSpacing
                    YText {
                        Layout.fillWidth: true
                        text: person.label
                        size: TaskBoardMetrics.textPanelRow
                        weight: Font.DemiBold
                        color: YTheme.textPrimary
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    YText {
                        Layout.fillWidth: true
                        text: person.detail
                        size: YTheme.textLabel
                        weight: Font.Medium
                        color: YTheme.textTertiary
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
                YIcon {
                    visible: person.selected
                    name: "checkmark"
                    size: TaskBoardMetrics.symbolReorder
                    color: person.tint
                }
            }
        }
    }

    ColumnLayout {
        id: column
        x: YTheme.spaceXl
        y: YTheme.spaceXl
        width: root.width - 2 * YTheme.spaceXl
        spacing: YTheme.spaceL

        Item {
            Layout.fillWidth: true
            implicitHeight: TaskBoardMetrics.pickerSearchHeight
            YRoundedSurfaceBackground {
                anchors.fill: parent
                kind: YTheme.Control
                radius: YTheme.radiusControl
                stroke: true
                lineWidth: YTheme.strokeHairline
            }
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: YTheme.spaceL
                anchors.rightMargin: YTheme.spaceL
                spacing: YTheme.spaceM
                YIcon { name: "magnifyingglass"; size: TaskBoardMetrics.textRowNumber; color: YTheme.textTertiary }
                TextField {
                    Layout.fillWidth: true
                    text: root.panel ? root.panel.assigneeSearch : ""
                    placeholderText: Loc.t("Search people")
                    Accessible.name: placeholderText
                    placeholderTextColor: YTheme.textTertiary
                    color: YTheme.textPrimary
                    font.family: YTheme.fontFamily
                    font.pointSize: YTheme.pt(TaskBoardMetrics.textImportTitle)
                    background: Item {}
                    leftPadding: 0
                    onTextEdited: root.panel.assigneeSearch = text
                }
                AbstractButton {
                    id: closePickerButton
                    Accessible.name: Loc.t("Close")
                    implicitWidth: TaskBoardMetrics.composerCircle
                    implicitHeight: TaskBoardMetrics.composerCircle
                    focusPolicy: Qt.TabFocus
                    Keys.onReturnPressed: closePickerButton.clicked()
                    Keys.onEnterPressed: closePickerButton.clicked()
                    YFocusRing { shown: closePickerButton.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
                    onClicked: root.closeRequested()
                    background: Item {}
                    contentItem: Item {
                        YIcon { anchors.centerIn: parent; name: "xmark"; size: TaskBoardMetrics.symbolChevron; color: YTheme.textTertiary }
                    }
                }
            }
        }

        PersonRow {
            label: Loc.t("Unassigned")
            detail: Loc.t("No owner")
            selected: root.panel ? root.panel.isUnassigned : true
            tint: YTheme.textTertiary
            onClicked: root.chosen("")
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: YTheme.divider
        }

        ScrollView {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(TaskBoardMetrics.pickerListMaxHeight, people.implicitHeight)
            Layout.maximumHeight: TaskBoardMetrics.pickerListMaxHeight
            clip: true
            ColumnLayout {
                id: people
                width: column.width
                spacing: YTheme.spaceXs
                // A Column: the people are made anew with every publish.
                Column {
                    id: choiceRows
                    Layout.fillWidth: true
                    visible: choiceRowsRepeater.count > 0
                    spacing: YTheme.spaceXs
                    Repeater {
                        id: choiceRowsRepeater
                        model: root.panel ? root.panel.assigneeChoices : null
                        PersonRow {
                            required property var modelData
                            width: choiceRows.width
                            label: modelData.label
                            detail: modelData.detail
                            selected: modelData.selected
                            tint: modelData.owner ? YTheme.warning : YTheme.accent
                            onClicked: root.chosen(modelData.userId)
                        }
                    }
                }
            }
        }
    }
}
