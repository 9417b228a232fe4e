import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization

// How a manual reminder repeats: a header with "Off", the recurrence picker, and the sentence saying what is
// saved and when it comes back. Shown by its hosts (the composer, the inspector's editor) while the reminder
// repeats.
Rectangle {
    id: editor

    // Everything AllTasksRecurrencePicker needs, and setRepeat("none").
    required property var host

    implicitWidth: column.implicitWidth + 20
    implicitHeight: column.implicitHeight + 20
    radius: YTheme.radiusControl
    color: YTheme.opacity("white", YTheme.dark ? 0.01 : 0.14)
    border.width: 0.55
    border.color: YTheme.opacity(YTheme.cardStroke, YTheme.dark ? 0.18 : 0.34)
    opacity: enabled ? 1 : 0.56

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: YTheme.spaceL
        spacing: YTheme.spaceM

        RowLayout {
            Layout.fillWidth: true
            spacing: 7
            YIcon { name: "repeat"; size: 10.5; color: YTheme.info }
            YText {
                Layout.fillWidth: true
                text: Loc.t("Repeat rule")
                // Gives way to a longer "Off" on a second line instead of pushing it out of the panel.
                wrapMode: Text.Wrap
                size: 11.5
                weight: Font.DemiBold
                color: YTheme.textSecondary
            }
            AbstractButton {
                id: off
                objectName: "repeatOff"
                Accessible.name: Loc.t("Off")
                focusPolicy: Qt.TabFocus
                Keys.onReturnPressed: off.clicked()
                Keys.onEnterPressed: off.clicked()
                YFocusRing { shown: off.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
                hoverEnabled: true
                implicitHeight: 22
                implicitWidth: implicitContentWidth + 16
                onClicked: editor.host.setRepeat("none")
                background: YRoundedSurfaceBackground {
                    kind: YTheme.Control
                    radius: 6
                    stroke: true
                    lineWidth: 0.45
                    shadow: false
                }
                contentItem: Item {
                    implicitWidth: children[0].implicitWidth
                    implicitHeight: children[0].implicitHeight
                    YText {
                        anchors.centerIn: parent
                        text: Loc.t("Off")
                        size: 10.8
                        weight: Font.DemiBold
                        color: YTheme.textTertiary
                    }
                }
            }
        }

        AllTasksRecurrencePicker {
            Layout.fillWidth: true
            host: editor.host
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: summaryRow.implicitHeight + 16
            radius: YTheme.radiusControl
            color: YTheme.opacity(YTheme.info, YTheme.dark ? 0.03 : 0.07)
            border.width: YTheme.strokeHairline
            border.color: YTheme.opacity(YTheme.info, YTheme.dark ? 0.12 : 0.2)
            RowLayout {
                id: summaryRow
                anchors.fill: parent
                anchors.leftMargin: 9
                anchors.rightMargin: 9
                anchors.topMargin: YTheme.spaceM
                anchors.bottomMargin: YTheme.spaceM
                spacing: 7
                YIcon {
                    Layout.alignment: Qt.AlignTop
                    Layout.topMargin: 1
                    name: "info.circle"
                    size: 10.5
                    color: YTheme.info
                }
                YText {
                    objectName: "repeatSummary"
                    Layout.fillWidth: true
                    text: editor.host.repeatView.summary
                    size: 11.2
                    weight: Font.Medium
                    color: YTheme.textTertiary
                    wrapMode: Text.WordWrap
                }
            }
        }
    }
}
