pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.App

// "Quick Add": opens the module where a personal task, a reminder or a project is made and asks its screen
// for the composer.
ToolbarPill {
    id: pill
    objectName: "quickAdd"

    required property AppState appState

    // Selects the module first, so that a screen made by this step hears the request too.
    function request(module, ask) {
        if (!appState)
            return;
        appState.navigation.selectedModule = module;
        ask();
    }

    tooltip: Loc.t("Quickly add a task, reminder, or project")
    onClicked: openMenu()

    contentItem: RowLayout {
        spacing: YTheme.spaceS
        YIcon {
            name: "plus"
            size: YTheme.textSubtitle
            color: YTheme.accent
        }
        YText {
            text: Loc.t("Quick Add")
            size: YTheme.textSubtitle
            weight: Font.DemiBold
        }
        YIcon {
            name: "chevron.down"
            size: 8.5
            color: YTheme.textTertiary
        }
    }

    menu: ToolbarMenu {
        ToolbarMenuItem {
            objectName: "quickAddTask"
            symbol: "checkmark.square"
            text: Loc.t("Personal Task")
            onTriggered: pill.request("allTasks", () => pill.appState.navigation.requestTaskComposer())
        }
        ToolbarMenuItem {
            objectName: "quickAddReminder"
            symbol: "bell"
            text: Loc.t("Reminder")
            onTriggered: pill.request("allTasks", () => pill.appState.navigation.requestReminderComposer())
        }
        MenuSeparator {}
        ToolbarMenuItem {
            objectName: "quickAddProject"
            symbol: "square.stack.3d.up"
            text: Loc.t("Project")
            onTriggered: pill.request("projects", () => pill.appState.navigation.requestProjectComposer())
        }
    }
}
