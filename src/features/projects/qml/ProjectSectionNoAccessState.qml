import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Projects

// A card filling the section area that says one section is switched off for the user.
Item {
    id: root

    property string title
    property string message
    property string systemImage

    YRoundedSurfaceBackground {
        anchors.fill: parent
        kind: YTheme.Card
        radius: YTheme.radiusCard
        stroke: true
        lineWidth: YTheme.strokeControl
        shadow: true
    }
    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(ProjectsMetrics.noAccessMessageWidth, parent.width - 2 * ProjectsMetrics.blockPadding)
        spacing: YTheme.spaceL
        Item {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: ProjectsMetrics.noAccessCircle
            implicitHeight: ProjectsMetrics.noAccessCircle
            YCircleSurfaceBackground {
                anchors.fill: parent
                kind: YTheme.Control
                stroke: true
                lineWidth: YTheme.strokeControl
            }
            YIcon {
                anchors.centerIn: parent
                name: root.systemImage
                size: ProjectsMetrics.blockIconLarge
                color: YTheme.textTertiary
            }
        }
        YText {
            Layout.alignment: Qt.AlignHCenter
            text: Loc.t(root.title)
            size: ProjectsMetrics.cardNameSize
            weight: Font.DemiBold
        }
        YText {
            Layout.fillWidth: true
            text: Loc.t(root.message)
            size: YTheme.textCaption
            color: YTheme.textTertiary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }
}
