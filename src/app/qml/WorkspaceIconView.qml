import QtQuick
import Yorvane.UI
import Yorvane.App

// The current workspace's icon in a rounded square: the image uploaded for it once it has loaded, else its
// own symbol on its own colour, else the stand-in grid on the accent.
Item {
    id: view

    // The current workspace (WorkspaceState).
    property var workspaceState: null
    property real radius: YTheme.radiusRow
    readonly property var icon: workspaceState ? workspaceState.workspace.icon : null
    readonly property string iconSymbol: TopBarPresentation.workspaceSymbol(icon && icon.key ? icon.key : "")
    readonly property color iconColor: icon && icon.colorHex ? YTheme.color(icon.colorHex) : YTheme.accent
    readonly property bool showsImage: image.loaded

    Rectangle {
        anchors.fill: parent
        visible: !view.showsImage
        radius: view.radius
        color: view.iconColor
        YIcon {
            anchors.centerIn: parent
            name: view.iconSymbol
            size: YTheme.iconM
            color: "white"
        }
    }
    WorkspaceIconImage {
        id: image
        objectName: "workspaceImage"
        anchors.fill: parent
        radius: view.radius
        workspace: view.workspaceState
    }
}
