import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI

// The scrolling body of a page: a centred column at most `maxWidth` wide (28 of padding each side
// included), its sections 18 apart, 4 of space above and 22 below. Sections take the column's width with
// `Layout.fillWidth: true` (headers and cards do so themselves).
Flickable {
    id: root

    property real maxWidth: YTheme.pageMaxWidth
    default property alias content: column.data

    contentWidth: width
    contentHeight: container.implicitHeight + YTheme.pageTopPadding + YTheme.pageBottomPadding
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

    // Tab through the page scrolls the control that takes the keyboard into sight.
    FocusFollower {}

    PageContainer {
        id: container
        y: YTheme.pageTopPadding
        width: root.width
        maxWidth: root.maxWidth
        horizontalPadding: YTheme.pagePadding

        ColumnLayout {
            id: column
            width: parent.width
            spacing: YTheme.sectionSpacing
        }
    }
}
