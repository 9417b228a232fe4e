pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI

// A small segmented switch; each segment is { value, text } or { value, symbol }.
Item {
    id: root

    property var segments: []
    property string selection
    property string help

    signal chosen(string value)

    implicitHeight: 26
    ToolTip.visible: help.length > 0 && hover.hovered
    ToolTip.text: help

    HoverHandler { id: hover }

    YRoundedSurfaceBackground {
        anchors.fill: parent
        kind: YTheme.Control
        radius: 7
        stroke: true
        lineWidth: 0.55
    }
    Row {
        anchors.fill: parent
        anchors.margins: 2
        Repeater {
            model: root.segments
            Item {
                id: segment
                required property var modelData
                readonly property bool current: root.selection === modelData.value
                objectName: "segment-" + modelData.value
                // A tab to the keyboard and to a screen reader: its text, or the name of its symbol.
                activeFocusOnTab: true
                Accessible.role: Accessible.PageTab
                Accessible.name: segment.modelData.text ?? segment.modelData.label ?? ""
                Accessible.selectable: true
                Accessible.selected: segment.current
                Accessible.onPressAction: root.chosen(segment.modelData.value)
                Keys.onSpacePressed: root.chosen(segment.modelData.value)
                Keys.onReturnPressed: root.chosen(segment.modelData.value)
                Keys.onEnterPressed: root.chosen(segment.modelData.value)
                YFocusRing {
                    shown: segment.activeFocus
                    radius: 5 + YTheme.strokeFocusRing
                }
                width: (root.width - 4) / Math.max(1, root.segments.length)
                height: parent.height
                Rectangle {
                    anchors.fill: parent
                    radius: 5
                    visible: segment.current
                    color: YTheme.opacity(YTheme.accentSoft, YTheme.dark ? 0.72 : 0.46)
                    border.width: 0.6
                    border.color: YTheme.opacity(YTheme.accent, 0.42)
                }
                YText {
                    anchors.centerIn: parent
                    visible: (segment.modelData.text ?? "").length > 0
                    text: segment.modelData.text ?? ""
                    size: 11.5
                    weight: Font.DemiBold
                    color: segment.current ? YTheme.accent : YTheme.textSecondary
                }
                YIcon {
                    anchors.centerIn: parent
                    visible: (segment.modelData.symbol ?? "").length > 0
                    name: segment.modelData.symbol ?? ""
                    size: 11
                    color: segment.current ? YTheme.accent : YTheme.textSecondary
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.chosen(segment.modelData.value)
                }
            }
        }
    }
}
