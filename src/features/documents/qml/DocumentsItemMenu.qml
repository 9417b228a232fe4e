pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Documents

// The "…" button of a card or row and the menu of what can be done with its item. Every entry acts at once;
// deleting a document asks first, through the board.
YClickable {
    id: root

    required property DocumentsBoardModel board
    // The DocumentsBrowserEntry the menu acts on.
    required property var entry
    readonly property var entries: DocumentsPresentation.menuEntries(root.entry.kind)
    // The menu, made on the first click: a menu made with every card and row was nearly half of what making one
    // cost as it scrolled into sight.
    property var menu: null
    // Whether the keyboard was on "…" when its menu opened: it goes back there when the menu closes.
    property bool keyboardWasHere: false

    function has(action) {
        return root.entries.some(e => e.action === action);
    }
    function run(action) {
        switch (action) {
        case "open": root.board.open(root.entry.id); break;
        case "rename": root.board.beginRename(root.entry.id); break;
        case "reveal": root.board.reveal(root.entry.id); break;
        case "delete": root.board.requestDelete(root.entry.id); break;
        }
    }

    objectName: "itemMenuButton"
    implicitWidth: 30
    implicitHeight: 28
    text: Loc.t("More actions")
    ToolTip.visible: root.hovered
    ToolTip.delay: 600
    ToolTip.text: root.text
    onClicked: {
        root.keyboardWasHere = root.activeFocus;
        if (!root.menu)
            root.menu = menuMaker.createObject(root);
        root.menu.popup(root, 0, root.height);
    }

    YRoundedSurfaceBackground {
        anchors.fill: parent
        kind: YTheme.Control
        radius: 8
        stroke: true
        lineWidth: 0.6
    }
    YIcon {
        anchors.centerIn: parent
        name: "ellipsis"
        size: 13
        color: YTheme.textSecondary
    }

    // Once the menu's own focus has gone back where it came from.
    Timer {
        id: focusAfterClose
        interval: 0
        onTriggered: {
            const focus = root.Window.activeFocusItem;
            if (focus === root)
                root.focusReason = Qt.TabFocusReason;
            else if (root.keyboardWasHere && (focus === null || focus === root.Window.contentItem))
                root.forceActiveFocus(Qt.TabFocusReason);
        }
    }

    Component {
        id: menuMaker
        Menu {
            id: itemMenu
            objectName: "itemMenu"
            // The keyboard comes back to "…" when the menu closes with no entry taken (Escape, a click outside),
            // and shows where it is with the button's ring; an entry's sheet keeps the keyboard it takes.
            onClosed: focusAfterClose.restart()
            // As wide as its widest entry, so that none is cut short in a longer language.
            width: {
                let widest = itemMenu.implicitWidth;
                for (let i = 0; i < itemMenu.count; ++i) {
                    const item = itemMenu.itemAt(i);
                    if (item)
                        widest = Math.max(widest, item.implicitWidth);
                }
                return widest;
            }
            MenuItem {
                objectName: "menuOpen"
                text: Loc.t("Preview")
                onTriggered: root.run("open")
            }
            MenuItem {
                objectName: "menuRename"
                text: Loc.t("Rename")
                visible: root.has("rename")
                height: visible ? implicitHeight : 0
                onTriggered: root.run("rename")
            }
            MenuItem {
                objectName: "menuReveal"
                text: Loc.t("Show in file manager")
                onTriggered: root.run("reveal")
            }
            MenuSeparator {
                visible: root.has("delete")
                height: visible ? implicitHeight : 0
            }
            MenuItem {
                objectName: "menuDelete"
                text: root.entry.kind === "folder" ? Loc.t("Remove Link") : Loc.t("Delete")
                visible: root.has("delete")
                height: visible ? implicitHeight : 0
                palette.windowText: YTheme.danger
                onTriggered: root.run("delete")
            }
        }
    }
}
