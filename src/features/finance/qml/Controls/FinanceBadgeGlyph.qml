import QtQuick
import Yorvane.UI
import Yorvane.Finance

// The mark inside a finance badge: a logo image in its own colours, inset in the badge, or a symbol in `tint`.
Item {
    id: root

    property financeGlyph glyph
    property color tint: YTheme.accent
    property real symbolSize: FinanceMetrics.badgeSymbol
    property real imageInset: FinanceMetrics.badgeGlyphInset

    Image {
        anchors.fill: parent
        anchors.margins: root.imageInset
        visible: root.glyph.isImage
        source: root.glyph.isImage ? root.glyph.imageSource : ""
        fillMode: Image.PreserveAspectFit
        asynchronous: false
    }
    YIcon {
        anchors.centerIn: parent
        visible: !root.glyph.isImage
        name: root.glyph.symbol
        size: root.symbolSize
        color: root.tint
    }
}
