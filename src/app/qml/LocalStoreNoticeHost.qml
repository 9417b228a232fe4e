import QtQuick
import Yorvane.App
import Yorvane.Localization
import Yorvane.Projects

// Asks the store on this computer, once the shell is up, whether it has something to tell about one of its
// files, and shows it in a dialog.
Item {
    id: host

    required property AppState appState

    LocalStoreNoticeModel {
        id: notice
        store: host.appState.store
        languageCode: Loc.languageCode
        Component.onCompleted: check()
    }

    LocalStoreNoticeDialog {
        model: notice
    }
}
