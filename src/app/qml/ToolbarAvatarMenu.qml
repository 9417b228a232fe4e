pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI
import Yorvane.Localization
import Yorvane.App

// The account menu: the person's name, Profile, Settings and signing out.
// Made from this file by its pill the first time it opens, not with the bar.
ToolbarMenu {
    id: menu

    required property ToolbarAvatar pill

    alignTrailing: true
    ToolbarMenuItem {
        objectName: "avatarName"
        informational: true
        text: menu.pill.displayName
    }
    ToolbarMenuItem {
        objectName: "avatarProfile"
        symbol: "person"
        text: Loc.t("Profile")
        onTriggered: menu.pill.appState.navigation.selectedModule = "profile"
    }
    ToolbarMenuItem {
        objectName: "avatarSettings"
        symbol: "gearshape"
        text: Loc.t("Settings")
        onTriggered: menu.pill.appState.navigation.selectedModule = "settings"
    }
    MenuSeparator {}
    ToolbarMenuItem {
        objectName: "signOut"
        symbol: "rectangle.portrait.and.arrow.right"
        symbolColor: YTheme.danger
        text: Loc.t("Sign Out")
        onTriggered: menu.pill.appState.session.signOut()
    }
}
