import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization

// The capsule naming where an event comes from, in the provider's colour (the primary text colour for the
// calendars of this computer).
Item {
    id: root

    property string name
    property string symbol
    // "#rrggbb", or empty for the primary text colour.
    property string colorText
    readonly property color tint: root.colorText.length > 0 ? root.colorText : YTheme.textPrimary

    implicitWidth: content.implicitWidth + 16
    implicitHeight: content.implicitHeight + 8

    YCapsuleSurfaceBackground {
        anchors.fill: parent
        kind: YTheme.Control
        fill: YTheme.opacity(root.tint, 0.1)
        stroke: true
        lineWidth: 0.6
        shadow: false
    }
    RowLayout {
        id: content
        anchors.centerIn: parent
        spacing: 5
        YIcon {
            name: root.symbol
            size: 10
            color: root.tint
        }
        YText {
            objectName: "providerName"
            text: Loc.t(root.name)
            size: 10.5
            weight: Font.DemiBold
            color: root.tint
        }
    }
}
