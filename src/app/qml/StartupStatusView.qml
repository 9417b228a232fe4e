import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.App

// What the window shows while the account loads: a spinner, where it connects to, and the step it is at.
Item {
    id: root
    objectName: "startupStatus"

    required property AppState appState
    // The mode words are names, not translated.
    readonly property string modeName: appState && appState.workspace.dataMode === "local" ? "Local" : "Yorvane Cloud"
    readonly property string detail: appState ? appState.session.connectionText : ""

    // The keyboard of the screen before it (a sign-in just sent) comes here while the account loads: a reader
    // of the screen tells what is happening, and the screen that follows takes it on.
    Accessible.role: Accessible.StatusBar
    Accessible.name: modeLine.text
    Accessible.description: root.detail.length > 0 ? detailLine.text : ""

    ColumnLayout {
        anchors.centerIn: parent
        spacing: YTheme.spaceXl

        BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: YTheme.navButtonSize
            Layout.preferredHeight: YTheme.navButtonSize
            running: true
        }
        YText {
            id: modeLine
            objectName: "modeLine"
            Layout.alignment: Qt.AlignHCenter
            text: Loc.t("Connecting to %1").arg(root.modeName)
            size: YTheme.textBody
            weight: Font.DemiBold
            color: YTheme.textSecondary
        }
        YText {
            id: detailLine
            objectName: "detailLine"
            Layout.alignment: Qt.AlignHCenter
            visible: root.detail.length > 0
            text: Loc.t(root.detail)
            size: YTheme.textCaption
            color: YTheme.textTertiary
        }
    }
}
