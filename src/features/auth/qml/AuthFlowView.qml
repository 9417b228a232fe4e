import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Auth
import Yorvane.Localization

// The signed-out face of the window: the brand and, in a card under it, the screen of the flow's route. A
// screen is made anew whenever the route changes, so leaving one drops what was typed there.
Item {
    id: root

    property AuthFlowModel flow
    // The first-run setup, which the settings module provides; shown for the route "setupWizard".
    property Component setupWizard: null

    // The flow writes its hints in the language the window shows.
    Binding {
        target: root.flow
        property: "languageCode"
        value: Loc.languageCode
        when: root.flow !== null
    }

    YPageBackground {
        anchors.fill: parent
        allowsCustomImage: true
    }

    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, column.implicitHeight + 80)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column
            anchors.centerIn: parent
            width: Math.min(440, root.width - 80)
            spacing: 28

            YorvaneLogo {
                Layout.alignment: Qt.AlignHCenter
                variant: YorvaneLogo.Hero
            }
            YText {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: -16
                text: Loc.t("Your private control center")
                size: 15
                color: YTheme.textTertiary
            }
            Item {
                id: card
                Layout.fillWidth: true
                implicitHeight: screen.implicitHeight + 56

                YSurface {
                    anchors.fill: parent
                    radius: 14
                    elevated: true
                }
                Loader {
                    id: screen
                    objectName: "screen"
                    x: 28
                    y: 28
                    width: card.width - 56
                    sourceComponent: {
                        switch (root.flow ? root.flow.route : "login") {
                        case "signup": return signup
                        case "forgotPassword": return forgotPassword
                        case "emailVerification": return emailVerification
                        case "setupWizard": return root.setupWizard
                        default: return login
                        }
                    }
                }
            }
        }
    }

    // The screens take the flow once made; the setup wizard brings its own state and has no such property.
    // A Binding on the loaded item would reach the wizard for a moment while the route switches to it.
    Connections {
        target: screen
        function onLoaded() {
            if (screen.item && "flow" in screen.item)
                screen.item["flow"] = Qt.binding(() => root.flow);
        }
    }

    Component { id: login; LoginView {} }
    Component { id: signup; SignupView {} }
    Component { id: forgotPassword; ForgotPasswordView {} }
    Component { id: emailVerification; EmailVerificationView {} }
}
