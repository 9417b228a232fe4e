import QtQuick
import Yorvane.UI
import Yorvane.Documents

// Every page of a PDF, one under the other, as wide as the view, scrolled.
ListView {
    id: root

    property url source

    clip: true
    spacing: YTheme.spaceM
    model: pdf.pageCount

    DocumentsPdfPages {
        id: pdf
        source: root.source
    }

    delegate: DocumentsPdfPageItem {
        required property int index

        width: root.width
        height: width * pdf.aspectRatio(index)
        pages: pdf
        page: index
    }
}
