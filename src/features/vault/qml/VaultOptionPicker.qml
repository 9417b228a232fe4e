pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI

// A vault picker: the closed label, and under it a list of options on an opaque card that closes on a choice,
// an outside click or Escape. `options` is a list of VaultChoice rows or of objects with the same fields
// (choiceId, symbol, title, subtitle); the row whose id is `selectedId` carries the check mark. The list is
// lazy, so a long one costs only the rows in view.
AbstractButton {
    id: root

    property string title
    property string value
    property bool isPlaceholder: false
    property var options: []
    property string selectedId
    property real popupWidth: 244
    property real popupMaxHeight: 280
    readonly property bool showsOptions: popover.opened
    readonly property ListView optionList: list
    signal chosen(string choiceId)

    implicitHeight: 38
    Accessible.name: title
    onClicked: popover.opened ? popover.close() : popover.open()

    contentItem: VaultPickerLabel {
        title: root.title
        value: root.value
        isPlaceholder: root.isPlaceholder
    }
    background: Item {
        YFocusRing {
            shown: root.visualFocus
            radius: 8
        }
    }

    Popup {
        id: popover
        objectName: "vaultPickerPopover"
        y: root.height + 6
        margins: 8
        width: root.popupWidth
        height: Math.min(list.contentHeight + topPadding + bottomPadding, root.popupMaxHeight)
        padding: 8
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
        background: YRoundedSurfaceBackground {
            kind: YTheme.Card
            radius: 12
            fill: YTheme.popupSurface
            fillOpacity: 1
            stroke: true
            lineWidth: 0.6
            shadow: true
        }
        ListView {
            id: list
            objectName: "vaultPickerOptions"
            anchors.fill: parent
            clip: true
            spacing: 6
            boundsBehavior: Flickable.StopAtBounds
            model: popover.visible ? root.options : null
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
            delegate: VaultPickerOptionRow {
                required property var modelData
                width: ListView.view.width
                systemImage: modelData.symbol
                title: modelData.title
                subtitle: modelData.subtitle
                isSelected: modelData.choiceId === root.selectedId
                onClicked: {
                    popover.close();
                    root.chosen(modelData.choiceId);
                }
            }
        }
    }
}
