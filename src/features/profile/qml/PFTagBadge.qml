import QtQuick
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Profile

// A small capsule of a symbol and a looked-up label in one tint; it keeps its full width rather than wrap or cut.
// `argument`, when given, fills the label's placeholder after the lookup.
Item {
    id: root

    property string label
    property string argument
    property string systemImage
    property color tint: YTheme.textSecondary

    implicitWidth: row.implicitWidth + 2 * ProfileMetrics.badgePaddingX
    implicitHeight: row.implicitHeight + 2 * ProfileMetrics.badgePaddingY

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: YTheme.opacity(root.tint, ProfileMetrics.badgeFillOpacity)
        border.width: YTheme.strokeHairline
        border.color: YTheme.opacity(root.tint, ProfileMetrics.badgeStrokeOpacity)
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: YTheme.spaceXs
        YIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: root.systemImage
            size: ProfileMetrics.badgeIcon
            color: root.tint
        }
        YText {
            objectName: "badgeLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: root.argument.length > 0 ? Loc.t(root.label).arg(root.argument) : Loc.t(root.label)
            size: ProfileMetrics.badgeText
            weight: Font.DemiBold
            color: root.tint
        }
    }
}
