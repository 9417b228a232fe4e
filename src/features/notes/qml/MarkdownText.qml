import QtQuick
import Yorvane.UI
import Yorvane.Notes

// A note body as styled text, as tall as its text. Nothing it names is loaded; web and mail links open in the
// person's own programs.
TextEdit {
    id: root

    property string markdown

    readOnly: true
    selectByMouse: true
    textFormat: TextEdit.RichText
    wrapMode: TextEdit.Wrap
    color: YTheme.textPrimary
    selectionColor: YTheme.accentSoft
    selectedTextColor: YTheme.textPrimary
    font.family: YTheme.fontFamily
    font.pointSize: YTheme.pt(NotesMetrics.textBody)
    text: NotesPresentation.markdownHtml(markdown, YTheme.fontFamily, YTheme.pt(NotesMetrics.textBody))
    onLinkActivated: link => NotesPresentation.openLink(link)

    HoverHandler {
        cursorShape: root.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.IBeamCursor
    }
}
