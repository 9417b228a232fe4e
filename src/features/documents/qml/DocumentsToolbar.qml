pragma ComponentBehavior: Bound

import QtQuick
import Yorvane.Style
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Documents

// The library's toolbar: search, the current source, the sort, the layout, the inspector and the card size.
// One row when it fits, two otherwise.
YSurface {
    id: root

    required property DocumentsBoardModel board
    readonly property bool hasGridSize: root.board.viewMode !== "list"
    // The one-row arrangement's natural width: search field 300, the other controls at theirs, gaps of 10.
    readonly property real fullWidth: 300 + pill.implicitWidth + 10 + sortButton.implicitWidth + picker.implicitWidth
                                      + inspectorButton.implicitWidth + (root.hasGridSize ? sizeControl.implicitWidth + 10 : 0)
                                      + 5 * 10 + 24
    readonly property bool compact: width < root.fullWidth

    kind: YTheme.Card
    radius: 14
    shadow: false
    implicitHeight: layout.implicitHeight + 24

    component Control: Item {
        implicitHeight: 32
        YRoundedSurfaceBackground {
            anchors.fill: parent
            kind: YTheme.Control
            radius: 9
            stroke: true
            lineWidth: 0.6
        }
    }
    // The same plate as a button the keyboard reaches.
    component ControlButton: YClickable {
        implicitHeight: 32
        ringRadius: 9 + YTheme.strokeFocusRing
        YRoundedSurfaceBackground {
            anchors.fill: parent
            kind: YTheme.Control
            radius: 9
            stroke: true
            lineWidth: 0.6
        }
    }

    // Search and source; then sort, layout, inspector and card size: side by side when they fit, else the
    // second group under the first.
    GridLayout {
        id: layout
        anchors.fill: parent
        anchors.margins: 12
        columns: root.compact ? 1 : 2
        rowSpacing: 10
        columnSpacing: 10

        RowLayout {
            Layout.fillWidth: root.compact
            spacing: 10
            // The field is the plate itself, so that the row can narrow it for a longer source name beside it.
            TextField {
                id: field
                objectName: "searchField"
                implicitWidth: 300
                implicitHeight: 32
                Layout.fillWidth: root.compact
                Layout.minimumWidth: root.compact ? 180 : 220
                Layout.preferredWidth: 300
                leftPadding: 30
                rightPadding: clearSearch.visible ? 32 : 10
                verticalAlignment: TextInput.AlignVCenter
                text: root.board.searchText
                placeholderText: Loc.t("Search files, types, folders...")
                Accessible.name: placeholderText
                placeholderTextColor: YTheme.textTertiary
                color: YTheme.textPrimary
                font.pointSize: YTheme.pt(12)
                onTextEdited: root.board.searchText = text
                background: YRoundedSurfaceBackground {
                    kind: YTheme.Control
                    radius: 9
                    stroke: true
                    lineWidth: 0.6
                }
                YIcon {
                    x: 10
                    anchors.verticalCenter: parent.verticalCenter
                    name: "magnifyingglass"
                    size: 12
                    color: YTheme.textTertiary
                }
                YClickable {
                    id: clearSearch
                    objectName: "clearSearch"
                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.board.searchText.length > 0
                    implicitWidth: 16
                    implicitHeight: 16
                    text: Loc.t("Clear search")
                    ringRadius: 8
                    onClicked: root.board.searchText = ""
                    YIcon {
                        anchors.centerIn: parent
                        name: "xmark.circle.fill"
                        size: 12
                        color: YTheme.textTertiary
                    }
                }
            }
            Control {
                id: pill
                readonly property documentsSourcePill source: DocumentsPresentation.sourcePill(root.board.sourceSelection)
                implicitWidth: pillRow.implicitWidth + 20
                RowLayout {
                    id: pillRow
                    anchors.centerIn: parent
                    spacing: 7
                    YIcon {
                        name: pill.source.symbol
                        size: 11.5
                        color: YTheme.textSecondary
                    }
                    YText {
                        objectName: "sourcePill"
                        text: Loc.t(pill.source.label)
                        size: 11.5
                        weight: Font.DemiBold
                        color: YTheme.textSecondary
                    }
                }
                HoverHandler { id: pillHover }
                ToolTip.visible: pillHover.hovered
                ToolTip.delay: 600
                ToolTip.text: Loc.t("Current source filter")
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            Item {
                visible: !root.compact
                Layout.fillWidth: true
                Layout.minimumWidth: 10
            }
            ControlButton {
                id: sortButton
                objectName: "sortButton"
                implicitWidth: Math.max(126, sortRow.implicitWidth + 20)
                text: sortLabel.text
                onClicked: sortMenu.popup(sortButton, 0, sortButton.height)
                RowLayout {
                    id: sortRow
                    anchors.centerIn: parent
                    spacing: 6
                    YIcon {
                        name: "arrow.up.arrow.down"
                        size: 11.5
                        color: YTheme.textPrimary
                    }
                    YText {
                        id: sortLabel
                        text: Loc.t(DocumentsPresentation.sortLabel(root.board.sortMode))
                        size: 11.5
                        weight: Font.DemiBold
                    }
                }
                Menu {
                    id: sortMenu
                    objectName: "sortMenu"
                    Repeater {
                        model: DocumentsPresentation.sortModes()
                        delegate: MenuItem {
                            required property var modelData
                            text: Loc.t(modelData.label)
                            onTriggered: root.board.sortMode = modelData.id
                        }
                    }
                }
            }
            Control {
                id: picker
                implicitWidth: pickerRow.implicitWidth + 6
                implicitHeight: 36
                Row {
                    id: pickerRow
                    anchors.centerIn: parent
                    Repeater {
                        model: DocumentsPresentation.viewModes()
                        delegate: YClickable {
                            id: modeButton
                            required property var modelData
                            readonly property bool current: root.board.viewMode === modelData.id
                            objectName: "viewMode-" + modeButton.modelData.id
                            width: 34
                            height: 30
                            text: Loc.t(modeButton.modelData.label)
                            checkable: false
                            Accessible.checkable: true
                            Accessible.checked: modeButton.current
                            ToolTip.visible: modeButton.hovered
                            ToolTip.delay: 600
                            ToolTip.text: modeButton.text
                            onClicked: root.board.viewMode = modeButton.modelData.id
                            Rectangle {
                                anchors.fill: parent
                                visible: modeButton.current
                                radius: 8
                                color: YTheme.opacity(YTheme.accentSoft, 0.72)
                            }
                            YIcon {
                                anchors.centerIn: parent
                                name: modeButton.modelData.symbol
                                size: 12
                                color: modeButton.current ? YTheme.textPrimary : YTheme.textSecondary
                            }
                        }
                    }
                }
            }
            ControlButton {
                id: inspectorButton
                objectName: "inspectorButton"
                implicitWidth: 40
                implicitHeight: 36
                text: root.board.isInspectorVisible ? Loc.t("Hide inspector") : Loc.t("Show inspector")
                ToolTip.visible: inspectorButton.hovered
                ToolTip.delay: 600
                ToolTip.text: inspectorButton.text
                onClicked: root.board.isInspectorVisible = !root.board.isInspectorVisible
                Rectangle {
                    anchors.centerIn: parent
                    width: 34
                    height: 30
                    visible: root.board.isInspectorVisible
                    radius: 8
                    color: YTheme.opacity(YTheme.accentSoft, 0.72)
                }
                YIcon {
                    anchors.centerIn: parent
                    name: "sidebar.trailing"
                    size: 12
                    color: root.board.isInspectorVisible ? YTheme.accent : YTheme.textSecondary
                }
            }
            Item {
                visible: root.compact
                Layout.fillWidth: true
            }
            Control {
                id: sizeControl
                visible: root.hasGridSize
                implicitWidth: sizeRow.implicitWidth + 18
                RowLayout {
                    id: sizeRow
                    anchors.centerIn: parent
                    spacing: 7
                    YIcon {
                        name: "minus"
                        size: 9
                        color: YTheme.textTertiary
                    }
                    Slider {
                        objectName: "gridSizeSlider"
                        Accessible.name: Loc.t("Adjust grid size")
                        Layout.preferredWidth: 96
                        from: 170
                        to: 300
                        value: root.board.gridSize
                        onMoved: root.board.gridSize = value
                    }
                    YIcon {
                        name: "plus"
                        size: 9
                        color: YTheme.textTertiary
                    }
                }
                HoverHandler { id: sizeHover }
                ToolTip.visible: sizeHover.hovered
                ToolTip.delay: 600
                ToolTip.text: Loc.t("Adjust grid size")
            }
        }
    }
}
