import QtQuick
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Documents

// The picture of an item: the store's thumbnail of a document, a picture file of this computer scaled down as it
// is read, the first page of a PDF of this computer, or the item's symbol on a tinted ground. Made off the GUI
// thread once and then read from the thumbnail cache each time the tile shows.
Item {
    id: root

    // Gives the thumbnails' folder and the store; without it the tile shows the symbol only.
    property DocumentsBoardModel board: null
    // A DocumentsBrowserEntry.
    required property var entry
    readonly property bool local: root.entry.source === "local"
    readonly property color tint: root.local ? YTheme.warning : YTheme.accent

    implicitHeight: 120

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: YTheme.opacity(root.tint, 0.10)
        border.width: 0.6
        border.color: YTheme.opacity(root.tint, 0.22)
    }
    Column {
        anchors.centerIn: parent
        width: parent.width - 2 * YTheme.spaceM
        spacing: YTheme.spaceS
        visible: !picture.isReady
        YIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: root.entry.systemImage
            size: Math.min(34, root.height * 0.3)
            color: root.tint
        }
        // A file no preview may draw says why it shows no picture.
        YText {
            objectName: "tileOverLimit"
            width: parent.width
            visible: picture.isOverLimit
            text: root.entry.isImage ? Loc.t("This picture needs more memory or time than a preview may take.")
                                     : Loc.t("This PDF needs more memory or time than a preview may take.")
            size: YTheme.textCaption
            color: YTheme.textSecondary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
        }
    }
    DocumentsThumbnail {
        id: picture
        objectName: "tilePicture"
        anchors.fill: parent
        anchors.margins: 1
        board: root.board
        entry: root.entry
        clip: true
    }
}
