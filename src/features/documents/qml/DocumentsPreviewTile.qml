import QtQuick
import Yorvane.UI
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
    YIcon {
        anchors.centerIn: parent
        visible: !picture.isReady
        name: root.entry.systemImage
        size: Math.min(34, root.height * 0.3)
        color: root.tint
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
