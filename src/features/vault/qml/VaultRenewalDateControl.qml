import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Vault

// The renewal day of the record editor: a button showing the day in the person's date format that opens the
// month calendar under it. It reads `value` (a "yyyy-MM-dd" key or blank) and reports picks through `edited`.
AbstractButton {
    id: root

    property string value
    readonly property bool showsPopover: popover.opened
    readonly property VaultRenewalDateModel model: dateModel
    signal edited(string value)

    implicitHeight: 38
    Accessible.name: Loc.t("Renewal date")
    onClicked: {
        if (popover.opened) {
            popover.close()
            return
        }
        dateModel.open()
        popover.open()
    }

    VaultRenewalDateModel {
        id: dateModel
        value: root.value
        languageCode: Loc.languageCode
        localePreferences: Loc.localePreferences
        onValueEdited: (value) => root.edited(value)
        onCloseRequested: popover.close()
    }

    contentItem: VaultPickerLabel {
        objectName: "vaultRenewalLabel"
        title: Loc.t("Renewal date")
        value: dateModel.displayText
        isPlaceholder: dateModel.isPlaceholder
    }
    background: Item {
        YFocusRing {
            shown: root.visualFocus
            radius: 8
        }
    }

    // Under the button, kept inside the window; an outside click or Escape closes it.
    Popup {
        id: popover
        y: root.height + 6
        margins: 8
        // Takes the keyboard, so Escape closes the calendar and leaves the sheet open.
        focus: true
        padding: 0
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
        background: Item {
        YFocusRing {
            shown: root.visualFocus
            radius: 8
        }
    }
        contentItem: VaultRenewalCalendarPopover {
            objectName: "vaultRenewalPopover"
            model: dateModel
        }
    }
}
