import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Auth
import Yorvane.Localization

// After a sign-up that must be confirmed: where the link went, sending it again, or another address.
ColumnLayout {
    id: root

    // Set by the flow view right after the screen is made.
    property AuthFlowModel flow
    readonly property bool busy: flow !== null && flow.isLoading
    // The address the route carries; it cannot be edited here.
    readonly property string email: flow ? flow.routeEmail : ""

    spacing: 16

    AuthScreenHeader {
        // The address stands in the sentence as typed.
        title: "Check your email"
        subtitle: Loc.t("We sent a verification link to %1. Click the link to continue.").arg(root.email)
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: banner.implicitHeight + 24
        radius: 6
        color: YTheme.surfaceRaised

        RowLayout {
            id: banner
            anchors.fill: parent
            anchors.margins: 12
            spacing: 10
            YIcon {
                name: "envelope.badge"
                size: 13
                color: YTheme.accent
            }
            YText {
                text: Loc.t("Verification email sent")
                font: YTheme.bodyStrong
            }
            Item { Layout.fillWidth: true }
        }
    }
    AuthPrimaryButton {
        objectName: "primaryButton"
        label: "Back to sign in"
        busy: root.busy
        onClicked: root.flow.completeEmailVerification(root.email)
    }
    AuthStatusLine {
        message: root.flow ? root.flow.lastBackendError : ""
    }
    RowLayout {
        Layout.fillWidth: true
        AuthLink {
            objectName: "signupLink"
            label: "Use a different email"
            onClicked: root.flow.showRoute("signup")
        }
        Item { Layout.fillWidth: true }
        AuthLink {
            objectName: "resendLink"
            label: root.busy ? "Sending..." : "Resend"
            enabled: !root.busy
            onClicked: root.flow.resendVerificationEmail(root.email)
        }
    }
}
