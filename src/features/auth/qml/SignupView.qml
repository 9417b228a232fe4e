import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Auth
import Yorvane.Localization

// Create an account with name, e-mail and password, or with a provider. Nothing is checked here.
ColumnLayout {
    id: root

    // Set by the flow view right after the screen is made.
    property AuthFlowModel flow
    readonly property bool busy: flow !== null && flow.isLoading

    spacing: 16

    AuthScreenHeader {
        title: "Create your workspace"
        subtitle: Loc.t("It only takes a minute to set up.")
    }
    AuthProviderButtons {
        flow: root.flow
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 10
        LabeledField {
            id: nameField
            onSubmitted: if (primaryButton.enabled) primaryButton.clicked()
            objectName: "nameField"
            Layout.fillWidth: true
            title: "Full name"
            placeholder: "e.g. Solo Founder"
        }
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
        }
    }
    AuthPrimaryButton {
        id: primaryButton
        objectName: "primaryButton"
        label: "Continue"
        progressLabel: "Creating..."
        busy: root.busy
        onClicked: root.flow.signUp(nameField.text, emailField.text, passwordField.text)
    }
    AuthStatusLine {
        message: root.flow ? root.flow.lastBackendError : ""
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 6
        YText {
            text: Loc.t("Already have an account?")
            font: YTheme.caption
            color: YTheme.textSecondary
        }
        AuthLink {
            objectName: "signinLink"
            label: "Sign in"
            onClicked: root.flow.showRoute("login")
        }
        Item { Layout.fillWidth: true }
    }
}
