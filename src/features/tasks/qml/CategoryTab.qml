import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Tasks

// One filter tab of the category rail: "All", or a category in its own colour.
AbstractButton {
    id: control

    property string label
    property string systemImage: "tag"
    property bool isOn: false
    Accessible.name: control.isAll ? Loc.t("All") : control.label
    Accessible.selectable: true
    Accessible.selected: control.isOn

    readonly property bool isAll: label === "All"
    readonly property color tint: isAll ? YTheme.accent : TaskRowPresentation.categoryTint(label)
    readonly property color foreground: isOn ? tint : (hovered ? YTheme.textPrimary : YTheme.textSecondary)

    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()
    YFocusRing { shown: control.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
    implicitHeight: TaskBoardMetrics.tabHeight
    implicitWidth: contentItem.implicitWidth + 2 * YTheme.spaceL
    leftPadding: YTheme.spaceL
    rightPadding: YTheme.spaceL

    background: Item {
        YRoundedSurfaceBackground {
            anchors.fill: parent
            kind: YTheme.Control
            radius: YTheme.radiusControl
            fill: control.tint
            fillOpacity: control.isOn ? (YTheme.dark ? 0.16 : 0.12) : (control.hovered ? 0.06 : 0.03)
            stroke: true
            lineWidth: YTheme.strokeHairline
        }
        Rectangle {
            anchors.fill: parent
            radius: YTheme.radiusControl
            color: "transparent"
            border.width: TaskBoardMetrics.strokeTabOn
            border.color: control.isOn ? YTheme.opacity(control.tint, 0.42) : "transparent"
        }
    }

    contentItem: Row {
        spacing: YTheme.spaceS
        YIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: control.systemImage
            size: YTheme.iconS
            color: control.foreground
        }
        YText {
            anchors.verticalCenter: parent.verticalCenter
            text: control.isAll ? Loc.t("All") : control.label
            size: TaskBoardMetrics.textTab
            weight: control.isOn ? Font.DemiBold : Font.Medium
            color: control.foreground
            maximumLineCount: 1
        }
    }
}
