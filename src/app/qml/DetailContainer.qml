pragma ComponentBehavior: Bound
import QtQuick
import Yorvane.UI
import Yorvane.Localization
import Yorvane.App

// The selected module's screen, one loader per module of the navigation's table, each made from its host
// file so that a start compiles no screen it does not show. A screen where the person types (a sheet, an
// editor, a form) is made the first time its module is chosen and then kept, hidden while another module is
// on screen, so that leaving it loses nothing typed; it reloads its data each time it comes back. Any other
// screen is made afresh each time. A module this build has no screen for shows its name and symbol.
// A screen is made in slices between frames, so that a large one never holds the window still while it is
// made; until it is complete, the screen shown before stays on screen (and is let go only then), so that
// choosing a module never shows an empty page.
Item {
    id: container

    required property AppState appState
    readonly property string module: appState.navigation.selectedModule
    readonly property shellModule entry: appState.navigation.selectedEntry
    // The module whose screen is on screen: the one chosen once its screen is complete, until then the one
    // before it.
    property string shownModule: ""

    // Gives the keyboard to the module on screen: to the control of its page that had it last, else to the
    // page itself, from where Tab reaches its first control. False while no page is on screen. The window's
    // focus keeper asks it when the keyboard was left on the page just hidden, or on the screen's loader.
    function takeKeyboard(): bool {
        for (let i = 0; i < hosts.count; ++i) {
            const host = hosts.itemAt(i);
            if (host && host.shown && host.item) {
                host.forceActiveFocus(Qt.OtherFocusReason);
                return true;
            }
        }
        return false;
    }

    // Its own canvas, drawn by the window's canvas beneath it.
    YPageBackground {
        anchors.fill: parent
        allowsCustomImage: true
        inset: true
    }

    Repeater {
        id: hosts
        model: container.appState.navigation.modules
        delegate: Loader {
            id: moduleHost
            required property string module
            required property string host
            required property bool keepsState
            required property string title
            readonly property bool selected: container.module === module
            readonly property bool shown: container.shownModule === module
            // While its screen is made in slices.
            property bool making: false

            objectName: module + "Host"
            width: container.width
            height: container.height
            visible: shown
            // The page as one, where the keyboard waits when no control of it has it.
            Accessible.role: Accessible.Pane
            Accessible.name: Loc.t(title)
            // The first screen is made at once: there is none to keep on screen meanwhile, and the window
            // is shown only once it is there.
            asynchronous: container.shownModule !== ""

            // These read the choice itself, not `selected` and `shown`: while one choice is being told to every
            // loader, a loader told later still holds the one before, and acting on it would show that again.
            function isSelected(): bool {
                return container.module === module;
            }
            function follow() {
                const selected = isSelected();
                const shown = container.shownModule === module;
                if (host === "") {
                    if (selected)
                        container.shownModule = module;
                    return;
                }
                if (selected && status === Loader.Null) {
                    if (asynchronous) {
                        making = true;
                        ScreenIncubation.begin();
                    }
                    // Its size from the start: frames drawn while it is made lay it out, and a layout that
                    // first met another size would be laid out twice.
                    setSource(host, { appState: container.appState, width: width, height: height });
                } else if (!selected && !shown && !keepsState)
                    source = "";
                reveal();
            }
            function reveal() {
                if (isSelected() && (status === Loader.Ready || status === Loader.Error))
                    container.shownModule = module;
            }
            function finishMaking() {
                if (!making || status === Loader.Loading)
                    return;
                making = false;
                ScreenIncubation.end();
            }
            onStatusChanged: {
                finishMaking();
                reveal();
            }
            Component.onDestruction: if (making) ScreenIncubation.end()
            onShownChanged: follow()
            onSelectedChanged: follow()
            Component.onCompleted: follow()
        }
    }

    // Made only while the module chosen has no screen.
    Repeater {
        model: container.entry.host === "" && container.shownModule === container.module ? 1 : 0
        delegate: EmptyState {
            objectName: "moduleEmptyState"
            anchors.fill: parent
            systemImage: container.entry.icon
            title: container.entry.title
        }
    }
}
