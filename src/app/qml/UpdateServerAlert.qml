import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI
import Yorvane.Localization

// Tells the person that a check they asked for could not reach the update server. It does not block the
// window: the rest of the application goes on while it is shown.
Dialog {
    id: alert
    objectName: "updateServerAlert"

    property string message

    function show(message: string) {
        alert.message = message;
        alert.open();
    }

    anchors.centerIn: parent
    modal: false
    width: 440
    title: Loc.t("Update Server Unavailable")
    standardButtons: Dialog.Ok

    // What went wrong, then what it means for the person, as two paragraphs.
    Column {
        width: alert.availableWidth
        spacing: YTheme.spaceL
        YText {
            objectName: "updateServerAlertText"
            width: parent.width
            wrapMode: Text.Wrap
            text: Loc.t(alert.message)
        }
        YText {
            objectName: "updateServerAlertAdvice"
            width: parent.width
            wrapMode: Text.Wrap
            text: Loc.t("This does not affect local app data. Try again after the update service is reachable.")
        }
    }
}
