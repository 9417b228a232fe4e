import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Auth
import Yorvane.Localization

// Sign in with e-mail and password, or with a provider. The fields start empty every time the screen is made.
ColumnLayout {
    id: root

    // Set by the flow view right after the screen is made.
    property AuthFlowModel flow
    readonly property bool busy: flow !== null && flow.isLoading

    // Where the keyboard goes when Sign in, turned off while it connects, lets it go: to the password, the field
    // a person corrects after a refusal.
    function takeKeyboard() { passwordField.takeKeyboard(); }

    spacing: 16

    AuthScreenHeader {
        title: "Welcome back"
        subtitle: Loc.t("Sign in to your private control center.")
    }
    AuthProviderButtons {
        flow: root.flow
    }
    ColumnLayout {
        Layout.fillWidth: true
        Layout.topMargin: 4
        spacing: 10
        LabeledField {
            id: emailField
            onSubmitted: if (primaryButton.enabled) primaryButton.clicked()
            objectName: "emailField"
            Layout.fillWidth: true
            title: "Email"
            placeholder: "you@example.com"
        }
        LabeledField {
            id: passwordField
            onSubmitted: if (primaryButton.enabled) primaryButton.clicked()
            objectName: "passwordField"
            Layout.fillWidth: true
            title: "Password"
            isSecure: true
            placeholder: "Your password"
        }
    }
    RowLayout {
        Layout.fillWidth: true
        Item { Layout.fillWidth: true }
        AuthLink {
            objectName: "forgotPasswordLink"
            label: "Forgot password?"
            onClicked: root.flow.showRoute("forgotPassword")
        }
    }
    AuthPrimaryButton {
        id: primaryButton
        objectName: "primaryButton"
        label: "Sign in"
        progressLabel: "Connecting..."
        busy: root.busy
        onClicked: root.flow.signIn(emailField.text, passwordField.text)
    }
    AuthStatusLine {
        message: root.flow ? root.flow.lastBackendError : ""
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 6
        YText {
            text: Loc.t("New here?")
            font: YTheme.caption
            color: YTheme.textSecondary
        }
        AuthLink {
            objectName: "signupLink"
            label: "Create an account"
            onClicked: root.flow.showRoute("signup")
        }
        Item { Layout.fillWidth: true }
    }
}
