import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Projects

// Tells the person what the store on this computer found wrong with one of its files, with the file's full
// path in text they can select and copy. It opens as soon as the model has a notice; "OK" and Escape put the
// notice away.
Popup {
    id: root
    objectName: "localStoreNoticeDialog"

    required property LocalStoreNoticeModel model

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    padding: YTheme.cardPadding
    width: ProjectsMetrics.dialogWidth
    closePolicy: Popup.CloseOnEscape
    visible: root.model.shown
    onOpened: okButton.forceActiveFocus(Qt.OtherFocusReason)
    onClosed: root.model.dismiss()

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
        objectName: "localStoreNotice"
        width: parent.width
        spacing: YTheme.spaceXl
        YText {
            objectName: "localStoreNoticeTitle"
            Layout.fillWidth: true
            text: root.model.title
            size: YTheme.textHeading
            weight: Font.DemiBold
            wrapMode: Text.Wrap
        }
        // Selectable, so that the path can be copied into a file manager or a terminal.
        TextEdit {
            objectName: "localStoreNoticeText"
            Layout.fillWidth: true
            text: root.model.text
            textFormat: TextEdit.PlainText
            readOnly: true
            selectByMouse: true
            selectByKeyboard: true
            persistentSelection: true
            wrapMode: TextEdit.Wrap
            color: YTheme.textSecondary
            selectionColor: YTheme.selectedFill
            selectedTextColor: YTheme.selectedContent
            font.family: YTheme.fontFamily
            font.pixelSize: YTheme.textCaption
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        RowLayout {
            Layout.fillWidth: true
            Item { Layout.fillWidth: true }
            YButton {
                id: okButton
                objectName: "localStoreNoticeOk"
                text: Loc.t("OK")
                variant: YButtonStyle.Primary
                controlSize: YButtonStyle.Small
                onClicked: root.close()
            }
        }
    }
}
