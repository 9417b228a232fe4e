import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Roadmap

// A roadmap without items.
Item {
    id: root

    implicitHeight: Math.max(RoadmapMetrics.stateMinHeight, column.implicitHeight + 2 * YTheme.spaceXl)

    YRoundedSurfaceBackground {
        anchors.fill: parent
        kind: YTheme.Card
        radius: RoadmapMetrics.stateRadius
        stroke: true
        lineWidth: RoadmapMetrics.stateStroke
        shadow: true
    }

    ColumnLayout {
        id: column
        anchors.centerIn: parent
        width: Math.max(0, root.width - 2 * YTheme.spaceXl)
        spacing: YTheme.spaceL

        Item {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: RoadmapMetrics.stateDisc
            implicitHeight: RoadmapMetrics.stateDisc
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: YTheme.opacity(YTheme.accent, RoadmapMetrics.tintSoftOpacity)
            }
            YIcon {
                anchors.centerIn: parent
                name: "map"
                size: RoadmapMetrics.stateIcon
                color: YTheme.accent
            }
        }
        YText {
            Layout.alignment: Qt.AlignHCenter
            text: Loc.t("No roadmap items yet")
            size: RoadmapMetrics.stateTitle
            weight: Font.DemiBold
        }
        YText {
            Layout.fillWidth: true
            text: Loc.t("Add phases or milestones for this project.")
            size: RoadmapMetrics.stateMessage
            color: YTheme.textTertiary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }
}
