pragma ComponentBehavior: Bound

import QtQuick
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Projects

// The strip of section tabs of the open project; `tabs` are raw tab values in strip order.
Item {
    id: root

    property var tabs: []
    property bool compact: false
    property string selection: "tasks"

    signal selected(string tab)

    readonly property real inset: compact ? YTheme.spaceXxs : ProjectsMetrics.filterInset

    implicitWidth: strip.implicitWidth + 2 * inset
    implicitHeight: ProjectsMetrics.tabHeight + 2 * inset

    YRoundedSurfaceBackground {
        anchors.fill: parent
        kind: YTheme.Control
        radius: YTheme.spaceL
        stroke: true
        lineWidth: YTheme.strokeControl
    }
    Row {
        id: strip
        x: root.inset
        y: root.inset
        height: ProjectsMetrics.tabHeight
        Repeater {
            id: tabRepeater
            model: root.tabs
            Row {
                id: entry
                required property string modelData
                required property int index
                readonly property bool current: root.selection === modelData
                Item {
                    id: tab
                    objectName: "tab-" + entry.modelData
                    // A tab of a tab bar to the keyboard and to a screen reader: Tab reaches it, Space or Return
                    // chooses it, the arrows choose the one beside it.
                    function choose(at) {
                        if (at < 0 || at >= root.tabs.length)
                            return;
                        root.selected(root.tabs[at]);
                        const row = tabRepeater.itemAt(at);
                        if (row && row.children.length > 0)
                            row.children[0].forceActiveFocus(Qt.TabFocusReason);
                    }
                    activeFocusOnTab: true
                    Accessible.role: Accessible.PageTab
                    Accessible.name: tabTitle.text
                    Accessible.selectable: true
                    Accessible.selected: entry.current
                    Accessible.onPressAction: root.selected(entry.modelData)
                    Keys.onSpacePressed: root.selected(entry.modelData)
                    Keys.onReturnPressed: root.selected(entry.modelData)
                    Keys.onEnterPressed: root.selected(entry.modelData)
                    Keys.onLeftPressed: tab.choose(entry.index - 1)
                    Keys.onRightPressed: tab.choose(entry.index + 1)
                    width: implicitWidth
                    implicitWidth: Math.max(root.compact ? ProjectsMetrics.tabMinWidthCompact : ProjectsMetrics.tabMinWidth,
                                            label.implicitWidth + 2 * (root.compact ? YTheme.spaceL : YTheme.spaceXl))
                    height: strip.height
                    Rectangle {
                        anchors.fill: parent
                        radius: YTheme.radiusControl
                        visible: entry.current
                        color: YTheme.opacity(YTheme.accentSoft, YTheme.dark ? ProjectsMetrics.tabFillDark : ProjectsMetrics.tabFillLight)
                        border.width: ProjectsMetrics.tabStroke
                        border.color: YTheme.opacity(YTheme.accent, ProjectsMetrics.tabStrokeOpacity)
                    }
                    YFocusRing {
                        shown: tab.activeFocus
                        radius: YTheme.radiusControl + YTheme.strokeFocusRing
                    }
                    Row {
                        id: label
                        anchors.centerIn: parent
                        spacing: root.compact ? YTheme.spaceS : ProjectsMetrics.filterIconSpacing
                        YIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: ProjectsPresentation.tabSymbol(entry.modelData)
                            size: root.compact ? ProjectsMetrics.tabIconCompact : YTheme.textSubtitle
                            color: entry.current ? YTheme.accent : YTheme.textSecondary
                        }
                        YText {
                            id: tabTitle
                            anchors.verticalCenter: parent.verticalCenter
                            text: Loc.t(ProjectsPresentation.tabTitle(entry.modelData))
                            size: root.compact ? YTheme.textSubtitle : ProjectsMetrics.tabText
                            weight: Font.DemiBold
                            color: entry.current ? YTheme.accent : YTheme.textSecondary
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: root.selected(entry.modelData)
                    }
                }
                Rectangle {
                    visible: entry.index < root.tabs.length - 1
                    anchors.verticalCenter: parent.verticalCenter
                    width: 1
                    height: ProjectsMetrics.tabDividerHeight
                    color: YTheme.opacity(YTheme.divider, ProjectsMetrics.tabDividerOpacity)
                }
            }
        }
    }
}
