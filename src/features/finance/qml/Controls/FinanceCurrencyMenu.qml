pragma ComponentBehavior: Bound

import QtQuick
import Yorvane.Style
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// The currency menu of the amount fields: a search field over the preferred codes first, then every other
// current code, each with its name in the application language. Typing narrows the list (codes that begin with
// the text lead), Up and Down move through it, Return or a click chooses a row, emitting `chosen` with the
// code, and closes. However it closes, the keyboard goes back to the control that opened it.
Popup {
    id: popup

    signal chosen(string code)

    width: FinanceMetrics.currencyMenuWidth
    height: FinanceMetrics.currencyMenuHeight
    padding: YTheme.spaceXs
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
    // A field near the window's edge would push the menu past it: the popup is moved back inside by this.
    margins: YTheme.spaceS
    // Nothing shows through the menu.
    background: Rectangle {
        color: YTheme.popupSurface
        radius: YTheme.radiusControl
        border.width: YTheme.strokeHairline
        border.color: YTheme.border
    }

    onAboutToShow: search.text = ""
    onOpened: search.forceActiveFocus()
    onClosed: {
        const opener = popup.parent as Item;
        if (opener)
            opener.forceActiveFocus(Qt.PopupFocusReason);
    }

    function choose(code: string) {
        popup.chosen(code);
        popup.close();
    }
    function chooseCurrent() {
        if (list.currentIndex >= 0 && list.currentIndex < list.count)
            popup.choose(list.model[list.currentIndex]);
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: YTheme.spaceXs

        TextField {
            id: search
            objectName: "currencySearch"
            Layout.fillWidth: true
            focus: true
            placeholderText: Loc.t("Search currencies")
            placeholderTextColor: YTheme.textTertiary
            Accessible.name: placeholderText
            font: YTheme.font(YTheme.textCaption)
            color: YTheme.textPrimary
            leftPadding: YTheme.spaceM
            rightPadding: YTheme.spaceM
            background: YSurface { kind: YTheme.Control; radius: YTheme.radiusRow }
            onTextChanged: list.currentIndex = 0
            Keys.onUpPressed: list.decrementCurrentIndex()
            Keys.onDownPressed: list.incrementCurrentIndex()
            Keys.onReturnPressed: popup.chooseCurrent()
            Keys.onEnterPressed: popup.chooseCurrent()
        }

        ListView {
            id: list
            objectName: "currencyList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: popup.opened ? FinancePresentation.currencyCodesMatching(search.text, Loc.languageCode) : []
            boundsBehavior: Flickable.StopAtBounds
            highlightMoveDuration: 0
            keyNavigationWraps: false

            delegate: AbstractButton {
                id: row
                required property string modelData
                required property int index
                objectName: "currencyRow"
                Accessible.role: Accessible.MenuItem
                Accessible.name: FinancePresentation.currencyMenuRow(row.modelData, Loc.languageCode)
                focusPolicy: Qt.NoFocus
                width: list.width
                implicitHeight: FinanceMetrics.currencyRowHeight
                hoverEnabled: true
                onClicked: popup.choose(row.modelData)
                background: Rectangle {
                    radius: YTheme.radiusRow
                    color: row.hovered || row.ListView.isCurrentItem ? YTheme.hover : "transparent"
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

            YText {
                objectName: "noCurrencyMatch"
                anchors.centerIn: parent
                width: parent.width - 2 * YTheme.spaceM
                visible: list.count === 0 && search.text.trim().length > 0
                text: Loc.t("No currency matches this search.")
                size: YTheme.textCaption
                color: YTheme.textTertiary
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
        }
    }
}
