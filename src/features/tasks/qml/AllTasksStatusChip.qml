import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Tasks

// The status filter chip of the All Tasks screen, also the regular chip of a task board's controls: symbol,
// title and, from 1 on, a count badge. A click only reports; the owner decides what it selects.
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
    implicitHeight: 31
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    leftPadding: 10
    rightPadding: 10

    component CountBadge: Item {
        id: countBadge

        property int count
        property color tint
        property bool selected

        implicitWidth: badge.implicitWidth + 10
        implicitHeight: 17
        Rectangle {
            anchors.fill: parent
            radius: 6
            color: YTheme.opacity(countBadge.tint, countBadge.selected ? (YTheme.dark ? 0.2 : 0.14)
                                                                       : (YTheme.dark ? 0.12 : 0.08))
        }
        YTabularText {
            id: badge
            anchors.centerIn: parent
            text: String(countBadge.count)
            size: 10.5
            weight: Font.Bold
            color: countBadge.selected ? countBadge.tint : YTheme.textSecondary
        }
    }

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
        spacing: 6

        YIcon {
            name: TaskBoardPresentation.filterSymbol(control.filter)
            size: 10.5
            color: control.foreground
        }
        YText {
            text: TaskBoardPresentation.localizedFilterTitle(control.filter, Loc.languageCode)
            size: 11.5
            weight: Font.DemiBold
            color: control.foreground
            maximumLineCount: 1
        }
        CountBadge {
            visible: control.count >= 1
            count: control.count
            tint: control.tint
            selected: control.isSelected
        }
    }
}
