// The loaders of this file make their components here; Qt 6.4 cannot create components marked bound through
// a loader, so the linter is told that their names from this file are meant.
// qmllint disable unqualified

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Kit
import Yorvane.Localization
import Yorvane.AllTasks

// The panel beside the work and reminders lists. A project task opens in the task board's own detail panel,
// over a board of its project made once per project (another task of the same project reuses it, so its list
// is read once); any other row shows its details and actions here.
Item {
    id: inspector

    required property AllTasksScreen screen
    required property AllTasksModel model
    property dataStoreHandle store

    // The task detail panel was closed: the list reads the window again, so edits made there show.
    signal taskPanelClosed()
    signal closeRequested()
    signal openSourceRequested()

    readonly property bool showsTaskPanel: screen.hasSelectedRow && screen.selectedKind === "task"
                                           && screen.selectedProjectId.length > 0
                                           && screen.selectedSourceId.length === 36
    readonly property allTasksRowEntry row: screen.selectedRow
    readonly property AllTasksReminderEditor editor: screen.reminderEditor

    Binding { target: inspector.editor; property: "store"; value: inspector.store }
    Binding { target: inspector.editor; property: "languageCode"; value: Loc.languageCode }
    Binding { target: inspector.editor; property: "localePreferences"; value: Loc.localePreferences }

    implicitWidth: 380
    implicitHeight: 600

    component DetailLine: ColumnLayout {
        id: line
        property string label
        property string value
        visible: value.length > 0
        Layout.fillWidth: true
        spacing: 2
        YText {
            text: line.label
            size: 10.5
            weight: Font.DemiBold
            color: YTheme.textTertiary
        }
        YText {
            Layout.fillWidth: true
            text: line.value
            size: 12.5
            color: YTheme.textPrimary
            wrapMode: Text.Wrap
        }
    }

    component EditorField: TextField {
        color: YTheme.textPrimary
        placeholderTextColor: YTheme.textTertiary
        font: YTheme.font(12.5)
        leftPadding: 10
        rightPadding: 10
        topPadding: 8
        bottomPadding: 8
        background: Rectangle {
            radius: 8
            color: YTheme.controlSurface
            border.width: 0.6
            border.color: YTheme.border
        }
    }

    component ActionButton: AbstractButton {
        id: action
        property string systemImage
        property color tint
        focusPolicy: Qt.NoFocus
        implicitHeight: 32
        Layout.fillWidth: true
        background: Rectangle {
            radius: 8
            color: YTheme.controlSurface
            border.width: 0.6
            border.color: YTheme.border
        }
        contentItem: Item {
            Row {
                anchors.centerIn: parent
                spacing: 5
                YIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: action.systemImage
                    size: 10.5
                    color: action.enabled ? action.tint : YTheme.textTertiary
                }
                YText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: action.text
                    size: 11.5
                    weight: Font.DemiBold
                    color: action.enabled ? action.tint : YTheme.textTertiary
                }
            }
        }
    }

    component PickerPill: AbstractButton {
        id: pill
        property string systemImage
        property bool active
        focusPolicy: Qt.NoFocus
        implicitHeight: 26
        implicitWidth: implicitContentWidth + 18
        background: Rectangle {
            radius: height / 2
            color: pill.active ? YTheme.accentSoft : YTheme.controlSurface
            border.width: 0.6
            border.color: pill.active ? YTheme.opacity(YTheme.accent, 0.35) : YTheme.border
        }
        contentItem: Item {
            implicitWidth: children[0].implicitWidth
            implicitHeight: children[0].implicitHeight
            Row {
                anchors.centerIn: parent
                spacing: 5
                YIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: pill.systemImage
                    size: 10
                    color: pill.active ? YTheme.accent : YTheme.textSecondary
                }
                YText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: pill.text
                    size: 11
                    weight: Font.Medium
                    color: pill.active ? YTheme.accent : YTheme.textSecondary
                }
            }
        }
    }

    // The board of the selected task's project, made when a project task is first opened and replaced only
    // when a task of another project is.
    Loader {
        id: bridge
        property string projectId
        active: false
        anchors.fill: parent
        visible: inspector.showsTaskPanel && status === Loader.Ready
        sourceComponent: AllTasksTaskBridge {
            store: inspector.store
            projectId: bridge.projectId
            taskId: inspector.screen.selectedSourceId
            onCloseRequested: inspector.taskPanelClosed()
        }
        function follow() {
            if (!inspector.showsTaskPanel)
                return;
            if (projectId !== inspector.screen.selectedProjectId) {
                active = false;
                projectId = inspector.screen.selectedProjectId;
            }
            active = true;
        }
        Connections {
            target: inspector.screen
            function onChanged() {
                bridge.follow();
            }
        }
        Component.onCompleted: follow()
    }

    YSurface {
        anchors.fill: parent
        visible: !inspector.showsTaskPanel
        kind: YTheme.Card
        radius: 14
        stroke: true
        shadow: false

        // Details, the editor and its pickers can be taller than the panel: they scroll.
        Flickable {
            id: details
            anchors.fill: parent
            anchors.margins: 16
            contentWidth: width
            contentHeight: detailColumn.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: ScrollBar {}

            ColumnLayout {
                id: detailColumn
                width: details.width
                spacing: 14

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    YIcon {
                        visible: inspector.screen.hasSelectedRow
                        name: inspector.row.kindSymbol.length > 0 ? inspector.row.kindSymbol : "circle"
                        size: 13
                        color: inspector.row.kindTint.length > 0 ? YTheme[inspector.row.kindTint] : YTheme.accent
                    }
                    YText {
                        Layout.fillWidth: true
                        text: inspector.screen.hasSelectedRow ? inspector.row.title : Loc.t("Inspector")
                        size: 15
                        weight: Font.DemiBold
                        color: YTheme.textPrimary
                        wrapMode: Text.Wrap
                        maximumLineCount: 3
                        elide: Text.ElideRight
                    }
                    AbstractButton {
                        objectName: "closeInspectorButton"
                        focusPolicy: Qt.NoFocus
                        implicitWidth: 24
                        implicitHeight: 24
                        Accessible.name: Loc.t("Close")
                        onClicked: inspector.closeRequested()
                        background: Rectangle {
                            radius: 12
                            color: YTheme.controlSurface
                            border.width: 0.6
                            border.color: YTheme.border
                        }
                        contentItem: Item {
                            YIcon { anchors.centerIn: parent; name: "xmark"; size: 9; color: YTheme.textTertiary }
                        }
                    }
                }

                EmptyState {
                    objectName: "inspectorEmptyState"
                    visible: !inspector.screen.hasSelectedRow
                    Layout.fillWidth: true
                    Layout.preferredHeight: 300
                    systemImage: "sidebar.right"
                    title: Loc.t("Nothing selected")
                    message: Loc.t("Select a row to see its details.")
                }

                ColumnLayout {
                    visible: inspector.screen.hasSelectedRow
                    Layout.fillWidth: true
                    spacing: 12
                    DetailLine { label: Loc.t("Kind"); value: inspector.row.kindLabel }
                    DetailLine {
                        label: Loc.t("Due")
                        value: inspector.row.dateLine1 + (inspector.row.dateLine2.length > 0 ? " · " + inspector.row.dateLine2 : "")
                    }
                    DetailLine { label: Loc.t("State"); value: inspector.row.stateText }
                    DetailLine { label: Loc.t("Repeat"); value: inspector.row.repeatText }
                    DetailLine { label: Loc.t("Source"); value: inspector.row.sourceText }
                    DetailLine { label: Loc.t("Provider"); value: inspector.row.providerText }
                    DetailLine { label: Loc.t("Category"); value: inspector.row.categoryLabel }
                    DetailLine { label: Loc.t("Assignment"); value: inspector.row.assigneeText }
                    YText {
                        visible: inspector.model.taskDetailErrorMessage.length > 0
                                 && inspector.model.selectedTaskDetailItemId === inspector.screen.selectedItemId
                        Layout.fillWidth: true
                        text: Loc.t(inspector.model.taskDetailErrorMessage)
                        size: 11.5
                        color: YTheme.danger
                        wrapMode: Text.Wrap
                    }
                }

                // A manual reminder is edited in place.
                ColumnLayout {
                    objectName: "reminderEditor"
                    visible: inspector.screen.hasSelectedRow && inspector.screen.selectedKind === "reminder"
                    Layout.fillWidth: true
                    spacing: 8
                    RowLayout {
                        Layout.fillWidth: true
                        YText {
                            Layout.fillWidth: true
                            text: Loc.t("Manual reminder")
                            size: 12.5
                            weight: Font.Bold
                            color: YTheme.textPrimary
                        }
                        BusyIndicator {
                            visible: inspector.editor.busy
                            running: visible
                            implicitWidth: 16
                            implicitHeight: 16
                        }
                    }
                    EditorField {
                        objectName: "reminderEditorTitle"
                        Layout.fillWidth: true
                        text: inspector.editor.title
                        placeholderText: Loc.t("Title")
                        onTextEdited: inspector.editor.title = text
                    }
                    EditorField {
                        Layout.fillWidth: true
                        text: inspector.editor.notes
                        placeholderText: Loc.t("Notes")
                        onTextEdited: inspector.editor.notes = text
                    }
                    AllTasksReminderDateTimeControl {
                        id: editorDue
                        objectName: "reminderEditorDue"
                        host: inspector.editor
                        enabled: !inspector.editor.busy
                    }
                    AllTasksReminderDateTimePanel {
                        control: editorDue
                    }
                    Flow {
                        Layout.fillWidth: true
                        spacing: 6
                        enabled: !inspector.editor.busy
                        Repeater {
                            model: [["none", "Does not repeat"], ["daily", "Daily"], ["weekly", "Weekly"],
                                    ["monthly", "Monthly"], ["yearly", "Yearly"]]
                            delegate: PickerPill {
                                required property var modelData
                                systemImage: modelData[0] === "none" ? "xmark" : "repeat"
                                text: Loc.t(modelData[1])
                                active: modelData[0] === "none" ? !inspector.editor.recurrenceEnabled
                                                               : inspector.editor.recurrenceEnabled
                                                                 && inspector.editor.frequency === modelData[0]
                                onClicked: inspector.editor.setRepeat(modelData[0])
                            }
                        }
                    }
                    AllTasksReminderRepeatEditor {
                        objectName: "reminderEditorRepeat"
                        visible: inspector.editor.recurrenceEnabled
                        enabled: !inspector.editor.busy
                        Layout.fillWidth: true
                        host: inspector.editor
                    }
                    GridLayout {
                        Layout.fillWidth: true
                        columns: 2
                        columnSpacing: 8
                        rowSpacing: 8
                        ActionButton {
                            objectName: "reminderSave"
                            text: Loc.t("Save")
                            systemImage: "checkmark"
                            tint: YTheme.accent
                            enabled: inspector.editor.canSave
                            onClicked: inspector.editor.save()
                        }
                        ActionButton {
                            text: Loc.t("Complete")
                            systemImage: "checkmark.circle"
                            tint: YTheme.success
                            enabled: !inspector.editor.busy && !inspector.editor.completed
                            onClicked: inspector.editor.complete()
                        }
                        ActionButton {
                            text: Loc.t("Snooze")
                            systemImage: "clock.badge"
                            tint: YTheme.warning
                            enabled: !inspector.editor.busy
                            onClicked: inspector.editor.snooze()
                        }
                        ActionButton {
                            text: Loc.t("Delete")
                            systemImage: "trash"
                            tint: YTheme.danger
                            enabled: !inspector.editor.busy
                            onClicked: inspector.editor.remove()
                        }
                    }
                    YText {
                        objectName: "reminderEditorMessage"
                        visible: inspector.editor.message.length > 0
                        Layout.fillWidth: true
                        text: Loc.t(inspector.editor.message)
                        size: 11.5
                        color: YTheme.textTertiary
                        wrapMode: Text.Wrap
                    }
                }


                RowLayout {
                    visible: inspector.screen.hasSelectedRow
                    Layout.fillWidth: true
                    spacing: 8
                    YButton {
                        objectName: "inspectorToggleButton"
                        visible: inspector.row.leading === "toggle" && inspector.screen.selectedKind !== "reminder"
                        enabled: !inspector.row.mutating
                        text: inspector.row.completed ? Loc.t("Reopen") : Loc.t("Complete")
                        onClicked: inspector.model.toggleReminder(inspector.screen.selectedItemId)
                    }
                    YButton {
                        objectName: "inspectorOpenSourceButton"
                        variant: YButtonStyle.Secondary
                        text: Loc.t("Open Source")
                        onClicked: inspector.openSourceRequested()
                    }
                }
            }
        }
    }
}
