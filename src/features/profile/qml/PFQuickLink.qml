import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Profile

// A tile that leads to another page: an accent symbol, a title over a subtitle, and a chevron; its background
// lightens only while the pointer is over it.
AbstractButton {
    id: root

    property string symbol
    property string title
    property string subtitle

    Layout.fillWidth: true
    hoverEnabled: true
    leftPadding: YTheme.spaceXl
    rightPadding: YTheme.spaceXl
    topPadding: YTheme.spaceL
    bottomPadding: YTheme.spaceL
    Accessible.name: Loc.t(root.title)

    background: Rectangle {
        objectName: "linkBackground"
        radius: ProfileMetrics.linkRadius
        color: root.hovered ? YTheme.hover : YTheme.opacity(YTheme.surfaceMuted, ProfileMetrics.linkRestOpacity)
        border.width: YTheme.strokeHairline
        border.color: YTheme.border
    }

    contentItem: RowLayout {
        spacing: YTheme.spaceL
        Rectangle {
            implicitWidth: ProfileMetrics.linkTile
            implicitHeight: ProfileMetrics.linkTile
            radius: ProfileMetrics.linkTileRadius
            color: YTheme.opacity(YTheme.accent, ProfileMetrics.linkTileOpacity)
            YIcon {
                anchors.centerIn: parent
                name: root.symbol
                size: ProfileMetrics.linkIcon
                color: YTheme.accent
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 1
            YText {
                Layout.fillWidth: true
                text: Loc.t(root.title)
                size: ProfileMetrics.linkTitleSize
                weight: Font.Medium
                color: YTheme.textPrimary
                elide: Text.ElideRight
            }
            YText {
                Layout.fillWidth: true
                text: Loc.t(root.subtitle)
                size: ProfileMetrics.linkSubtitleSize
                color: YTheme.textTertiary
                elide: Text.ElideRight
            }
        }
        YIcon {
            name: "chevron.right"
            size: ProfileMetrics.linkChevron
            color: YTheme.textTertiary
        }
    }
}
