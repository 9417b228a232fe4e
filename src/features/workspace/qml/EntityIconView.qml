import QtQuick
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Workspace

// An entity's icon as a square: the uploaded image once it has been fetched, else a tinted rounded square
// holding an image asset, a symbol or the name's initials.
Item {
    id: root

    // An EntityIconActions; typed loosely because the application hands in its own subclass.
    property var actions: null
    property string entityType: "workspace"
    property string entityId
    property string name
    property entityIconState icon
    // Empty: none given.
    property string fallbackSymbol
    // Transparent: none given. When given it colours the symbol only.
    property color fallbackColor: "transparent"
    property real size: 44
    // Negative: none given.
    property real cornerRadius: -1
    readonly property EntityIconLook look: look

    implicitWidth: root.size
    implicitHeight: root.size
    Accessible.role: Accessible.Graphic
    Accessible.name: Loc.t("%1 icon").arg(root.name)

    EntityIconLook {
        id: look
        actions: root.actions
        entityType: root.entityType
        entityId: root.entityId
        name: root.name
        icon: root.icon
        fallbackSymbol: root.fallbackSymbol
        size: root.size
        cornerRadius: root.cornerRadius
    }
    readonly property color tint: YTheme.color(look.tintHex)

    Item {
        objectName: "defaultLook"
        anchors.centerIn: parent
        width: root.size
        height: root.size
        visible: !look.showsCustomImage

        Rectangle {
            anchors.fill: parent
            radius: look.radius
            color: YTheme.opacity(root.tint, 0.14)
            border.width: 0.7
            border.color: YTheme.opacity(root.tint, 0.28)
        }
        Image {
            objectName: "iconAsset"
            anchors.fill: parent
            anchors.margins: look.assetPadding
            visible: look.content === "asset"
            source: look.content === "asset" ? look.assetUrl : ""
            sourceSize.width: Math.ceil(width * 2)
            sourceSize.height: Math.ceil(height * 2)
            fillMode: Image.PreserveAspectFit
            smooth: true
        }
        YIcon {
            objectName: "iconSymbol"
            anchors.centerIn: parent
            visible: look.content === "symbol"
            name: look.content === "symbol" ? look.key : ""
            size: look.symbolSize
            color: root.fallbackColor.a > 0 ? root.fallbackColor : root.tint
        }
        YText {
            objectName: "iconInitials"
            anchors.fill: parent
            anchors.margins: 2
            visible: look.content === "initials"
            text: look.initials
            size: look.initialsSize
            weight: Font.Black
            color: root.tint
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            maximumLineCount: 1
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: YTheme.pt(look.initialsSize * 0.55)
        }
    }

    EntityIconImage {
        objectName: "uploadedImage"
        anchors.centerIn: parent
        width: root.size
        height: root.size
        visible: look.showsCustomImage
        image: look.customImage
        radius: look.radius
    }
    Rectangle {
        anchors.centerIn: parent
        width: root.size
        height: root.size
        visible: look.showsCustomImage
        color: "transparent"
        radius: look.radius
        border.color: YTheme.cardStroke
        border.width: YTheme.usesGlassSurfaces ? 0.8 : 0.6
    }
}
