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
    // Or the pages as a model of ModuleSubPage rows the module keeps.
    property alias pageSource: sidebarModel.pageSource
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
            Layout.leftMargin: YTheme.sidebarInset
            Layout.rightMargin: YTheme.sidebarInset
            Layout.topMargin: YTheme.sidebarHeaderTop
            Layout.bottomMargin: YTheme.spaceXl
            spacing: YTheme.spaceL

            Rectangle {
                implicitWidth: YTheme.moduleTileSize
                implicitHeight: YTheme.moduleTileSize
                radius: YTheme.radiusControl
                color: YTheme.opacity(root.moduleTint, 0.12)
                YIcon {
                    anchors.centerIn: parent
                    name: root.moduleSystemImage
                    size: YTheme.iconTile
                    color: root.moduleTint
                }
            }
            YText {
                Layout.fillWidth: true
                objectName: "moduleTitle"
                text: Loc.t(root.moduleTitle)
                size: YTheme.textHeading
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
                spacing: YTheme.spaceXxs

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
                        readonly property real headerTop: firstGroup ? YTheme.spaceXxs : YTheme.groupHeaderTop

                        width: list.width
                        height: isHeader ? header.implicitHeight + headerTop + YTheme.spaceXs : row.implicitHeight

                        YSectionTitle {
                            id: header
                            visible: entry.isHeader
                            x: YTheme.sidebarInset
                            y: entry.headerTop
                            width: parent.width - 2 * YTheme.sidebarInset
                            text: entry.isHeader ? Loc.t(entry.label) : ""
                            elide: Text.ElideRight
                        }

                        SubSidebarRow {
                            id: row
                            objectName: "subSidebarRow_" + entry.pageId
                            visible: !entry.isHeader
                            x: YTheme.spaceM
                            width: parent.width - 2 * YTheme.spaceM
                            title: entry.title
                            systemImage: entry.systemImage
                            isComingSoon: entry.isComingSoon
                            isSelected: entry.pageId === root.selection
                            onClicked: root.pageChosen(entry.pageId)
                        }
                    }
                }

                Item { width: 1; height: YTheme.sidebarEndSpace }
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
        spacing: YTheme.spaceS

        CollapseToggle {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: YTheme.sidebarHeaderTop
            Layout.bottomMargin: YTheme.spaceM
            collapsed: root.collapsed
            helpText: Loc.t("Expand %@ sidebar").replace("%@", Loc.t(root.moduleTitle))
            expandedIcon: "sidebar.leading"
            collapsedIcon: "sidebar.trailing"
            onToggled: root.collapseToggled()
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.leftMargin: YTheme.spaceXl
            Layout.rightMargin: YTheme.spaceXl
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
                topPadding: YTheme.spaceM
                spacing: YTheme.spaceXs

                Repeater {
                    model: sidebarModel.pageList

                    AbstractButton {
                        id: iconButton
                        required property string pageId
                        required property string title
                        required property string systemImage
                        Accessible.name: Loc.t(iconButton.title)
                        readonly property bool isSelected: pageId === root.selection

                        // Not anchored: a delegate of a list that changes loses its parent before it goes.
                        x: (icons.width - width) / 2
                        implicitWidth: YTheme.stripButtonWidth
                        implicitHeight: YTheme.stripButtonHeight
                        hoverEnabled: true
                        onClicked: root.pageChosen(pageId)
                        ToolTip.visible: hovered
                        ToolTip.delay: 600
                        ToolTip.text: Loc.t(title)

                        background: Rectangle {
                            radius: YTheme.radiusControl
                            color: iconButton.isSelected ? YTheme.accentSoft : "transparent"
                        }
                        contentItem: Item {
                            YIcon {
                                anchors.centerIn: parent
                                name: iconButton.systemImage
                                size: YTheme.iconStrip
                                color: iconButton.isSelected ? YTheme.textPrimary : YTheme.textSecondary
                            }
                        }
                    }
                }

                Item { width: 1; height: YTheme.sidebarEndSpace }
            }
        }
    }
}
