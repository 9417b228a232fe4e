pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization

// A segmented choice: one plain button per option ({value, title, symbol} or PickerOption) in a row on the
// control surface, the selected one in the accent on its soft fill. A click reports the option's value, the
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

    implicitWidth: row.implicitWidth + 2 * SettingsControlMetrics.segmentInset
    implicitHeight: row.implicitHeight + 2 * SettingsControlMetrics.segmentInset
    Layout.preferredWidth: implicitWidth
    Layout.fillWidth: false

    YRoundedSurfaceBackground {
        anchors.fill: parent
        kind: YTheme.Control
        radius: YTheme.radiusControl
        stroke: true
        shadow: false
    }

    RowLayout {
        id: row
        anchors.centerIn: parent
        spacing: YTheme.spaceXxs

        Repeater {
            model: optionList.rows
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
