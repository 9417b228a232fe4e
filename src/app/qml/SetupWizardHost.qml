import QtQuick
import Yorvane.Auth
import Yorvane.App

// The first-run setup over the application state: it shows the state's saving and its last report, and hands
// the choices to the preferences, which keep them here and send them to the account.
SetupWizardView {
    id: host

    required property AppState appState
    readonly property PreferencesState preferences: host.appState.preferences

    saving: host.preferences.setupIsSaving
    message: host.preferences.message.length > 0 ? host.preferences.message : host.appState.session.lastBackendError
    onFinishRequested: (language, country, timezone, preset) => host.preferences.finishSetup(language, country, timezone, preset)
}
