import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.App

// The About dialog, made from its file the first time it is asked for: the logo, then this program's version
// and build, as Settings › Updates gives them.
Dialog {
    id: about
    objectName: "about"
    anchors.centerIn: parent
    modal: true
    title: Loc.t("About Yorvane")
    // The window's application state, whose update controller knows the running build.
    readonly property var shownIn: about.parent ? about.parent.Window.window : null
    readonly property SoftwareUpdateController updates: shownIn && shownIn.appState ? shownIn.appState.updates : null

    ColumnLayout {
        spacing: YTheme.spaceM
        YorvaneLogo {
            Layout.alignment: Qt.AlignHCenter
        }
        YText {
            objectName: "aboutVersion"
            Layout.alignment: Qt.AlignHCenter
            text: Loc.t("Version %1").arg(about.updates ? about.updates.currentVersion : "")
            color: YTheme.textPrimary
        }
        YText {
            objectName: "aboutBuild"
            Layout.alignment: Qt.AlignHCenter
            text: Loc.t("Build %1").arg(about.updates ? about.updates.currentBuild : "")
            color: YTheme.textSecondary
        }
    }
    // A button of its own rather than a standard one, whose text Qt would leave in English.
    footer: DialogButtonBox {
        Button {
            text: Loc.t("OK")
            onClicked: about.accept()
        }
    }
}
