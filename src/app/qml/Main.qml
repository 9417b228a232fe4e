import QtQuick
import QtQuick.Window
import Yorvane.UI

Window {
    id: root
    title: "Yorvane"
    width: 1440
    height: 900
    minimumWidth: 1280
    minimumHeight: 820
    visible: true
    color: YTheme.background

    YPageBackground {
        anchors.fill: parent
    }
}
