pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization

// A segmented choice: one plain button per option ({value, title, symbol} or PickerOption) in a row on the
// control surface (wrapping when its owner gives it less than the row's width), the selected one in the accent on its soft fill. A click reports the option's value, the
// selected one's too; a selection that matches no option leaves every segment unselected.
Item {
    id: root

    property alias options: optionList.options
    // Or the options as a model of PickerOption rows the owner keeps.
    property alias optionModel: optionList.optionModel
    property string selectedValue

    signal picked(string value)

    SearchPickerModel {
        id: optionList
    }

    // The segments side by side: the width the choice asks for. Given less, they wrap onto a second line
    // rather than run past the edge of what holds them.
    // The sum is left to the interpreter: the compiled form of this loop is not one Qt 6.4's compiler makes.
    // qmllint disable compiler
    readonly property real rowWidth: {
        // The repeater tells its count before it makes the segments: count them as they come.
        let total = Math.max(0, root.segmentsMade - 1) * YTheme.spaceXxs;
        for (let i = 0; i < root.segmentsMade; ++i) {
            const segment = segments.itemAt(i);
            if (segment)
                total += segment.implicitWidth;
        }
        return total;
    }
    // qmllint enable compiler
    property int segmentsMade: 0

    implicitWidth: rowWidth + 2 * SettingsControlMetrics.segmentInset
    implicitHeight: row.height + 2 * SettingsControlMetrics.segmentInset
    Layout.preferredWidth: implicitWidth
    Layout.fillWidth: false

    YRoundedSurfaceBackground {
        anchors.fill: parent
        kind: YTheme.Control
        radius: YTheme.radiusControl
        stroke: true
        shadow: false
    }

    Flow {
        id: row
        anchors.centerIn: parent
        width: Math.min(root.rowWidth, root.width - 2 * SettingsControlMetrics.segmentInset)
        spacing: YTheme.spaceXxs

        Repeater {
            id: segments
            model: optionList.rows
            onItemAdded: root.segmentsMade += 1
            onItemRemoved: root.segmentsMade -= 1
            delegate: Rectangle {
                id: segment
                required property string value
                required property string title
                required property string symbol
                readonly property bool selected: value === root.selectedValue
                readonly property color ink: selected ? YTheme.accent : YTheme.textSecondary
                objectName: "segment"
                implicitWidth: content.implicitWidth + 2 * SettingsControlMetrics.segmentPaddingX
                implicitHeight: content.implicitHeight + 2 * SettingsControlMetrics.segmentPaddingY
                radius: SettingsControlMetrics.segmentRadius
                color: selected ? YTheme.accentSoft : "transparent"

                // A radio button to the keyboard and to a screen reader: Tab reaches it, Space or Return picks it.
                activeFocusOnTab: true
                Accessible.role: Accessible.RadioButton
                Accessible.name: segmentTitle.text
                Accessible.checkable: true
                Accessible.checked: segment.selected
                Accessible.onPressAction: root.picked(segment.value)
                Keys.onSpacePressed: root.picked(segment.value)
                Keys.onReturnPressed: root.picked(segment.value)
                Keys.onEnterPressed: root.picked(segment.value)

                YFocusRing {
                    shown: segment.activeFocus
                    radius: SettingsControlMetrics.segmentRadius + YTheme.strokeFocusRing
                }

                RowLayout {
                    id: content
                    anchors.centerIn: parent
                    spacing: SettingsControlMetrics.segmentInnerSpacing
                    YIcon {
                        visible: segment.symbol.length > 0
                        name: segment.symbol
                        size: SettingsControlMetrics.segmentIcon
                        color: segment.ink
                    }
                    YText {
                        id: segmentTitle
                        text: Loc.t(segment.title)
                        size: SettingsControlMetrics.segmentText
                        weight: Font.Medium
                        color: segment.ink
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.picked(segment.value)
                }
            }
        }
    }
}
