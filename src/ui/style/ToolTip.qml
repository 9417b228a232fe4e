import QtQuick
import QtQuick.Templates as T

// The tip of every item: the one Qt makes for the attached `ToolTip.text` and any tip a view declares. What it
// shows is often someone else's text (a task's title, a project's name), so it is drawn as it stands: markup
// is neither styled nor followed to the images it names. Otherwise Basic's tip, in the window palette's
// tooltip colours.
T.ToolTip {
    id: control

    x: parent ? (parent.width - implicitWidth) / 2 : 0
    y: -implicitHeight - 3

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    margins: 6
    padding: 6

    // The flags are distinct bits: their sum is the set of them, in a form the QML compiler takes.
    closePolicy: T.Popup.CloseOnEscape + T.Popup.CloseOnPressOutsideParent + T.Popup.CloseOnReleaseOutsideParent

    contentItem: Text {
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        wrapMode: Text.Wrap
        color: control.palette.toolTipText
    }

    background: Rectangle {
        border.color: control.palette.dark
        color: control.palette.toolTipBase
    }
}
