import QtQuick
import QtQuick.Layouts
import Yorvane.Auth
import Yorvane.Localization

// Ask for a password-reset link. The address stays after a request, so a second one needs no retyping.
ColumnLayout {
    id: root

    // Set by the flow view right after the screen is made.
    property AuthFlowModel flow
    readonly property bool busy: flow !== null && flow.isLoading

    spacing: 16

    AuthScreenHeader {
        title: "Reset password"
        subtitle: Loc.t("We will email you a reset link.")
    }
    LabeledField {
        id: emailField
        onSubmitted: if (primaryButton.enabled) primaryButton.clicked()
        objectName: "emailField"
        Layout.fillWidth: true
        title: "Email"
        placeholder: "you@example.com"
    }
    AuthPrimaryButton {
        id: primaryButton
        objectName: "primaryButton"
        label: "Send reset link"
        progressLabel: "Sending..."
        busy: root.busy
        onClicked: root.flow.requestPasswordReset(emailField.text)
    }
    AuthStatusLine {
        message: root.flow ? root.flow.lastBackendError : ""
    }
    RowLayout {
        Layout.fillWidth: true
        AuthLink {
            objectName: "signinLink"
            label: "Back to sign in"
            onClicked: root.flow.showRoute("login")
        }
        Item { Layout.fillWidth: true }
    }
}
