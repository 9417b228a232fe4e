import QtQuick
import QtQuick.Window
import Yorvane.UI

// A symbol of the design ("xmark", "chevron.left", ...) drawn from the icon table in one colour. `size` is
// the symbol's point size, as for text; the square it is drawn in is a little larger (boxScale), as a
// symbol set beside text of that size is (YTheme.iconBoxScale).
Item {
    id: root

    property string name
    property color color: YTheme.textSecondary
    property real size: YTheme.iconM
    readonly property real box: Math.round(size * YTheme.iconBoxScale)

    implicitWidth: box
    implicitHeight: box

    Image {
        anchors.centerIn: parent
        width: root.box
        height: root.box
        readonly property real pixelRatio: Math.max(1, Screen.devicePixelRatio)
        sourceSize.width: Math.ceil(root.box * pixelRatio)
        sourceSize.height: Math.ceil(root.box * pixelRatio)
        // Reading YTheme first also makes sure this engine has the icon provider. A hidden icon (in a tab,
        // menu or view not on screen) asks for no picture until it shows.
        source: root.visible && root.name.length > 0
                ? "image://" + YTheme.iconProvider + "/" + root.name + "?color=" + encodeURIComponent(root.color.toString())
                : ""
        fillMode: Image.PreserveAspectFit
        smooth: true
    }
}
