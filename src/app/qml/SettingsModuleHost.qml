// The pages are components of this file that the content Loader creates in this file's context; Qt 6.4 cannot
// create them through the Loader once they are marked bound, so the linter is told that their names from this
// file are meant.
// qmllint disable unqualified

import QtQuick
import Yorvane.UI
import Yorvane.Settings
import Yorvane.Calendar
import Yorvane.Enterprise
import Yorvane.Workspace
import Yorvane.App

// The Settings module in the shell: the module shell with the pages the person may open and the page the
// navigation state names, each page made afresh when chosen. The pages read the application state through
// this host and hand their choices back to it. Pages of modules this build does not have yet show their
// name and symbol.
ModuleShell {
    id: host

    required property AppState appState
    readonly property PreferencesState preferences: host.appState.preferences
    readonly property EnterpriseState enterprise: host.appState.enterprise

    objectName: "settingsModule"
    moduleTitle: "Settings"
    moduleSystemImage: "gearshape"
    moduleTint: YTheme.textSecondary
    pages: presenter.pages
    content: pageView
    onSelectionEdited: pageId => host.appState.navigation.settingsPage = pageId

    SettingsModulePresenter {
        id: presenter
        hasMembership: host.enterprise.hasMembership
        hasCompanyAccount: host.enterprise.canOpenManagement
        selection: host.appState.navigation.settingsPage
        onChanged: host.showSelection()
    }

    // Whether the presenter has all its inputs; before, a selection could be judged without the membership.
    property bool ready: false

    // A selection that is not listed moves to the workspace page, and the navigation state follows on the
    // next turn (it is what the presenter is reading when it reports).
    function showSelection() {
        if (!host.ready)
            return;
        host.selection = presenter.shownPage;
        if (host.appState.navigation.settingsPage !== presenter.shownPage)
            writingBack.start();
    }
    Timer {
        id: writingBack
        interval: 0
        onTriggered: {
            if (host.appState.navigation.settingsPage !== presenter.shownPage)
                host.appState.navigation.settingsPage = presenter.shownPage;
        }
    }
    Component.onCompleted: {
        host.ready = true;
        host.showSelection();
    }

    Component {
        id: pageView
        Loader {
            objectName: "settingsPage"
            sourceComponent: {
                switch (host.selection) {
                case "workspace": return workspacePage;
                case "appearance": return appearancePage;
                case "locale": return localePage;
                case "currency": return currencyPage;
                case "notifications": return notificationsPage;
                case "enterprise": return enterprisePage;
                case "calendar": return calendarPage;
                case "updates": return updatesPage;
                default: return notBuiltPage;
                }
            }
        }
    }

    Component {
        id: workspacePage
        SettingsWorkspacePage {
            actions: WorkspaceIconActions {
                workspace: host.appState.workspace
                signedIn: host.appState.authenticated
            }
            workspace: host.appState.workspace.workspace
            dataMode: host.appState.workspace.dataMode
            signedIn: host.appState.authenticated
            loading: host.appState.workspace.actionIsLoading
            actionMessage: host.appState.workspace.actionMessage
            iconActionMessage: host.appState.workspace.iconActionMessage
            onSaveRequested: name => host.appState.workspace.saveName(name)
        }
    }

    Component {
        id: appearancePage
        SettingsAppearancePage {
            user: host.preferences.user
            signedIn: host.appState.authenticated
            onPresetChosen: preset => host.preferences.updateThemePreset(preset)
            onCustomColorsEdited: colors => host.preferences.updateCustomColors(colors)
            onPaletteSaveRequested: host.preferences.flush()
            onPaletteReset: colors => {
                host.preferences.updateCustomColors(colors);
                host.preferences.flush();
            }
        }
    }

    Component {
        id: updatesPage
        SettingsUpdatesPage {
            configured: host.appState.updates.configured
            canCheckForUpdates: host.appState.updates.canCheckForUpdates
            isUpdateActionVisible: host.appState.updates.isUpdateActionVisible
            canStartUpdateDownload: host.appState.updates.canStartUpdateDownload
            isReadyToInstallOnQuit: host.appState.updates.isReadyToInstallOnQuit
            updateActionTitle: host.appState.updates.updateActionTitle
            updateActionDetail: host.appState.updates.updateActionDetail
            lastCheckMessage: host.appState.updates.lastCheckMessage
            currentBuildLabel: host.appState.updates.currentBuildLabel
            onCheckRequested: host.appState.updates.checkForUpdates()
            onDownloadRequested: host.appState.updates.downloadAvailableUpdate()
        }
    }

    Component {
        id: localePage
        SettingsLocalePage {
            user: host.preferences.user
            signedIn: host.appState.authenticated
            profileUnsynced: host.preferences.profileUnsynced
            profileSyncError: host.preferences.profileSyncError
            onProfileLocaleEdited: (language, timezone, country) => host.preferences.updateLocale(language, timezone, country)
            onLocaleEdited: locale => host.preferences.updateLocalePreferences(locale)
            onRegionSetupRequested: host.preferences.regionSheetPresented = true
        }
    }

    Component {
        id: currencyPage
        SettingsCurrencyPage {
            user: host.preferences.user
            onLocaleEdited: locale => host.preferences.updateLocalePreferences(locale)
        }
    }

    Component {
        id: notificationsPage
        SettingsNotificationsPage {
            status: host.appState.localNotifications.status
            loading: host.appState.localNotifications.loading
            message: host.appState.localNotifications.message
            onAccessRequested: host.appState.localNotifications.request()
            onRefreshRequested: host.appState.localNotifications.refresh()
        }
    }

    Component {
        id: enterprisePage
        SettingsEnterprisePage {
            hasMembership: host.enterprise.hasMembership
            hasCompanyAccount: host.enterprise.canOpenManagement
            companyAccountLoading: host.enterprise.accountLoading
            managementSection: Component {
                EnterpriseManagementSection {
                    source: host.enterprise
                    store: host.appState.store
                }
            }
        }
    }

    Component {
        id: calendarPage
        CalendarIntegrationsPage {
            services: host.appState.calendar
            store: host.appState.store
            callbackRevision: host.appState.calendarCallbackRevision
            callbackMessage: host.appState.calendarCallbackMessage
        }
    }

    Component {
        id: notBuiltPage
        EmptyState {
            readonly property var entry: {
                const pages = presenter.pages;
                for (let i = 0; i < pages.length; ++i) {
                    if (pages[i].pageId === host.selection)
                        return pages[i];
                }
                return null;
            }
            objectName: "settingsPageNotBuilt"
            systemImage: entry ? entry.systemImage : ""
            title: entry ? entry.title : ""
        }
    }
}
