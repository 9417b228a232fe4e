import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI
import Yorvane.Finance

// The opaque popup that shows the calendar below the field it belongs to.
Popup {
    id: popup

    property date selection

    signal selectionEdited(date selection)

    padding: 0
    // A field near the window's edge would push the calendar past it: the popup is moved back inside by this.
    margins: YTheme.spaceS
    // The keyboard moves into the calendar, so that Escape closes it and Tab walks its days.
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
    // The keyboard goes back to the field that opened the calendar, so that a person who closed it with
    // Escape or chose a day goes on from there.
    onClosed: {
        const opener = popup.parent as Item;
        if (opener)
            opener.forceActiveFocus(Qt.PopupFocusReason);
    }
    // Nothing shows through the popover.
    background: Rectangle { color: YTheme.popupSurface; radius: YTheme.radiusControl }

    FinanceCalendarPopover {
        objectName: "financeCalendar"
        focus: true
        selection: popup.selection
        onSelectionEdited: selection => popup.selectionEdited(selection)
        onClosed: popup.close()
    }
}
