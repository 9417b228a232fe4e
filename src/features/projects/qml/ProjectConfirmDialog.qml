import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Projects

// A modal confirmation: the title, the message and one confirming button beside "Cancel". Any way of closing
// it other than the confirming button changes nothing.
Popup {
    id: root

    property string title
    property string message
    property string confirmLabel
    property bool destructive: false

    signal confirmed()

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    padding: YTheme.cardPadding
    width: ProjectsMetrics.dialogWidth
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    // The highlighted button takes the focus: Return presses it, Escape cancels.
    onOpened: confirmButton.forceActiveFocus(Qt.OtherFocusReason)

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
                objectName: "cancel"
                text: Loc.t("Cancel")
                variant: YButtonStyle.Secondary
                controlSize: YButtonStyle.Small
                onClicked: root.close()
            }
            YButton {
                id: confirmButton
                objectName: "confirm"
                text: Loc.t(root.confirmLabel)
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
