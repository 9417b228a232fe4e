import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Projects

// A card of the share pane with a symbol, a title and a subtitle above its content.
Item {
    id: root

    property string systemImage
    property string title
    property string subtitle
    default property alias content: body.data

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 2 * ProjectTeamMetrics.boxPadding

    YRoundedSurfaceBackground {
        anchors.fill: parent
        kind: YTheme.Card
        radius: YTheme.radiusCard
        stroke: true
        lineWidth: ProjectTeamMetrics.stroke
        shadow: true
    }
    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: ProjectTeamMetrics.boxPadding
        spacing: ProjectTeamMetrics.boxSpacing

        RowLayout {
            visible: root.title.length > 0
            spacing: YTheme.spaceS
            Item {
                implicitWidth: ProjectTeamMetrics.boxIconFrame
                implicitHeight: ProjectTeamMetrics.boxIconFrame
                YCircleSurfaceBackground {
                    anchors.fill: parent
                    kind: YTheme.Control
                    stroke: true
                    lineWidth: ProjectTeamMetrics.stroke
                }
                YIcon {
                    anchors.centerIn: parent
                    name: root.systemImage
                    size: ProjectTeamMetrics.boxIcon
                    color: YTheme.accent
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 1
                YText {
                    text: Loc.t(root.title)
                    size: ProjectTeamMetrics.boxTitle
                    weight: Font.DemiBold
                    color: YTheme.textPrimary
                }
                YText {
                    Layout.fillWidth: true
                    text: Loc.t(root.subtitle)
                    size: ProjectTeamMetrics.boxSubtitle
                    color: YTheme.textTertiary
                    wrapMode: Text.WordWrap
                }
            }
        }
        ColumnLayout {
            id: body
            Layout.fillWidth: true
            spacing: ProjectTeamMetrics.boxSpacing
        }
    }
}
