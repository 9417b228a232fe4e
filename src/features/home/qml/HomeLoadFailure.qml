import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI
import Yorvane.Home

// What Home shows when its first load has failed: why, and a way to try again.
EmptyState {
    id: failure

    required property HomeDashboardModel model

    objectName: "homeError"
    systemImage: "exclamationmark.triangle"
    title: "Could not load Home"
    message: failure.model.errorMessage
    actionLabel: "Retry"
    action: Action {
        onTriggered: failure.model.loadAll()
    }
}
