pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Dialogs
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
    // Read again whenever the board publishes.
    readonly property var metricCards: root.board.totalCount >= 0 ? DocumentsPresentation.metricCards(root.board) : []
    readonly property real libraryMinimumHeight: root.board.isInspectorVisible && !root.inspectorBeside ? 800 : 420
    Flickable {
        id: page
        anchors.fill: parent
        contentWidth: Math.max(width, rail.implicitWidth + 14 + 600 + 2 * root.contentPadding)
        contentHeight: Math.max(height, header.implicitHeight + (banner.visible ? banner.implicitHeight + 12 : 0)
                                        + metrics.implicitHeight + root.libraryMinimumHeight + 2 * 12 + 24)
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
            id: banner
            objectName: "errorBanner"
            Layout.fillWidth: true
            visible: root.board.errorMessage.length > 0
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
                YButton {
                    objectName: "retryButton"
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
            spacing: 12
            // Always four cards, made once: their values change, the cards stay.
            Repeater {
                model: 4
                delegate: DocumentsMetricCard {
                    required property int index
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    card: root.metricCards[index]
                }
            }
        }

        // Sources, the centre column and the inspector beside it when they fit, else under the browser.
        RowLayout {
            id: library
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: root.libraryMinimumHeight
            spacing: 14

            DocumentsSourceRail {
                id: rail
                objectName: "sourceRail"
                Layout.fillHeight: true
                Layout.preferredWidth: implicitWidth
                board: root.board
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumWidth: 600
                spacing: 12
                DocumentsToolbar {
                    objectName: "toolbar"
                    Layout.fillWidth: true
                    board: root.board
                }
                DocumentsLibraryBrowser {
                    objectName: "browser"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    board: root.board
                }
                DocumentsInspector {
                    objectName: "inspectorBelow"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 360
                    visible: root.board.isInspectorVisible && !root.inspectorBeside
                    board: root.board
                }
            }
            DocumentsInspector {
                objectName: "inspectorBeside"
                Layout.fillHeight: true
                Layout.preferredWidth: 324
                visible: root.board.isInspectorVisible && root.inspectorBeside
                board: root.board
            }
        }
    }
    }

    FileDialog {
        id: uploadDialog
        objectName: "uploadDialog"
        title: root.board.isLocalProject ? Loc.t("Add Local File") : Loc.t("Upload File")
        fileMode: FileDialog.OpenFile
        onAccepted: root.board.upload(selectedFile)
    }
    FolderDialog {
        id: folderDialog
        objectName: "folderDialog"
        title: Loc.t("Add Local Folder")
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
                objectName: "renameField"
                Layout.fillWidth: true
                text: root.board.renameDraft
                onTextEdited: root.board.renameDraft = text
                onAccepted: root.board.saveRename()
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
