pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization

// A labelled two-digit number with a small up/down stepper. It asks its owner for each step (`stepped`);
// the owner keeps the value within its range, and the arrows rest at the ends of the range.
ColumnLayout {
    id: root

    property string label
    property int value: 0
    property int from: 0
    property int to: 59
    property string valueText: (value < 10 ? "0" : "") + value

    signal stepped(int delta)

    spacing: YTheme.spaceS

    YText {
        text: root.label
        size: YTheme.textLabel
        weight: Font.DemiBold
        color: YTheme.textTertiary
    }

    Item {
        Layout.fillWidth: true
        implicitHeight: row.implicitHeight + 2 * YTheme.spaceM
        implicitWidth: row.implicitWidth + 2 * YTheme.spaceL

        TaskScheduleInlineSurface {
            anchors.fill: parent
            radius: YTheme.radiusControl
            fill: "white"
            fillOpacity: YTheme.dark ? 0.018 : 0.24
            stroke: YTheme.cardStroke
            strokeOpacity: YTheme.dark ? 0.32 : 0.56
            lineWidth: YTheme.strokeStepperSurface
        }

        RowLayout {
            id: row
            anchors.fill: parent
            anchors.leftMargin: YTheme.spaceL
            anchors.rightMargin: YTheme.spaceL
            anchors.topMargin: YTheme.spaceM
            anchors.bottomMargin: YTheme.spaceM
            spacing: YTheme.spaceS

            YTabularText {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                text: root.valueText
                size: YTheme.textNumeral
                weight: Font.DemiBold
                color: YTheme.textPrimary
            }

            // The small stepper: two halves of one rounded control.
            Rectangle {
                Layout.alignment: Qt.AlignVCenter
                implicitWidth: YTheme.stepperWidth
                implicitHeight: YTheme.stepperHeight
                radius: YTheme.radiusStepper
                color: YTheme.controlSurface
                border.color: YTheme.opacity(YTheme.borderStrong, 0.6)
                border.width: YTheme.strokeHairline

                Column {
                    anchors.fill: parent

                    Repeater {
                        model: [1, -1]

                        AbstractButton {
                            id: arrow
                            required property int modelData
                            Accessible.name: Loc.t(arrow.modelData > 0 ? "Increase" : "Decrease") + " " + Loc.t(root.label)
                            readonly property bool atEnd: modelData > 0 ? root.value >= root.to : root.value <= root.from

                            width: YTheme.stepperWidth
                            height: YTheme.stepperHeight / 2
                            enabled: !atEnd
                            autoRepeat: true
                            onClicked: root.stepped(modelData)

                            contentItem: YIcon {
                                name: arrow.modelData > 0 ? "chevron.up" : "chevron.down"
                                size: YTheme.iconXs
                                color: arrow.enabled ? (arrow.down ? YTheme.accent : YTheme.textSecondary)
                                                     : YTheme.opacity(YTheme.textTertiary, 0.5)
                            }
                            background: Item {}
                        }
                    }
                }
            }
        }
    }
}
