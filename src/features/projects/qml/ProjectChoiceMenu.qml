pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Projects

// A button that opens a menu of choices ({ value, title }). As a field it shows the current choice's title with
// a chevron on a control surface; otherwise it is a borderless label with a symbol. The current choice carries
// a checkmark (`markCurrent`) or is disabled (`disableCurrent`); choosing leaves through `chosen`.
AbstractButton {
    id: root

    property var options: []
    property string current
    property string title
    property string systemImage
    property bool fieldLook: true
    property bool markCurrent: true
    property bool disableCurrent: false

    signal chosen(string value)

    Layout.fillWidth: fieldLook
    implicitHeight: fieldLook ? ProjectTeamMetrics.menuHeight : label.implicitHeight
    implicitWidth: label.implicitWidth + (fieldLook ? 2 * ProjectTeamMetrics.fieldPaddingX : 0)
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    Accessible.name: Loc.t(root.title)
    onClicked: menu.open()

    background: YRoundedSurfaceBackground {
        visible: root.fieldLook
        kind: YTheme.Control
        radius: YTheme.radiusControl
        stroke: true
        lineWidth: ProjectTeamMetrics.fieldStroke
    }

    RowLayout {
        id: label
        anchors.fill: parent
        anchors.leftMargin: root.fieldLook ? ProjectTeamMetrics.fieldPaddingX : 0
        anchors.rightMargin: root.fieldLook ? ProjectTeamMetrics.fieldPaddingX : 0
        spacing: root.fieldLook ? YTheme.spaceS : ProjectTeamMetrics.badgeInnerSpacing
        YIcon {
            visible: !root.fieldLook && root.systemImage.length > 0
            name: root.systemImage
            size: ProjectTeamMetrics.menuLabelText
            color: root.hovered ? YTheme.accent : YTheme.textSecondary
        }
        YText {
            Layout.fillWidth: root.fieldLook
            text: Loc.t(root.title)
            size: root.fieldLook ? ProjectTeamMetrics.menuText : ProjectTeamMetrics.menuLabelText
            weight: Font.DemiBold
            color: root.hovered && !root.fieldLook ? YTheme.accent : YTheme.textSecondary
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        YIcon {
            visible: root.fieldLook
            name: "chevron.down"
            size: ProjectTeamMetrics.menuChevron
            color: YTheme.textTertiary
        }
    }

    Menu {
        id: menu
        objectName: "choiceMenu"
        y: root.height
        // Opaque in every preset, in the theme's colours.
        background: Rectangle {
            implicitWidth: ProjectTeamMetrics.menuWidth
            color: YTheme.popupSurface
            radius: YTheme.radiusControl
            border.width: ProjectTeamMetrics.fieldStroke
            border.color: YTheme.border
        }
        Repeater {
            model: root.options
            MenuItem {
                id: choice
                required property var modelData
                objectName: "choice-" + modelData.value
                readonly property bool isCurrent: modelData.value === root.current
                text: Loc.t(modelData.title)
                enabled: !(root.disableCurrent && isCurrent)
                onTriggered: root.chosen(modelData.value)
                background: Rectangle {
                    color: choice.highlighted ? YTheme.hover : "transparent"
                    radius: ProjectTeamMetrics.menuItemRadius
                }
                contentItem: RowLayout {
                    spacing: YTheme.spaceS
                    YIcon {
                        visible: root.markCurrent
                        name: "checkmark"
                        size: ProjectTeamMetrics.menuLabelText
                        color: YTheme.textPrimary
                        opacity: choice.isCurrent ? 1 : 0
                    }
                    YText {
                        Layout.fillWidth: true
                        text: choice.text
                        color: choice.enabled ? YTheme.textPrimary : YTheme.textTertiary
                    }
                }
            }
        }
    }
}
