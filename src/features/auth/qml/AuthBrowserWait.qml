import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Auth
import Yorvane.Localization

// Shown while a provider sign-in waits for the browser: what to do there, and a way to give up. A callback
// that was not this sign-in's is refused; the line under it says so while the sign-in goes on waiting.
ColumnLayout {
    id: root

    property AuthFlowModel flow

    Layout.fillWidth: true
    visible: flow !== null && flow.socialSignInPending
    spacing: 4

    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        YIcon {
            name: "hourglass"
            size: 12
            color: YTheme.accent
        }
        YText {
            Layout.fillWidth: true
            text: Loc.t("Finish signing in in your browser.")
            size: YTheme.textCaption
            color: YTheme.textSecondary
            wrapMode: Text.Wrap
        }
        AuthLink {
            objectName: "cancelBrowserSignIn"
            label: "Cancel"
            onClicked: root.flow.cancelSocialSignIn()
        }
    }
    RowLayout {
        Layout.fillWidth: true
        visible: root.flow !== null && root.flow.socialCallbackRefused
        spacing: 8

        YIcon {
            Layout.alignment: Qt.AlignTop
            name: "exclamationmark.triangle"
            size: 12
            color: YTheme.warning
        }
        YText {
            objectName: "refusedCallbackText"
            Layout.fillWidth: true
            text: Loc.t("The sign-in callback was not recognized.")
            size: YTheme.textCaption
            color: YTheme.warning
            wrapMode: Text.Wrap
        }
    }
}
