import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.App

// One module of the sidebar: the wide row of the expanded sidebar, or only the symbol (with the title as
// its tooltip) on the collapsed rail.
AbstractButton {
    id: row

    required property shellModule entry
    property bool selected: false
    property bool compact: false

    objectName: "module_" + entry.module
    hoverEnabled: true
    text: Loc.t(entry.title)
    Accessible.selectable: true
    Accessible.selected: selected
    // Return and Enter act as Space does, as on every desktop button.
    Keys.onReturnPressed: row.clicked()
    Keys.onEnterPressed: row.clicked()
    leftPadding: compact ? 0 : YTheme.spaceL
    rightPadding: leftPadding
    topPadding: compact ? 0 : YTheme.spaceM
    bottomPadding: topPadding
    implicitWidth: compact ? YTheme.stripButtonWidth : implicitContentWidth + leftPadding + rightPadding
    implicitHeight: compact ? YTheme.stripButtonHeight : implicitContentHeight + topPadding + bottomPadding

    ToolTip.visible: compact && hovered
    ToolTip.delay: 600
    ToolTip.text: Loc.t(entry.title)

    background: Rectangle {
        radius: YTheme.radiusControl
        color: row.selected ? YTheme.accentSoft : (row.hovered ? YTheme.hover : "transparent")
        YFocusRing {
            shown: row.visualFocus
            radius: YTheme.radiusControl + YTheme.strokeFocusRing
        }
    }

    contentItem: RowLayout {
            spacing: YTheme.spaceXl

            Item {
                Layout.preferredWidth: row.compact ? row.width : YTheme.iconFrameSize
                Layout.preferredHeight: YTheme.iconFrameSize
                YIcon {
                    anchors.centerIn: parent
                    name: row.entry.icon
                    size: row.compact ? YTheme.iconStrip : YTheme.iconTile
                    color: row.selected ? YTheme.textPrimary : YTheme.textSecondary
                }
            }
            YText {
                visible: !row.compact
                Layout.fillWidth: true
                text: Loc.t(row.entry.title)
                size: YTheme.textPopoverTitle
                weight: row.selected ? Font.DemiBold : Font.Normal
                color: YTheme.textPrimary
                elide: Text.ElideRight
            }
    }
}
