pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Agenda

// One chip per kind filter with its count in the window. In one row while the row fits, else in a grid of
// columns at least 132 wide.
Item {
    id: root

    required property AgendaModuleModel model

    readonly property real chipSpacing: 8
    readonly property real minimumColumn: 132
    // The widest chip's content decides whether the six chips fit in one row.
    property real widestChip: 0
    readonly property bool oneRow: width >= 6 * widestChip + 5 * chipSpacing
    readonly property int columns: oneRow ? 6 : Math.max(1, Math.floor((width + chipSpacing) / (minimumColumn + chipSpacing)))

    // In one row the chips share the width in proportion to their content; in the grid the columns are even.
    property int chipsMade_: 0
    readonly property real contentSum: {
        void chipsMade_;
        let sum = 0;
        for (let i = 0; i < chips.count; ++i) {
            const chip = chips.itemAt(i);
            if (chip)
                sum += chip.implicitWidth;
        }
        return sum;
    }
    function chipWidth(contentWidth) {
        if (oneRow)
            return contentWidth * Math.max(0, width - chipSpacing * (chips.count - 1)) / Math.max(1, contentSum);
        return (width - chipSpacing * (columns - 1)) / columns;
    }

    implicitHeight: grid.implicitHeight

    // A Grid, not a layout: the chips can be made anew while the bar changes width.
    Grid {
        id: grid
        width: root.width
        columns: root.columns
        columnSpacing: root.chipSpacing
        rowSpacing: root.chipSpacing

        Repeater {
            id: chips
            model: root.model.filters
            onItemAdded: root.chipsMade_++
            onItemRemoved: root.chipsMade_++
            delegate: AbstractButton {
                id: chip
                required property string raw
                required property string title
                required property string symbol
                required property int count
                required property bool selected

                objectName: "agendaFilter_" + raw
                width: root.chipWidth(implicitWidth)
                focusPolicy: Qt.NoFocus
                implicitHeight: 32
                leftPadding: 12
                rightPadding: 12
                implicitWidth: implicitContentWidth + leftPadding + rightPadding
                onImplicitWidthChanged: root.widestChip = Math.max(root.widestChip, implicitWidth)
                Component.onCompleted: root.widestChip = Math.max(root.widestChip, implicitWidth)
                onClicked: root.model.chooseKind(raw)

                background: Item {
                    YSurface {
                        anchors.fill: parent
                        kind: YTheme.Control
                        radius: 9
                        stroke: true
                        shadow: false
                    }
                    // The chosen kind sits on a filled plate.
                    Rectangle {
                        objectName: "agendaFilterPlate"
                        anchors.fill: parent
                        visible: chip.selected
                        radius: 9
                        color: YTheme.selectedFill
                    }
                }
                contentItem: RowLayout {
                    spacing: 7
                    Item {
                        Layout.fillWidth: true
                    }
                    YIcon {
                        name: chip.symbol
                        size: 11.5
                        color: chip.selected ? YTheme.selectedContent : YTheme.textSecondary
                    }
                    YText {
                        text: chip.title
                        size: 12
                        weight: Font.DemiBold
                        color: chip.selected ? YTheme.selectedContent : YTheme.textSecondary
                    }
                    AgendaCountCapsule {
                        count: chip.count
                        color: chip.selected ? YTheme.opacity(YTheme.selectedContent, 0.2) : YTheme.opacity(YTheme.accentSoft, 0.55)
                        textColor: chip.selected ? YTheme.selectedContent : YTheme.textTertiary
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                }
            }
        }
    }
}
