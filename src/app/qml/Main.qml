import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI
import Yorvane.Localization
import Yorvane.App

// The one main window: the menu bar and the root view. Closing it quits the application.
ApplicationWindow {
    id: window

    // The application hands its state over when it creates the window; a window without one shows no screen.
    property AppState appState: null

    // Closing the window ends the program there and then. Qt's own ending waits until no window of the
    // program is left on screen, so one still open, or shown again before the end (a link handed on by
    // another start), kept the program running with its window back.
    onClosing: close => {
        if (!close.accepted) {
            MainWindowClose.noteRefused(window);
            return;
        }
        MainWindowClose.note(window);
        Qt.exit(0);
    }

    function bringForward() {
        window.show();
        window.raise();
        window.requestActivate();
    }

    title: "Yorvane"
    // The first window fits the free area of its screen, never under its minimum: one opened past the screen's
    // edges would hide its lower part. Its size is the person's after that.
    width: Math.max(minimumWidth, Math.min(1440, Screen.width, Screen.desktopAvailableWidth))
    height: Math.max(minimumHeight, Math.min(900, Screen.height, Screen.desktopAvailableHeight))
    Component.onCompleted: {
        window.width = window.width;
        window.height = window.height;
    }
    minimumWidth: 1280
    minimumHeight: 820
    visible: true
    color: YTheme.background
    // The menus and dialogs of the controls draw from the palette: it follows the theme. Their surfaces are
    // the theme's colours laid on the page's, so that nothing shows through a menu or dialog in the glass
    // presets, whose colours are translucent.
    palette.window: Qt.tint(YTheme.background, YTheme.sidebar)
    palette.base: Qt.tint(YTheme.background, YTheme.surfaceRaised)
    palette.button: Qt.tint(YTheme.background, YTheme.controlSurface)
    palette.light: Qt.tint(YTheme.background, YTheme.surfaceElevated)
    palette.mid: YTheme.hover
    palette.dark: YTheme.border
    palette.highlight: YTheme.accentSoft
    // The texts, set for each colour group: the disabled group dims them, so that an entry or a field that
    // cannot be used now looks it (a role set for the whole palette would give every group the same colour).
    palette.active.windowText: YTheme.textPrimary
    palette.inactive.windowText: YTheme.textPrimary
    palette.disabled.windowText: YTheme.textTertiary
    palette.active.text: YTheme.textPrimary
    palette.inactive.text: YTheme.textPrimary
    palette.disabled.text: YTheme.textTertiary
    palette.active.buttonText: YTheme.textPrimary
    palette.inactive.buttonText: YTheme.textPrimary
    palette.disabled.buttonText: YTheme.textTertiary
    palette.active.highlightedText: YTheme.textPrimary
    palette.inactive.highlightedText: YTheme.textPrimary
    palette.disabled.highlightedText: YTheme.textTertiary
    // A field's placeholder, and the tooltip: left alone, they take Qt's colours for a light desktop.
    palette.placeholderText: YTheme.textSecondary
    palette.toolTipBase: Qt.tint(YTheme.background, YTheme.popupSurface)
    palette.toolTipText: YTheme.textPrimary

    PopupPalettes {
        window: window
    }

    // Every view reads the person's language and locale preferences from here.
    Binding {
        target: Loc
        property: "languageCode"
        value: window.appState ? window.appState.preferences.user.language : "en"
    }
    Binding {
        target: Loc
        property: "localePreferences"
        value: window.appState ? window.appState.preferences.user.locale : Loc.localePreferences
        when: window.appState !== null
    }

    // Coming back to the window reads the account again when it is old; the first activation is the start.
    property bool activatedBefore: false
    onActiveChanged: {
        if (!active)
            return;
        if (activatedBefore && appState)
            appState.handleAppBecameActive();
        activatedBefore = true;
        if (appState)
            appState.updates.refreshUpdateAvailabilityIfStale(false);
    }

    menuBar: AppMenuBar {
        appState: window.appState
        onQuitRequested: Qt.quit()
        onAboutRequested: window.showAbout()
        shellShown: rootView.screen === "shell"
        onSidebarToggleRequested: rootView.sidebarToggleRequested()
    }

    // The About dialog and the update server's alert are made from their files the first time they are
    // needed, not with the window (a start compiles neither), and then kept.
    property var about: null
    function showAbout() {
        if (!about)
            about = Qt.createComponent("AboutDialog.qml").createObject(window.contentItem);
        about.open();
    }
    property var updateServerAlert: null
    Connections {
        target: window.appState ? window.appState.updates : null
        function onFeedUnavailable(message: string) {
            if (!window.updateServerAlert)
                window.updateServerAlert = Qt.createComponent("UpdateServerAlert.qml").createObject(window.contentItem);
            window.updateServerAlert.show(message);
        }
    }

    RootView {
        id: rootView
        anchors.fill: parent
        appState: window.appState
    }
}
