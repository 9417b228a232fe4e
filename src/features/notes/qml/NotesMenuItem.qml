import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Notes

// An item of the category menu: a symbol and a label.
MenuItem {
    id: root

    property string label
    property string symbol
    // Category names are shown as stored.
    property bool translated: true

    implicitHeight: 30
    background: Rectangle { color: root.highlighted ? YTheme.hover : "transparent"; radius: 6 }
    contentItem: Row {
        spacing: 8
        leftPadding: 4
        YIcon { anchors.verticalCenter: parent.verticalCenter; name: root.symbol; size: NotesMetrics.textSmall; color: YTheme.textSecondary }
        YText {
            anchors.verticalCenter: parent.verticalCenter
            text: root.translated ? Loc.t(root.label) : root.label
            size: NotesMetrics.textControl
        }
    }
}
