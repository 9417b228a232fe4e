pragma ComponentBehavior: Bound
import QtQuick
import Yorvane.UI
import Yorvane.App

// The selected module's screen, one loader per module of the navigation's table, each made from its host
// file so that a start compiles no screen it does not show. A screen where the person types (a sheet, an
// editor, a form) is made the first time its module is chosen and then kept, hidden while another module is
// on screen, so that leaving it loses nothing typed; it reloads its data each time it comes back. Any other
// screen is made afresh each time. A module this build has no screen for shows its name and symbol.
Item {
    id: container

    required property AppState appState
    readonly property string module: appState.navigation.selectedModule
    readonly property shellModule entry: appState.navigation.selectedEntry

    // Its own canvas, drawn by the window's canvas beneath it.
    YPageBackground {
        anchors.fill: parent
        allowsCustomImage: true
        inset: true
    }

    Repeater {
        model: container.appState.navigation.modules
        delegate: Loader {
            id: moduleHost
            required property string module
            required property string host
            required property bool keepsState
            readonly property bool selected: container.module === module

            objectName: module + "Host"
            width: container.width
            height: container.height
            visible: selected

            function follow() {
                if (host === "")
                    return;
                if (selected && status === Loader.Null)
                    setSource(host, { appState: container.appState });
                else if (!selected && !keepsState)
                    source = "";
            }
            onSelectedChanged: follow()
            Component.onCompleted: follow()
        }
    }

    // Made only while the module chosen has no screen.
    Repeater {
        model: container.entry.host === "" ? 1 : 0
        delegate: EmptyState {
            objectName: "moduleEmptyState"
            anchors.fill: parent
            systemImage: container.entry.icon
            title: container.entry.title
        }
    }
}
