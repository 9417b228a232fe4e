import QtQuick
import QtQuick.Window
import Yorvane.UI

// The square mark of the brand; it does not change with the theme.
Item {
    id: root

    property real size: YTheme.logoMarkFull

    implicitWidth: size
    implicitHeight: size
    Accessible.role: Accessible.Graphic
    Accessible.name: qsTr("Yorvane logo")

    Image {
        anchors.fill: parent
        source: "qrc:/yorvane/ui/logo/yorvane_mark.svg"
        readonly property real pixelRatio: Math.max(1, Screen.devicePixelRatio)
        sourceSize.width: Math.ceil(root.size * pixelRatio)
        sourceSize.height: Math.ceil(root.size * pixelRatio)
        fillMode: Image.PreserveAspectFit
        smooth: true
        antialiasing: true
    }
}
