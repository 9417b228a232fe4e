import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Roadmap

// A failure above the roadmap's list, in the theme's warning colour; the message as it came. It cannot be
// dismissed: the next success of the board clears it.
Item {
    id: root

    property string message

    implicitWidth: row.implicitWidth + 2 * YTheme.spaceL
    implicitHeight: row.implicitHeight + 2 * YTheme.spaceL

    Rectangle {
        anchors.fill: parent
        radius: RoadmapMetrics.bannerRadius
        color: YTheme.opacity(YTheme.warning, RoadmapMetrics.bannerFillOpacity)
        border.width: RoadmapMetrics.bannerStroke
        border.color: YTheme.opacity(YTheme.warning, RoadmapMetrics.bannerStrokeOpacity)
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: YTheme.spaceL
        spacing: YTheme.spaceM
        YIcon {
            name: "exclamationmark.triangle"
            size: RoadmapMetrics.bannerIcon
            color: YTheme.warning
        }
        YText {
            objectName: "bannerText"
            Layout.fillWidth: true
            text: root.message
            size: RoadmapMetrics.bannerText
            color: YTheme.warning
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
        }
    }
}
