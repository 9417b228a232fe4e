import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI
import Yorvane.Tasks

// A pill of the composer's option row: symbol, text and, for menus, a chevron; tinted while its option is set.
AbstractButton {
    id: control

    property string systemImage
    property bool active: false
    property bool showsChevron: false

    readonly property color foreground: active ? YTheme.accent : YTheme.textSecondary

    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()
    YFocusRing { shown: control.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
    implicitHeight: TaskBoardMetrics.optionHeight
    implicitWidth: contentItem.implicitWidth + 2 * TaskBoardMetrics.optionPaddingX
    leftPadding: TaskBoardMetrics.optionPaddingX
    rightPadding: TaskBoardMetrics.optionPaddingX

    background: Item {
        YRoundedSurfaceBackground {
            anchors.fill: parent
            kind: YTheme.Control
            radius: YTheme.radiusControl
            fill: control.active ? YTheme.accent : undefined
            fillOpacity: control.active ? (YTheme.dark ? 0.14 : 0.11) : undefined
            stroke: true
            lineWidth: TaskBoardMetrics.strokeOption
        }
        Rectangle {
            anchors.fill: parent
            radius: YTheme.radiusControl
            color: "transparent"
            border.width: TaskBoardMetrics.strokeOptionOn
            border.color: control.active ? YTheme.opacity(YTheme.accent, 0.4) : "transparent"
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
            visible: control.text.length > 0
            text: control.text
            size: TaskBoardMetrics.textAssignee
            weight: Font.DemiBold
            color: control.foreground
            maximumLineCount: 1
        }
        YIcon {
            anchors.verticalCenter: parent.verticalCenter
            visible: control.showsChevron
            name: "chevron.down"
            size: TaskBoardMetrics.symbolChevronSmall
            color: YTheme.textTertiary
        }
    }
}
