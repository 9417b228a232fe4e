import QtQuick
import QtQuick.Controls.Basic

// A note body as styled text in a scroll area of its own.
ScrollView {
    id: root

    property string markdown

    clip: true
    contentWidth: availableWidth
    ScrollBar.vertical.policy: ScrollBar.AsNeeded

    MarkdownText {
        width: root.availableWidth
        markdown: root.markdown
    }
}
