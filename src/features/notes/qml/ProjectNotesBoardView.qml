pragma ComponentBehavior: Bound

import QtQuick
import Yorvane.Style
import QtQuick.Templates as T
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
    // The tab's model, made with the view; a test host may hand in its own.
    property ProjectNotesBoardModel board: ProjectNotesBoardModel {
        store: root.store
        project: root.project
        canAccess: root.canAccess
        languageCode: Loc.languageCode
        localePreferences: Loc.localePreferences
    }

    // The first read when the tab can show notes, and again for another project; nothing while the view is
    // still being made, when every input arrives once.
    property bool made: false
    function loadIfShown() {
        if (root.made && root.canAccess && root.projectId.length > 0)
            root.board.loadOnAppear();
    }
    Component.onCompleted: {
        made = true;
        loadIfShown();
    }
    onCanAccessChanged: loadIfShown()
    onProjectIdChanged: loadIfShown()

    function exportNote(noteId) {
        const name = noteId.length > 0 ? root.board.prepareExport(noteId) : root.board.prepareActiveExport();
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
                                text: NotesPresentation.countLine(root.board.projectNoteCount, root.board.taskNoteCount, Loc.languageCode)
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
                            // The caret goes where the new note is written.
                            onClicked: {
                                root.board.startNewNote();
                                pane.takeKeyboard();
                            }
                        }
                    }

                    // The pickers and the search field on one line when it holds them; else the search field on a
                    // line of its own (and the pickers wrap in a very narrow window).
                    Flow {
                        id: filters
                        Layout.fillWidth: true
                        readonly property bool hasCategoryControls: root.board.categoryCount > 0 || root.board.categoryToolsAllowed
                        readonly property bool oneLine: NotesPresentation.filtersOnOneLine(width, hasCategoryControls)
                        readonly property real pickersWidth: sourcePicker.width + viewPicker.width
                                                             + (categoryButton.visible ? categoryButton.width + spacing : 0)
                                                             + (categoriesButton.visible ? categoriesButton.width + spacing : 0)
                                                             + 2 * spacing
                        spacing: filters.oneLine ? YTheme.spaceL : 8

                        NotesSegmentedPicker {
                            id: sourcePicker
                            objectName: "sourcePicker"
                            width: NotesMetrics.sourcePickerWidth
                            options: [{ value: "all", label: "All" }, { value: "project", label: "Project" }, { value: "task", label: "Task" }]
                            current: root.board.source
                            onChosen: value => root.board.chooseSource(value)
                        }
                        AbstractButton {
                            id: categoryButton
                            objectName: "categoryMenuButton"
                            Accessible.name: Loc.t("Category")
                            Accessible.description: root.board.categoryMenuLabel
                            visible: root.board.categoryCount > 0
                            width: NotesMetrics.categoryMenuWidth
                            height: NotesMetrics.controlHeight
                            focusPolicy: Qt.TabFocus
                            Keys.onReturnPressed: categoryButton.clicked()
                            Keys.onEnterPressed: categoryButton.clicked()
                            YFocusRing { shown: categoryButton.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
                            background: YRoundedSurfaceBackground {
                                kind: YTheme.Control
                                radius: YTheme.radiusControl
                                stroke: true
                                lineWidth: NotesMetrics.controlStroke
                            }
                            contentItem: RowLayout {
                                spacing: 6
                                YIcon { Layout.leftMargin: 9; name: "folder"; size: NotesMetrics.textSmall; color: YTheme.textSecondary }
                                YText {
                                    Layout.fillWidth: true
                                    text: root.board.categoryMenuLabel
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
                                    radius: YTheme.radiusControl
                                    color: YTheme.popupSurface
                                    border.width: 0.5
                                    border.color: YTheme.border
                                }
                                NotesMenuItem {
                                    objectName: "allNotesItem"
                                    label: "All Notes"
                                    symbol: root.board.selectedCategoryId.length > 0 ? "tray.full" : "checkmark"
                                    onTriggered: root.board.selectCategory("")
                                }
                                MenuSeparator {}
                                Repeater {
                                    model: root.board.categories
                                    NotesMenuItem {
                                        id: categoryItem
                                        required property string categoryId
                                        required property string name
                                        required property string menuSymbol
                                        label: categoryItem.name
                                        translated: false
                                        symbol: categoryItem.menuSymbol
                                        onTriggered: root.board.selectCategory(categoryItem.categoryId)
                                    }
                                }
                            }
                        }
                        NotesToolbarButton {
                            id: categoriesButton
                            objectName: "categoriesButton"
                            visible: root.board.categoryToolsAllowed
                            height: NotesMetrics.controlHeight
                            systemImage: root.showCategoryManagement ? "slider.horizontal.3" : "folder.badge.plus"
                            title: "Categories"
                            onClicked: root.showCategoryManagement = !root.showCategoryManagement
                        }
                        NotesSegmentedPicker {
                            id: viewPicker
                            objectName: "viewPicker"
                            width: Math.max(NotesMetrics.viewPickerWidth, implicitWidth)
                            options: [{ value: "editor", label: "Editor" }, { value: "allNotes", label: "All Notes" }]
                            current: root.displayMode
                            onChosen: value => root.displayMode = value
                        }
                        Item {
                            objectName: "searchBox"
                            width: filters.oneLine ? filters.width - filters.pickersWidth : filters.width
                            height: 34
                            YRoundedSurfaceBackground {
                                anchors.fill: parent
                                kind: YTheme.Control
                                radius: YTheme.radiusControl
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
                                    text: root.board.searchText
                                    onTextEdited: root.board.searchText = text
                                    onAccepted: root.board.search()
                                    placeholderText: Loc.t("Search title, body, or task")
                                    Accessible.name: placeholderText
                                    placeholderTextColor: YTheme.textTertiary
                                    color: YTheme.textPrimary
                                    font.family: YTheme.fontFamily
                                    font.pointSize: YTheme.pt(NotesMetrics.textPanel)
                                    leftPadding: 0
                                    rightPadding: 0
                                    background: Item {}
                                }
                                AbstractButton {
                                    id: refreshButton
                                    objectName: "refresh"
                                    implicitWidth: 20
                                    implicitHeight: 20
                                    focusPolicy: Qt.TabFocus
                                    Keys.onReturnPressed: refreshButton.clicked()
                                    Keys.onEnterPressed: refreshButton.clicked()
                                    YFocusRing { shown: refreshButton.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
                                    ToolTip.visible: hovered
                                    ToolTip.delay: 600
                                    ToolTip.text: Loc.t("Refresh notes")
                                    Accessible.name: Loc.t("Refresh notes")
                                    contentItem: Item {
                                        YIcon { anchors.centerIn: parent; name: "arrow.clockwise"; size: NotesMetrics.textSmall; color: YTheme.textTertiary }
                                    }
                                    onClicked: root.board.search()
                                }
                            }
                        }
                    }
                }
            }

            NotesInlineMessage {
                objectName: "localNotice"
                visible: root.board.isLocalProject
                Layout.fillWidth: true
                systemImage: "internaldrive"
                tint: YTheme.warning
                message: Loc.t("Local project notes can be created, edited, and deleted here. Categories, team permissions, pinned state, and titles are Cloud-only.")
            }
            NotesInlineMessage {
                objectName: "demoNotice"
                visible: root.board.metadataNeedsCloudAccount
                Layout.fillWidth: true
                systemImage: "internaldrive"
                tint: YTheme.textSecondary
                message: Loc.t("The demo keeps its notes on this computer: notes can be written, edited and deleted here. Titles, pinned state and categories need a Yorvane Cloud account.")
            }
            NotesInlineMessage {
                objectName: "errorMessage"
                visible: root.board.errorMessage.length > 0
                Layout.fillWidth: true
                systemImage: "exclamationmark.triangle"
                tint: YTheme.warning
                message: root.board.errorMessage
            }
            NotesCategoryTools {
                objectName: "categoryTools"
                visible: root.board.categoryToolsAllowed && root.showCategoryManagement
                Layout.fillWidth: true
                board: root.board
            }

            // ---- Content ----
            GridLayout {
                id: content
                objectName: "editorContent"
                visible: root.displayMode !== "allNotes"
                Layout.fillWidth: true
                // From the width the column gives, not the grid's own: the two panes' minimums hold the grid
                // wider than the column while they stand side by side.
                readonly property bool beside: NotesPresentation.editorBesideList(column.width)
                columns: beside ? 2 : 1
                columnSpacing: YTheme.spaceXl
                rowSpacing: YTheme.spaceXl

                NotesListCard {
                    objectName: "noteList"
                    Layout.preferredWidth: content.beside ? NotesMetrics.listWidth : -1
                    Layout.fillWidth: !content.beside
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredHeight: content.beside ? Math.max(NotesMetrics.emptyPaneHeight, pane.implicitHeight)
                                                           : NotesMetrics.emptyPaneHeight
                    board: root.board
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
                    board: root.board
                    onFocusRequested: root.openFocus()
                    onDeleteRequested: noteId => root.askDelete(noteId)
                    onExportRequested: noteId => root.exportNote(noteId)
                }
            }
            NotesPagesCard {
                objectName: "allNotes"
                visible: root.displayMode === "allNotes"
                Layout.fillWidth: true
                board: root.board
                onOpened: root.displayMode = "editor"
                onFocusRequested: root.openFocus()
                onExportRequested: noteId => root.exportNote(noteId)
            }
        }
    }

    NotesFocusSheet {
        id: focusSheet
        objectName: "focusSheet"
        board: root.board
    }

    Popup {
        id: deleteDialog
        objectName: "deleteDialog"
        // Holds the keyboard while open, so that Escape closes it.
        focus: true
        parent: T.Overlay.overlay
        anchors.centerIn: parent
        modal: true
        width: 380
        padding: 20
        background: YRoundedSurfaceBackground { kind: YTheme.Card; radius: NotesMetrics.cardRadius; fill: YTheme.popupSurface; fillOpacity: 1; stroke: true; shadow: true }
        T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, YTheme.dark ? 0.45 : 0.25) }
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
                            root.board.deleteProjectNote(noteId);
                    }
                }
            }
        }
    }

    YFileDialog {
        id: exportDialog
        objectName: "markdownExportDialog"
        currentFolder: DialogFolders.start
        title: Loc.t("Export this note as Markdown.")
        fileMode: YFileDialog.SaveFile
        defaultSuffix: "md"
        nameFilters: [Loc.t("Markdown") + " (*.md)"]
        onAccepted: root.board.finishExport(selectedFile)
        onRejected: root.board.cancelExport()
    }
}
