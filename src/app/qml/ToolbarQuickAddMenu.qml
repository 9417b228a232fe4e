pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI
import Yorvane.Localization
import Yorvane.App

// The Quick Add menu: a personal task, a reminder or a project.
// Made from this file by its pill the first time it opens, not with the bar.
ToolbarMenu {
    id: menu

    required property ToolbarQuickAddPill pill

    ToolbarMenuItem {
        objectName: "quickAddTask"
        symbol: "checkmark.square"
        text: Loc.t("Personal Task")
        onTriggered: menu.pill.request("allTasks", () => menu.pill.appState.navigation.requestTaskComposer())
    }
    ToolbarMenuItem {
        objectName: "quickAddReminder"
        symbol: "bell"
        text: Loc.t("Reminder")
        onTriggered: menu.pill.request("allTasks", () => menu.pill.appState.navigation.requestReminderComposer())
    }
    MenuSeparator {}
    ToolbarMenuItem {
        objectName: "quickAddProject"
        symbol: "square.stack.3d.up"
        text: Loc.t("Project")
        onTriggered: menu.pill.request("projects", () => menu.pill.appState.navigation.requestProjectComposer())
    }
}
