import QtQuick
import Yorvane.UI
import Yorvane.Localization

// A title and its value in an inspector card; a link value is only coloured, it opens nothing.
Row {
    id: root

    property string title
    property string value
    property bool isLink: false
    property bool translateValue: false

    width: parent ? parent.width : 300
    spacing: 12

    // A long title takes a second line rather than lose its end.
    YText {
        width: 124
        text: Loc.t(root.title)
        size: 12
        color: YTheme.textSecondary
        wrapMode: Text.WordWrap
    }
    // At most two lines; the whole value shows while the pointer rests on it.
    YText {
        id: value
        objectName: "vaultDetailValue"
        width: root.width - 136
        text: root.translateValue ? Loc.t(root.value) : root.value
        size: 12
        weight: Font.Medium
        color: root.isLink ? YTheme.accent : YTheme.textPrimary
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        maximumLineCount: 2
        elide: Text.ElideRight
        HoverHandler { id: valueHover }
        YTextTip {
            shown: value.truncated && valueHover.hovered
            text: value.text
        }
    }
}
