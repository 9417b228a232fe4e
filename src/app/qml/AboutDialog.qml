import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI
import Yorvane.Localization

// The About dialog, made from its file the first time it is asked for.
Dialog {
    objectName: "about"
    anchors.centerIn: parent
    modal: true
    title: Loc.t("About Yorvane")
    standardButtons: Dialog.Ok
    YorvaneLogo {}
}
