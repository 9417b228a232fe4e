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
// is read once); any other row shows here: its header, a way to its source record, then its details (with the
// task's checklist, the reminder editor or a note on generated rows, and the task's notes), activity and links.
Item {
    id: inspector

    required property AllTasksScreen screen
    required property AllTasksModel model
    property dataStoreHandle store
    // The URL of the notes panel of a task, from the host; the notes box shows without it.
    property string notesPanelSource
    // "details", "activity" or "linked"; kept when another row is chosen.
    property string selectedTab: "details"

    // The task detail panel was closed: the list reads the window again, so edits made there show.
    signal taskPanelClosed()
    // The task detail panel is being closed by its button: its row takes the keyboard, for the reason given.
    signal taskRowKeyboardWanted(int reason)
    signal closeRequested()
    signal openSourceRequested()

    readonly property bool showsTaskPanel: screen.hasSelectedRow && screen.selectedKind === "task"
                                           && screen.selectedProjectId.length > 0
                                           && screen.selectedSourceId.length === 36
    readonly property allTasksInspectorEntry entry: screen.inspectorEntry
    readonly property AllTasksReminderEditor editor: screen.reminderEditor

    Binding { target: inspector.editor; property: "store"; value: inspector.store }
    Binding { target: inspector.editor; property: "languageCode"; value: Loc.languageCode }
    Binding { target: inspector.editor; property: "localePreferences"; value: Loc.localePreferences }

    implicitWidth: 380
    implicitHeight: 600

    // Escape goes up to the screen holding it, which closes it and gives the keyboard to the row it shows.

    // The state pill (bold, 20 high) and the tiny badge (semibold, 18 high) share one drawing.
    component Badge: Item {
        id: badge
        property string text
        property color tint
        property bool strong: false
        implicitWidth: badgeText.implicitWidth + (strong ? 14 : 12)
        implicitHeight: strong ? 20 : 18
        YRoundedSurfaceBackground {
            anchors.fill: parent
            kind: YTheme.Control
            radius: 6
            fill: badge.tint
            fillOpacity: 0.1
            stroke: true
            lineWidth: 0.45
            shadow: false
        }
        YText {
            id: badgeText
            anchors.centerIn: parent
            text: badge.text
            size: 10.5
            weight: badge.strong ? Font.Bold : Font.DemiBold
            color: badge.tint
            maximumLineCount: 1
        }
    }

    component InspectorTabButton: AbstractButton {
        id: tabButton
        property string tab
        property string systemImage
        readonly property bool selected: inspector.selectedTab === tab
        focusPolicy: Qt.TabFocus
        Keys.onReturnPressed: tabButton.clicked()
        Keys.onEnterPressed: tabButton.clicked()
        YFocusRing { shown: tabButton.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
        implicitHeight: 28
        leftPadding: 9
        rightPadding: 9
        implicitWidth: implicitContentWidth + leftPadding + rightPadding
        onClicked: inspector.selectedTab = tab
        background: YRoundedSurfaceBackground {
            kind: YTheme.Control
            radius: YTheme.radiusControl
            fill: tabButton.selected ? YTheme.accentSoft : undefined
            fillOpacity: tabButton.selected ? 0.46 : undefined
            stroke: true
            lineWidth: YTheme.strokeHairline
            shadow: false
        }
        contentItem: Row {
            spacing: 5
            YIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: tabButton.systemImage
                size: 10.5
                color: tabButton.selected ? YTheme.accent : YTheme.textSecondary
            }
            YText {
                anchors.verticalCenter: parent.verticalCenter
                text: tabButton.text
                size: 11.5
                weight: Font.DemiBold
                color: tabButton.selected ? YTheme.accent : YTheme.textSecondary
            }
        }
    }

    // A Column of the fields, which are made anew with every entry; it shows only while it holds any. The
    // layout sees a slot of the fields' height only: a Column is as wide as its widest row, and the rows take
    // the width the layout gives, so each pass of the layout would otherwise change what it measures.
    component Fields: Item {
        id: fields
        property alias model: fieldRows.model
        property alias spacing: fieldColumn.spacing
        Layout.fillWidth: true
        visible: fieldRows.count > 0
        implicitHeight: fieldColumn.implicitHeight
        // The widest label word of the group, within a share of the line.
        readonly property real labelWidth: {
            let widest = 82;
            for (let i = 0; i < fieldColumn.children.length; ++i) {
                const child = fieldColumn.children[i];
                if (child instanceof AllTasksInspectorField)
                    widest = Math.max(widest, (child as AllTasksInspectorField).longestLabelWord);
            }
            return Math.min(widest, fields.width * 0.4);
        }
        Column {
            id: fieldColumn
            width: fields.width
            Repeater {
                id: fieldRows
                delegate: AllTasksInspectorField {
                    required property allTasksInspectorField modelData
                    width: fields.width
                    labelWidth: fields.labelWidth
                    label: modelData.label
                    value: modelData.value
                    systemImage: modelData.symbol
                }
            }
        }
    }

    component QuietLine: YText {
        Layout.fillWidth: true
        topPadding: YTheme.spaceXs
        size: 12
        color: YTheme.textTertiary
        wrapMode: Text.Wrap
    }

    component NotesBox: Item {
        id: notesBox
        default property alias content: notesRow.data
        Layout.fillWidth: true
        implicitHeight: notesRow.implicitHeight + 20
        YRoundedSurfaceBackground {
            anchors.fill: parent
            kind: YTheme.Control
            radius: YTheme.radiusControl
            stroke: true
            lineWidth: YTheme.strokeControl
            shadow: false
        }
        RowLayout {
            id: notesRow
            x: 10
            y: 10
            width: notesBox.width - 20
            spacing: YTheme.spaceM
        }
    }

    // The board of the selected task's project, made when a project task is opened, replaced when a task of
    // another project is, and let go when the panel closes, so that a hidden panel never rebuilds itself.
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
            notesPanelSource: inspector.notesPanelSource
            onCloseRequested: inspector.taskPanelClosed()
            onRowKeyboardWanted: reason => inspector.taskRowKeyboardWanted(reason)
        }
        function follow() {
            if (!inspector.showsTaskPanel) {
                active = false;
                return;
            }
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
        objectName: "inspectorPanel"
        anchors.fill: parent
        visible: !inspector.showsTaskPanel
        kind: YTheme.Card
        radius: YTheme.radiusCard
        stroke: true
        shadow: false

        EmptyState {
            objectName: "inspectorEmptyState"
            visible: !inspector.entry.hasItem
            anchors.fill: parent
            anchors.margins: YTheme.cardPadding
            systemImage: "sidebar.right"
            title: "No selection"
            message: "Select an overview item to inspect it."
        }

        ColumnLayout {
            visible: inspector.entry.hasItem
            anchors.fill: parent
            spacing: 0

            // Header: close, kind, title, state and where the row comes from.
            ColumnLayout {
                Layout.fillWidth: true
                Layout.margins: 18
                spacing: YTheme.spaceXl

                RowLayout {
                    Layout.fillWidth: true
                    spacing: YTheme.spaceL
                    AbstractButton {
                        id: closeInspectorButton
                        objectName: "closeInspectorButton"
                        focusPolicy: Qt.TabFocus
                        Keys.onReturnPressed: closeInspectorButton.clicked()
                        Keys.onEnterPressed: closeInspectorButton.clicked()
                        YFocusRing { shown: closeInspectorButton.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
                        implicitWidth: 28
                        implicitHeight: 28
                        Accessible.name: Loc.t("Hide inspector")
                        ToolTip.visible: hovered
                        ToolTip.text: Loc.t("Hide inspector")
                        ToolTip.delay: 600
                        onClicked: inspector.closeRequested()
                        background: YCircleSurfaceBackground {
                            kind: YTheme.Control
                            stroke: true
                            lineWidth: YTheme.strokeControl
                            shadow: false
                        }
                        contentItem: Item {
                            YIcon { anchors.centerIn: parent; name: "xmark"; size: 12; color: YTheme.textSecondary }
                        }
                    }
                    YText {
                        objectName: "inspectorKindLabel"
                        Layout.fillWidth: true
                        text: inspector.entry.kindLabel
                        size: 11.5
                        weight: Font.DemiBold
                        color: YTheme.textTertiary
                        maximumLineCount: 1
                        elide: Text.ElideRight
                    }
                    Item {
                        id: kindTile
                        implicitWidth: 28
                        implicitHeight: 28
                        readonly property color tint: inspector.entry.kindTint.length > 0
                                                      ? YTheme[inspector.entry.kindTint] : YTheme.accent
                        YRoundedSurfaceBackground {
                            anchors.fill: parent
                            kind: YTheme.Control
                            radius: YTheme.radiusControl
                            fill: kindTile.tint
                            fillOpacity: 0.1
                            stroke: true
                            lineWidth: YTheme.strokeControl
                            shadow: false
                        }
                        YIcon {
                            anchors.centerIn: parent
                            name: inspector.entry.kindSymbol
                            size: YTheme.iconM
                            color: kindTile.tint
                        }
                    }
                }

                YText {
                    objectName: "inspectorTitle"
                    Layout.fillWidth: true
                    text: inspector.entry.title
                    size: 20
                    weight: Font.DemiBold
                    color: YTheme.textPrimary
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }

                Flow {
                    Layout.fillWidth: true
                    spacing: YTheme.spaceS
                    Badge {
                        objectName: "inspectorStatePill"
                        strong: true
                        text: inspector.entry.stateText
                        tint: inspector.entry.stateTint.length > 0 ? YTheme[inspector.entry.stateTint] : YTheme.accent
                    }
                    Rectangle {
                        visible: inspector.entry.categoryLabel.length > 0
                        implicitWidth: categoryText.implicitWidth + 14
                        implicitHeight: categoryText.implicitHeight + 4
                        radius: height / 2
                        color: YTheme.opacity(inspector.entry.categoryTint, 0.12)
                        YText {
                            id: categoryText
                            anchors.centerIn: parent
                            text: inspector.entry.categoryLabel
                            size: 10
                            weight: Font.DemiBold
                            color: inspector.entry.categoryTint
                            maximumLineCount: 1
                        }
                    }
                    Badge {
                        visible: inspector.entry.projectBadge.length > 0
                        text: inspector.entry.projectBadge
                        tint: YTheme.info
                    }
                }

                AbstractButton {
                    id: sourceButton
                    objectName: "inspectorOpenSourceButton"
                    Accessible.name: Loc.t("Open source")
                    Accessible.description: inspector.entry.sourceTitle
                    visible: inspector.entry.showsSourceButton
                    Layout.fillWidth: true
                    implicitHeight: 38
                    leftPadding: YTheme.spaceL
                    rightPadding: YTheme.spaceL
                    focusPolicy: Qt.TabFocus
                    Keys.onReturnPressed: sourceButton.clicked()
                    Keys.onEnterPressed: sourceButton.clicked()
                    YFocusRing { shown: sourceButton.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
                    ToolTip.visible: hovered
                    ToolTip.text: Loc.t("Open the related source section")
                    ToolTip.delay: 600
                    onClicked: inspector.openSourceRequested()
                    background: YRoundedSurfaceBackground {
                        kind: YTheme.Control
                        radius: YTheme.radiusControl
                        fill: YTheme.accentSoft
                        fillOpacity: 0.22
                        stroke: true
                        lineWidth: YTheme.strokeHairline
                        shadow: false
                    }
                    contentItem: RowLayout {
                        spacing: 9
                        Item {
                            implicitWidth: 24
                            implicitHeight: 24
                            YRoundedSurfaceBackground {
                                anchors.fill: parent
                                kind: YTheme.Control
                                radius: 6
                                fill: YTheme.accentSoft
                                fillOpacity: 0.42
                                stroke: true
                                lineWidth: 0.45
                                shadow: false
                            }
                            YIcon {
                                anchors.centerIn: parent
                                name: inspector.entry.sourceSymbol
                                size: 11.5
                                color: YTheme.accent
                            }
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 1
                            YText {
                                text: Loc.t("Open source")
                                size: 10.5
                                weight: Font.DemiBold
                                color: YTheme.textTertiary
                            }
                            YText {
                                Layout.fillWidth: true
                                text: inspector.entry.sourceTitle
                                size: 12
                                weight: Font.DemiBold
                                color: YTheme.textPrimary
                                maximumLineCount: 1
                                elide: Text.ElideRight
                            }
                        }
                        YIcon { name: "arrow.right"; size: YTheme.iconS; color: YTheme.accent }
                    }
                }
            }

            Row {
                Layout.leftMargin: 14
                Layout.rightMargin: 14
                Layout.bottomMargin: YTheme.spaceXl
                spacing: 5
                InspectorTabButton { objectName: "inspectorTab-details"; tab: "details"; systemImage: "doc.text"; text: Loc.t("Details") }
                InspectorTabButton { objectName: "inspectorTab-activity"; tab: "activity"; systemImage: "sparkles"; text: Loc.t("Activity") }
                InspectorTabButton { objectName: "inspectorTab-linked"; tab: "linked"; systemImage: "link"; text: Loc.t("Linked") }
            }

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 1
                color: YTheme.divider
            }

            // The tab's content scrolls: the editor and the notes can be taller than the panel.
            Flickable {
                id: details
                Layout.fillWidth: true
                Layout.fillHeight: true
                contentWidth: width
                contentHeight: tabColumn.implicitHeight + 36
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                ScrollBar.vertical: ScrollBar {}

                ColumnLayout {
                    id: tabColumn
                    x: 18
                    y: 18
                    width: details.width - 36
                    spacing: YTheme.spaceXl

                    ColumnLayout {
                        objectName: "inspectorDetails"
                        visible: inspector.selectedTab === "details"
                        Layout.fillWidth: true
                        spacing: YTheme.spaceXl
                        Fields { model: inspector.screen.inspectorDetails; spacing: YTheme.spaceXl }

                        AllTasksChecklistPreview {
                            objectName: "checklistPreview"
                            visible: inspector.entry.block === "checklist"
                            entry: inspector.entry.checklist
                            lines: inspector.screen.checklistLines
                        }
                        AllTasksInlineReminderEditor {
                            objectName: "reminderEditor"
                            visible: inspector.entry.block === "reminder"
                            Layout.fillWidth: true
                            editor: inspector.editor
                        }
                        STInfoRow {
                            objectName: "generatedNotice"
                            visible: inspector.entry.block === "notice"
                            icon: inspector.entry.kindSymbol
                            tint: YTheme.textTertiary
                            text: inspector.entry.noticeText
                        }

                        Rectangle {
                            Layout.fillWidth: true
                            implicitHeight: 1
                            color: YTheme.divider
                        }

                        ColumnLayout {
                            objectName: "inspectorNotes"
                            Layout.fillWidth: true
                            spacing: YTheme.spaceM
                            YText {
                                text: Loc.t("Notes")
                                size: 12.5
                                weight: Font.Bold
                                color: YTheme.textPrimary
                            }
                            // The host's notes panel, by its URL (a feature never imports another), made anew
                            // for another task so that it starts empty and loads that task's notes; the layout
                            // lists its slot, never the panel.
                            Item {
                                Layout.fillWidth: true
                                visible: notesPanel.active
                                implicitHeight: notesPanel.implicitHeight
                                Loader {
                                    id: notesPanel
                                    objectName: "inspectorNotesPanel"
                                    width: parent.width
                                    readonly property string taskId: inspector.entry.notes === "panel"
                                                                     ? inspector.entry.notesTaskId : ""
                                    active: taskId.length > 0 && inspector.notesPanelSource.length > 0
                                    function make() {
                                        if (active)
                                            setSource(inspector.notesPanelSource,
                                                      { store: inspector.store, taskId: notesPanel.taskId });
                                    }
                                    onActiveChanged: make()
                                    onTaskIdChanged: make()
                                    Component.onCompleted: make()
                                }
                            }
                            NotesBox {
                                objectName: "notesLoading"
                                visible: inspector.entry.notes === "loading"
                                BusyIndicator {
                                    running: inspector.entry.notes === "loading"
                                    implicitWidth: 14
                                    implicitHeight: 14
                                }
                                YText {
                                    Layout.fillWidth: true
                                    text: Loc.t("Loading notes")
                                    size: 12
                                    color: YTheme.textTertiary
                                }
                            }
                            NotesBox {
                                objectName: "notesNone"
                                visible: inspector.entry.notes === "none"
                                YText {
                                    Layout.fillWidth: true
                                    text: Loc.t("No notes")
                                    size: 12
                                    color: YTheme.textTertiary
                                }
                            }
                        }
                    }

                    ColumnLayout {
                        objectName: "inspectorActivity"
                        visible: inspector.selectedTab === "activity"
                        Layout.fillWidth: true
                        spacing: YTheme.spaceL
                        Fields { model: inspector.screen.inspectorActivity; spacing: YTheme.spaceL }
                        QuietLine { text: Loc.t("No activity") }
                    }

                    ColumnLayout {
                        objectName: "inspectorLinked"
                        visible: inspector.selectedTab === "linked"
                        Layout.fillWidth: true
                        spacing: YTheme.spaceL
                        Fields { model: inspector.screen.inspectorLinked; spacing: YTheme.spaceL }
                        QuietLine { text: Loc.t("No links") }
                    }
                }
            }
        }
    }
}
