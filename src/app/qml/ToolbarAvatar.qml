pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.App

// The signed-in person's button: avatar and first name; its menu opens Profile or Settings or signs out.
ToolbarPill {
    id: pill
    objectName: "avatarButton"

    required property AppState appState
    readonly property string displayName: appState ? appState.preferences.user.displayName : ""

    leftPadding: 5
    rightPadding: 9
    text: pill.displayName
    onClicked: openMenu()

    contentItem: RowLayout {
        spacing: 7
        YAvatar {
            name: pill.displayName
            size: 22
        }
        YText {
            objectName: "firstName"
            text: TopBarPresentation.firstName(pill.displayName)
            size: YTheme.textSubtitle
            weight: Font.DemiBold
            color: YTheme.textSecondary
        }
        YIcon {
            name: "chevron.down"
            size: 8.5
            color: YTheme.textTertiary
        }
    }

    menu: ToolbarMenu {
        alignTrailing: true
        ToolbarMenuItem {
            objectName: "avatarName"
            informational: true
            text: pill.displayName
        }
        ToolbarMenuItem {
            objectName: "avatarProfile"
            symbol: "person"
            text: Loc.t("Profile")
            onTriggered: pill.appState.navigation.selectedModule = "profile"
        }
        ToolbarMenuItem {
            objectName: "avatarSettings"
            symbol: "gearshape"
            text: Loc.t("Settings")
            onTriggered: pill.appState.navigation.selectedModule = "settings"
        }
        MenuSeparator {}
        ToolbarMenuItem {
            objectName: "signOut"
            symbol: "rectangle.portrait.and.arrow.right"
            symbolColor: YTheme.danger
            text: Loc.t("Sign Out")
            onTriggered: pill.appState.session.signOut()
        }
    }
}
