import QtQuick
import Yorvane.UI

// Reads the account again; while any load of the account runs it says so and cannot be pressed.
STSecondaryButton {
    id: root

    property bool refreshing: false

    objectName: "refreshButton"
    label: root.refreshing ? "Refreshing" : "Refresh"
    systemImage: "arrow.clockwise"
    tint: YTheme.accent
    enabled: !root.refreshing
}
