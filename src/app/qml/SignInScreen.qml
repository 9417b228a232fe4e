import QtQuick
import Yorvane.Auth
import Yorvane.App

// The sign-in of the application state's session. A file of its own, made when nobody is signed in: a
// start into a kept sign-in or the demo is compiled without the views of the sign-in.
AuthFlowView {
    id: screen

    required property AppState appState

    objectName: "signIn"
    flow: screen.appState.session
    // Made by the loading view in its own file, where a bound component may not be made.
    // qmllint disable unqualified
    setupWizard: Component { SetupWizardHost { appState: screen.appState } }
    // qmllint enable unqualified
}
