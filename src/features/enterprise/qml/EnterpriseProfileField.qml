import QtQuick
import Yorvane.Style
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization

// One labelled text of the company profile form; a required one carries its mark.
ColumnLayout {
    id: root

    property string label
    property string text
    property bool editable: true
    property bool required: false

    signal edited(string text)

    function takeKeyboard() {
        input.forceActiveFocus(Qt.OtherFocusReason);
    }

    spacing: 5

    RowLayout {
        spacing: 4
        YText {
            text: Loc.t(root.label)
            size: 11.5
            weight: Font.Medium
            color: YTheme.textSecondary
        }
        Rectangle {
            objectName: "requiredMark"
            visible: root.required
            implicitWidth: requiredText.implicitWidth + 10
            implicitHeight: requiredText.implicitHeight + 2
            radius: height / 2
            color: YTheme.opacity(YTheme.warning, 0.1)
            YText {
                id: requiredText
                anchors.centerIn: parent
                text: Loc.t("Required")
                size: 9.5
                weight: Font.DemiBold
                color: YTheme.warning
            }
        }
    }

    TextField {
        id: input
        objectName: "profileField"
        Layout.fillWidth: true
        Layout.preferredHeight: 32
        enabled: root.editable
        text: root.text
        placeholderText: Loc.t(root.label)
        Accessible.name: placeholderText
        placeholderTextColor: YTheme.textTertiary
        font.pixelSize: 13
        font.weight: Font.Medium
        color: root.editable ? YTheme.textPrimary : YTheme.textSecondary
        leftPadding: 10
        rightPadding: 10
        background: YRoundedSurfaceBackground {
            kind: YTheme.Control
            radius: 8
            stroke: true
            shadow: false
        }
        onTextEdited: root.edited(text)
        // A long value not being edited shows how it starts, as it reads, not where a caret left it.
        onTextChanged: if (!activeFocus) cursorPosition = 0
        onActiveFocusChanged: if (!activeFocus) cursorPosition = 0
        Component.onCompleted: cursorPosition = 0
    }
}
