import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization

// The way to the company's management for a person who belongs to a company: a row with the company's name
// above the workspace at the foot of the sidebar, or only the symbol (with the title as its tooltip) on the
// collapsed rail.
AbstractButton {
    id: shortcut

    property string companyName
    property bool selected: false
    property bool compact: false

    hoverEnabled: true
    text: Loc.t("Enterprise Management")
    Accessible.description: companyName
    Accessible.selectable: true
    Accessible.selected: selected
    // Return and Enter act as Space does, as on every desktop button.
    Keys.onReturnPressed: shortcut.clicked()
    Keys.onEnterPressed: shortcut.clicked()
    leftPadding: compact ? 0 : YTheme.spaceL
    rightPadding: leftPadding
    topPadding: compact ? 0 : YTheme.spaceM
    bottomPadding: topPadding
    implicitWidth: compact ? YTheme.stripButtonWidth : implicitContentWidth + leftPadding + rightPadding
    implicitHeight: compact ? YTheme.stripButtonHeight : implicitContentHeight + topPadding + bottomPadding

    // Whether the company's name is cut short on the row; then hovering the row tells the name whole instead.
    property bool companyCut: false
    readonly property bool tellsCompany: hovered && !compact && companyCut

    ToolTip.visible: hovered && !tellsCompany
    ToolTip.delay: 600
    ToolTip.text: Loc.t("Enterprise Management")

    background: Rectangle {
        radius: YTheme.radiusControl
        color: shortcut.selected ? YTheme.accentSoft : (shortcut.hovered ? YTheme.hover : "transparent")
        YFocusRing {
            shown: shortcut.visualFocus
            radius: YTheme.radiusControl + YTheme.strokeFocusRing
        }
    }

    YTextTip {
        shown: shortcut.tellsCompany
        text: shortcut.companyName
    }

    contentItem: RowLayout {
        spacing: YTheme.spaceL

        Item {
            Layout.preferredWidth: shortcut.compact ? shortcut.width : YTheme.iconFrameSize
            Layout.preferredHeight: YTheme.iconFrameSize
            YIcon {
                anchors.centerIn: parent
                name: "building.2.crop.circle"
                size: YTheme.iconStrip
                color: shortcut.selected ? YTheme.textPrimary : YTheme.info
            }
        }
        ColumnLayout {
            visible: !shortcut.compact
            Layout.fillWidth: true
            spacing: 1
            YText {
                Layout.fillWidth: true
                text: Loc.t("Enterprise Management")
                size: 12.5
                weight: shortcut.selected ? Font.DemiBold : Font.Medium
                color: YTheme.textPrimary
                elide: Text.ElideRight
            }
            YText {
                objectName: "enterpriseCompanyName"
                Layout.fillWidth: true
                text: shortcut.companyName
                size: 10.5
                weight: Font.Medium
                color: YTheme.textTertiary
                elide: Text.ElideRight
                onTruncatedChanged: shortcut.companyCut = truncated
            }
        }
    }
}
