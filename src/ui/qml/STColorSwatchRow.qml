import QtQuick
import QtQuick.Dialogs
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization

// A colour row: the looked-up label, the colour's hex text, a swatch of it and a button that opens the colour
// dialog without an opacity control. The text itself is not editable; a chosen colour is reported as
// "#RRGGBB" and the owner decides what to keep. A text that is no six or eight digit colour shows as grey.
RowLayout {
    id: root

    property string label
    property string hex
    // The colour the swatch and the dialog start from.
    readonly property color color: YTheme.color(root.hex)

    signal hexEdited(string hex)

    // Opens the dialog on the current colour.
    function choose() {
        dialog.selectedColor = root.color;
        dialog.open();
    }

    Layout.fillWidth: true
    spacing: YTheme.spaceXl

    YText {
        Layout.topMargin: SettingsControlMetrics.rowPaddingY
        Layout.bottomMargin: SettingsControlMetrics.rowPaddingY
        text: Loc.t(root.label)
        size: SettingsControlMetrics.rowTitle
        color: YTheme.textPrimary
    }
    Item { Layout.fillWidth: true }
    YText {
        objectName: "swatchHex"
        text: root.hex.toUpperCase()
        font.family: YTheme.monoFamily
        size: SettingsControlMetrics.swatchHex
        color: YTheme.textTertiary
    }
    Rectangle {
        objectName: "swatch"
        implicitWidth: SettingsControlMetrics.swatchWidth
        implicitHeight: SettingsControlMetrics.swatchHeight
        radius: SettingsControlMetrics.swatchRadius
        color: root.color
        border.width: YTheme.strokeHairline
        border.color: YTheme.border
    }
    Item {
        implicitWidth: SettingsControlMetrics.swatchPickerWidth
        implicitHeight: SettingsControlMetrics.swatchHeight
        YIcon {
            anchors.centerIn: parent
            name: "eyedropper.halffull"
            size: SettingsControlMetrics.rowIcon
            color: chooser.containsMouse ? YTheme.textPrimary : YTheme.textSecondary
        }
        MouseArea {
            id: chooser
            objectName: "swatchChooser"
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: root.choose()
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: Loc.t(root.label)
            Accessible.onPressAction: root.choose()
            Keys.onSpacePressed: root.choose()
            Keys.onReturnPressed: root.choose()
            Keys.onEnterPressed: root.choose()
            YFocusRing {
                shown: chooser.activeFocus
                radius: YTheme.radiusControl
            }
        }
    }

    ColorDialog {
        id: dialog
        objectName: "swatchDialog"
        title: Loc.t(root.label)
        onAccepted: root.hexEdited(YTheme.hexString(dialog.selectedColor))
    }
}
