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

    YText {
        width: 112
        text: Loc.t(root.title)
        size: 12
        color: YTheme.textSecondary
        elide: Text.ElideRight
    }
    TextEdit {
        width: root.width - 124
        text: root.translateValue ? Loc.t(root.value) : root.value
        readOnly: true
        selectByMouse: true
        wrapMode: TextEdit.Wrap
        font.pixelSize: 12
        font.weight: Font.Medium
        color: root.isLink ? YTheme.accent : YTheme.textPrimary
    }
}
