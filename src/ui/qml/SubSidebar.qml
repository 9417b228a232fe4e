pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization

// The module shell's list of pages: expanded with icons, titles and group headers, or collapsed to a strip
// of icons. Choosing a page emits `pageChosen(id)`; the collapse toggle emits `collapseToggled`.
Item {
    id: root

    property string moduleTitle
    property string moduleSystemImage
    property color moduleTint: YTheme.accent
    property var pages: []
    property var selection
    property bool collapsed: false

    signal pageChosen(var pageId)
    signal collapseToggled()

    readonly property var grouped: ModuleShellSupport.grouped(pages)

    ShellChromeBackground {
        anchors.fill: parent
        secondary: true
    }

    // Expanded body. The two bodies cross-fade over the same 0.18 s as the width change.
    ColumnLayout {
        anchors.fill: parent
        opacity: root.collapsed ? 0 : 1
        visible: opacity > 0
        Behavior on opacity {
            NumberAnimation { duration: 180; easing.type: Easing.InOutQuad }
        }
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: 18
            Layout.bottomMargin: 12
            spacing: 10

            Rectangle {
                implicitWidth: 30
                implicitHeight: 30
                radius: 8
                color: YTheme.opacity(root.moduleTint, 0.12)
                YIcon {
                    anchors.centerIn: parent
                    name: root.moduleSystemImage
                    size: 14
                    color: root.moduleTint
                }
            }
            YText {
                Layout.fillWidth: true
                text: Loc.t(root.moduleTitle)
                size: 16
                weight: Font.DemiBold
                color: YTheme.textPrimary
                elide: Text.ElideRight
            }
            CollapseToggle {
                collapsed: root.collapsed
                helpText: Loc.t("Collapse sidebar")
                expandedIcon: "sidebar.leading"
                collapsedIcon: "sidebar.trailing"
                onToggled: root.collapseToggled()
            }
        }

        Flickable {
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentWidth: width
            contentHeight: list.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

            Column {
                id: list
                width: parent.width
                spacing: 2

                Repeater {
                    model: root.grouped

                    Column {
                        id: group
                        required property var modelData
                        width: list.width
                        spacing: 2

                        Item {
                            visible: group.modelData.hasLabel
                            width: parent.width
                            // The top padding depends only on the group's place, not on earlier headers.
                            height: visible ? header.implicitHeight + (group.modelData.index === 0 ? 2 : 16) + 4 : 0
                            YSectionTitle {
                                id: header
                                x: 16
                                width: parent.width - 32
                                y: group.modelData.index === 0 ? 2 : 16
                                text: Loc.t(group.modelData.label)
                                elide: Text.ElideRight
                            }
                        }

                        Repeater {
                            model: group.modelData.pages

                            SubSidebarRow {
                                required property var modelData
                                x: 8
                                width: group.width - 16
                                page: modelData
                                isSelected: root.selection !== undefined && modelData.id === root.selection
                                onClicked: root.pageChosen(modelData.id)
                            }
                        }
                    }
                }

                Item { width: 1; height: 18 }
            }
        }
    }

    // Collapsed body.
    ColumnLayout {
        anchors.fill: parent
        opacity: root.collapsed ? 1 : 0
        visible: opacity > 0
        Behavior on opacity {
            NumberAnimation { duration: 180; easing.type: Easing.InOutQuad }
        }
        spacing: 6

        CollapseToggle {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 18
            Layout.bottomMargin: 8
            collapsed: root.collapsed
            helpText: Loc.t("Expand %@ sidebar").replace("%@", Loc.t(root.moduleTitle))
            expandedIcon: "sidebar.leading"
            collapsedIcon: "sidebar.trailing"
            onToggled: root.collapseToggled()
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            implicitHeight: 1
            color: YTheme.divider
        }

        Flickable {
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentWidth: width
            contentHeight: icons.implicitHeight
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: icons
                width: parent.width
                topPadding: 8
                spacing: 4

                Repeater {
                    model: root.pages

                    AbstractButton {
                        id: iconButton
                        required property var modelData
                        readonly property bool isSelected: root.selection !== undefined && modelData.id === root.selection

                        anchors.horizontalCenter: parent.horizontalCenter
                        implicitWidth: 32
                        implicitHeight: 30
                        hoverEnabled: true
                        onClicked: root.pageChosen(modelData.id)
                        ToolTip.visible: hovered
                        ToolTip.delay: 600
                        ToolTip.text: Loc.t(modelData.title)

                        background: Rectangle {
                            radius: 8
                            color: iconButton.isSelected ? YTheme.accentSoft : "transparent"
                        }
                        contentItem: Item {
                            YIcon {
                                anchors.centerIn: parent
                                name: iconButton.modelData.systemImage
                                size: 13.5
                                color: iconButton.isSelected ? YTheme.accent : YTheme.textSecondary
                            }
                        }
                    }
                }

                Item { width: 1; height: 18 }
            }
        }
    }
}
