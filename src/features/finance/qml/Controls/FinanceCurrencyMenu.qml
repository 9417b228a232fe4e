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

        delegate: AbstractButton {
            id: row
            required property string modelData
            width: list.width
            implicitHeight: FinanceMetrics.currencyRowHeight
            hoverEnabled: true
            onClicked: {
                popup.chosen(modelData);
                popup.close();
            }
            background: Rectangle {
                radius: YTheme.radiusRow
                color: row.hovered ? YTheme.hover : "transparent"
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
