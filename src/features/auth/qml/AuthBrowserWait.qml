import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Auth
import Yorvane.Localization

// Shown while a provider sign-in waits for the browser: what to do there, and a way to give up.
RowLayout {
    id: root

    property AuthFlowModel flow

    Layout.fillWidth: true
    visible: flow !== null && flow.socialSignInPending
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
