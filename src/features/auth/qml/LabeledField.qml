import QtQuick
import Yorvane.Style
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization

// A titled input of the sign-in screens. A secure field masks its text and ends with a show/hide toggle;
// revealing keeps the text. Return in it says `submitted`: the screen runs its main action, as a desktop
// sign-in form does.
ColumnLayout {
    id: root

    property string title
    property string text
    property bool isSecure: false
    property string placeholder
    property bool revealsSecureText: false

    signal submitted()

    function takeKeyboard() { input.forceActiveFocus(Qt.OtherFocusReason); }

    spacing: 4

    YText {
        text: Loc.t(root.title)
        size: 11
        weight: Font.Medium
        color: YTheme.textSecondary
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: row.implicitHeight + 14
        radius: 6
        color: YTheme.surfaceRaised
        border.width: 0.5
        border.color: YTheme.border

        RowLayout {
            id: row
            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            anchors.topMargin: 7
            anchors.bottomMargin: 7
            spacing: 8

            TextField {
                id: input
                objectName: "input"
                Layout.fillWidth: true
                padding: 0
                text: root.text
                echoMode: root.isSecure && !root.revealsSecureText ? TextInput.Password : TextInput.Normal
                placeholderText: root.placeholder.length > 0 ? Loc.t(root.placeholder) : ""
                Accessible.name: placeholderText
                placeholderTextColor: YTheme.textTertiary
                color: YTheme.textPrimary
                font: YTheme.body
                selectByMouse: true
                background: Item {}
                onTextEdited: root.text = text
                onAccepted: root.submitted()
            }

            AbstractButton {
                id: toggle
                objectName: "revealToggle"
                visible: root.isSecure
                implicitWidth: 22
                implicitHeight: 20
                hoverEnabled: true
                Accessible.name: Loc.t(root.revealsSecureText ? "Hide password" : "Show password")
                ToolTip.visible: hovered
                ToolTip.text: Accessible.name
                onClicked: root.revealsSecureText = !root.revealsSecureText
                contentItem: YIcon {
                    name: root.revealsSecureText ? "eye.slash" : "eye"
                    size: 12
                    color: YTheme.textTertiary
                }
                background: Item {}
            }
        }
    }
}
