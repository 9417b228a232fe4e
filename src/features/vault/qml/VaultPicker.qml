pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI
import Yorvane.Localization

// A choice among the board's companies or subscriptions (VaultChoice rows): the chosen title, or the
// placeholder; the list opens under the field on an opaque surface and closes on an outside click or Escape.
ComboBox {
    id: root

    property string placeholder
    property string chosenId
    signal chosen(string choiceId)

    implicitHeight: 30
    textRole: "title"
    valueRole: "choiceId"
    currentIndex: indexOfValue(chosenId)
    onActivated: root.chosen(currentValue)

    contentItem: YText {
        leftPadding: 9
        verticalAlignment: Text.AlignVCenter
        text: root.currentIndex < 0 ? Loc.t(root.placeholder) : root.currentText
        color: root.currentIndex < 0 ? YTheme.textTertiary : YTheme.textPrimary
        size: 12.5
        elide: Text.ElideRight
    }
    indicator: YIcon {
        x: root.width - width - 8
        anchors.verticalCenter: root.verticalCenter
        name: "chevron.down"
        size: 10
    }
    background: Rectangle {
        radius: 7
        color: "transparent"
        border.color: root.activeFocus ? YTheme.accent : "transparent"
    }
    delegate: VaultPickerRow {
        width: ListView.view ? ListView.view.width : 200
        highlighted: root.highlightedIndex === index
    }
    popup: Popup {
        y: root.height + 4
        width: root.width
        implicitHeight: Math.min(implicitContentHeight + topPadding + bottomPadding, 260)
        padding: 6
        contentItem: ListView {
            implicitHeight: contentHeight
            clip: true
            model: root.popup.visible ? root.delegateModel : null
            currentIndex: root.highlightedIndex
            ScrollIndicator.vertical: ScrollIndicator {}
        }
        background: YRoundedSurfaceBackground {
            kind: YTheme.Card
            radius: 10
            fill: YTheme.popupSurface
            fillOpacity: 1
            stroke: true
            lineWidth: 0.6
            shadow: true
        }
    }
}
