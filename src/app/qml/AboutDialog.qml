import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI
import Yorvane.Localization

// The About dialog, made from its file the first time it is asked for.
Dialog {
    id: about
    objectName: "about"
    anchors.centerIn: parent
    modal: true
    title: Loc.t("About Yorvane")
    YorvaneLogo {}
    // A button of its own rather than a standard one, whose text Qt would leave in English.
    footer: DialogButtonBox {
        Button {
            text: Loc.t("OK")
            onClicked: about.accept()
        }
    }
}
