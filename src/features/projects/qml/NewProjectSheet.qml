import QtQuick
import Yorvane.Style
import QtQuick.Templates as T
import QtQuick.Layouts
import Yorvane.Kit
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Projects

// The sheet that collects a new project's name, storage and optional icon, hands them over as one draft and
// closes; the screen's model creates the project. Every opening starts empty, in the cloud.
Popup {
    id: root

    property NewProjectSheetModel sheet: null

    signal createRequested(string name, string mode, var iconData)

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    padding: YTheme.cardPadding
    width: ProjectsMetrics.sheetWidth
    closePolicy: Popup.CloseOnEscape

    // A storage choice whose ring shows in every preset, the chosen one filled with the accent: the style's own
    // ring is drawn in the window's hover tint, which neither a light nor a glass sheet sets apart.
    component ModeChoice: RadioButton {
        id: choice
        font: YTheme.font(YTheme.textBody)
        indicator: Rectangle {
            x: choice.leftPadding
            y: choice.topPadding + (choice.availableHeight - height) / 2
            implicitWidth: 18
            implicitHeight: 18
            radius: width / 2
            color: "transparent"
            border.width: 1.5
            border.color: choice.checked ? YTheme.accent : YTheme.borderStrong
            Rectangle {
                anchors.centerIn: parent
                width: 10
                height: 10
                radius: width / 2
                color: YTheme.accent
                visible: choice.checked
            }
        }
        // Around the whole choice, its words too, as on every other control the keyboard stops on.
        background: Item {
            YFocusRing {
                shown: choice.visualFocus
                radius: 6
            }
        }
    }

    onAboutToShow: sheet = draftComponent.createObject(root)
    // The caret waits in the name field, so that typing names the project.
    onOpened: nameField.forceActiveFocus()
    onClosed: {
        if (sheet)
            sheet.destroy();
        sheet = null;
    }

    function create() {
        if (!sheet || !sheet.canCreate || !sheet.validateForCreate(Loc.languageCode))
            return;
        const name = sheet.name, mode = sheet.mode, icon = sheet.iconData;
        close();
        createRequested(name, mode, icon);
    }

    Component {
        id: draftComponent
        NewProjectSheetModel {}
    }

    YFileDialog {
        id: picker
        objectName: "projectIconPicker"
        currentFolder: DialogFolders.start
        title: root.sheet ? root.sheet.pickerMessage(root.sheet.mode, Loc.languageCode) : ""
        fileMode: YFileDialog.OpenFile
        nameFilters: [Loc.t("PNG images") + " (*.png)"]
        // Return then creates: the focus goes to Create, or to the name while there is none to create with.
        onAccepted: {
            if (!root.sheet)
                return
            root.sheet.pickIcon(selectedFile, Loc.languageCode)
            if (createButton.enabled)
                createButton.forceActiveFocus(Qt.OtherFocusReason)
            else
                nameField.forceActiveFocus(Qt.OtherFocusReason)
        }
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
        spacing: YTheme.cardSpacing
        YText {
            text: Loc.t("New Project")
            size: YTheme.textCardTitle
            weight: Font.DemiBold
        }
        YTextField {
            id: nameField
            objectName: "nameField"
            textKind: YTextLimits.Name
            font: YTheme.font(YTheme.textBody)
            Layout.fillWidth: true
            placeholderText: Loc.t("Project name")
            Accessible.name: placeholderText
            text: root.sheet ? root.sheet.name : ""
            onTextEdited: if (root.sheet) root.sheet.name = text
            onAccepted: root.create()
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: YTheme.spaceM
            YText {
                text: Loc.t("Project icon")
                size: YTheme.textCaption
                color: YTheme.textSecondary
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: YTheme.spaceXl
                Item {
                    implicitWidth: ProjectsMetrics.cardTile
                    implicitHeight: ProjectsMetrics.cardTile
                    readonly property bool hasIcon: root.sheet !== null && root.sheet.hasIcon
                    Rectangle {
                        anchors.fill: parent
                        visible: !parent.hasIcon
                        radius: YTheme.radiusCard
                        color: YTheme.opacity(YTheme.accentSoft, ProjectsMetrics.tabFillDark)
                        border.width: ProjectsMetrics.tileStroke
                        border.color: YTheme.opacity(YTheme.accent, ProjectsMetrics.tileStrokeOpacity)
                    }
                    YIcon {
                        anchors.centerIn: parent
                        visible: !parent.hasIcon
                        name: "command"
                        size: YTheme.textNumeral
                        color: YTheme.accent
                    }
                    Image {
                        anchors.fill: parent
                        visible: parent.hasIcon
                        source: root.sheet ? root.sheet.iconPreview : ""
                        fillMode: Image.PreserveAspectCrop
                    }
                    Rectangle {
                        anchors.fill: parent
                        visible: parent.hasIcon
                        radius: YTheme.radiusCard
                        color: "transparent"
                        border.width: ProjectsMetrics.tileStroke
                        border.color: YTheme.border
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: ProjectsMetrics.filterIconSpacing
                    RowLayout {
                        spacing: YTheme.spaceM
                        YButton {
                            text: Loc.t("Choose PNG…")
                            variant: YButtonStyle.Secondary
                            controlSize: YButtonStyle.Small
                            onClicked: picker.open()
                        }
                        YButton {
                            objectName: "removeIcon"
                            visible: root.sheet !== null && root.sheet.hasIcon
                            text: Loc.t("Remove")
                            variant: YButtonStyle.Secondary
                            controlSize: YButtonStyle.Small
                            onClicked: root.sheet.clearIcon()
                        }
                    }
                    YText {
                        objectName: "iconCaption"
                        Layout.fillWidth: true
                        text: !root.sheet ? "" : (root.sheet.hasIcon ? Loc.t(root.sheet.iconName)
                                                                    : root.sheet.iconHelpText(root.sheet.mode, Loc.languageCode))
                        size: ProjectsMetrics.smallText
                        color: YTheme.textTertiary
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                    YText {
                        Layout.fillWidth: true
                        visible: root.sheet !== null && root.sheet.iconError.length > 0
                        text: root.sheet ? Loc.t(root.sheet.iconError) : ""
                        size: ProjectsMetrics.smallText
                        color: YTheme.warning
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: YTheme.spaceS
            YText {
                text: Loc.t("Where does this project live?")
                size: YTheme.textCaption
                color: YTheme.textSecondary
            }
            ModeChoice {
                objectName: "cloudChoice"
                text: Loc.t("Cloud Sync")
                checked: !root.sheet || root.sheet.mode === "cloud"
                onClicked: if (root.sheet) root.sheet.mode = "cloud"
            }
            ModeChoice {
                objectName: "localChoice"
                text: Loc.t("Local")
                checked: root.sheet !== null && root.sheet.mode === "local"
                onClicked: if (root.sheet) root.sheet.mode = "local"
            }
            YText {
                Layout.fillWidth: true
                visible: root.sheet !== null && root.sheet.mode === "local"
                text: Loc.t("Local projects stay on this computer. You can move them to Cloud later from Project Settings.")
                size: ProjectsMetrics.smallText
                color: YTheme.warning
                wrapMode: Text.Wrap
            }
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
                id: createButton
                objectName: "create"
                text: Loc.t("Create")
                controlSize: YButtonStyle.Small
                enabled: root.sheet !== null && root.sheet.canCreate
                onClicked: root.create()
            }
        }
    }
}
