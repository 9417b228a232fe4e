import QtQuick
import Yorvane.Auth
import Yorvane.App

// The first-run setup in the frame of the sign-in, whose route it is. A file of its own, made only when the
// account still needs its setup: a start into the shell is compiled without the views of the sign-in.
AuthFlowView {
    id: screen

    required property AppState appState

    objectName: "setupWizard"
    flow: screen.appState.session
    // Made by the loading view in its own file, where a bound component may not be made.
    // qmllint disable unqualified
    setupWizard: Component { SetupWizardHost { appState: screen.appState } }
    // qmllint enable unqualified
}
