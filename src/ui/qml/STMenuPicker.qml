pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization

// A compact pull-down picker: the chosen option's looked-up title (and symbol, when the options have
// symbols) on the control surface, opening a menu of every option in order with a checkmark on the chosen
// one. `options` are PickerOption values or objects with their keys; `title` and `icon` are the selection's,
// given by the owner, so a selection that is not among the options still shows its title. Choosing an option
// only reports it.
Item {
    id: root

    property alias options: optionList.options
    // Or the options as a model of PickerOption rows the owner keeps.
    property alias optionModel: optionList.optionModel
    property string selectedValue
    property string title
    property string icon
    property bool showsIcons: false
    // The option titles are names already given in the person's language (languages, weekdays): shown as they
    // are, not looked up again.
    property bool titlesLocalized: false
    property color tint: YTheme.textPrimary

    signal picked(string value)

    SearchPickerModel {
        id: optionList
    }

    function openMenu() {
        menu.popup(root, 0, root.height + YTheme.spaceXs);
    }

    // A click takes the keyboard too, as a stock combo box does, so that the menu gives it back here when it
    // closes (Escape included); no ring for the pointer's focus. The keyboard given back by a key clears it
    // (PopupFocusReturn), as it gives a control its ring.
    property bool pointerFocus: false
    onActiveFocusChanged: if (!root.activeFocus && !menu.visible) root.pointerFocus = false

    // A combo box to the keyboard and to a screen reader: Tab reaches it, Space, Return or Down opens its menu.
    activeFocusOnTab: true
    Accessible.role: Accessible.ComboBox
    Accessible.name: pickerTitle.text
    Accessible.onPressAction: root.openMenu()
    Keys.onSpacePressed: root.openMenu()
    Keys.onReturnPressed: root.openMenu()
    Keys.onEnterPressed: root.openMenu()
    Keys.onDownPressed: root.openMenu()

    implicitWidth: label.implicitWidth + 2 * SettingsControlMetrics.pickerPaddingX
    implicitHeight: label.implicitHeight + 2 * SettingsControlMetrics.pickerPaddingY

    YRoundedSurfaceBackground {
        anchors.fill: parent
        kind: YTheme.Control
        radius: YTheme.radiusControl
        stroke: true
        shadow: false
        fill: opener.containsMouse || menu.visible ? YTheme.hover : undefined
        YFocusRing {
            shown: root.activeFocus && !root.pointerFocus
            radius: YTheme.radiusControl + YTheme.strokeFocusRing
        }
    }

    RowLayout {
        id: label
        anchors.centerIn: parent
        spacing: YTheme.spaceS

        YIcon {
            visible: root.showsIcons && root.icon.length > 0
            name: root.icon
            size: SettingsControlMetrics.pickerIcon
            color: root.tint
        }
        YText {
            id: pickerTitle
            objectName: "pickerTitle"
            text: root.titlesLocalized ? root.title : Loc.t(root.title)
            size: SettingsControlMetrics.pickerText
            weight: Font.Medium
            color: root.tint
        }
        YIcon {
            name: "chevron.up.chevron.down"
            size: SettingsControlMetrics.pickerChevron
            color: root.tint
            opacity: SettingsControlMetrics.pickerChevronOpacity
        }
    }

    MouseArea {
        id: opener
        objectName: "menuPickerButton"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            if (!root.activeFocus) {
                root.pointerFocus = true;
                root.forceActiveFocus(Qt.MouseFocusReason);
            }
            root.openMenu();
        }
    }

    Menu {
        id: menu
        objectName: "menuPickerMenu"
        padding: YTheme.spaceXs
        // As wide as its widest entry, so that no entry is cut short in a longer language, within the window.
        width: {
            var widest = Math.max(root.width, SettingsControlMetrics.menuMinWidth);
            for (var i = 0; i < menu.count; ++i) {
                if (menu.itemAt(i))
                    widest = Math.max(widest, menu.itemAt(i).implicitWidth + menu.leftPadding + menu.rightPadding);
            }
            return root.Window.width > 0 ? Math.min(widest, root.Window.width - 2 * YTheme.spaceL) : widest;
        }
        background: YRoundedSurfaceBackground {
            kind: YTheme.Card
            radius: SettingsControlMetrics.popoverRadius
            fill: YTheme.popupSurface
            fillOpacity: 1
            stroke: true
            lineWidth: YTheme.strokeControl
            shadow: true
        }

        // Entries are put in by their place, not in the order they are made: inside a screen made in slices
        // a later one may be finished first, so an entry goes after those before it that the menu holds already.
        Instantiator {
            id: entries
            model: optionList.rows
            onObjectAdded: (index, object) => {
                let at = 0;
                for (let before = 0; before < index; ++before) {
                    const entry = entries.objectAt(before);
                    if (entry && entry.menu === menu)
                        ++at;
                }
                menu.insertItem(at, object as MenuItem);
            }
            onObjectRemoved: (index, object) => menu.removeItem(object as MenuItem)
            delegate: MenuItem {
                id: item
                required property string value
                required property string title
                required property string symbol
                readonly property bool selected: value === root.selectedValue
                readonly property string mark: selected ? "checkmark" : (root.showsIcons ? symbol : "")
                objectName: "menuPickerItem"
                text: root.titlesLocalized ? item.title : Loc.t(item.title)
                Accessible.checkable: true
                Accessible.checked: item.selected
                leftPadding: YTheme.spaceM
                rightPadding: YTheme.spaceL
                topPadding: YTheme.spaceS
                bottomPadding: YTheme.spaceS
                onTriggered: root.picked(item.value)
                background: Rectangle {
                    radius: YTheme.radiusRow
                    color: item.highlighted ? YTheme.hover : "transparent"
                }
                contentItem: RowLayout {
                    spacing: YTheme.spaceS
                    Item {
                        objectName: "menuPickerCheckSlot"
                        implicitWidth: SettingsControlMetrics.optionCheckSlot
                        implicitHeight: SettingsControlMetrics.optionCheckSlot
                        YIcon {
                            anchors.centerIn: parent
                            visible: item.mark.length > 0
                            name: item.mark
                            size: SettingsControlMetrics.optionCheck
                            color: item.selected ? YTheme.accent : YTheme.textSecondary
                        }
                    }
                    // Every title starts right after the check column, whatever its length.
                    YText {
                        objectName: "menuPickerItemText"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignLeft
                        text: root.titlesLocalized ? item.title : Loc.t(item.title)
                        size: SettingsControlMetrics.pickerText
                        color: YTheme.textPrimary
                        elide: Text.ElideRight
                    }
                }
            }
        }
    }
}
