import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Roadmap

// In place of the list when the roadmap could not be read: the message as it came and "Retry".
Item {
    id: root

    property string message

    signal retry()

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
        width: Math.min(RoadmapMetrics.stateMessageWidth, root.width - 2 * YTheme.spaceXl)
        spacing: YTheme.spaceL

        Item {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: RoadmapMetrics.stateDisc
            implicitHeight: RoadmapMetrics.stateDisc
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: YTheme.opacity(YTheme.warning, RoadmapMetrics.tintSoftOpacity)
            }
            YIcon {
                anchors.centerIn: parent
                name: "exclamationmark.triangle"
                size: RoadmapMetrics.stateIcon
                color: YTheme.warning
            }
        }
        YText {
            Layout.alignment: Qt.AlignHCenter
            text: Loc.t("Could not load roadmap")
            size: RoadmapMetrics.stateTitle
            weight: Font.DemiBold
        }
        YText {
            objectName: "loadErrorMessage"
            Layout.fillWidth: true
            text: root.message
            size: RoadmapMetrics.stateMessage
            color: YTheme.textTertiary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
        }
        YButton {
            objectName: "retryButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 2
            text: Loc.t("Retry")
            variant: YButtonStyle.Secondary
            controlSize: YButtonStyle.Small
            onClicked: root.retry()
        }
    }
}
