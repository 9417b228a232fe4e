pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Workspace

// The default icon chooser of the icon editor: a preview of the chosen icon and colour, the tile that keeps
// the uploaded image (when there is one), the twelve built-in icons and the eight colours. It only reports
// picks; the owner keeps the choice.
ColumnLayout {
    id: root

    property string entityType: "workspace"
    property string iconKey
    property string colorHex
    property string name
    // The uploaded image's preview (a QImage), or nothing.
    property var currentUploadedImage
    property bool showsCurrentUploadedIcon: false
    property bool currentUploadedSelected: false
    property bool currentUploadedIsLoading: false
    // Whether the owner takes picks of the uploaded image; without it the tile is not offered.
    property bool offersCurrentUploaded: false

    signal iconKeyPicked(string key)
    signal colorPicked(string hex)
    signal currentUploadedPicked()

    spacing: 10

    RowLayout {
        spacing: 10
        EntityIconView {
            objectName: "pickerPreview"
            entityType: root.entityType
            entityId: ""
            name: EntityIconPresentation.previewName(root.name)
            icon: EntityIconPresentation.defaultIcon(root.iconKey, root.colorHex)
            size: 34
        }
        YText {
            text: Loc.t("Default icon and color")
            size: 12.5
            weight: Font.DemiBold
            color: YTheme.textSecondary
        }
        Item { Layout.fillWidth: true }
    }

    EntityUploadedIconChoiceTile {
        objectName: "uploadedTile"
        Layout.fillWidth: true
        visible: root.showsCurrentUploadedIcon && root.offersCurrentUploaded
        image: root.currentUploadedImage
        selected: root.currentUploadedSelected
        isLoading: root.currentUploadedIsLoading
        onClicked: root.currentUploadedPicked()
    }

    GridLayout {
        objectName: "iconGrid"
        Layout.fillWidth: true
        columns: 6
        rowSpacing: 6
        columnSpacing: 6
        Repeater {
            model: EntityIconPresentation.defaultIconKeys
            EntityDefaultIconChoiceButton {
                required property string modelData
                objectName: "icon-" + modelData
                Layout.fillWidth: true
                Layout.minimumWidth: 10
                iconKey: modelData
                colorHex: root.colorHex
                selected: root.showsCurrentUploadedIcon && root.currentUploadedSelected ? false : root.iconKey === modelData
                onClicked: root.iconKeyPicked(modelData)
            }
        }
    }

    RowLayout {
        objectName: "colorRow"
        spacing: 7
        Repeater {
            model: EntityIconPresentation.defaultColorHexes
            ColorCircle {
                required property string modelData
                objectName: "color" + modelData
                hex: modelData
                selected: root.colorHex === modelData
                onClicked: root.colorPicked(modelData)
            }
        }
        Item { Layout.fillWidth: true }
    }

    component ColorCircle: MouseArea {
        id: circle
        property string hex
        property bool selected: false
        implicitWidth: 20
        implicitHeight: 20
        cursorShape: Qt.PointingHandCursor
        Accessible.role: Accessible.Button
        Accessible.name: circle.hex
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: YTheme.color(circle.hex)
            border.width: circle.selected ? 2 : 0.7
            border.color: circle.selected ? YTheme.textPrimary : YTheme.border
        }
    }
}
