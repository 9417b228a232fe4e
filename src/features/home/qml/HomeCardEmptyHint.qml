import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization

// What a home card shows when it has nothing to list: a quiet symbol over a centred sentence.
ColumnLayout {
    id: hint

    property string systemImage
    property string text

    Layout.fillWidth: true
    Layout.topMargin: 14
    Layout.bottomMargin: 14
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
