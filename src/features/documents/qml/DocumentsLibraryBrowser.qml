pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Documents

// The library's browser: its title, what it shows and how many, and the items as a grid, a list or a
// gallery of pictures. Only the cards and rows in sight are made.
YSurface {
    id: root

    required property DocumentsBoardModel board
    readonly property string mode: root.board.viewMode
    // The item shown as selected: the stored selection, else the first item.
    readonly property string selectedId: root.board.selectedItem ? root.board.selectedItem.id : ""
    readonly property bool gallery: root.mode === "gallery"
    readonly property real columnMinimum: root.gallery ? DocumentsPresentation.galleryColumnSize(root.board.gridSize)
                                                       : Math.max(root.board.gridSize, 150)
    readonly property real columnExtra: root.gallery ? 72 : 36
    readonly property real pictureHeight: root.gallery ? DocumentsPresentation.galleryPictureHeight(root.board.gridSize)
                                                       : DocumentsPresentation.gridPictureHeight(root.board.gridSize)

    // The header, its divider and an item area with room for two rows of cards.
    readonly property real minimumHeight: browserHeader.implicitHeight + 24 + 1 + itemArea.Layout.minimumHeight

    kind: YTheme.Card
    radius: 14
    shadow: false

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            id: browserHeader
            Layout.fillWidth: true
            Layout.leftMargin: 14
            Layout.rightMargin: 14
            Layout.topMargin: 12
            Layout.bottomMargin: 12
            spacing: 10
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                // The board's texts come already in the person's language.
                YText {
                    text: root.board.libraryTitle
                    size: 13
                    weight: Font.Bold
                }
                YText {
                    Layout.fillWidth: true
                    text: root.board.librarySubtitle
                    size: 11
                    color: YTheme.textTertiary
                    elide: Text.ElideRight
                }
                YText {
                    objectName: "recordsLeftOutNotice"
                    Layout.fillWidth: true
                    visible: root.board.recordsLeftOutNotice.length > 0
                    text: root.board.recordsLeftOutNotice
                    size: 11
                    color: YTheme.warning
                    wrapMode: Text.Wrap
                }
                YText {
                    objectName: "scanNotice"
                    Layout.fillWidth: true
                    visible: root.board.scanNotice.length > 0
                    text: root.board.scanNotice
                    size: 11
                    color: YTheme.warning
                    wrapMode: Text.Wrap
                }
            }
            Item {
                Layout.preferredWidth: count.implicitWidth + 18
                Layout.preferredHeight: 22
                YRoundedSurfaceBackground {
                    anchors.fill: parent
                    kind: YTheme.Control
                    radius: 7
                    stroke: true
                    lineWidth: 0.6
                }
                YText {
                    id: count
                    objectName: "countLabel"
                    anchors.centerIn: parent
                    text: root.board.countLabel
                    size: 10.5
                    weight: Font.Bold
                    color: YTheme.textSecondary
                }
            }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: YTheme.divider
        }
        Item {
            id: itemArea
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 420

            EmptyState {
                objectName: "libraryEmpty"
                anchors.fill: parent
                visible: root.board.shownCount === 0
                systemImage: root.gallery && root.board.searchText.length === 0 ? "photo.on.rectangle.angled"
                                                                                 : "doc.text.magnifyingglass"
                title: root.gallery && root.board.searchText.length === 0 && root.board.totalCount > 0
                       ? "No images here" : root.board.emptyTitle
                message: root.gallery && root.board.searchText.length === 0 && root.board.totalCount > 0
                         ? "Images from cloud documents and linked folders will appear in this gallery."
                         : root.board.emptyMessage
            }

            GridView {
                id: grid
                objectName: "itemGrid"
                anchors.fill: parent
                anchors.margins: 12
                // Every cell holds a card and the gap after it, the last one's gap included: the grid reaches
                // one gap past the cards' span so that the columns the span takes all fit.
                anchors.rightMargin: 12 - gap
                visible: root.mode === "grid" && root.board.shownCount > 0
                model: visible ? root.board.items : null
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                readonly property real gap: root.gallery ? 14 : 12
                readonly property real column: DocumentsPresentation.columnWidth(width - gap, root.columnMinimum,
                                                                                 root.columnExtra, gap)
                cellWidth: column + gap
                // Picture, header line and three lines of text with the card's insets.
                cellHeight: root.pictureHeight + (root.gallery ? 112 : 116) + gap
                ScrollBar.vertical: ScrollBar {}
                delegate: DocumentsGridCard {
                    required property var modelData
                    width: grid.column
                    height: grid.cellHeight - grid.gap
                    board: root.board
                    entry: modelData
                    selected: root.selectedId === modelData.id
                    pictureHeight: root.pictureHeight
                    radius: root.gallery ? 13 : 12
                }
            }

            DocumentsGalleryRows {
                id: galleryRows
                cloud: gallery.visible ? root.board.galleryCloudCount : 0
                local: gallery.visible ? root.board.shownCount - root.board.galleryCloudCount : 0
                columns: gallery.columns
            }
            // The gallery: the cloud's pictures and those on this computer under their titles, a row of cards
            // at a time, made as they scroll into sight.
            ListView {
                id: gallery
                objectName: "galleryList"
                anchors.fill: parent
                anchors.margins: 12
                visible: root.gallery && root.board.shownCount > 0
                readonly property real gap: 14
                readonly property int columns: DocumentsPresentation.columnCount(width, root.columnMinimum, gap)
                readonly property real column: DocumentsPresentation.columnWidth(width, root.columnMinimum,
                                                                                 root.columnExtra, gap)
                model: galleryRows.rows
                clip: true
                spacing: gap
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}
                delegate: Item {
                    id: galleryRow
                    required property documentsGalleryRow modelData
                    readonly property bool titled: modelData.title.length > 0
                    width: gallery.width
                    height: titled ? sectionTitle.implicitHeight + 2 : root.pictureHeight + 112
                    YText {
                        id: sectionTitle
                        objectName: "gallerySectionTitle"
                        visible: galleryRow.titled
                        anchors.bottom: parent.bottom
                        text: Loc.t(galleryRow.modelData.title)
                        size: 12
                        weight: Font.Bold
                        color: YTheme.textSecondary
                    }
                    Row {
                        visible: !galleryRow.titled
                        spacing: gallery.gap
                        Repeater {
                            model: galleryRow.modelData.count
                            delegate: DocumentsGridCard {
                                required property int index
                                readonly property var item: root.board.shownItem(galleryRow.modelData.first + index)
                                objectName: "galleryCard"
                                width: gallery.column
                                height: galleryRow.height
                                board: root.board
                                entry: item
                                selected: root.selectedId === item.id
                                pictureHeight: root.pictureHeight
                                radius: 13
                            }
                        }
                    }
                }
            }

            // The list's column header; it stays above the rows.
            RowLayout {
                id: listHeader
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 10
                anchors.rightMargin: 10
                visible: list.visible
                height: 34
                YText {
                    Layout.leftMargin: 14
                    text: Loc.t("Files").toUpperCase()
                    size: 10
                    weight: Font.Bold
                    color: YTheme.textTertiary
                }
                Item { Layout.fillWidth: true }
                YText {
                    Layout.rightMargin: 14
                    text: Loc.t("Actions").toUpperCase()
                    size: 10
                    weight: Font.Bold
                    color: YTheme.textTertiary
                }
            }

            ListView {
                id: list
                objectName: "itemList"
                anchors.fill: parent
                anchors.topMargin: listHeader.height
                anchors.leftMargin: 10
                anchors.rightMargin: 10
                anchors.bottomMargin: 12
                visible: root.mode === "list" && root.board.shownCount > 0
                model: visible ? root.board.items : null
                clip: true
                spacing: 6
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}
                delegate: DocumentsListRow {
                    required property var modelData
                    width: list.width
                    board: root.board
                    entry: modelData
                    selected: root.selectedId === modelData.id
                }
            }
        }
    }
}
