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
    // ModuleSubPage values, or objects with their keys (id, title, systemImage, isComingSoon, groupLabel).
    property var pages: []
    property string selection
    property bool collapsed: false

    signal pageChosen(string pageId)
    signal collapseToggled()

    SubSidebarModel {
        id: sidebarModel
        pages: root.pages
    }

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
                    model: sidebarModel.entries

                    Item {
                        id: entry
                        required property bool isHeader
                        required property string label
                        required property bool firstGroup
                        required property string pageId
                        required property string title
                        required property string systemImage
                        required property bool isComingSoon

                        // A header's top padding depends only on its group's place, not on earlier headers.
                        readonly property real headerTop: firstGroup ? 2 : 16

                        width: list.width
                        height: isHeader ? header.implicitHeight + headerTop + 4 : row.implicitHeight

                        YSectionTitle {
                            id: header
                            visible: entry.isHeader
                            x: 16
                            y: entry.headerTop
                            width: parent.width - 32
                            text: entry.isHeader ? Loc.t(entry.label) : ""
                            elide: Text.ElideRight
                        }

                        SubSidebarRow {
                            id: row
                            visible: !entry.isHeader
                            x: 8
                            width: parent.width - 16
                            title: entry.title
                            systemImage: entry.systemImage
                            isComingSoon: entry.isComingSoon
                            isSelected: entry.pageId === root.selection
                            onClicked: root.pageChosen(entry.pageId)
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
                    model: sidebarModel.pageList

                    AbstractButton {
                        id: iconButton
                        required property string pageId
                        required property string title
                        required property string systemImage
                        readonly property bool isSelected: pageId === root.selection

                        anchors.horizontalCenter: parent.horizontalCenter
                        implicitWidth: 32
                        implicitHeight: 30
                        hoverEnabled: true
                        onClicked: root.pageChosen(pageId)
                        ToolTip.visible: hovered
                        ToolTip.delay: 600
                        ToolTip.text: Loc.t(title)

                        background: Rectangle {
                            radius: 8
                            color: iconButton.isSelected ? YTheme.accentSoft : "transparent"
                        }
                        contentItem: Item {
                            YIcon {
                                anchors.centerIn: parent
                                name: iconButton.systemImage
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
