import QtQuick
import Yorvane.Style
import QtQuick.Templates as T
import QtQuick.Layouts
import Yorvane.Kit
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Projects

// The sheet that collects a new project's name, storage and optional icon and hands them over as one draft;
// the screen's model creates the project. It closes once the project is made; a refused create keeps it open,
// with what was entered, and says why in it. Every opening starts empty, in the cloud where the store reaches
// it, else on this computer, with the cloud choice off and the reason beside it.
Popup {
    id: root

    property NewProjectSheetModel sheet: null
    // The screen's list model: where a create runs and reports how it ended.
    property ProjectsListModel listModel: null
    readonly property bool reachesCloud: listModel === null || listModel.store.reachesCloud
    // While a create runs: the sheet waits for its end before closing.
    property bool creating: false
    // Why the last create was refused, in English (looked up where shown); empty once anything changes.
    property string refusal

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
            border.color: choice.checked ? YTheme.accent : YTheme.textSecondary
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

    onAboutToShow: {
        refusal = "";
        creating = false;
        sheet = draftComponent.createObject(root, { mode: reachesCloud ? "cloud" : "local" });
    }
    // The caret waits in the name field, so that typing names the project.
    onOpened: nameField.forceActiveFocus()
    onClosed: {
        if (sheet)
            sheet.destroy();
        sheet = null;
    }

    function create() {
        if (creating || !sheet || !sheet.canCreate || !sheet.validateForCreate(Loc.languageCode))
            return;
        refusal = "";
        creating = true;
        createRequested(sheet.name, sheet.mode, sheet.iconData);
    }

    Connections {
        target: root.listModel
        function onCreateFinished(made, message) {
            if (!root.creating)
                return;
            root.creating = false;
            if (made) {
                root.close();
                return;
            }
            root.refusal = message;
            nameField.forceActiveFocus(Qt.OtherFocusReason);
        }
    }
    Connections {
        target: root.sheet
        ignoreUnknownSignals: true
        function onNameChanged() { root.refusal = ""; }
        function onModeChanged() { root.refusal = ""; }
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
                enabled: root.reachesCloud
                checked: root.sheet !== null && root.sheet.mode === "cloud"
                onClicked: if (root.sheet) root.sheet.mode = "cloud"
            }
            YText {
                objectName: "cloudUnavailable"
                Layout.fillWidth: true
                visible: !root.reachesCloud
                text: Loc.t("Cloud projects need a Yorvane Cloud account; the demo keeps its data on this computer.")
                size: ProjectsMetrics.smallText
                color: YTheme.textSecondary
                wrapMode: Text.Wrap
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
        YText {
            objectName: "createRefusal"
            Layout.fillWidth: true
            visible: root.refusal.length > 0
            text: root.refusal.length > 0 ? Loc.t("The project was not created: %1").arg(Loc.t(root.refusal)) : ""
            size: ProjectsMetrics.smallText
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
                id: createButton
                objectName: "create"
                text: Loc.t("Create")
                controlSize: YButtonStyle.Small
                enabled: root.sheet !== null && root.sheet.canCreate && !root.creating
                onClicked: root.create()
            }
        }
    }
}
