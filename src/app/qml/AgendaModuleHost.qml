import QtQuick
import Yorvane.Agenda
import Yorvane.App

// The Agenda module's screen in the shell: the application's store and reminder scheduler, and the way to an
// item's source record through the navigation's targets.
AgendaModuleView {
    id: host

    required property AppState appState

    objectName: "agendaModule"
    store: host.appState.store
    notifications: host.appState.overviewNotifications
    onOpenSourceRequested: target => {
        if (target.module === "")
            return;
        const navigation = host.appState.navigation;
        if (target.setsTaskId)
            navigation.taskTargetId = target.taskId;
        if (target.module === "projects") {
            navigation.projectTargetId = target.projectId;
            navigation.projectTargetTab = target.projectTab;
        } else if (target.module === "personal") {
            navigation.personalTargetSection = target.personalSection;
        } else if (target.module === "allTasks") {
            navigation.allTasksTargetId = target.allTasksId;
            navigation.allTasksTargetTab = target.allTasksTab;
        }
        navigation.selectedModule = target.module;
    }
}
