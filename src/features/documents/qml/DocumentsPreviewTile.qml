import QtQuick
import QtQuick.Window
import Yorvane.UI
import Yorvane.Documents

// The picture of an item: a picture file of this computer scaled down as it is read, the first page of a
// PDF of this computer, or the item's symbol on a tinted ground. Made off the GUI thread, as the tile shows.
Item {
    id: root

    // A DocumentsBrowserEntry.
    required property var entry
    readonly property bool local: root.entry.source === "local"
    readonly property color tint: root.local ? YTheme.warning : YTheme.accent
    readonly property bool showsPicture: root.entry.filePath.length > 0 && root.entry.isImage
    readonly property bool showsPdf: root.entry.filePath.length > 0 && root.entry.systemImage === "doc.richtext.fill"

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
        visible: picture.status !== Image.Ready && !pdf.isReady
        name: root.entry.systemImage
        size: Math.min(34, root.height * 0.3)
        color: root.tint
    }
    Image {
        id: picture
        objectName: "tilePicture"
        anchors.fill: parent
        anchors.margins: 1
        visible: root.showsPicture
        source: root.showsPicture ? "file://" + root.entry.filePath : ""
        asynchronous: true
        cache: false
        fillMode: Image.PreserveAspectCrop
        clip: true
        // Read at the tile's size in device pixels, never at the picture's own.
        sourceSize.width: 360 * Math.max(1, Screen.devicePixelRatio)
        sourceSize.height: 240 * Math.max(1, Screen.devicePixelRatio)
    }
    DocumentsPdfPage {
        id: pdf
        anchors.fill: parent
        anchors.margins: 6
        visible: root.showsPdf
        path: root.showsPdf ? root.entry.filePath : ""
        page: 0
    }
}
