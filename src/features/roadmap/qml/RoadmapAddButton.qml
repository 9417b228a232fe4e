import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Roadmap

// The composer's Add button: filled with the primary action colour while a title can be added, a muted outline
// otherwise (and then disabled).
AbstractButton {
    id: root

    property bool canSubmit: false

    enabled: canSubmit
    focusPolicy: Qt.TabFocus
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()
    YFocusRing { shown: root.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
    implicitHeight: RoadmapMetrics.controlHeight
    leftPadding: RoadmapMetrics.addPaddingX
    rightPadding: RoadmapMetrics.addPaddingX
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    hoverEnabled: true
    ToolTip.visible: hovered
    ToolTip.delay: 600
    ToolTip.text: Loc.t("Add roadmap item")
    Accessible.name: Loc.t("Add roadmap item")

    background: Rectangle {
        radius: RoadmapMetrics.controlRadius
        color: root.canSubmit ? YTheme.primaryAction : YTheme.controlSurface
        border.width: root.canSubmit ? 0 : RoadmapMetrics.addStroke
        border.color: YTheme.border
    }
    contentItem: RowLayout {
        spacing: RoadmapMetrics.addSpacing
        YIcon {
            Layout.alignment: Qt.AlignVCenter
            name: "plus"
            size: RoadmapMetrics.addIcon
            color: root.canSubmit ? "white" : YTheme.textTertiary
        }
        YText {
            Layout.alignment: Qt.AlignVCenter
            text: Loc.t("Add")
            size: RoadmapMetrics.addText
            weight: Font.DemiBold
            color: root.canSubmit ? "white" : YTheme.textTertiary
        }
    }
}
