pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization

// A menu of a member row, or its locked face with the reason as help. The entry holding the stored value,
// and every entry while a change is saved, cannot be chosen.
Item {
    id: root

    // English, looked up here as the entries are.
    property string label
    // What the menu sets ("Role"), for a screen reader.
    property string title
    property string systemImage
    property string lockText
    property string current
    // {value, title} entries in menu order.
    property var options: []
    property bool busy: false

    signal chosen(string value)

    implicitWidth: 98
    implicitHeight: 26

    YRoundedSurfaceBackground {
        anchors.fill: parent
        kind: YTheme.Control
        radius: 8
        stroke: true
        shadow: false
    }

    // A locked menu stays on Tab's way, so that a person with the keyboard or a screen reader learns why it
    // does not open.
    AbstractButton {
        id: opener
        objectName: "rowMenuButton"
        anchors.fill: parent
        hoverEnabled: true
        focusPolicy: Qt.TabFocus
        Accessible.role: Accessible.ButtonMenu
        Accessible.name: Loc.t(root.label.length > 0 ? root.label : root.title)
        Accessible.description: root.lockText.length > 0 ? Loc.t(root.lockText) : Loc.t(root.title)
        Keys.onReturnPressed: opener.clicked()
        Keys.onEnterPressed: opener.clicked()
        background: Item {}
        // The face is the button's own, so that what it says and where it is clicked are one control.
        contentItem: Item {
            RowLayout {
                anchors.centerIn: parent
                spacing: 5
                YIcon {
                    name: root.lockText.length > 0 ? "lock.fill" : root.systemImage
                    size: 10
                    color: root.lockText.length > 0 ? YTheme.textTertiary : YTheme.textSecondary
                }
                YText {
                    visible: root.label.length > 0
                    text: Loc.t(root.label)
                    size: 10.8
                    weight: Font.DemiBold
                    color: root.lockText.length > 0 ? YTheme.textTertiary : YTheme.textPrimary
                    elide: Text.ElideRight
                    Layout.maximumWidth: Math.max(0, root.width - 26)
                }
            }
        }
        YFocusRing {
            shown: opener.visualFocus
            radius: 8 + YTheme.strokeFocusRing
        }
        onClicked: {
            if (root.lockText.length === 0)
                menu.popup(root, 0, root.height + 2);
        }
        ToolTip.visible: (hovered || visualFocus) && root.lockText.length > 0
        ToolTip.text: Loc.t(root.lockText)
        HoverHandler {
            cursorShape: root.lockText.length > 0 ? Qt.ArrowCursor : Qt.PointingHandCursor
        }
    }

    Menu {
        id: menu
        objectName: "rowMenu"
        // Opened from the keyboard, it gives the keyboard back to its button.
        property bool fromKeyboard: false
        onAboutToShow: fromKeyboard = opener.activeFocus
        onClosed: {
            if (fromKeyboard)
                opener.forceActiveFocus(Qt.TabFocusReason);
            fromKeyboard = false;
        }
        background: YRoundedSurfaceBackground {
            implicitWidth: 160
            kind: YTheme.Card
            radius: 10
            fill: YTheme.popupSurface
            fillOpacity: 1
            stroke: true
            shadow: true
        }
        Repeater {
            model: root.options
            delegate: MenuItem {
                id: entry
                required property var modelData
                objectName: "rowMenuItem"
                text: Loc.t(entry.modelData.title)
                enabled: !root.busy && entry.modelData.value !== root.current
                contentItem: YText {
                    text: entry.text
                    color: entry.enabled ? YTheme.textPrimary : YTheme.textTertiary
                }
                background: Rectangle {
                    radius: 6
                    color: entry.highlighted ? YTheme.hover : "transparent"
                }
                onTriggered: root.chosen(entry.modelData.value)
            }
        }
    }
}
