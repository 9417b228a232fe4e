import QtQuick
import QtQuick.Layouts
import Yorvane.UI

// The layout of a module made of sub-pages: the sub-sidebar on the left, the selected page's content in the
// middle and an optional inspector column on the right. `pages` are ModuleSubPage values (or objects with
// their keys: id, title, systemImage, isComingSoon, groupLabel); `selection` holds the selected page's id and
// is written when a page is chosen (`selectionEdited` tells the owner). `content` and `inspector` are
// components that read the shell's `selection`; a null inspector means no column.
Item {
    id: root

    property string moduleTitle
    property string moduleSystemImage
    property color moduleTint: YTheme.accent
    property string selection
    property var pages: []
    // Or the pages as a model of ModuleSubPage rows the module keeps.
    property alias pageSource: subSidebar.pageSource
    property Component trailingActions: null
    property Component content: null
    property Component inspector: null
    property bool sidebarCollapsed: false
    property real expandedWidth: YTheme.subSidebarWidth
    property real collapsedWidth: YTheme.subSidebarCollapsedWidth

    signal selectionEdited(string pageId)

    YPageBackground {
        anchors.fill: parent
        allowsCustomImage: true
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        SubSidebar {
            id: subSidebar
            Layout.fillHeight: true
            Layout.preferredWidth: root.sidebarCollapsed ? root.collapsedWidth : root.expandedWidth
            Behavior on Layout.preferredWidth {
                NumberAnimation { duration: 180; easing.type: Easing.InOutQuad }
            }
            moduleTitle: root.moduleTitle
            moduleSystemImage: root.moduleSystemImage
            moduleTint: root.moduleTint
            pages: root.pages
            selection: root.selection
            collapsed: root.sidebarCollapsed
            onPageChosen: pageId => {
                root.selection = pageId;
                root.selectionEdited(pageId);
            }
            onCollapseToggled: root.sidebarCollapsed = !root.sidebarCollapsed
        }

        Rectangle {
            Layout.fillHeight: true
            implicitWidth: 1
            color: YTheme.divider
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            YPageBackground {
                anchors.fill: parent
                allowsCustomImage: true
            }

            // No toolbar sits above the content here, so the column starts lower: a page's first section (after
            // the page's own top padding) is level with the sub-sidebar's header.
            ColumnLayout {
                anchors.fill: parent
                anchors.topMargin: YTheme.sidebarHeaderTop - YTheme.pageTopPadding
                spacing: 0

                PageContainer {
                    Layout.fillWidth: true
                    Layout.bottomMargin: YTheme.spaceXs
                    visible: root.trailingActions !== null
                    maxWidth: YTheme.pageMaxWidth
                    horizontalPadding: YTheme.pagePadding

                    RowLayout {
                        width: parent.width
                        Item { Layout.fillWidth: true }
                        // The row lists the slot, never what the Loader makes.
                        Item {
                            implicitWidth: trailingActionsLoader.implicitWidth
                            implicitHeight: trailingActionsLoader.implicitHeight
                            Loader {
                                id: trailingActionsLoader
                                sourceComponent: root.trailingActions
                            }
                        }
                    }
                }

                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    implicitWidth: contentLoader.implicitWidth
                    implicitHeight: contentLoader.implicitHeight
                    Loader {
                        id: contentLoader
                        anchors.fill: parent
                        sourceComponent: root.content
                    }
                }
            }
        }

        Rectangle {
            Layout.fillHeight: true
            implicitWidth: 1
            visible: root.inspector !== null
            color: YTheme.divider
        }

        Item {
            Layout.fillHeight: true
            Layout.preferredWidth: YTheme.inspectorWidth
            visible: root.inspector !== null

            YPanelSurface {
                anchors.fill: parent
                kind: YTheme.Sidebar
                allowsCustomImage: true
            }
            Loader {
                anchors.fill: parent
                sourceComponent: root.inspector
            }
        }
    }
}
