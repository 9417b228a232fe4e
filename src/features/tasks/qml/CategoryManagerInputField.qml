import QtQuick
import Yorvane.Style
import QtQuick.Layouts
import Yorvane.UI

// The create field of the category manager: a plus tile, a hairline and a plain text field. Return submits.
Item {
    id: root

    property string placeholder
    property string text
    property bool disabled: false
    readonly property color fieldColor: disabled ? YTheme.textTertiary : YTheme.accent

    signal edited(string text)
    signal submitted()

    enabled: !disabled
    opacity: disabled ? 0.58 : 1
    implicitWidth: 220
    implicitHeight: 38

    YRoundedSurfaceBackground {
        anchors.fill: parent
        kind: YTheme.Control
        radius: 10
        stroke: true
        lineWidth: 0.65
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        Item {
            implicitWidth: 40
            implicitHeight: 38
            // Rounded on the field's left corners only: the right corners fall outside the clip.
            clip: true
            Rectangle {
                width: parent.width + radius
                height: parent.height
                radius: 10
                color: YTheme.opacity(root.fieldColor, YTheme.dark ? 0.13 : 0.1)
            }
            YIcon {
                anchors.centerIn: parent
                name: "plus"
                size: 12
                color: root.fieldColor
            }
        }
        Rectangle {
            implicitWidth: 0.7
            implicitHeight: 38
            color: YTheme.opacity(root.fieldColor, YTheme.dark ? 0.24 : 0.18)
        }
        TextField {
            id: input
            Layout.fillWidth: true
            Layout.fillHeight: true
            leftPadding: 10
            rightPadding: 10
            text: root.text
            placeholderText: root.placeholder
            Accessible.name: placeholderText
            placeholderTextColor: YTheme.textTertiary
            color: YTheme.textPrimary
            font: YTheme.font(13, Font.DemiBold)
            verticalAlignment: TextInput.AlignVCenter
            background: Item {}
            onTextEdited: root.edited(text)
            onAccepted: root.submitted()
        }
    }
}
