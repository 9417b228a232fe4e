import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization

// A modal question before a destructive action: any way of closing it other than the confirming button
// changes nothing.
Popup {
    id: root

    property string title
    property string message
    property string confirmLabel
    property string cancelLabel: "Cancel"
    // A question whose safe answer is to stay (keep what was typed) starts the keyboard on that answer.
    property bool keyboardOnCancel: false

    signal confirmed()

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    padding: YTheme.cardPadding
    width: 420
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onOpened: if (keyboardOnCancel) cancelButton.forceActiveFocus(Qt.TabFocusReason)

    // Opaque in every preset: nothing shows through a dialog.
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
            text: Loc.t(root.title)
            size: YTheme.textHeading
            weight: Font.DemiBold
            wrapMode: Text.Wrap
        }
        YText {
            Layout.fillWidth: true
            text: Loc.t(root.message)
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
                objectName: "vaultConfirmCancel"
                text: Loc.t(root.cancelLabel)
                variant: YButtonStyle.Secondary
                onClicked: root.close()
            }
            YButton {
                objectName: "vaultConfirm"
                text: Loc.t(root.confirmLabel)
                tint: YTheme.danger
                onClicked: {
                    root.close();
                    root.confirmed();
                }
            }
        }
    }
}
