// The open project's view is a component this file's loader makes here; Qt 6.4 cannot create it through a
// loader once it is marked bound, so the linter is told that names from this file are meant.
// qmllint disable unqualified

import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Kit
import Yorvane.Projects

// The projects screen: the project list on the left and the open project on the right, with an empty and an
// error state while no project is open. It loads its model whenever it is shown and carries out requests of
// other screens to open a project (on a section) or the new-project sheet.
Item {
    id: root

    property dataStoreHandle store
    // The viewer's company for the share pane; none without one.
    // A ProjectCompanyDirectory; untyped, as the application hands a subclass of its own module.
    property var companyDirectory: null
    property ProjectsListModel model: ProjectsListModel {
        store: root.store
        languageCode: Loc.languageCode
    }
    // Requests of other screens: a project id text and a raw section value; the screen reports each one it
    // applied through navigationTargetIdHandled / navigationTargetTabHandled, and the owner clears it.
    property string navigationTargetId
    property string navigationTargetTab
    // Each change asks for the new-project sheet.
    property int quickProjectComposerSignal: 0
    property string taskNavigationTargetId
    // The URL of each section's view, by raw tab value ("tasks": a view of the tasks module); a section
    // without one shows its empty state. Every section view takes store, projectId, project, contentPadding
    // and taskNavigationTargetId, and may signal taskNavigationHandled.
    property var sectionSources: ({})
    // What the host gives one section's view beyond that, by raw tab value: the views of other modules it
    // shows ("tasks": { notesPanelSource }).
    property var sectionProperties: ({})
    // The URL of the sheet that edits a new company (a view of the vault module), for the companies footer.
    property string companyEditorSource

    // State of the screen only: a new screen starts with the list shown on the Tasks section.
    property string selectedDetailTab: "tasks"
    property bool projectListCollapsed: false
    property bool navigationPending: false
    // Whether a read of the list has ended: until then the pane shows no state, not the one of an account
    // without projects while its projects are still being read.
    property bool listRead: false
    // While a requested project and its tab are being applied: the project's section is made once both are.
    property bool switchingProject: false

    signal navigationTargetIdHandled()
    signal navigationTargetTabHandled()
    signal taskNavigationHandled()

    readonly property real listWidth: ProjectsPresentation.listWidth(width)
    readonly property real detailWidth: ProjectsPresentation.detailWidth(width, projectListCollapsed)

    function show() {
        navigationPending = true;
        model.load();
        if (!model.isLoading) {
            listRead = true;
            applyNavigationTarget();
        }
    }

    function applyNavigationTarget() {
        targetTimer.stop();
        navigationPending = false;
        if (navigationTargetId.length === 0 && navigationTargetTab.length === 0)
            return;
        // Another project's view is made once its tab is known, so that its section is made once, for it.
        switchingProject = navigationTargetId.length > 0
                           && navigationTargetId.toLowerCase() !== model.selectedProjectId.toLowerCase();
        const outcome = model.applyNavigationTarget(navigationTargetId, navigationTargetTab);
        if (outcome["tab"].length > 0)
            selectedDetailTab = outcome["tab"];
        switchingProject = false;
        if (outcome["clearId"])
            navigationTargetIdHandled();
        if (outcome["clearTab"])
            navigationTargetTabHandled();
    }

    // Asked for while the screen is still being made in slices, the sheet is made in slices too: it opens
    // once it is there.
    function openNewProject() {
        newProjectSheet.opensWhenLoaded = true;
        if (newProjectSheet.item)
            newProjectSheet.openSheet();
        else
            newProjectSheet.setSource(Qt.resolvedUrl("NewProjectSheet.qml"), { objectName: "newProjectSheet", listModel: root.model });
    }

    Component.onCompleted: if (visible) showTimer.start()
    onVisibleChanged: if (visible) show()
    // A project and its tab are asked for one after the other; applied together on the next turn, the tab's
    // view is made once, for that project, instead of first for the project already on screen.
    onNavigationTargetIdChanged: targetTimer.restart()
    onNavigationTargetTabChanged: targetTimer.restart()
    onQuickProjectComposerSignalChanged: openNewProject()

    Timer {
        id: targetTimer
        interval: 0
        onTriggered: root.applyNavigationTarget()
    }

    // Loads once the screen is up, not while it is still being built.
    Timer {
        id: showTimer
        interval: 0
        onTriggered: root.show()
    }

    Connections {
        target: root.model
        function onIsLoadingChanged() {
            if (root.model.isLoading)
                return;
            root.listRead = true;
            if (root.navigationPending)
                root.applyNavigationTarget();
        }
    }

    // No page canvas of its own: the detail area's beneath it is the same picture at the same place, and a
    // second one would be painted anew at every open.
    RowLayout {
        anchors.fill: parent
        spacing: 0

        // Hiding the list drops its state (filter, companies); it starts afresh when shown again. The row keeps
        // the slot the Repeater fills.
        Item {
            id: listSlot
            visible: listPane.count > 0
            Layout.preferredWidth: root.listWidth
            Layout.fillHeight: true
            Repeater {
                id: listPane
                model: root.projectListCollapsed ? 0 : 1
                ProjectListPane {
                    objectName: "listPane"
                    width: listSlot.width
                    height: listSlot.height
                    model: root.model
                    store: root.store
                    companyEditorSource: root.companyEditorSource
                    compact: ProjectsPresentation.listCompact(root.width)
                    onNewProjectRequested: root.openNewProject()
                }
            }
        }
        Rectangle {
            visible: !root.projectListCollapsed
            Layout.fillHeight: true
            implicitWidth: 1
            color: YTheme.divider
        }

        Item {
            id: detailPane
            Layout.preferredWidth: root.detailWidth
            Layout.fillHeight: true

            Item {
                id: detail
                objectName: "detail"
                anchors.fill: parent
                readonly property var project: root.model.selectedProject
                readonly property bool active: project !== undefined
                readonly property string projectId: active ? ProjectsPresentation.idText(project) : ""
                // Made when a project is first opened and kept while one is: another project is shown in the same
                // view, which makes that project's section anew and closes its panels and dialogs.
                Loader {
                    id: detailView
                    anchors.fill: parent
                    active: detail.projectId.length > 0
                    sourceComponent: ProjectDetailView {
                        objectName: "projectDetail"
                        project: detail.project
                        listModel: root.model
                        store: root.store
                        companyDirectory: root.companyDirectory
                        availableWidth: root.detailWidth
                        projectListCollapsed: root.projectListCollapsed
                        selectedTab: root.selectedDetailTab
                        holdsSection: root.switchingProject
                        taskNavigationTargetId: root.taskNavigationTargetId
                        sectionSources: root.sectionSources
                        sectionProperties: root.sectionProperties
                        onToggleProjectList: root.projectListCollapsed = !root.projectListCollapsed
                        onTabSelected: tab => root.selectedDetailTab = tab
                        onTaskNavigationHandled: root.taskNavigationHandled()
                    }
                }
            }

            // Made only while no project is open; the empty one once the list is read.
            Repeater {
                model: !detail.active && root.model.errorMessage.length > 0 && root.model.projectCount === 0 ? 1 : 0
                ProjectPaneState {
                    objectName: "errorState"
                    anchors.fill: parent
                    systemImage: "exclamationmark.triangle"
                    iconColor: YTheme.warning
                    iconSize: ProjectsMetrics.blockIconLarge
                    title: "Couldn't load projects"
                    message: root.model.errorMessage
                    actionLabel: "Try Again"
                    onActionTriggered: root.model.load()
                }
            }
            Repeater {
                model: root.listRead && !detail.active && !(root.model.errorMessage.length > 0 && root.model.projectCount === 0) ? 1 : 0
                ProjectPaneState {
                    objectName: "emptyState"
                    anchors.fill: parent
                    systemImage: "square.stack.3d.up"
                    title: "Create your first project"
                    message: "A project holds its tasks, roadmap, finance, vault, and docs in one place."
                    actionLabel: "New Project"
                    onActionTriggered: root.openNewProject()
                }
            }
        }
    }

    // Made the first time it is asked for, and only then read: most visits create no project.
    Loader {
        id: newProjectSheet
        property bool opensWhenLoaded: false
        function openSheet() {
            opensWhenLoaded = false;
            (item as NewProjectSheet).open();
        }
        onLoaded: if (opensWhenLoaded) openSheet()
        Connections {
            target: newProjectSheet.item
            ignoreUnknownSignals: true
            function onCreateRequested(name, mode, iconData) { root.model.create(name, mode, iconData); }
        }
    }
}
