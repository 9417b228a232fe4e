import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.Kit
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Workspace

// The icon editor the editor button opens: the picker of a built-in icon and colour, keeping the uploaded
// image, uploading a new PNG and resetting the icon. Every change goes through the actions; the icon shown
// everywhere changes once they report back.
Rectangle {
    id: root

    // An EntityIconActions; typed loosely because the application hands in its own subclass.
    property var actions: null
    property string entityType: "workspace"
    property string entityId
    property string name
    property entityIconState icon
    property string fallbackSymbol
    property color fallbackColor: "transparent"
    readonly property EntityIconEditorModel editor: editor

    implicitWidth: 340
    implicitHeight: column.implicitHeight + 2 * 14
    // The popover's own surface shows through.
    color: "transparent"

    EntityIconEditorModel {
        id: editor
        actions: root.actions
        entityType: root.entityType
        entityId: root.entityId
        icon: root.icon
        languageCode: Loc.languageCode
    }
    Component.onCompleted: editor.open()

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 14
        spacing: 14

        RowLayout {
            spacing: 12
            EntityIconView {
                objectName: "editorHeaderIcon"
                actions: root.actions
                entityType: root.entityType
                entityId: root.entityId
                name: root.name
                icon: root.icon
                fallbackSymbol: root.fallbackSymbol
                fallbackColor: root.fallbackColor
                size: 52
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 3
                YText {
                    text: Loc.t("Workspace Icon")
                    size: 14
                    weight: Font.DemiBold
                }
                YText {
                    Layout.fillWidth: true
                    text: root.name
                    size: 11.5
                    color: YTheme.textTertiary
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
        }

        EntityDefaultIconPicker {
            objectName: "iconPicker"
            Layout.fillWidth: true
            entityType: root.entityType
            iconKey: editor.selectedIconKey
            colorHex: editor.selectedColorHex
            name: root.name
            currentUploadedImage: editor.uploadedImage
            showsCurrentUploadedIcon: editor.hasUploadedIcon
            currentUploadedSelected: editor.currentUploadedSelected
            currentUploadedIsLoading: editor.uploadedLoading
            offersCurrentUploaded: true
            onIconKeyPicked: key => editor.selectIconKey(key)
            onColorPicked: hex => editor.selectColor(hex)
            onCurrentUploadedPicked: editor.selectUploaded()
        }

        YText {
            objectName: "removalWarning"
            Layout.fillWidth: true
            visible: editor.willRemoveUploaded
            text: Loc.t("Applying a default icon will remove the uploaded PNG.")
            size: 10.8
            weight: Font.Medium
            color: YTheme.warning
            wrapMode: Text.Wrap
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            YButton {
                id: applyButton
                objectName: "applyButton"
                variant: YButtonStyle.Primary
                controlSize: YButtonStyle.Small
                enabled: !editor.working
                text: Loc.t(editor.applyTitle)
                onClicked: editor.apply()
                contentItem: RowLayout {
                    spacing: 5
                    YIcon {
                        name: editor.applySymbol
                        size: 11
                        color: applyButton.labelColor
                    }
                    YText {
                        text: applyButton.text
                        size: 11.5
                        weight: Font.DemiBold
                        color: applyButton.labelColor
                    }
                }
            }
            STSecondaryButton {
                objectName: "uploadButton"
                label: "Upload PNG"
                systemImage: "arrow.up.doc"
                tint: YTheme.accent
                enabled: !editor.working
                onClicked: fileDialog.open()
            }
            Item { Layout.fillWidth: true }
            AbstractButton {
                id: resetButton
                objectName: "resetButton"
                enabled: !editor.working
                hoverEnabled: true
                padding: 4
                Accessible.name: Loc.t("Reset icon")
                ToolTip.visible: resetButton.hovered
                ToolTip.text: Loc.t("Reset icon")
                onClicked: editor.reset()
                contentItem: YIcon {
                    name: "trash"
                    size: 13
                    color: resetButton.enabled ? YTheme.danger : YTheme.opacity(YTheme.danger, 0.4)
                }
            }
        }

        YText {
            objectName: "policyHint"
            Layout.fillWidth: true
            text: editor.hint
            size: 10.5
            color: YTheme.textTertiary
            wrapMode: Text.Wrap
        }
        YText {
            objectName: "errorLine"
            Layout.fillWidth: true
            visible: editor.errorMessage.length > 0
            text: Loc.t(editor.errorMessage)
            size: 11
            color: YTheme.danger
            wrapMode: Text.Wrap
        }
        YText {
            objectName: "statusLine"
            Layout.fillWidth: true
            visible: editor.statusMessage.length > 0
            text: Loc.t(editor.statusMessage)
            size: 11
            color: YTheme.textTertiary
            wrapMode: Text.Wrap
        }
    }

    YFileDialog {
        id: fileDialog
        objectName: "pngDialog"
        currentFolder: DialogFolders.start
        title: Loc.t("Upload PNG")
        fileMode: YFileDialog.OpenFile
        nameFilters: [Loc.t("PNG images") + " (*.png)"]
        onAccepted: editor.upload(selectedFile)
    }
}
