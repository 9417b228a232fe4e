pragma ComponentBehavior: Bound
import QtQuick
import Yorvane.UI
import Yorvane.Localization
import Yorvane.App

// The storage menu, which only informs: where the workspace keeps its data.
// Made from this file by its pill the first time it opens, not with the bar.
ToolbarMenu {
    id: menu

    required property ToolbarSyncPill pill

    alignTrailing: true
    ToolbarMenuItem {
        informational: true
        text: Loc.t("Storage settings are being simplified.")
    }
    ToolbarMenuItem {
        objectName: "syncDetail"
        informational: true
        text: Loc.t(TopBarPresentation.syncDetail(menu.pill.syncMode, menu.pill.appState ? menu.pill.appState.session.connectionText : ""))
    }
}
