// The editor is a component of this file that the popover's Loader creates in this file's context (Qt 6.4
// cannot create it through the Loader once it is marked bound), so the linter is told that its names from this
// file are meant.
// qmllint disable unqualified

import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Workspace

// An entity's icon with a pencil badge; a click opens the icon editor in a popover below it, made afresh
// each time it opens.
AbstractButton {
    id: root

    // An EntityIconActions; typed loosely because the application hands in its own subclass.
    property var actions: null
    property string entityType: "workspace"
    property string entityId
    property string name
    // The icon to show (AbstractButton has an `icon` of its own).
    property entityIconState iconState
    property string fallbackSymbol
    property color fallbackColor: "transparent"
    property real size: 44
    property real cornerRadius: -1
    readonly property alias popover: popover
    readonly property real badgeDiameter: EntityIconPresentation.badgeDiameter(root.size)
    readonly property real badgeOffset: EntityIconPresentation.badgeOffset(root.size)

    implicitWidth: root.size
    implicitHeight: root.size
    padding: 0
    hoverEnabled: true
    ToolTip.visible: root.hovered && !popover.visible
    ToolTip.text: Loc.t("Change workspace icon")
    Accessible.name: root.ToolTip.text
    onClicked: popover.open()

    contentItem: Item {
        EntityIconView {
            objectName: "buttonIcon"
            anchors.fill: parent
            actions: root.actions
            entityType: root.entityType
            entityId: root.entityId
            name: root.name
            icon: root.iconState
            fallbackSymbol: root.fallbackSymbol
            fallbackColor: root.fallbackColor
            size: root.size
            cornerRadius: root.cornerRadius
        }
        Rectangle {
            objectName: "pencilBadge"
            width: root.badgeDiameter
            height: root.badgeDiameter
            x: root.size - width + root.badgeOffset
            y: root.size - height + root.badgeOffset
            radius: width / 2
            color: YTheme.primaryAction
            border.color: YTheme.surface
            border.width: 1.4
            YIcon {
                anchors.centerIn: parent
                name: "pencil"
                size: EntityIconPresentation.badgeFontSize(root.size)
                color: "white"
            }
        }
    }

    Popup {
        id: popover
        objectName: "iconEditorPopover"
        // Holds the keyboard while open, so that Escape closes it.
        focus: true
        y: root.height + 8
        x: root.width - popover.width
        width: 340
        padding: 0
        margins: 8
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
        // Nothing shows through the popover.
        background: Rectangle {
            color: YTheme.popupSurface
            radius: YTheme.radiusControl
            border.color: YTheme.border
            border.width: 1
        }
        contentItem: Loader {
            objectName: "iconEditorLoader"
            active: popover.visible
            sourceComponent: EntityIconEditor {
                actions: root.actions
                entityType: root.entityType
                entityId: root.entityId
                name: root.name
                icon: root.iconState
                fallbackSymbol: root.fallbackSymbol
                fallbackColor: root.fallbackColor
            }
        }
    }
}
