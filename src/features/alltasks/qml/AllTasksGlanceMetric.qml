import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization

// One card of the reminders glance: a kind's symbol, its name, how many there are and when the next is due.
YSurface {
    id: metric

    property string title
    property int value: 0
    property string detail
    property string systemImage
    property color tint: YTheme.accent

    kind: YTheme.Card
    radius: YTheme.radiusCard
    stroke: true
    shadow: false
    implicitWidth: 180
    implicitHeight: content.implicitHeight + 24

    RowLayout {
        id: content
        anchors.fill: parent
        anchors.margins: YTheme.spaceXl
        spacing: 11

        // A narrow card, beside the inspector, gives its symbol's room to the name rather than cut it. Decided by
        // the room a kind's name takes in the longer languages ("Renouvellements", "Verlängerungen"), not by the
        // shown one alone, so that the cards look alike whichever language is chosen.
        Rectangle {
            readonly property real nameRoom: 112
            visible: metric.width - 2 * YTheme.spaceXl - 32 - content.spacing >= Math.max(nameRoom, titleText.implicitWidth)
            Layout.preferredWidth: 32
            Layout.preferredHeight: 32
            Layout.alignment: Qt.AlignVCenter
            radius: YTheme.radiusControl
            color: YTheme.opacity(metric.tint, 0.12)
            border.width: YTheme.strokeControl
            border.color: YTheme.border
            YIcon { anchors.centerIn: parent; name: metric.systemImage; size: 15; color: metric.tint }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: YTheme.spaceXxs
            YText {
                id: titleText
                Layout.fillWidth: true
                text: metric.title
                size: 11.5
                weight: Font.DemiBold
                color: YTheme.textSecondary
                maximumLineCount: 1
                elide: Text.ElideRight
            }
            YTabularText {
                objectName: "glanceValue"
                text: String(metric.value)
                size: 20
                weight: Font.Bold
                color: YTheme.textPrimary
            }
            YText {
                objectName: "glanceDetail"
                Layout.fillWidth: true
                text: metric.detail
                size: 10.5
                weight: Font.Medium
                color: YTheme.textTertiary
                maximumLineCount: 1
                elide: Text.ElideRight
            }
        }
    }
}
