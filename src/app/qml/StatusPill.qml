import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization

// A short state word on a capsule in its tint, with an optional dot before it; prominent ones are filled more.
Rectangle {
    id: pill

    property string label
    property color tint: YTheme.textTertiary
    property bool withDot: false
    property bool prominent: false

    implicitWidth: content.implicitWidth + 2 * YTheme.spaceS
    implicitHeight: content.implicitHeight + 2 * YTheme.spaceXxs
    radius: height / 2
    color: YTheme.opacity(tint, prominent ? 0.22 : (YTheme.dark ? 0.14 : 0.10))
    border.width: YTheme.strokeHairline
    border.color: YTheme.opacity(tint, prominent ? 0.5 : 0.3)

    RowLayout {
        id: content
        anchors.centerIn: parent
        spacing: YTheme.spaceXs

        Rectangle {
            objectName: "pillDot"
            visible: pill.withDot
            implicitWidth: YTheme.spaceS
            implicitHeight: YTheme.spaceS
            radius: width / 2
            color: pill.tint
        }
        YText {
            text: Loc.t(pill.label)
            size: YTheme.textSectionTitle
            weight: Font.DemiBold
            color: pill.tint
            maximumLineCount: 1
        }
    }
}
