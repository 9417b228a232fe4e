import QtQuick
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
    // The picture is drawn for the sharpest screen; one shared ratio rather than a Screen per symbol, of which
    // a window holds hundreds.
    readonly property int pixels: Math.ceil(box * YTheme.devicePixelRatio)

    implicitWidth: box
    implicitHeight: box

    Image {
        anchors.centerIn: parent
        width: root.box
        height: root.box
        sourceSize.width: root.pixels
        sourceSize.height: root.pixels
        // Reading YTheme first also makes sure this engine has the icon provider. A hidden icon (in a tab,
        // menu or view not on screen) asks for no picture until it shows.
        source: root.visible && root.name.length > 0
                ? "image://" + YTheme.iconProvider + "/" + root.name + "?color=" + encodeURIComponent(root.color.toString())
                : ""
        fillMode: Image.PreserveAspectFit
        smooth: true
    }
}
