// The pages are components of this file that the content Loader creates in this file's context; Qt 6.4 cannot
// create them through the Loader once they are marked bound, so the linter is told that their names from this
// file are meant.
// qmllint disable unqualified

import QtQuick
import Yorvane.UI
import Yorvane.Profile
import Yorvane.App

// The Profile module in the shell: the module shell with the account, preferences and security pages and the
// page the navigation state names, each page made afresh when chosen. The pages read the signed-in person
// through this host and hand their requests back to it: a new display name, a new read of the account, a
// Settings page to open.
ModuleShell {
    id: host

    required property AppState appState
    readonly property PreferencesState preferences: host.appState.preferences
    // A read of the account runs: the start-up load or a refresh.
    readonly property bool refreshing: host.appState.bootstrapping || host.appState.session.isLoading

    objectName: "profileModule"
    moduleTitle: "Profile"
    moduleSystemImage: "person"
    moduleTint: YTheme.accent
    expandedWidth: ProfileMetrics.subSidebarWidth
    collapsedWidth: ProfileMetrics.subSidebarCollapsedWidth
    pageSource: presenter.pages
    content: pageView
    onSelectionEdited: pageId => host.appState.navigation.profilePage = pageId

    ProfileModulePresenter {
        id: presenter
        selection: host.appState.navigation.profilePage
        onChanged: host.showSelection()
    }

    // A selection that is not listed moves to the account page, and the navigation state follows on the next
    // turn (it is what the presenter is reading when it reports).
    function showSelection() {
        host.selection = presenter.shownPage;
        if (host.appState.navigation.profilePage !== presenter.shownPage)
            writingBack.start();
    }
    Timer {
        id: writingBack
        interval: 0
        onTriggered: {
            if (host.appState.navigation.profilePage !== presenter.shownPage)
                host.appState.navigation.profilePage = presenter.shownPage;
        }
    }
    Component.onCompleted: host.showSelection()

    // Settings opens on the page asked for, whichever it showed last.
    function openSettings(page) {
        host.appState.navigation.settingsPage = page;
        host.appState.navigation.selectedModule = "settings";
    }
    // The account is read again now, however recently it was read.
    function refresh() {
        host.appState.refreshAccountSnapshotIfStale(0);
    }

    Component {
        id: pageView
        Loader {
            objectName: "profilePage"
            sourceComponent: {
                switch (host.selection) {
                case "preferences": return preferencesPage;
                case "security": return securityPage;
                default: return accountPage;
                }
            }
        }
    }

    Component {
        id: accountPage
        ProfileAccountPage {
            user: host.preferences.user
            workspaceName: host.appState.workspace.name
            syncMode: host.appState.workspace.dataMode
            refreshing: host.refreshing
            onRefreshRequested: host.refresh()
            onSettingsPageRequested: page => host.openSettings(page)
            onDisplayNameSaved: name => host.preferences.updateDisplayName(name)
        }
    }

    Component {
        id: preferencesPage
        ProfilePreferencesPage {
            user: host.preferences.user
            onSettingsPageRequested: page => host.openSettings(page)
        }
    }

    Component {
        id: securityPage
        ProfileSecurityPage {
            user: host.preferences.user
            refreshing: host.refreshing
            onRefreshRequested: host.refresh()
        }
    }
}
