import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Projects

// A card of the settings sheet: a header row with symbol, title and detail, then its content.
Item {
    id: root

    property string title
    property string detail
    property string systemImage
    default property alias content: body.data

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 2 * ProjectSettingsMetrics.sectionPadding

    YRoundedSurfaceBackground {
        anchors.fill: parent
        kind: YTheme.Card
        radius: YTheme.radiusCard
        stroke: true
        lineWidth: ProjectSettingsMetrics.circleStroke
        shadow: true
    }
    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: ProjectSettingsMetrics.sectionPadding
        spacing: YTheme.spaceXl
        RowLayout {
            Layout.fillWidth: true
            spacing: YTheme.spaceL
            Item {
                Layout.alignment: Qt.AlignTop
                implicitWidth: ProjectSettingsMetrics.iconFrame
                implicitHeight: ProjectSettingsMetrics.iconFrame
                YCircleSurfaceBackground {
                    anchors.fill: parent
                    kind: YTheme.Control
                    stroke: true
                    lineWidth: ProjectSettingsMetrics.circleStroke
                }
                YIcon {
                    anchors.centerIn: parent
                    name: root.systemImage
                    size: ProjectSettingsMetrics.iconSize
                    color: YTheme.accent
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                YText {
                    objectName: "sectionTitle"
                    Layout.fillWidth: true
                    text: root.title
                    size: ProjectSettingsMetrics.sectionTitle
                    weight: Font.DemiBold
                }
                YText {
                    Layout.fillWidth: true
                    text: root.detail
                    size: ProjectSettingsMetrics.sectionDetail
                    color: YTheme.textTertiary
                    wrapMode: Text.WordWrap
                }
            }
        }
        ColumnLayout {
            id: body
            Layout.fillWidth: true
            visible: children.length > 0
            spacing: YTheme.spaceL
        }
    }
}
