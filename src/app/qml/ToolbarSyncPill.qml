pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.App

// Where the workspace keeps its data, on this computer or in the cloud; its menu only informs.
ToolbarPill {
    id: pill
    objectName: "syncPill"

    required property AppState appState
    readonly property string syncMode: appState ? appState.workspace.dataMode : "local"

    text: Loc.t(TopBarPresentation.syncLabel(pill.syncMode))
    onClicked: openMenu()

    contentItem: RowLayout {
        spacing: YTheme.spaceS
        Rectangle {
            implicitWidth: 6
            implicitHeight: 6
            radius: 3
            color: pill.syncMode === "local" ? YTheme.warning : YTheme.success
        }
        YIcon {
            name: TopBarPresentation.syncSymbol(pill.syncMode)
            size: 11
            color: YTheme.textSecondary
        }
        YText {
            objectName: "syncLabel"
            text: Loc.t(TopBarPresentation.syncLabel(pill.syncMode))
            size: YTheme.textSubtitle
            weight: Font.DemiBold
            color: YTheme.textSecondary
        }
    }

    menu: ToolbarMenu {
        alignTrailing: true
        ToolbarMenuItem {
            informational: true
            text: Loc.t("Storage settings are being simplified.")
        }
        ToolbarMenuItem {
            objectName: "syncDetail"
            informational: true
            text: Loc.t(TopBarPresentation.syncDetail(pill.syncMode, pill.appState ? pill.appState.session.connectionText : ""))
        }
    }
}
