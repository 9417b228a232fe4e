import QtQuick
import QtQuick.Pdf

Item {
    id: root
    property string filePath
    Image { source: "file:///home/someone/picture.png" }
    Image {
        width: 10
        source: root.filePath
    }
    AnimatedImage { source: Qt.resolvedUrl(root.entry.path) }
    // Our own resources, a provider's pictures and a decode the model made are no file.
    Image { source: "qrc:/yorvane/ui/logo/yorvane_mark.svg" }
    Image { source: DocumentsPreviewImages.url(root.key) }
    Image {
        source: root.sheet ? root.sheet.iconPreview : ""
        Text { text: root.filePath }
    }
}
