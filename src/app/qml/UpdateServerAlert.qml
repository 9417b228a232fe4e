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

    YText {
        objectName: "updateServerAlertText"
        width: alert.availableWidth
        wrapMode: Text.Wrap
        text: Loc.t(alert.message) + "\n\n"
              + Loc.t("This does not affect local app data. Try again after the update service is reachable.")
    }
}
