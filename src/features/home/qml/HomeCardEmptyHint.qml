pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization

// What a home card shows when it has nothing to list: a quiet symbol over a centred sentence. A card with
// rows holds it hidden, and a card is made hidden, before its data is in: its symbol and sentence are made only
// while it is on screen, in a Column that sizes to them.
Column {
    id: hint

    property string systemImage
    property string text
    property bool shown: false

    Layout.fillWidth: true
    Layout.topMargin: 14
    Layout.bottomMargin: 14
    visible: hint.shown

    Repeater {
        model: hint.visible ? 1 : 0
        delegate: ColumnLayout {
            width: hint.width
            spacing: 6

            YIcon {
                Layout.alignment: Qt.AlignHCenter
                name: hint.systemImage
                size: 18
                color: YTheme.textTertiary
            }
            YText {
                Layout.fillWidth: true
                text: Loc.t(hint.text)
                size: 11.5
                color: YTheme.textTertiary
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
        }
    }
}
