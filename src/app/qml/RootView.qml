import QtQuick
import Yorvane.UI
import Yorvane.App

// The window's content: exactly one screen, chosen from the application state's `screen`.
Item {
    id: root

    required property AppState appState
    // "startup", "invite", "setupWizard", "signIn" or "shell"; nothing until there is a state.
    readonly property string screen: appState ? appState.screen : ""

    // Asks the shell, when it is on screen, to collapse or expand its sidebar.
    signal sidebarToggleRequested()

    YPageBackground {
        anchors.fill: parent
        allowsCustomImage: false
    }

    Loader {
        id: screenLoader
        objectName: "screen"
        anchors.fill: parent
        // A new theme reaches every view through its bindings to the theme's tokens; the screen is not made
        // anew for it, since that would throw away what the person has typed and not yet saved.
        // The screen it was last given.
        property string shown: ""
        opacity: status === Loader.Ready ? 1 : 0
        // Screens made while the window is still hidden (the start's) are there at once: the window opens on
        // a screen drawn in full, not on one fading in.
        Behavior on opacity {
            enabled: root.Window.window !== null && root.Window.window.visible
            NumberAnimation { duration: 200; easing.type: Easing.InOutQuad }
        }
    }

    // Each screen is made from its file when shown, so that a start into the shell does not compile the views
    // of the others, and the window is made before the shell's files are in, while they are read on the
    // loader thread.
    function showScreen() {
        // Given again (once when made, once when the state arrives), a screen file would be made anew.
        if (screenLoader.shown === root.screen)
            return;
        screenLoader.shown = root.screen;
        switch (root.screen) {
        case "startup":
            screenLoader.setSource("StartupStatusView.qml", { appState: root.appState });
            return;
        case "invite":
            screenLoader.setSource("InviteResponseView.qml", { appState: root.appState });
            return;
        case "setupWizard":
            screenLoader.setSource("SetupWizardScreen.qml", { appState: root.appState });
            return;
        case "signIn":
            screenLoader.setSource("SignInScreen.qml", { appState: root.appState });
            return;
        case "shell":
            screenLoader.setSource("MainShell.qml", { appState: root.appState, rootView: root });
            return;
        }
        screenLoader.source = "";
    }
    // A later turn, not inside the change: a screen made here may change the state at once (an invite reads
    // itself afresh), which would re-enter the binding of `screen` while it is still being written.
    onScreenChanged: screenChange.restart()
    Timer {
        id: screenChange
        interval: 0
        onTriggered: root.showScreen()
    }
    // A window made while the start-up load runs shows its status only from the next turn: a load that has
    // ended meanwhile has its answer handled first, and a start that goes straight to its screen never makes
    // the status. Any other screen is there with the window.
    Component.onCompleted: {
        if (root.screen === "startup")
            screenChange.restart();
        else
            showScreen();
    }
}
