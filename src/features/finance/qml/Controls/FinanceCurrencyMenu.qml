pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// The currency menu of the amount fields: the preferred codes first, then every other current code, each with
// its name in the application language. Choosing a row emits `chosen` with the code and closes.
Popup {
    id: popup

    signal chosen(string code)

    width: FinanceMetrics.currencyMenuWidth
    height: FinanceMetrics.currencyMenuHeight
    padding: YTheme.spaceXs
    // The keyboard moves into the list: Up and Down go through the codes, Return chooses, Escape closes.
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
    // Nothing shows through the menu.
    background: Rectangle {
        color: YTheme.popupSurface
        radius: YTheme.radiusControl
        border.width: YTheme.strokeHairline
        border.color: YTheme.border
    }

    ListView {
        id: list
        anchors.fill: parent
        clip: true
        model: popup.opened ? FinancePresentation.currencyCodes() : []
        boundsBehavior: Flickable.StopAtBounds
        focus: true
        function chooseCurrent() {
            if (list.currentIndex < 0)
                return;
            popup.chosen(list.model[list.currentIndex]);
            popup.close();
        }
        Keys.onReturnPressed: list.chooseCurrent()
        Keys.onEnterPressed: list.chooseCurrent()

        delegate: AbstractButton {
            id: row
            required property string modelData
            Accessible.role: Accessible.MenuItem
            Accessible.name: FinancePresentation.currencyMenuRow(row.modelData, Loc.languageCode)
            focusPolicy: Qt.NoFocus
            width: list.width
            implicitHeight: FinanceMetrics.currencyRowHeight
            hoverEnabled: true
            onClicked: {
                popup.chosen(modelData);
                popup.close();
            }
            background: Rectangle {
                radius: YTheme.radiusRow
                color: row.hovered || (list.activeFocus && row.ListView.isCurrentItem) ? YTheme.hover : "transparent"
            }
            contentItem: YText {
                leftPadding: YTheme.spaceM
                text: FinancePresentation.currencyMenuRow(row.modelData, Loc.languageCode)
                size: YTheme.textCaption
                color: YTheme.textPrimary
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }
        }
    }
}
