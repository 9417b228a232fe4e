import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Projects

// The sheet that creates a company or client for the selected project. It stays open with the error when the
// save fails; every opening starts empty.
Popup {
    id: root

    property bool saving: false
    property string error

    signal saveRequested(string type, string name, string website, string notes)

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    padding: YTheme.cardPadding
    width: ProjectsMetrics.sheetWidth
    closePolicy: Popup.CloseOnEscape

    onOpened: {
        error = "";
        typeChoice.currentIndex = 0;
        nameField.text = "";
        websiteField.text = "";
        notesField.text = "";
        nameField.forceActiveFocus();
    }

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
            text: Loc.t("New Company or Client")
            size: YTheme.textCardTitle
            weight: Font.DemiBold
        }
        ComboBox {
            id: typeChoice
            Layout.fillWidth: true
            textRole: "title"
            valueRole: "value"
            model: [{ value: "company", title: Loc.t("Company") }, { value: "client", title: Loc.t("Client") }]
        }
        TextField {
            id: nameField
            Layout.fillWidth: true
            placeholderText: Loc.t("Name")
        }
        TextField {
            id: websiteField
            Layout.fillWidth: true
            placeholderText: Loc.t("Website")
        }
        TextField {
            id: notesField
            Layout.fillWidth: true
            placeholderText: Loc.t("Notes")
        }
        YText {
            Layout.fillWidth: true
            visible: root.error.length > 0
            text: Loc.t(root.error)
            size: YTheme.textCaption
            color: YTheme.warning
            wrapMode: Text.Wrap
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: YTheme.spaceM
            Item { Layout.fillWidth: true }
            YButton {
                text: Loc.t("Cancel")
                variant: YButtonStyle.Secondary
                controlSize: YButtonStyle.Small
                onClicked: root.close()
            }
            YButton {
                text: Loc.t("Save")
                controlSize: YButtonStyle.Small
                enabled: !root.saving && nameField.text.trim().length > 0
                onClicked: {
                    root.error = "";
                    root.saveRequested(typeChoice.currentValue, nameField.text, websiteField.text, notesField.text);
                }
            }
        }
    }
}
