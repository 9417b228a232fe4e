pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Style

// The file and folder chooser of every view. Where the desktop's chooser portal runs, the desktop's own
// chooser is asked; elsewhere this window's own chooser shows in the preset's colours and the person's
// language, names drawn as plain text. Open a file, several files or a folder, or name a file to save; the
// choice comes back in selectedFile, selectedFiles or selectedFolder with accepted(), or rejected().
T.Popup {
    id: dialog

    enum FileMode { OpenFile, OpenFiles, SaveFile, Folder }

    property string title
    property int fileMode: YFileDialog.OpenFile
    property url currentFolder
    property url selectedFile
    // A list of addresses, as the openers' C++ functions take it: a JS array of them would not convert back.
    property list<url> selectedFiles
    property url selectedFolder
    property var nameFilters: []
    // Added to a name to save that has no suffix of its own.
    property string defaultSuffix
    property string acceptLabel
    // Whether the desktop's chooser is showing for this dialog.
    readonly property bool askingDesktop: desktop.pending

    signal accepted()
    signal rejected()

    readonly property bool saving: fileMode === YFileDialog.SaveFile
    readonly property bool choosingFolder: fileMode === YFileDialog.Folder
    property bool answered: false
    // The item that had the keyboard when the dialog opened: it has it back when the dialog closes.
    property Item returnFocusTo: null

    // The desktop's chooser when a portal runs, else this one.
    function open() {
        dialog.answered = false;
        dialog.returnFocusTo = dialog.overlayItem ? dialog.overlayItem.Window.activeFocusItem : null;
        if (desktop.start(dialog.fileMode, dialog.title, dialog.acceptLabel, folder.nameFilters, dialog.currentFolder,
                          folder.fileName(dialog.selectedFile)))
            return;
        dialog.showOwn();
    }

    function close() {
        desktop.cancel();
        dialog.visible = false;
    }

    function showOwn() {
        folder.folder = dialog.currentFolder;
        nameField.text = dialog.saving ? folder.fileName(dialog.selectedFile) : "";
        pathField.text = "";
        typing.checked = false;
        dialog.visible = true;
    }

    function takeTypedPath() {
        if (folder.takeTypedPath(pathField.text)) {
            typing.checked = false;
            list.forceActiveFocus(Qt.TabFocusReason);
        }
    }

    readonly property Item overlayItem: T.Overlay.overlay
    parent: overlayItem
    anchors.centerIn: parent
    width: Math.min(760, (parent ? parent.width : 760) - 2 * YTheme.spaceXl)
    height: Math.min(560, (parent ? parent.height : 560) - 2 * YTheme.spaceXl)
    modal: true
    focus: true
    padding: YTheme.cardPadding
    closePolicy: T.Popup.CloseOnEscape

    onOpened: {
        if (dialog.saving) {
            nameField.forceActiveFocus(Qt.TabFocusReason);
            nameField.select(0, nameField.text.lastIndexOf(".") > 0 ? nameField.text.lastIndexOf(".") : nameField.text.length);
        } else {
            list.forceActiveFocus(Qt.TabFocusReason);
        }
    }
    onClosed: {
        if (dialog.returnFocusTo)
            dialog.returnFocusTo.forceActiveFocus(Qt.PopupFocusReason);
        if (!dialog.answered) {
            dialog.answered = true;
            dialog.rejected();
        }
    }

    DesktopFileChooser {
        id: desktop
        onChosen: urls => folder.choose(urls)
        onCancelled: dialog.rejected()
        onUnavailable: dialog.showOwn()
    }

    FileChooserModel {
        id: folder
        mode: dialog.fileMode
        defaultSuffix: dialog.defaultSuffix
        nameFilters: dialog.nameFilters
        onFolderChanged: dialog.currentFolder = folder.folder
        onCurrentRowChanged: {
            list.currentIndex = folder.currentRow;
            if (dialog.saving && folder.currentFileName.length > 0)
                nameField.text = folder.currentFileName;
        }
        onTypedFolderEntered: nameField.text = ""
        onReplaceAsked: replaceQuestion.open()
        onChosen: {
            dialog.answered = true;
            if (dialog.choosingFolder) {
                dialog.selectedFolder = folder.chosenFile;
            } else {
                dialog.selectedFiles = folder.chosenFiles;
                dialog.selectedFile = folder.chosenFile;
            }
            dialog.visible = false;
            dialog.accepted();
        }
    }

    background: YRoundedSurfaceBackground {
        kind: YTheme.Card
        radius: YTheme.radiusCard
        fill: YTheme.popupSurface
        fillOpacity: 1
        stroke: true
        lineWidth: YTheme.strokeControl
        shadow: true
    }

    T.Overlay.modal: Rectangle {
        color: YTheme.opacity("black", 0.3)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: YTheme.spaceM
        Accessible.role: Accessible.Dialog
        Accessible.name: dialog.title

        YText {
            objectName: "dialogTitleBarLabel"
            Layout.fillWidth: true
            text: dialog.title
            size: YTheme.textHeading
            weight: Font.DemiBold
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }

        // The path bar: the way up and every folder from the root, or the typed path.
        Rectangle {
            objectName: "fileDialogPathBar"
            Layout.fillWidth: true
            implicitHeight: pathRow.implicitHeight + 2 * YTheme.spaceXs
            radius: YTheme.radiusControl
            color: YTheme.controlSurface
            border.color: YTheme.border
            border.width: YTheme.strokeHairline

            RowLayout {
                id: pathRow
                anchors.fill: parent
                anchors.margins: YTheme.spaceXs
                spacing: YTheme.spaceXs

                CornerIconButton {
                    objectName: "fileDialogUp"
                    systemImage: "chevron.up"
                    helpText: "Parent folder"
                    enabled: folder.hasParent
                    onClicked: folder.goUp()
                }

                ListView {
                    id: steps
                    objectName: "fileDialogSteps"
                    Layout.fillWidth: true
                    Layout.preferredHeight: YTheme.actionButtonHeight
                    visible: !typing.checked
                    orientation: ListView.Horizontal
                    clip: true
                    spacing: YTheme.spaceXxs
                    model: folder.steps
                    onCountChanged: positionViewAtEnd()
                    onWidthChanged: positionViewAtEnd()
                    delegate: YClickable {
                        id: step
                        required property string modelData
                        required property int index
                        readonly property bool last: index === steps.count - 1
                        readonly property string line: folder.stepLines[index] ?? modelData
                        height: steps.height
                        width: stepName.implicitWidth + 2 * YTheme.spaceS
                        text: modelData
                        onClicked: folder.folder = folder.stepFolder(index)
                        YTextTip {
                            shown: step.hovered && step.line !== step.modelData
                            text: step.modelData
                        }
                        Rectangle {
                            anchors.fill: parent
                            radius: YTheme.radiusControl
                            color: step.last ? YTheme.accentSoft : step.hovered ? YTheme.hover : "transparent"
                        }
                        YText {
                            id: stepName
                            objectName: "fileDialogStepName"
                            anchors.centerIn: parent
                            text: step.line
                            color: step.last ? YTheme.textPrimary : YTheme.textSecondary
                            weight: step.last ? Font.DemiBold : Font.Normal
                        }
                    }
                }

                TextField {
                    id: pathField
                    objectName: "fileDialogPathField"
                    Layout.fillWidth: true
                    visible: typing.checked
                    placeholderText: Loc.t("Type a path")
                    Accessible.name: placeholderText
                    onAccepted: dialog.takeTypedPath()

                }

                CornerIconButton {
                    id: typing
                    objectName: "fileDialogTypePath"
                    systemImage: "pencil"
                    helpText: "Type a path"
                    checkable: true
                    active: checked
                    // The folder shown is filled in and selected: a path typed replaces it, and End keeps it.
                    onToggled: {
                        if (checked) {
                            pathField.text = folder.path + "/";
                            pathField.forceActiveFocus(Qt.ShortcutFocusReason);
                            pathField.selectAll();
                        }
                    }
                }
            }
        }

        YText {
            objectName: "fileDialogPathProblem"
            Layout.fillWidth: true
            visible: folder.pathMissing
            text: Loc.t("Nothing is at this path.")
            color: YTheme.danger
            wrapMode: Text.Wrap
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            radius: YTheme.radiusControl
            color: YTheme.surfaceMuted
            border.color: YTheme.border
            border.width: YTheme.strokeHairline

            ListView {
                id: list
                objectName: "fileDialogList"
                anchors.fill: parent
                anchors.margins: YTheme.spaceXxs
                clip: true
                model: folder
                currentIndex: -1
                activeFocusOnTab: true
                keyNavigationEnabled: true
                boundsBehavior: Flickable.StopAtBounds
                Accessible.role: Accessible.List
                Accessible.name: folder.path
                ScrollBar.vertical: ScrollBar {}
                Keys.onReturnPressed: folder.accept(nameField.text)
                Keys.onEnterPressed: folder.accept(nameField.text)
                Keys.onPressed: event => {
                    if (event.key === Qt.Key_Backspace && folder.hasParent) {
                        folder.goUp();
                        event.accepted = true;
                    }
                }
                onCurrentIndexChanged: folder.currentRow = currentIndex

                delegate: FileRow {}


                YText {
                    objectName: "fileDialogEmpty"
                    anchors.centerIn: parent
                    visible: !folder.loading && list.count === 0
                    // Choosing a folder, files are not listed: the folder may hold them, and is not empty.
                    text: !folder.readable ? Loc.t("This folder cannot be read.")
                        : dialog.choosingFolder ? Loc.t("No folders in this folder.") : Loc.t("This folder is empty.")
                    color: YTheme.textSecondary
                }
            }
            // Beside the list, not in it: a ring inside would scroll and be cut with the rows.
            YFocusRing {
                anchors.fill: list
                shown: list.activeFocus
                radius: YTheme.radiusControl
            }
        }

        RowLayout {
            Layout.fillWidth: true
            visible: dialog.saving
            spacing: YTheme.spaceS
            YText {
                text: Loc.t("Name")
                color: YTheme.textSecondary
            }
            TextField {
                id: nameField
                objectName: "fileDialogNameField"
                Layout.fillWidth: true
                Accessible.name: Loc.t("Name")
                // Return saves, as the accept button does.
                onAccepted: folder.accept(text)
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: YTheme.spaceS

            // The filters' lines are already in the person's language: they are shown as given. A Row holds
            // them so that the buttons coming and going never remake the layout's own children.
            Row {
                spacing: YTheme.spaceS
                Repeater {
                    model: dialog.choosingFolder || folder.nameFilters.length < 2 ? [] : folder.nameFilters
                    delegate: YButton {
                        required property string modelData
                        required property int index
                        objectName: "fileDialogFilter" + index
                        text: modelData
                        variant: folder.filterIndex === index ? YButtonStyle.Primary : YButtonStyle.Secondary
                        onClicked: folder.filterIndex = index
                    }
                }
            }
            Item {
                Layout.fillWidth: true
            }
            STSecondaryButton {
                objectName: "fileDialogCancel"
                text: Loc.t("Cancel")
                onClicked: dialog.close()
            }
            YButton {
                objectName: "fileDialogAccept"
                text: dialog.acceptLabel.length > 0 ? dialog.acceptLabel : dialog.saving ? Loc.t("Save") : Loc.tc("file", "Open")
                enabled: dialog.saving ? nameField.text.trim().length > 0 : folder.canAccept
                onClicked: folder.accept(nameField.text)
            }
        }
    }

    Shortcut {
        sequence: "Ctrl+L"
        enabled: dialog.visible
        onActivated: {
            typing.toggle();
            typing.toggled();
        }
    }

    // Asked before a file that is there is replaced.
    T.Popup {
        id: replaceQuestion
        objectName: "fileDialogReplaceQuestion"
        parent: T.Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(420, dialog.width - 2 * YTheme.spaceXl)
        implicitHeight: question.implicitHeight + topPadding + bottomPadding
        modal: true
        focus: true
        padding: YTheme.cardPadding
        closePolicy: T.Popup.CloseOnEscape
        onOpened: replaceButton.forceActiveFocus(Qt.TabFocusReason)
        onClosed: nameField.forceActiveFocus(Qt.OtherFocusReason)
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
            id: question
            anchors.fill: parent
            spacing: YTheme.spaceL
            YText {
                objectName: "fileDialogReplaceText"
                Layout.fillWidth: true
                text: Loc.t("“%1” already exists. Do you want to replace it?").arg(folder.replaceName)
                wrapMode: Text.Wrap
            }
            RowLayout {
                Layout.alignment: Qt.AlignRight
                spacing: YTheme.spaceS
                STSecondaryButton {
                    text: Loc.t("Cancel")
                    onClicked: replaceQuestion.close()
                }
                YButton {
                    id: replaceButton
                    objectName: "fileDialogReplace"
                    text: Loc.t("Replace")
                    onClicked: {
                        replaceQuestion.close();
                        folder.confirmReplace();
                    }
                }
            }
        }
    }

    component FileRow: Item {
        id: row
        required property int index
        required property string name
        required property string lineName
        required property bool isFolder
        required property string sizeText
        required property bool picked
        // The arrow keys reach every row; the list itself is the Tab stop.
        readonly property bool arrowKeyTarget: true
        readonly property bool chosen: ListView.isCurrentItem || picked

        width: ListView.view ? ListView.view.width : 0
        height: YTheme.actionButtonHeight
        objectName: "fileDialogRow" + index
        Accessible.role: Accessible.ListItem
        Accessible.name: name
        Accessible.selected: chosen

        Rectangle {
            anchors.fill: parent
            radius: YTheme.radiusRow
            color: row.chosen ? YTheme.selectedFill : rowHover.hovered ? YTheme.hover : "transparent"
        }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: YTheme.spaceS
            anchors.rightMargin: YTheme.spaceS
            spacing: YTheme.spaceS
            YIcon {
                name: row.isFolder ? "folder" : "doc"
                color: row.chosen ? YTheme.selectedContent : YTheme.textSecondary
                size: YTheme.iconS
            }
            YText {
                id: rowName
                objectName: "fileDialogRowName"
                Layout.fillWidth: true
                text: row.lineName
                color: row.chosen ? YTheme.selectedContent : YTheme.textPrimary
                elide: Text.ElideMiddle
                maximumLineCount: 1
                // Shortened or drawn on one line, the whole name is in the tip.
                YTextTip {
                    shown: rowHover.hovered && (rowName.truncated || row.lineName !== row.name)
                    text: row.name
                }
            }
            YText {
                objectName: "fileDialogRowSize"
                text: row.sizeText
                color: row.chosen ? YTheme.selectedContent : YTheme.textSecondary
                size: YTheme.textCaption
            }
        }
        HoverHandler {
            id: rowHover
        }
        TapHandler {
            acceptedModifiers: Qt.NoModifier
            onTapped: {
                folder.select(row.index, false);
                list.forceActiveFocus(Qt.MouseFocusReason);
            }
            onDoubleTapped: folder.activate(row.index)
        }
        // Ctrl and a click adds a file to those opened together.
        TapHandler {
            acceptedModifiers: Qt.ControlModifier
            onTapped: {
                folder.select(row.index, true);
                list.forceActiveFocus(Qt.MouseFocusReason);
            }
        }
    }
}
