pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Roadmap

// Phase or milestone: two segments on a control surface; the chosen one sits on a filled plate.
Item {
    id: root

    // The kind's wire text.
    property string selection: "phase"

    implicitWidth: RoadmapMetrics.kindWidth
    implicitHeight: RoadmapMetrics.controlHeight

    HoverHandler { id: hover }
    ToolTip.visible: hover.hovered
    ToolTip.delay: 600
    ToolTip.text: Loc.t("Roadmap item type")

    Rectangle {
        anchors.fill: parent
        radius: RoadmapMetrics.controlRadius
        color: YTheme.opacity(YTheme.controlSurface, YTheme.dark ? RoadmapMetrics.shellFillDark : RoadmapMetrics.shellFillLight)
        border.width: RoadmapMetrics.shellStroke
        border.color: YTheme.opacity(YTheme.accent, YTheme.dark ? RoadmapMetrics.kindStrokeDark : RoadmapMetrics.kindStrokeLight)
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: YTheme.spaceXs
        spacing: YTheme.spaceXs

        Repeater {
            model: RoadmapPresentation.kindChoices()
            AbstractButton {
                id: segment
                required property var modelData
                readonly property bool selected: root.selection === modelData.value
                objectName: "kind-" + modelData.value
                Accessible.name: Loc.t(segment.modelData.label)
                Accessible.selectable: true
                Accessible.selected: segment.selected
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumHeight: RoadmapMetrics.segmentMinHeight
                focusPolicy: Qt.TabFocus
                Keys.onReturnPressed: segment.clicked()
                Keys.onEnterPressed: segment.clicked()
                YFocusRing { shown: segment.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
                onClicked: root.selection = modelData.value
                background: Rectangle {
                    radius: YTheme.radiusControl
                    // The chosen kind sits on a filled plate.
                    color: segment.selected ? YTheme.selectedFill : "transparent"
                    Behavior on color { ColorAnimation { duration: RoadmapMetrics.springMs; easing.type: Easing.OutBack } }
                }
                contentItem: Item {
                    RowLayout {
                        anchors.centerIn: parent
                        spacing: YTheme.spaceS
                        YIcon {
                            name: segment.modelData.symbol
                            size: RoadmapMetrics.kindIcon
                            color: segment.selected ? YTheme.selectedContent : YTheme.textSecondary
                        }
                        YText {
                            text: Loc.t(segment.modelData.label)
                            size: RoadmapMetrics.kindText
                            weight: Font.DemiBold
                            color: segment.selected ? YTheme.selectedContent : YTheme.textSecondary
                        }
                    }
                }
            }
        }
    }
}
