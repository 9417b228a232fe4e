import QtQuick
import Yorvane.Style
import QtQuick.Templates as T
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Projects

// The rename sheet: the name as typed goes to the model, which trims it and skips an unchanged name.
Popup {
    id: root

    signal saveRequested(string name)

    function openWith(name) {
        field.text = name;
        open();
        field.forceActiveFocus();
        field.selectAll();
    }

    function save() {
        if (field.text.trim().length === 0)
            return;
        const name = field.text;
        close();
        saveRequested(name);
    }

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    padding: YTheme.cardPadding
    width: ProjectsMetrics.renameWidth
    closePolicy: Popup.CloseOnEscape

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
            text: Loc.t("Rename Project")
            size: ProjectsMetrics.cardNameSize
            weight: Font.DemiBold
        }
        YTextField {
            id: field
            objectName: "nameField"
            textKind: YTextLimits.Name
            font: YTheme.font(YTheme.textBody)
            Layout.fillWidth: true
            placeholderText: Loc.t("Project name")
            Accessible.name: placeholderText
            onAccepted: root.save()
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
                objectName: "save"
                text: Loc.t("Save")
                controlSize: YButtonStyle.Small
                enabled: field.text.trim().length > 0
                onClicked: root.save()
            }
        }
    }
}
