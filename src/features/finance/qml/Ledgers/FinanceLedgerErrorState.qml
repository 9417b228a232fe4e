import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI

// A history that could not be read and has nothing to show: the reason and a way to ask again.
EmptyState {
    id: root

    signal retry()

    Layout.fillWidth: true
    Layout.minimumHeight: 180
    systemImage: "exclamationmark.triangle"
    title: "Could not load history"
    actionLabel: "Retry"
    action: Action { onTriggered: root.retry() }
}
