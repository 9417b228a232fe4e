pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Dialogs
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Kit
import Yorvane.Notes

// A project's Notes tab: header with source, category, view and search controls, the category tools of a
// cloud project, and either the note list beside the editor or the all-notes pages. Without the notes right
// it shows its locked state and reads nothing. The project screen makes it from the section URL its host
// gives, with what every section view takes, and sets canAccess.
Item {
    id: root

    required property dataStoreHandle store
    required property string projectId
    // The project (a YProject value).
    property var project
    property real contentPadding: 16
    property string taskNavigationTargetId
    property bool canAccess: false

    // View state.
    property string displayMode: "editor"
    property bool showCategoryManagement: false
    property string pendingDeleteId: ""
    readonly property alias board: boardModel

    ProjectNotesBoardModel {
        id: boardModel
        store: root.store
        project: root.project
        canAccess: root.canAccess
        languageCode: Loc.languageCode
        localePreferences: Loc.localePreferences
    }

    // The first read when the tab can show notes, and again for another project.
    function loadIfShown() {
        if (root.canAccess && root.projectId.length > 0)
            boardModel.loadOnAppear();
    }
    Component.onCompleted: loadIfShown()
    onCanAccessChanged: loadIfShown()
    onProjectIdChanged: loadIfShown()

    function exportNote(noteId) {
        const name = noteId.length > 0 ? boardModel.prepareExport(noteId) : boardModel.prepareActiveExport();
        if (name.length === 0)
            return;
        exportDialog.selectedFile = exportDialog.currentFolder + "/" + name;
        exportDialog.open();
    }
    function openFocus() { focusSheet.open(); }
    function askDelete(noteId) {
        if (noteId.length === 0)
            return;
        root.pendingDeleteId = noteId;
        deleteDialog.open();
    }

    NotesLockedState {
        objectName: "lockedState"
        visible: !root.canAccess
        x: root.contentPadding
        y: 10
        width: root.width - 2 * root.contentPadding
        height: root.height - 10 - root.contentPadding
    }

    Flickable {
        id: scroller
        objectName: "notesColumn"
        visible: root.canAccess
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: column.implicitHeight + 34
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        ColumnLayout {
            id: column
            x: root.contentPadding
            y: 10
            width: scroller.width - 2 * root.contentPadding
            spacing: NotesMetrics.columnSpacing

            // ---- Header ----
            Item {
                objectName: "header"
                Layout.fillWidth: true
                implicitHeight: headerColumn.implicitHeight + 28
                YRoundedSurfaceBackground {
                    anchors.fill: parent
                    kind: YTheme.Card
                    radius: NotesMetrics.cardRadius
                    stroke: true
                    lineWidth: NotesMetrics.cardStroke
                    shadow: true
                }
                ColumnLayout {
                    id: headerColumn
                    x: 14
                    y: 14
                    width: parent.width - 28
                    spacing: 12

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 10
                        Item {
                            implicitWidth: NotesMetrics.headerSymbolBox
                            implicitHeight: NotesMetrics.headerSymbolBox
                            YCircleSurfaceBackground { anchors.fill: parent; kind: YTheme.Control; stroke: true; lineWidth: NotesMetrics.cardStroke }
                            YIcon { anchors.centerIn: parent; name: "note.text"; size: 15; color: YTheme.accent }
                        }
                        ColumnLayout {
                            spacing: 2
                            YText { text: Loc.t("Notes"); size: NotesMetrics.headerTitle; weight: Font.Bold }
                            YText {
                                objectName: "countLine"
                                text: NotesPresentation.countLine(boardModel.projectNoteCount, boardModel.taskNoteCount, Loc.languageCode)
                                size: NotesMetrics.textControl
                                color: YTheme.textTertiary
                            }
                        }
                        Item { Layout.fillWidth: true }
                        NotesToolbarButton {
                            objectName: "newNote"
                            systemImage: "plus"
                            title: "New"
                            enabled: root.canAccess
                            onClicked: boardModel.startNewNote()
                        }
                    }

                    GridLayout {
                        id: filters
                        Layout.fillWidth: true
                        readonly property bool hasCategoryControls: boardModel.categoryCount > 0 || boardModel.categoryToolsAllowed
                        readonly property bool oneLine: NotesPresentation.filtersOnOneLine(width, hasCategoryControls)
                        columns: oneLine ? 2 : 1
                        columnSpacing: NotesMetrics.filterSpacing
                        rowSpacing: 8

                        RowLayout {
                            spacing: filters.oneLine ? NotesMetrics.filterSpacing : 8
                            NotesSegmentedPicker {
                                objectName: "sourcePicker"
                                implicitWidth: NotesMetrics.sourcePickerWidth
                                options: [{ value: "all", label: "All" }, { value: "project", label: "Project" }, { value: "task", label: "Task" }]
                                current: boardModel.source
                                onChosen: value => boardModel.chooseSource(value)
                            }
                            AbstractButton {
                                id: categoryButton
                                objectName: "categoryMenuButton"
                                visible: boardModel.categoryCount > 0
                                implicitWidth: NotesMetrics.categoryMenuWidth
                                implicitHeight: NotesMetrics.controlHeight
                                focusPolicy: Qt.NoFocus
                                background: YRoundedSurfaceBackground {
                                    kind: YTheme.Control
                                    radius: NotesMetrics.controlRadius
                                    stroke: true
                                    lineWidth: NotesMetrics.controlStroke
                                }
                                contentItem: RowLayout {
                                    spacing: 6
                                    YIcon { Layout.leftMargin: 9; name: "folder"; size: NotesMetrics.textSmall; color: YTheme.textSecondary }
                                    YText {
                                        Layout.fillWidth: true
                                        text: boardModel.categoryMenuLabel
                                        size: NotesMetrics.textControl
                                        weight: Font.DemiBold
                                        color: YTheme.textSecondary
                                        elide: Text.ElideRight
                                    }
                                    YIcon { Layout.rightMargin: 9; name: "chevron.down"; size: 8.5; color: YTheme.textTertiary }
                                }
                                onClicked: categoryMenu.popup(categoryButton, 0, categoryButton.height + 4)
                                Menu {
                                    id: categoryMenu
                                    background: Rectangle {
                                        implicitWidth: 200
                                        radius: NotesMetrics.controlRadius
                                        color: YTheme.popupSurface
                                        border.width: 0.5
                                        border.color: YTheme.border
                                    }
                                    NotesMenuItem {
                                        objectName: "allNotesItem"
                                        label: "All Notes"
                                        symbol: boardModel.selectedCategoryId.length > 0 ? "tray.full" : "checkmark"
                                        onTriggered: boardModel.selectCategory("")
                                    }
                                    MenuSeparator {}
                                    Repeater {
                                        model: boardModel.categories
                                        NotesMenuItem {
                                            required property string noteId
                                            required property string name
                                            required property string menuSymbol
                                            label: name
                                            translated: false
                                            symbol: menuSymbol
                                            onTriggered: boardModel.selectCategory(categoryId)
                                        }
                                    }
                                }
                            }
                            NotesToolbarButton {
                                objectName: "categoriesButton"
                                visible: boardModel.categoryToolsAllowed
                                implicitHeight: NotesMetrics.controlHeight
                                systemImage: root.showCategoryManagement ? "slider.horizontal.3" : "folder.badge.plus"
                                title: "Categories"
                                onClicked: root.showCategoryManagement = !root.showCategoryManagement
                            }
                            NotesSegmentedPicker {
                                objectName: "viewPicker"
                                implicitWidth: NotesMetrics.viewPickerWidth
                                options: [{ value: "editor", label: "Editor" }, { value: "allNotes", label: "All Notes" }]
                                current: root.displayMode
                                onChosen: value => root.displayMode = value
                            }
                        }
                        Item {
                            Layout.fillWidth: true
                            implicitHeight: 34
                            YRoundedSurfaceBackground {
                                anchors.fill: parent
                                kind: YTheme.Control
                                radius: NotesMetrics.controlRadius
                                stroke: true
                                lineWidth: NotesMetrics.controlStroke
                            }
                            RowLayout {
                                anchors.fill: parent
                                anchors.leftMargin: 10
                                anchors.rightMargin: 10
                                spacing: 8
                                YIcon { name: "magnifyingglass"; size: 11; color: YTheme.textTertiary }
                                TextField {
                                    objectName: "searchField"
                                    Layout.fillWidth: true
                                    text: boardModel.searchText
                                    onTextEdited: boardModel.searchText = text
                                    onAccepted: boardModel.search()
                                    placeholderText: Loc.t("Search title, body, or task")
                                    placeholderTextColor: YTheme.textTertiary
                                    color: YTheme.textPrimary
                                    font.family: YTheme.fontFamily
                                    font.pointSize: YTheme.pt(NotesMetrics.textPanel)
                                    leftPadding: 0
                                    rightPadding: 0
                                    background: Item {}
                                }
                                AbstractButton {
                                    objectName: "refresh"
                                    implicitWidth: 20
                                    implicitHeight: 20
                                    focusPolicy: Qt.NoFocus
                                    ToolTip.visible: hovered
                                    ToolTip.delay: 600
                                    ToolTip.text: Loc.t("Refresh notes")
                                    contentItem: Item {
                                        YIcon { anchors.centerIn: parent; name: "arrow.clockwise"; size: NotesMetrics.textSmall; color: YTheme.textTertiary }
                                    }
                                    onClicked: boardModel.search()
                                }
                            }
                        }
                    }
                }
            }

            NotesInlineMessage {
                objectName: "localNotice"
                visible: boardModel.isLocalProject
                Layout.fillWidth: true
                systemImage: "internaldrive"
                tint: YTheme.warning
                message: Loc.t("Local project notes can be created, edited, and deleted here. Categories, team permissions, pinned state, and titles are Cloud-only.")
            }
            NotesInlineMessage {
                objectName: "errorMessage"
                visible: boardModel.errorMessage.length > 0
                Layout.fillWidth: true
                systemImage: "exclamationmark.triangle"
                tint: YTheme.warning
                message: boardModel.errorMessage
            }
            NotesCategoryTools {
                objectName: "categoryTools"
                visible: boardModel.categoryToolsAllowed && root.showCategoryManagement
                Layout.fillWidth: true
                board: boardModel
            }

            // ---- Content ----
            GridLayout {
                id: content
                objectName: "editorContent"
                visible: root.displayMode !== "allNotes"
                Layout.fillWidth: true
                readonly property bool beside: NotesPresentation.editorBesideList(width)
                columns: beside ? 2 : 1
                columnSpacing: NotesMetrics.contentGap
                rowSpacing: NotesMetrics.contentGap

                NotesListCard {
                    objectName: "noteList"
                    Layout.preferredWidth: content.beside ? NotesMetrics.listWidth : -1
                    Layout.fillWidth: !content.beside
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredHeight: content.beside ? Math.max(NotesMetrics.emptyPaneHeight, pane.implicitHeight)
                                                           : NotesMetrics.emptyPaneHeight
                    board: boardModel
                    onFocusRequested: root.openFocus()
                    onExportRequested: noteId => root.exportNote(noteId)
                }
                NotesEditorPane {
                    id: pane
                    objectName: "editorPane"
                    Layout.fillWidth: true
                    Layout.minimumWidth: content.beside ? NotesMetrics.editorMinWidth : 0
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredHeight: implicitHeight
                    board: boardModel
                    onFocusRequested: root.openFocus()
                    onDeleteRequested: noteId => root.askDelete(noteId)
                    onExportRequested: noteId => root.exportNote(noteId)
                }
            }
            NotesPagesCard {
                objectName: "allNotes"
                visible: root.displayMode === "allNotes"
                Layout.fillWidth: true
                board: boardModel
                onOpened: root.displayMode = "editor"
                onFocusRequested: root.openFocus()
                onExportRequested: noteId => root.exportNote(noteId)
            }
        }
    }

    NotesFocusSheet {
        id: focusSheet
        objectName: "focusSheet"
        board: boardModel
    }

    Popup {
        id: deleteDialog
        objectName: "deleteDialog"
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        width: 380
        padding: 20
        background: YRoundedSurfaceBackground { kind: YTheme.Card; radius: NotesMetrics.cardRadius; fill: YTheme.popupSurface; stroke: true; shadow: true }
        Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, YTheme.dark ? 0.45 : 0.25) }
        onClosed: root.pendingDeleteId = ""
        contentItem: ColumnLayout {
            spacing: 12
            YText { text: Loc.t("Delete note?"); size: 14; weight: Font.DemiBold }
            YText {
                Layout.fillWidth: true
                text: Loc.t("This removes the project note. Task notes are managed from the task detail panel.")
                size: NotesMetrics.textPanel
                color: YTheme.textSecondary
                wrapMode: Text.Wrap
            }
            RowLayout {
                Layout.alignment: Qt.AlignRight
                spacing: 8
                YButton {
                    objectName: "cancelDelete"
                    text: Loc.t("Cancel")
                    variant: YButtonStyle.Secondary
                    controlSize: YButtonStyle.Small
                    onClicked: deleteDialog.close()
                }
                YButton {
                    objectName: "confirmDelete"
                    text: Loc.t("Delete Note")
                    tint: YTheme.danger
                    controlSize: YButtonStyle.Small
                    onClicked: {
                        const noteId = root.pendingDeleteId;
                        deleteDialog.close();
                        if (noteId.length > 0)
                            boardModel.deleteProjectNote(noteId);
                    }
                }
            }
        }
    }

    FileDialog {
        id: exportDialog
        objectName: "markdownExportDialog"
        title: Loc.t("Export this note as Markdown.")
        fileMode: FileDialog.SaveFile
        // Qt's own dialog names its button "Open" in every mode.
        acceptLabel: Loc.t("Save")
        defaultSuffix: "md"
        nameFilters: [Loc.t("Markdown") + " (*.md)"]
        onAccepted: boardModel.finishExport(selectedFile)
        onRejected: boardModel.cancelExport()
    }
}
