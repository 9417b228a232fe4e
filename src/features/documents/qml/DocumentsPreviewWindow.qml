pragma ComponentBehavior: Bound

import QtQuick
import Yorvane.Style
import QtQuick.Layouts
import QtQuick.Window
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Documents

// The in-app preview of one file: an image, the pages of a PDF, the start of a text or table file, or for any
// other type its name and size. Nothing leaves the application unless the person asks: "Show in file
// manager", and for a file of this computer that is no program, "Open with default application".
Window {
    id: root

    required property DocumentsPreviewer previewer

    width: 960
    height: 720
    minimumWidth: 480
    minimumHeight: 360
    title: root.previewer.title
    color: YTheme.background
    visible: root.previewer.isOpen
    onClosing: root.previewer.close()

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: YTheme.spaceL
        spacing: YTheme.spaceM

        RowLayout {
            id: titleRow
            Layout.fillWidth: true
            spacing: YTheme.spaceM
            YText {
                objectName: "previewTitle"
                Layout.fillWidth: true
                text: root.previewer.title
                size: YTheme.textHeading
                weight: Font.DemiBold
                elide: Text.ElideMiddle
            }
            // The buttons in a row of their own: a layout made in a hidden window does not place a child that
            // turns visible as the window first shows, while this row's width follows its buttons.
            Row {
                spacing: YTheme.spaceM
                YButton {
                    objectName: "reveal"
                    text: Loc.t("Show in file manager")
                    variant: YButtonStyle.Secondary
                    controlSize: YButtonStyle.Small
                    onClicked: root.previewer.revealInFileManager()
                }
                YButton {
                    objectName: "openExternally"
                    visible: root.previewer.canOpenWithDefaultApplication
                    text: Loc.t("Open with default application")
                    variant: YButtonStyle.Secondary
                    controlSize: YButtonStyle.Small
                    onClicked: root.previewer.openWithDefaultApplication()
                }
                YButton {
                    objectName: "close"
                    text: Loc.t("Close")
                    variant: YButtonStyle.Primary
                    controlSize: YButtonStyle.Small
                    onClicked: root.previewer.close()
                }
            }
        }

        // No file manager showed the file: the person may copy its path instead.
        Item {
            objectName: "unrevealedNotice"
            Layout.fillWidth: true
            implicitHeight: noticeRow.implicitHeight + 2 * YTheme.spaceM
            visible: root.previewer.unrevealedPath.length > 0
            YRoundedSurfaceBackground {
                anchors.fill: parent
                kind: YTheme.Control
                radius: 8
                stroke: true
                lineWidth: 0.6
            }
            RowLayout {
                id: noticeRow
                anchors.fill: parent
                anchors.margins: YTheme.spaceM
                spacing: YTheme.spaceM
                YIcon {
                    name: "exclamationmark.triangle"
                    size: 12
                    color: YTheme.warning
                }
                YText {
                    Layout.fillWidth: true
                    text: Loc.t("No file manager on this computer could show “%1”. Copy its path to find it yourself.")
                          .replace("%1", root.previewer.title)
                    size: 12
                    color: YTheme.textSecondary
                    wrapMode: Text.Wrap
                }
                YButton {
                    id: copyPath
                    objectName: "copyPathButton"
                    property string copiedPath
                    text: copyPath.copiedPath.length > 0 && copyPath.copiedPath === root.previewer.unrevealedPath
                          ? Loc.t("Path Copied") : Loc.t("Copy Path")
                    variant: YButtonStyle.Secondary
                    controlSize: YButtonStyle.Small
                    onClicked: {
                        root.previewer.copyUnrevealedPath();
                        copyPath.copiedPath = root.previewer.unrevealedPath;
                    }
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            radius: YTheme.radiusCard
            color: YTheme.cardSurface
            border.color: YTheme.border
            clip: true

            // The picture as the checked reader read it, from the module's provider: the window never reads the
            // file itself.
            Image {
                objectName: "previewImage"
                anchors.fill: parent
                anchors.margins: YTheme.spaceM
                visible: root.previewer.kind === "image"
                source: visible ? DocumentsPreviewImages.url(root.previewer.imageKey) : ""
                asynchronous: true
                fillMode: Image.PreserveAspectFit
                sourceSize.width: Math.max(1, width * Screen.devicePixelRatio)
                sourceSize.height: Math.max(1, height * Screen.devicePixelRatio)
            }

            // Pages are drawn as they scroll into sight, at the width the window gives them.
            ListView {
                id: pdfPages
                objectName: "pdfPages"
                anchors.fill: parent
                anchors.margins: YTheme.spaceM
                visible: root.previewer.kind === "pdf"
                model: visible ? root.previewer.pdfPageRatios : []
                spacing: YTheme.spaceM
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}
                delegate: DocumentsPdfPage {
                    required property int index
                    required property real modelData
                    // As wide as a page is read comfortably, not as wide as a large window.
                    x: (pdfPages.width - width) / 2
                    width: Math.min(pdfPages.width, 880)
                    height: width * modelData
                    path: root.previewer.path
                    page: index
                    onIsOverLimitChanged: if (isOverLimit) root.previewer.pageOverLimit()
                }
            }

            ScrollView {
                anchors.fill: parent
                anchors.margins: YTheme.spaceM
                visible: root.previewer.kind === "text" || root.previewer.kind === "table"
                TextArea {
                    readOnly: true
                    text: root.previewer.textContent
                    font.family: YTheme.monoFamily
                    font.pixelSize: YTheme.textCaption
                    color: YTheme.textPrimary
                    wrapMode: TextEdit.NoWrap
                    background: null
                }
            }

            ColumnLayout {
                objectName: "previewFallback"
                anchors.centerIn: parent
                visible: root.previewer.kind === "other"
                spacing: YTheme.spaceS
                YIcon {
                    Layout.alignment: Qt.AlignHCenter
                    name: "doc.fill"
                    size: 48
                }
                YText {
                    Layout.alignment: Qt.AlignHCenter
                    text: root.previewer.title
                    weight: Font.DemiBold
                }
                YText {
                    Layout.alignment: Qt.AlignHCenter
                    text: root.previewer.sizeLabel
                    color: YTheme.textSecondary
                }
                YText {
                    objectName: "previewOverLimit"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.maximumWidth: 420
                    visible: root.previewer.isOverLimit
                    text: root.previewer.mimeType === "application/pdf"
                          ? Loc.t("This PDF needs more memory or time than a preview may take.")
                          : Loc.t("This picture needs more memory or time than a preview may take.")
                    color: YTheme.textSecondary
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }
            }
        }
    }
}
