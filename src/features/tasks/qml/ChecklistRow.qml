pragma ComponentBehavior: Bound

import QtQuick
import Yorvane.Style
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Tasks

// One checklist item: tick it, rename it in place (double click or the pencil), move it up or down, remove it.
// Every change leaves through a signal; the owner passes the item back as the store returns it, and
// isMutating while a tick is in flight. Its texts are fixed English texts.
Item {
    id: root

    // A YChecklistItem (title, done).
    property var item: null
    property bool canMoveUp: false
    property bool canMoveDown: false
    property bool isMutating: false

    readonly property bool done: item ? item.done === true : false
    readonly property bool isEditing: editor.isEditing
    // The actions show for the keyboard too, while it is on this row, so that Tab reaches them from the box.
    readonly property bool keyboardInside: {
        for (let at = root.Window.activeFocusItem; at; at = at.parent) {
            if (at === root)
                return true;
        }
        return false;
    }
    readonly property bool actionsShown: hover.hovered || editor.isEditing || keyboardInside

    signal toggle()
    signal rename(string title)
    signal moveUp()
    signal moveDown()
    signal remove()

    // Edit mode with the current title, as a double click on it starts it.
    function beginRename() {
        editor.beginRename();
    }

    implicitWidth: content.implicitWidth + 16 + (actions.visible ? actions.width + content.spacing : 0)
    implicitHeight: content.implicitHeight + 10

    ChecklistRowModel {
        id: editor
        title: root.item ? root.item.title : ""
        onRenameRequested: title => root.rename(title)
    }

    HoverHandler {
        id: hover
    }

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: hover.hovered ? YTheme.hover : "transparent"
        Behavior on color {
            ColorAnimation { duration: 120; easing.type: Easing.OutQuad }
        }
    }

    component RowAction: AbstractButton {
        id: action

        property string systemImage
        property color tint: YTheme.textTertiary
        property real symbolSize: 8.5
        property string help

        focusPolicy: Qt.TabFocus
        Keys.onReturnPressed: action.clicked()
        Keys.onEnterPressed: action.clicked()
        YFocusRing { shown: action.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
        hoverEnabled: true
        implicitWidth: 18
        implicitHeight: 18
        ToolTip.visible: hovered
        ToolTip.delay: 600
        ToolTip.text: Loc.t(help)
        Accessible.name: Loc.t(action.help)
        contentItem: Item {
            YIcon {
                anchors.centerIn: parent
                name: action.systemImage
                size: action.symbolSize
                color: action.enabled ? action.tint : YTheme.opacity(action.tint, 0.35)
            }
        }
    }

    RowLayout {
        id: content
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8 + (actions.visible ? actions.width + spacing : 0)
        anchors.topMargin: 5
        anchors.bottomMargin: 5
        spacing: 9
        // While a change is in flight the row's content takes no input.
        enabled: !root.isMutating

        AbstractButton {
            id: checkBox
            objectName: "checkBox"
            Accessible.role: Accessible.CheckBox
            Accessible.name: root.item ? root.item.title : ""
            Accessible.checkable: true
            Accessible.checked: root.done
            implicitWidth: 22
            implicitHeight: 22
            focusPolicy: Qt.TabFocus
            Keys.onReturnPressed: checkBox.clicked()
            Keys.onEnterPressed: checkBox.clicked()
            YFocusRing { shown: checkBox.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
            opacity: root.isMutating ? 0.58 : 1
            contentItem: Item {
                YIcon {
                    anchors.centerIn: parent
                    name: root.done ? "checkmark.square.fill" : "square"
                    size: 13.5
                    color: root.done ? YTheme.success : YTheme.textTertiary
                    scale: root.done ? 1 : 0.96
                    Behavior on scale {
                        SpringAnimation { spring: 4; damping: 0.3 }
                    }
                }
            }
            onClicked: root.toggle()
        }

        YTextField {
            id: titleField
            objectName: "titleField"
            textKind: YTextLimits.Name
            Accessible.name: placeholderText
            visible: editor.isEditing
            Layout.fillWidth: true
            padding: 0
            text: editor.titleDraft
            placeholderText: Loc.t("Checklist item")
            placeholderTextColor: YTheme.textTertiary
            color: YTheme.textPrimary
            font: YTheme.font(12.5)
            background: Item {}
            onVisibleChanged: if (visible) forceActiveFocus()
            onTextEdited: editor.titleDraft = text
            onAccepted: editor.commitRename()
            onActiveFocusChanged: if (!activeFocus) editor.focusLost()
        }
        YText {
            id: titleText
            objectName: "titleText"
            visible: !editor.isEditing
            Layout.fillWidth: true
            text: root.item ? root.item.title : ""
            size: 12.5
            color: root.done ? YTheme.textTertiary : YTheme.textPrimary
            font.strikeout: root.done
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            // A double click is the pointer's shortcut to "Rename item", which Tab reaches.
            readonly property bool secondWayToControl: true

            TapHandler {
                acceptedButtons: Qt.LeftButton
                onDoubleTapped: editor.beginRename()
            }
        }
    }

    // The hover-only actions sit at the trailing end, placed by anchors at once rather than by a later layout
    // pass: a click aimed at the box the moment the pointer arrives still reaches the box.
    Row {
        id: actions
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        visible: root.actionsShown
        enabled: !root.isMutating
        spacing: 4
        Row {
            visible: editor.isEditing
            spacing: 4
            RowAction {
                systemImage: "xmark"
                help: "Cancel"
                onClicked: editor.cancelRename()
            }
            RowAction {
                systemImage: "checkmark"
                tint: YTheme.accent
                help: "Save"
                onClicked: editor.commitRename()
            }
        }
        Row {
            visible: !editor.isEditing
            spacing: 4
            RowAction {
                systemImage: "chevron.up"
                help: "Move up"
                enabled: root.canMoveUp
                onClicked: root.moveUp()
            }
            RowAction {
                systemImage: "chevron.down"
                help: "Move down"
                enabled: root.canMoveDown
                onClicked: root.moveDown()
            }
            RowAction {
                systemImage: "pencil"
                symbolSize: 9
                help: "Rename item"
                onClicked: editor.beginRename()
            }
            RowAction {
                systemImage: "xmark"
                help: "Remove item"
                onClicked: root.remove()
            }
        }
    }
}
