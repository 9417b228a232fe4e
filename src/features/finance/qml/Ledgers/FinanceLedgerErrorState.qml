import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Finance

// A history that could not be read and has nothing to show: the reason and a way to ask again.
EmptyState {
    id: root

    signal retry()

    Layout.fillWidth: true
    Layout.minimumHeight: FinanceMetrics.stateMinHeight
    systemImage: "exclamationmark.triangle"
    title: "Could not load history"
    actionLabel: "Retry"
    action: Action { onTriggered: root.retry() }
}
