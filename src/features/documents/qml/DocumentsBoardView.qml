pragma ComponentBehavior: Bound

import QtQuick
import Yorvane.Style
import QtQuick.Templates as T
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Kit
import Yorvane.Documents

// The documents board of the personal space or one project: the header, an error banner, the four metric
// cards and the library (sources, toolbar, items, inspector), with the dialogs that add a file, link a folder,
// rename a document and confirm a deletion, and the preview window.
Item {
    id: root

    property dataStoreHandle store
    // Empty for the personal space.
    property string projectId
    // "local", "cloud", or empty for the personal space.
    property string projectMode
    property real contentPadding: 16
    // The board, made with the view; a test host may hand in its own.
    property DocumentsBoardModel board: DocumentsBoardModel {
        store: root.store
        projectId: root.projectId
        projectMode: root.projectMode
        languageCode: Loc.languageCode
    }
    // The cards', the rail's and the inspector's rows, patched on each publish of the board.
    DocumentsBoardRows {
        id: boardRows
        board: root.board
        languageCode: Loc.languageCode
        localePreferences: Loc.localePreferences
    }
    // Every board of this account keeps its downloaded copies and thumbnails in the account's own folder.
    Binding {
        target: root.board
        property: "accountScope"
        value: DocumentsAccount.scope
    }
    // Nothing to show yet while the first list is on its way: a placeholder stands in for the cards and the
    // library, so that an empty library is never shown before the store answered.
    readonly property bool showsLoading: root.board.isLoading && root.board.isEmpty
    // The three-pane library needs the rail, a centre column of 600, the inspector of 324 and their gaps.
    readonly property bool inspectorBeside: library.width >= rail.implicitWidth + 14 + 600 + 14 + 324

    Component.onCompleted: {
        root.board.configureInitialLayout();
        root.board.reload();
    }

    function chooseUpload() {
        uploadDialog.open();
    }
    function chooseFolder() {
        folderDialog.open();
    }

    // The library's own lists scroll; the board as a whole scrolls only when the window is smaller than the
    // board's least size (sideways below the centre column's minimum, downwards with the inspector under
    // the browser).
    // The toolbar, the browser with room for two rows of cards, and under it, when it does not fit beside,
    // the inspector with room for all of its content.
    readonly property bool inspectorStacked: root.board.isInspectorVisible && !root.inspectorBeside
    readonly property real libraryMinimumHeight: toolbar.implicitHeight + 12 + browser.minimumHeight
                                                 + (root.inspectorStacked ? 12 + inspectorSlot.Layout.preferredHeight : 0)
    Flickable {
        id: page
        anchors.fill: parent
        contentWidth: Math.max(width, rail.implicitWidth + 14 + 600 + 2 * root.contentPadding)
        contentHeight: Math.max(height, header.implicitHeight + 12
                                        + (root.showsLoading ? loadingPlaceholder.Layout.minimumHeight
                                                             : (banner.visible ? banner.implicitHeight + 12 : 0)
                                                               + metrics.implicitHeight + 12 + root.libraryMinimumHeight)
                                        + 24)
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}
        ScrollBar.horizontal: ScrollBar {}

    ColumnLayout {
        width: page.contentWidth - 2 * root.contentPadding
        height: page.contentHeight - 24
        x: root.contentPadding
        y: 12
        spacing: 12

        DocumentsHeader {
            id: header
            objectName: "docsHeader"
            Layout.fillWidth: true
            board: root.board
            onUploadRequested: root.chooseUpload()
            onLinkRequested: root.chooseFolder()
        }

        Item {
            id: loadingPlaceholder
            objectName: "loadingPlaceholder"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 320
            visible: root.showsLoading
            Column {
                anchors.centerIn: parent
                spacing: 10
                BusyIndicator {
                    anchors.horizontalCenter: parent.horizontalCenter
                    running: loadingPlaceholder.visible
                }
                YText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Loc.t("Loading documents")
                    color: YTheme.textSecondary
                }
            }
        }

        Item {
            id: banner
            objectName: "errorBanner"
            Layout.fillWidth: true
            visible: !root.showsLoading && root.board.errorMessage.length > 0
            implicitHeight: bannerRow.implicitHeight + 24
            YRoundedSurfaceBackground {
                anchors.fill: parent
                kind: YTheme.Control
                radius: 8
                stroke: true
                lineWidth: 0.6
            }
            RowLayout {
                id: bannerRow
                anchors.fill: parent
                anchors.margins: 12
                spacing: 8
                YIcon {
                    name: "exclamationmark.triangle"
                    size: 12
                    color: YTheme.warning
                }
                YText {
                    Layout.fillWidth: true
                    text: root.board.errorMessage
                    size: 12
                    weight: Font.Medium
                    color: YTheme.textSecondary
                    wrapMode: Text.Wrap
                }
                // When no file manager showed a file: its path, to find it another way.
                YButton {
                    id: copyPath
                    objectName: "copyPathButton"
                    property string copiedPath
                    visible: root.board.unrevealedPath.length > 0
                    text: copyPath.copiedPath.length > 0 && copyPath.copiedPath === root.board.unrevealedPath
                          ? Loc.t("Path Copied") : Loc.t("Copy Path")
                    variant: YButtonStyle.Secondary
                    controlSize: YButtonStyle.Small
                    onClicked: {
                        root.board.copyUnrevealedPath();
                        copyPath.copiedPath = root.board.unrevealedPath;
                    }
                }
                YButton {
                    objectName: "retryButton"
                    visible: root.board.errorRetryHelps
                    text: Loc.t("Retry")
                    variant: YButtonStyle.Secondary
                    controlSize: YButtonStyle.Small
                    onClicked: root.board.reload()
                }
            }
        }

        RowLayout {
            id: metrics
            objectName: "docsMetrics"
            Layout.fillWidth: true
            visible: !root.showsLoading
            spacing: 12
            // Always four cards, made once: their values change, the cards stay.
            Repeater {
                model: boardRows.metricCards
                delegate: DocumentsMetricCard {
                    required property documentsMetricCard modelData
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                    card: modelData
                }
            }
        }

        // Sources, the centre column and the inspector beside it when they fit, else under the browser.
        RowLayout {
            id: library
            objectName: "library"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: root.libraryMinimumHeight
            visible: !root.showsLoading
            spacing: 14

            DocumentsSourceRail {
                id: rail
                objectName: "sourceRail"
                Layout.fillHeight: true
                Layout.preferredWidth: implicitWidth
                board: root.board
                rows: boardRows
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumWidth: 600
                spacing: 12
                DocumentsToolbar {
                    id: toolbar
                    objectName: "toolbar"
                    Layout.fillWidth: true
                    board: root.board
                }
                DocumentsLibraryBrowser {
                    id: browser
                    objectName: "browser"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    board: root.board
                }
                // The inspector's slot under the browser stays in the column and only its height comes and goes:
                // a column child turned visible on its first showing was drawn at the column's corner, narrow,
                // over the toolbar and the list, until something laid the column out again.
                Item {
                    id: inspectorSlot
                    Layout.fillWidth: true
                    // Under the browser the board scrolls, not the inspector: it takes the height of all it holds.
                    Layout.preferredHeight: root.inspectorStacked ? Math.min(Math.max(360, inspectorBelow.implicitHeight), 900) : 0
                    // No gap under the browser while the slot is empty.
                    Layout.topMargin: root.inspectorStacked ? 0 : -12
                    DocumentsInspector {
                        id: inspectorBelow
                        objectName: "inspectorBelow"
                        anchors.fill: parent
                        visible: root.inspectorStacked
                        board: root.board
                        boardRows: boardRows
                    }
                }
            }
            DocumentsInspector {
                objectName: "inspectorBeside"
                Layout.fillHeight: true
                Layout.preferredWidth: 324
                visible: root.board.isInspectorVisible && root.inspectorBeside
                board: root.board
                boardRows: boardRows
            }
        }
    }
    }

    YFileDialog {
        id: uploadDialog
        objectName: "uploadDialog"
        currentFolder: DialogFolders.start
        // The sentence says where the file goes: copied into this computer's project storage or uploaded.
        title: root.board.uploadPanelMessage
        fileMode: YFileDialog.OpenFile
        onAccepted: root.board.upload(selectedFile)
    }
    YFileDialog {
        fileMode: YFileDialog.Folder
        id: folderDialog
        objectName: "folderDialog"
        currentFolder: DialogFolders.start
        title: root.board.linkPanelMessage
        onAccepted: root.board.linkFolder(selectedFolder)
    }

    component Sheet: Popup {
        parent: T.Overlay.overlay
        anchors.centerIn: parent
        modal: true
        focus: true
        padding: YTheme.cardPadding
        width: 420
        closePolicy: Popup.CloseOnEscape
        background: YRoundedSurfaceBackground {
            kind: YTheme.Card
            radius: YTheme.radiusCard
            fill: YTheme.popupSurface
            fillOpacity: 1
            stroke: true
            lineWidth: YTheme.strokeControl
            shadow: true
        }
    }

    // Open while the board has a document to rename; the board keeps the draft.
    Sheet {
        id: renameSheet
        objectName: "renameSheet"
        visible: root.board.renameTargetId.length > 0
        onOpened: {
            renameField.forceActiveFocus();
            renameField.selectAll();
        }
        onClosed: if (root.board.renameTargetId.length > 0) root.board.cancelRename()
        ColumnLayout {
            width: parent.width
            spacing: YTheme.spaceL
            YText {
                text: Loc.t("Rename Document")
                size: YTheme.textHeading
                weight: Font.DemiBold
            }
            TextField {
                id: renameField
                objectName: "renameField"
                Layout.fillWidth: true
                placeholderText: Loc.t("Name")
                Accessible.name: placeholderText
                text: root.board.renameDraft
                onTextEdited: root.board.renameDraft = text
                // Return saves what the field shows, whatever reached the draft before.
                onAccepted: {
                    root.board.renameDraft = text;
                    root.board.saveRename();
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: YTheme.spaceM
                Item { Layout.fillWidth: true }
                YButton {
                    objectName: "renameCancel"
                    text: Loc.t("Cancel")
                    variant: YButtonStyle.Secondary
                    controlSize: YButtonStyle.Small
                    onClicked: root.board.cancelRename()
                }
                YButton {
                    objectName: "renameSave"
                    text: Loc.t("Save")
                    variant: YButtonStyle.Primary
                    controlSize: YButtonStyle.Small
                    onClicked: root.board.saveRename()
                }
            }
        }
    }

    // Open while a document waits for the person to confirm its deletion.
    Sheet {
        id: deleteSheet
        objectName: "deleteSheet"
        visible: root.board.pendingDeleteId.length > 0
        onClosed: if (root.board.pendingDeleteId.length > 0) root.board.cancelDelete()
        ColumnLayout {
            width: parent.width
            spacing: YTheme.spaceL
            YText {
                Layout.fillWidth: true
                text: Loc.t("Delete “%1”?").replace("%1", root.board.pendingDeleteName)
                size: YTheme.textHeading
                weight: Font.DemiBold
                wrapMode: Text.Wrap
            }
            YText {
                Layout.fillWidth: true
                text: Loc.t("This document will be deleted. This cannot be undone.")
                size: YTheme.textCaption
                color: YTheme.textSecondary
                wrapMode: Text.Wrap
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: YTheme.spaceM
                Item { Layout.fillWidth: true }
                YButton {
                    objectName: "deleteCancel"
                    text: Loc.t("Cancel")
                    variant: YButtonStyle.Secondary
                    controlSize: YButtonStyle.Small
                    onClicked: root.board.cancelDelete()
                }
                YButton {
                    objectName: "deleteConfirm"
                    text: Loc.t("Delete")
                    variant: YButtonStyle.Primary
                    tint: YTheme.danger
                    controlSize: YButtonStyle.Small
                    onClicked: root.board.confirmDelete()
                }
            }
        }
    }

    DocumentsPreviewWindow {
        objectName: "previewWindow"
        previewer: root.board.previewer
    }
}
