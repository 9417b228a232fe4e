import QtQuick
import Yorvane.UI

// A count on a faint capsule in its tint. Every count shows, zero and negative ones too: hiding the badge is
// the owner's choice.
Rectangle {
    id: badge

    property int count: 0
    property color tint: YTheme.accent

    implicitWidth: number.implicitWidth + 2 * SettingsControlMetrics.badgePaddingX
    implicitHeight: number.implicitHeight + 2 * SettingsControlMetrics.badgePaddingY
    radius: height / 2
    color: YTheme.opacity(tint, SettingsControlMetrics.tintFillOpacity)

    YText {
        id: number
        objectName: "badgeCount"
        anchors.centerIn: parent
        text: badge.count.toString()
        size: SettingsControlMetrics.badgeText
        weight: Font.DemiBold
        color: badge.tint
    }
}
