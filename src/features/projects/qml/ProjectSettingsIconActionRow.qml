import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Kit
import Yorvane.Projects

// "Change icon": the current icon, one PNG picked from disk and previewed, saved on request; the outcome
// shows under the row. A fresh row (each time the Appearance tab is shown) starts with nothing picked.
Item {
    id: root

    property var project
    property dataStoreHandle store
    property ProjectsListModel listModel

    readonly property bool cloud: project ? project.mode === "cloud" : true
    readonly property alias model: rowModel

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 2 * YTheme.spaceL

    ProjectSettingsIconRowModel {
        id: rowModel
        listModel: root.listModel
        projectId: root.project ? ProjectsPresentation.idText(root.project) : ""
        mode: root.cloud ? "cloud" : "local"
    }

    YFileDialog {
        id: picker
        objectName: "iconFileDialog"
        currentFolder: DialogFolders.start
        title: root.cloud ? Loc.t("Choose a PNG icon. Cloud icons are compressed to 512x512 and 512 KB.")
                          : Loc.t("Choose a PNG icon. Local icons stay on this computer.")
        fileMode: YFileDialog.OpenFile
        nameFilters: [Loc.t("PNG images") + " (*.png)"]
        onAccepted: rowModel.pick(selectedFile, Loc.languageCode)
    }

    YRoundedSurfaceBackground {
        anchors.fill: parent
        kind: YTheme.Control
        radius: ProjectSettingsMetrics.rowRadius
        stroke: true
        lineWidth: ProjectSettingsMetrics.rowStroke
    }
    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: YTheme.spaceL
        spacing: YTheme.spaceM
        RowLayout {
            Layout.fillWidth: true
            spacing: YTheme.spaceXl
            Item {
                implicitWidth: ProjectSettingsMetrics.iconPreview
                implicitHeight: ProjectSettingsMetrics.iconPreview
                ProjectIconTile {
                    anchors.fill: parent
                    visible: rowModel.preview.length === 0
                    project: root.project
                    store: root.store
                    size: ProjectSettingsMetrics.iconPreview
                }
                Rectangle {
                    id: previewFrame
                    anchors.fill: parent
                    visible: rowModel.preview.length > 0
                    radius: ProjectSettingsMetrics.iconPreviewRadius
                    color: "transparent"
                    clip: true
                    Image {
                        objectName: "iconPreview"
                        anchors.fill: parent
                        source: rowModel.preview
                        fillMode: Image.PreserveAspectCrop
                        smooth: true
                    }
                }
                Rectangle {
                    anchors.fill: parent
                    visible: previewFrame.visible
                    radius: ProjectSettingsMetrics.iconPreviewRadius
                    color: "transparent"
                    border.width: ProjectSettingsMetrics.iconPreviewStroke
                    border.color: YTheme.opacity(YTheme.accent, ProjectSettingsMetrics.buttonBorderOpacity)
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 3
                YText {
                    Layout.fillWidth: true
                    text: Loc.t("Change icon")
                    size: ProjectSettingsMetrics.rowTitle
                    weight: Font.DemiBold
                }
                YText {
                    objectName: "iconDetail"
                    Layout.fillWidth: true
                    text: root.cloud
                          ? Loc.t("Choose a PNG icon. Cloud uploads accept up to 5 MB, then the cloud stores 512x512 under 512 KB.")
                          : Loc.t("Choose a PNG icon that stays on this computer. Save applies it without closing settings.")
                    size: ProjectSettingsMetrics.rowDetail
                    color: YTheme.textTertiary
                    wrapMode: Text.WordWrap
                }
            }
            ColumnLayout {
                Layout.leftMargin: YTheme.spaceXl
                spacing: YTheme.spaceS
                ProjectSettingsCapsuleButton {
                    objectName: "iconMainButton"
                    Layout.alignment: Qt.AlignRight
                    text: rowModel.hasSelection ? Loc.t("Save icon") : Loc.t("Choose PNG")
                    systemImage: rowModel.hasSelection ? "checkmark" : "photo"
                    enabled: !rowModel.isSaving && !rowModel.isReading
                    onClicked: rowModel.hasSelection ? rowModel.save(Loc.languageCode) : picker.open()
                }
                YText {
                    objectName: "chooseDifferent"
                    Layout.alignment: Qt.AlignRight
                    visible: rowModel.hasSelection
                    enabled: !rowModel.isSaving
                    opacity: enabled ? 1 : ProjectSettingsMetrics.disabledOpacity
                    text: Loc.t("Choose different")
                    size: ProjectSettingsMetrics.chooseDifferentText
                    weight: Font.Medium
                    color: YTheme.textTertiary
                    MouseArea {
                        anchors.fill: parent
                        enabled: parent.enabled
                        cursorShape: Qt.PointingHandCursor
                        onClicked: picker.open()
                    }
                }
            }
        }
        ProjectSettingsInlineMessage {
            objectName: "iconMessage"
            Layout.fillWidth: true
            visible: rowModel.message.length > 0
            message: rowModel.message
            isError: rowModel.messageIsError
        }
    }
}
