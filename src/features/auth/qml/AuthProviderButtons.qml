import QtQuick
import QtQuick.Layouts
import Yorvane.Auth

// The two provider sign-ins of the sign-in and sign-up screens, then the "or" divider. Never disabled: a
// second press starts the provider sign-in again.
ColumnLayout {
    id: root

    property AuthFlowModel flow

    Layout.fillWidth: true
    spacing: 16

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 8
        AuthProviderButton {
            objectName: "appleButton"
            label: "Continue with Apple"
            systemImage: "apple.logo"
            onClicked: root.flow.signInWithSocialProvider("Apple")
        }
        AuthProviderButton {
            objectName: "googleButton"
            label: "Continue with Google"
            letter: "G"
            onClicked: root.flow.signInWithSocialProvider("Google")
        }
        AuthBrowserWait {
            flow: root.flow
        }
    }
    AuthDivider {}
}
