import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI
import Yorvane.Localization

// The small button that collapses or expands a sidebar. It asks its owner to flip `collapsed` (`toggled`);
// the owner animates the change.
AbstractButton {
    id: control

    property bool collapsed: false
    property string helpText
    property string expandedIcon: "sidebar.leading"
    property string collapsedIcon: "sidebar.trailing"

    signal toggled()

    implicitWidth: YTheme.toggleWidth
    implicitHeight: YTheme.toggleHeight
    hoverEnabled: true
    text: collapsed ? Loc.t("Expand sidebar") : helpText
    // Return and Enter act as Space does, as on every desktop button.
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()
    onClicked: control.toggled()

    ToolTip.visible: hovered
    ToolTip.delay: 600
    // Shown verbatim while collapsed, in every language.
    ToolTip.text: control.text

    background: Rectangle {
        radius: YTheme.radiusRow
        color: control.hovered ? YTheme.accentSoft : "transparent"
        border.width: YTheme.strokeControl
        border.color: control.hovered ? YTheme.opacity(YTheme.accent, 0.3) : "transparent"
        YFocusRing {
            shown: control.visualFocus
            radius: YTheme.radiusRow + YTheme.strokeFocusRing
        }
    }

    contentItem: Item {
        YIcon {
            anchors.centerIn: parent
            name: control.collapsed ? control.collapsedIcon : control.expandedIcon
            size: YTheme.iconM
            color: control.hovered ? YTheme.accent : YTheme.textSecondary
        }
    }
}
