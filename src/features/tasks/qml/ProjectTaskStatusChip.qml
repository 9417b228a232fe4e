import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Tasks

// The compact status filter chip of a project's task board: symbol, short title and, from 1 on, the count.
// A click only reports; the owner decides what it selects.
AbstractButton {
    id: control

    property string filter: "upcoming"
    property int count: 0
    property bool isSelected: false
    Accessible.name: TaskBoardPresentation.localizedFilterTitle(control.filter, Loc.languageCode)
    Accessible.description: String(control.count)
    Accessible.selectable: true
    Accessible.selected: control.isSelected

    readonly property color tint: TaskBoardPresentation.chipTint(filter, YTheme.revision)
    readonly property color foreground: isSelected ? tint : YTheme.textSecondary

    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()
    YFocusRing { shown: control.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
    implicitHeight: 29
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    leftPadding: 7
    rightPadding: 7

    ToolTip.visible: hovered
    ToolTip.delay: 600
    ToolTip.text: TaskBoardPresentation.filterTitle(filter)

    background: Item {
        YRoundedSurfaceBackground {
            anchors.fill: parent
            kind: YTheme.Control
            radius: 8
            fill: control.tint
            fillOpacity: control.isSelected ? (YTheme.dark ? 0.18 : 0.13) : (YTheme.dark ? 0.06 : 0.04)
            stroke: true
            lineWidth: 0.55
        }
        Rectangle {
            anchors.fill: parent
            radius: 8
            color: "transparent"
            border.width: 0.8
            border.color: control.isSelected ? YTheme.opacity(control.tint, 0.48) : "transparent"
        }
    }

    contentItem: RowLayout {
        spacing: 4

        YIcon {
            name: TaskBoardPresentation.filterSymbol(control.filter)
            size: 9.5
            color: control.foreground
        }
        YText {
            text: TaskBoardPresentation.compactChipTitle(control.filter, Loc.languageCode)
            size: 10.2
            weight: Font.DemiBold
            color: control.foreground
            maximumLineCount: 1
        }
        YTabularText {
            visible: control.count >= 1
            text: String(control.count)
            size: 9.5
            weight: Font.Bold
            color: control.foreground
        }
    }
}
