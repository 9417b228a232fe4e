import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Projects

// The switch of one project section. It shows `checked` as given and reports a flip through `toggled`; the
// caller decides whether the new value holds, so the switch moves only when the caller passes it back.
Item {
    id: root

    property string label
    property string systemImage
    property bool checked: false

    signal toggled(bool on)

    Layout.fillWidth: true
    implicitHeight: Math.max(ProjectTeamMetrics.toggleHeight, row.implicitHeight)

    YRoundedSurfaceBackground {
        anchors.fill: parent
        kind: YTheme.Control
        radius: YTheme.radiusControl
        stroke: true
        lineWidth: ProjectTeamMetrics.thinStroke
        fill: root.checked ? YTheme.success : undefined
        fillOpacity: root.checked ? ProjectTeamMetrics.toggleFillOpacity : undefined
    }
    Rectangle {
        anchors.fill: parent
        radius: YTheme.radiusControl
        color: "transparent"
        border.width: ProjectTeamMetrics.fieldStroke
        border.color: root.checked ? YTheme.opacity(YTheme.success, ProjectTeamMetrics.toggleBorderOpacity) : "transparent"
    }
    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: ProjectTeamMetrics.togglePaddingX
        anchors.rightMargin: ProjectTeamMetrics.togglePaddingX
        spacing: YTheme.spaceS
        Item {
            implicitWidth: ProjectTeamMetrics.toggleIconFrame
            implicitHeight: ProjectTeamMetrics.toggleIconFrame
            YCircleSurfaceBackground {
                anchors.fill: parent
                kind: YTheme.Control
                stroke: true
                lineWidth: ProjectTeamMetrics.stroke
            }
            YIcon {
                anchors.centerIn: parent
                name: root.systemImage
                size: ProjectTeamMetrics.toggleIcon
                color: root.checked ? YTheme.success : YTheme.textTertiary
            }
        }
        YText {
            Layout.fillWidth: true
            text: Loc.t(root.label)
            size: ProjectTeamMetrics.toggleText
            weight: Font.DemiBold
            color: root.checked ? YTheme.textPrimary : YTheme.textSecondary
            elide: Text.ElideRight
        }
        Switch {
            id: toggle
            objectName: "sectionSwitch"
            checked: root.checked
            padding: 0
            focusPolicy: Qt.TabFocus
            opacity: ProjectTeamMetrics.toggleSwitchOpacity
            Accessible.name: Loc.t(root.label)
            // The switch shows the caller's value again after a flip; the flip itself is only a request.
            onToggled: {
                const wanted = toggle.checked;
                toggle.checked = Qt.binding(() => root.checked);
                root.toggled(wanted);
            }
            indicator: Rectangle {
                implicitWidth: ProjectTeamMetrics.switchWidth
                implicitHeight: ProjectTeamMetrics.switchHeight
                x: toggle.leftPadding
                y: (toggle.height - height) / 2
                radius: height / 2
                color: toggle.checked ? YTheme.success : YTheme.opacity(YTheme.textTertiary, ProjectTeamMetrics.switchOffOpacity)
                Rectangle {
                    x: toggle.checked ? parent.width - width - ProjectTeamMetrics.switchKnobInset : ProjectTeamMetrics.switchKnobInset
                    anchors.verticalCenter: parent.verticalCenter
                    width: ProjectTeamMetrics.switchKnob
                    height: ProjectTeamMetrics.switchKnob
                    radius: width / 2
                    color: "white"
                }
            }
        }
    }
}
