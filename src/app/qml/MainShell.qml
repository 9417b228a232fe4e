// The screens here are components of this file that a Loader creates in this file's context; Qt 6.4 cannot
// create them through the Loader once they are marked bound, so the linter is told that their names from this
// file are meant.
// qmllint disable unqualified

import QtQuick
import Yorvane.UI
import Yorvane.App
import Yorvane.Finance

// The signed-in window: the module sidebar on the left, the top bar across the top, the selected module in
// the rest, and the notification drawer sliding in over the right side on demand.
Item {
    id: shell
    objectName: "mainShell"

    required property AppState appState
    // The window's content, which passes on the menu's request to collapse or expand the sidebar.
    property RootView rootView: null
    property bool sidebarCollapsed: false
    readonly property real sidebarWidth: sidebarCollapsed ? YTheme.subSidebarCollapsedWidth : YTheme.shellSidebarWidth
    readonly property bool drawerPresented: appState ? appState.notifications.drawerPresented : false

    // The page canvas is the root view's, right behind the shell at the same place and size.

    Connections {
        target: shell.rootView
        function onSidebarToggleRequested() {
            shell.sidebarCollapsed = !shell.sidebarCollapsed;
        }
    }

    // The Finance screen lives inside other modules' loaders; what it asks of the application comes here.
    Connections {
        target: FinanceNavigation
        function onCurrencySettingsRequested() {
            shell.appState.navigation.settingsPage = "currency";
            shell.appState.navigation.selectedModule = "settings";
        }
    }

    Sidebar {
        id: sidebar
        objectName: "sidebar"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.topMargin: YTheme.topBarHeight
        width: shell.sidebarWidth
        appState: shell.appState
        collapsed: shell.sidebarCollapsed
        Behavior on width { NumberAnimation { duration: 200; easing.type: Easing.InOutQuad } }
    }

    // Before the detail in the item tree, so that Tab reads the sidebar, then the top bar, then the screen.
    WindowTopBar {
        objectName: "topBar"
        z: 10
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: YTheme.topBarHeight
        appState: shell.appState
        sidebarCollapsed: shell.sidebarCollapsed
        sidebarWidth: shell.sidebarWidth
        onToggleSidebar: shell.sidebarCollapsed = !shell.sidebarCollapsed
    }

    Rectangle {
        id: divider
        anchors.left: sidebar.right
        anchors.top: sidebar.top
        anchors.bottom: parent.bottom
        width: shell.sidebarCollapsed ? 0 : 1
        color: YTheme.opacity(YTheme.divider, YTheme.dark ? 0.58 : 0.36)
    }

    DetailContainer {
        id: detail
        objectName: "detail"
        anchors.left: divider.right
        anchors.right: parent.right
        anchors.top: sidebar.top
        anchors.bottom: parent.bottom
        appState: shell.appState
    }

    // The keyboard left where no one can type goes to the module on screen.
    function takeKeyboard(): bool {
        return detail.takeKeyboard();
    }

    Loader {
        id: drawerLoader
        objectName: "drawer"
        z: 20
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.topMargin: YTheme.topBarHeight
        width: YTheme.drawerWidth
        x: shell.drawerPresented ? shell.width - width : shell.width
        opacity: shell.drawerPresented ? 1 : 0
        visible: opacity > 0
        Behavior on x { NumberAnimation { duration: 180; easing.type: Easing.InOutQuad } }
        Behavior on opacity { NumberAnimation { duration: 180; easing.type: Easing.InOutQuad } }

        // The drawer is made from its own file while it is on screen or sliding, so that a start compiles
        // none of its views; it goes once it has slid out.
        readonly property bool wanted: shell.drawerPresented || opacity > 0
        function follow() {
            if (!wanted)
                source = "";
            else if (status === Loader.Null)
                setSource("NotificationDrawer.qml", { appState: shell.appState });
        }
        onWantedChanged: follow()
        Component.onCompleted: follow()

        // While the drawer is out it has the keyboard, on its first control from the moment it is on screen (it
        // fades in from nothing), so that Tab walks its controls and Escape puts it away; the keyboard then goes
        // back to the control that had it, unless the person has gone elsewhere.
        property Item cameFrom: null
        property bool keyboardWanted: false
        function takeKeyboard() {
            if (!drawerLoader.keyboardWanted || !drawerLoader.visible || !drawerLoader.item)
                return;
            drawerLoader.keyboardWanted = false;
            const first = drawerLoader.nextItemInFocusChain(true);
            for (let at = first; at; at = at.parent) {
                if (at === drawerLoader) {
                    first.forceActiveFocus(Qt.TabFocusReason);
                    return;
                }
            }
            drawerLoader.forceActiveFocus(Qt.PopupFocusReason);
        }
        onVisibleChanged: takeKeyboard()
        onLoaded: takeKeyboard()
        Keys.onEscapePressed: {
            if (drawerLoader.item)
                drawerLoader.item.closedByKey = true;
            shell.appState.notifications.drawerPresented = false;
        }
        Connections {
            target: shell
            function onDrawerPresentedChanged() {
                if (shell.drawerPresented) {
                    drawerLoader.cameFrom = shell.Window.activeFocusItem;
                    drawerLoader.keyboardWanted = true;
                    if (drawerLoader.item)
                        drawerLoader.item.closedByKey = false;
                    drawerLoader.takeKeyboard();
                } else {
                    drawerLoader.keyboardWanted = false;
                    const back = drawerLoader.cameFrom;
                    drawerLoader.cameFrom = null;
                    // A control reads a focus given by Tab as one to draw its ring for.
                    const byKey = drawerLoader.item !== null && drawerLoader.item.closedByKey;
                    if (back && drawerLoader.activeFocus)
                        back.forceActiveFocus(byKey ? Qt.TabFocusReason : Qt.PopupFocusReason);
                }
            }
        }
    }

    // What the store on this computer found wrong with one of its files as it opened. Made from its file, so
    // that the shell is compiled without the projects module's views.
    Loader {
        objectName: "localStoreNotice"
        Component.onCompleted: setSource("LocalStoreNoticeHost.qml", { appState: shell.appState })
    }

    // The one-time region sheet, made afresh each time the account is asked for it; Escape sets it aside for
    // another time. Made from its file, so that a start without it does not compile its views.
    Loader {
        id: regionSheet
        objectName: "regionSheet"
        readonly property bool wanted: shell.appState ? shell.appState.preferences.regionSheetPresented : false
        function follow() {
            if (wanted)
                setSource("RegionWeatherSetupSheet.qml", { appState: shell.appState });
            else
                source = "";
        }
        onWantedChanged: follow()
        Component.onCompleted: follow()
    }
}
