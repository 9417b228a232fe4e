import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization

// A modal confirmation: the title, the message and one confirming button beside "Cancel" (texts already
// translated). Any way of closing it other than the confirming button changes nothing; the keyboard starts
// on the button that changes nothing.
Popup {
    id: root

    property string title
    property string message
    property string confirmLabel
    property string cancelLabel: Loc.t("Cancel")
    property bool destructive: true

    signal confirmed()

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    padding: YTheme.cardPadding
    width: 400
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onOpened: cancelButton.forceActiveFocus(Qt.TabFocusReason)

    // The card's colour laid on the page's: nothing shows through a sheet, in the glass presets too.
    background: YRoundedSurfaceBackground {
        kind: YTheme.Card
        radius: YTheme.radiusCard
        fill: YTheme.popupSurface
        fillOpacity: 1
        stroke: true
        lineWidth: YTheme.strokeControl
        shadow: true
    }

    ColumnLayout {
        width: parent.width
        spacing: YTheme.spaceXl
        YText {
            Layout.fillWidth: true
            text: root.title
            size: YTheme.textHeading
            weight: Font.DemiBold
            wrapMode: Text.Wrap
        }
        YText {
            Layout.fillWidth: true
            text: root.message
            size: YTheme.textCaption
            color: YTheme.textSecondary
            wrapMode: Text.Wrap
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: YTheme.spaceM
            Item { Layout.fillWidth: true }
            YButton {
                id: cancelButton
                objectName: "cancel"
                text: root.cancelLabel
                variant: YButtonStyle.Secondary
                controlSize: YButtonStyle.Small
                onClicked: root.close()
            }
            YButton {
                objectName: "confirm"
                text: root.confirmLabel
                variant: YButtonStyle.Primary
                tint: root.destructive ? YTheme.danger : undefined
                controlSize: YButtonStyle.Small
                onClicked: {
                    root.close();
                    root.confirmed();
                }
            }
        }
    }
}
