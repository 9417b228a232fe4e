import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI
import Yorvane.Localization

// A small round icon button of compact toolbars. An active one is filled with the preset's primary-action
// colour; otherwise it sits on the control circle. The tooltip and the name a screen reader hears are the
// help text in the person's language.
AbstractButton {
    id: root

    property string systemImage
    property string helpText
    property bool active: false

    implicitWidth: YTheme.cornerButtonSize
    implicitHeight: YTheme.cornerButtonSize
    hoverEnabled: true
    text: Loc.t(root.helpText)
    // Return and Enter act as Space does, as on every desktop button.
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    background: Item {
        YCircleSurfaceBackground {
            anchors.fill: parent
            kind: YTheme.Control
            fillOpacity: root.active ? 0 : undefined
            stroke: !root.active
            lineWidth: YTheme.strokeControl
        }
        YFocusRing {
            shown: root.visualFocus
            radius: width / 2
        }
        Rectangle {
            objectName: "activeFill"
            anchors.fill: parent
            visible: root.active
            radius: width / 2
            color: YTheme.primaryAction
        }
        Rectangle {
            // The glow under the filled circle, a point lower.
            anchors.fill: parent
            anchors.topMargin: 1
            anchors.bottomMargin: -1
            z: -1
            visible: root.active
            radius: width / 2
            color: YTheme.opacity(YTheme.primaryAction, 0.28)
        }
    }
    contentItem: Item {
        YIcon {
            objectName: "cornerSymbol"
            anchors.centerIn: parent
            name: root.systemImage
            size: YTheme.cornerButtonIcon
            color: root.active ? "white" : !root.enabled ? YTheme.opacity(YTheme.textTertiary, 0.6) : YTheme.textSecondary
        }
    }
    padding: 0
    ToolTip.visible: root.hovered && root.helpText.length > 0
    ToolTip.text: root.text
}
