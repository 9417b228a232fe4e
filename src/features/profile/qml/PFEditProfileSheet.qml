import QtQuick
import Yorvane.Style
import QtQuick.Templates as T
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Profile

// The display-name sheet. Made anew for each opening, so it starts from the stored name; the avatar follows
// the typing. Save hands the name over exactly as typed and closes at once; it waits for a name that is more
// than blanks. Cancel, Escape and the close symbol change nothing.
Popup {
    id: root

    property string storedName

    signal saveRequested(string name)

    function save() {
        if (!form.canSave)
            return;
        const name = form.name;
        close();
        saveRequested(name);
    }

    objectName: "editProfileSheet"
    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    padding: YTheme.spaceXl
    width: ProfileMetrics.sheetWidth
    closePolicy: Popup.CloseOnEscape
    onOpened: field.forceActiveFocus()

    ProfileNameSheetModel {
        id: form
        storedName: root.storedName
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

        RowLayout {
            Layout.fillWidth: true
            YText {
                text: Loc.t("Edit Display Name")
                size: ProfileMetrics.sheetTitleSize
                weight: Font.DemiBold
                color: YTheme.textPrimary
            }
            Item { Layout.fillWidth: true }
            AbstractButton {
                objectName: "closeSheet"
                implicitWidth: 20
                implicitHeight: 20
                Accessible.name: Loc.t("Close")
                contentItem: YIcon {
                    name: "xmark.circle.fill"
                    size: YTheme.iconM
                    color: YTheme.textTertiary
                }
                background: Item {}
                onClicked: root.close()
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: YTheme.spaceXl
            PFAvatarLarge {
                objectName: "sheetAvatar"
                name: form.avatarName
                size: ProfileMetrics.sheetAvatar
            }
            // A disabled button takes no hover, so the frame around it shows why it is off.
            Item {
                objectName: "photoButtonFrame"
                implicitWidth: photo.implicitWidth
                implicitHeight: photo.implicitHeight
                STSecondaryButton {
                    id: photo
                    objectName: "photoButton"
                    anchors.fill: parent
                    label: "Photo upload coming soon"
                    systemImage: "photo"
                    tint: YTheme.textPrimary
                    enabled: false
                }
                HoverHandler { id: photoHover }
                ToolTip.visible: photoHover.hovered
                ToolTip.text: Loc.t("Profile photo upload is not available yet.")
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 6
            YText {
                text: Loc.t("Display name")
                size: ProfileMetrics.sheetFieldLabelSize
                weight: Font.Medium
                color: YTheme.textSecondary
            }
            TextField {
                id: field
                objectName: "nameField"
                Layout.fillWidth: true
                text: form.name
                placeholderText: Loc.t("Your name")
                Accessible.name: placeholderText
                placeholderTextColor: YTheme.textTertiary
                color: YTheme.textPrimary
                font: YTheme.body
                selectByMouse: true
                leftPadding: YTheme.spaceL
                rightPadding: YTheme.spaceL
                topPadding: 9
                bottomPadding: 9
                onTextEdited: form.name = text
                // Return saves through the sheet's default action below.
                Keys.onReturnPressed: root.save()
                Keys.onEnterPressed: root.save()
                background: Item {
                    YRoundedSurfaceBackground {
                        anchors.fill: parent
                        kind: YTheme.Control
                        radius: ProfileMetrics.sheetFieldRadius
                        lineWidth: 0.6
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: ProfileMetrics.sheetFieldRadius
                        color: "transparent"
                        border.width: YTheme.strokeHairline
                        border.color: YTheme.border
                    }
                }
            }
        }

        STInfoRow {
            Layout.fillWidth: true
            icon: "lock.shield"
            text: "Display name is saved to your Yorvane profile. Profile photo upload is not available yet."
            tint: YTheme.textSecondary
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: YTheme.spaceM
            Item { Layout.fillWidth: true }
            YButton {
                objectName: "cancelSheet"
                text: Loc.t("Cancel")
                variant: YButtonStyle.Secondary
                controlSize: YButtonStyle.Small
                onClicked: root.close()
            }
            YButton {
                objectName: "saveSheet"
                text: Loc.t("Save")
                controlSize: YButtonStyle.Small
                enabled: form.canSave
                onClicked: root.save()
            }
        }
    }
}
