import QtQuick
import Yorvane.Style
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization

// One category of the manager: its label with rename and delete, or, in rename mode, a field with save and
// cancel. The draft belongs to the sheet; the row reports every edit of it.
Item {
    id: root

    property string label
    property bool isRenaming: false
    property string renameDraft

    signal startRename()
    signal submitRename()
    signal cancelRename()
    signal deleteRequested()
    signal draftEdited(string text)

    implicitWidth: row.implicitWidth + 20
    implicitHeight: 48

    YRoundedSurfaceBackground {
        anchors.fill: parent
        kind: YTheme.Control
        radius: 10
        stroke: true
        lineWidth: 0.5
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 10

        Item {
            implicitWidth: 30
            implicitHeight: 30
            YRoundedSurfaceBackground {
                anchors.fill: parent
                kind: YTheme.Control
                radius: 8
                fill: YTheme.accent
                fillOpacity: 0.1
                stroke: true
                lineWidth: 0.6
            }
            YIcon {
                anchors.centerIn: parent
                name: "tag"
                size: 12
                color: YTheme.accent
            }
        }
        TextField {
            id: field
            visible: root.isRenaming
            Layout.fillWidth: true
            implicitHeight: 34
            leftPadding: 10
            rightPadding: 10
            text: root.renameDraft
            placeholderText: Loc.t("Category name")
            Accessible.name: placeholderText
            placeholderTextColor: YTheme.textTertiary
            color: YTheme.textPrimary
            font: YTheme.font(13, Font.DemiBold)
            verticalAlignment: TextInput.AlignVCenter
            background: YRoundedSurfaceBackground {
                kind: YTheme.Control
                radius: 8
                stroke: true
                lineWidth: 0.55
            }
            onVisibleChanged: if (visible) forceActiveFocus()
            onTextEdited: root.draftEdited(text)
            onAccepted: root.submitRename()
        }
        YText {
            visible: !root.isRenaming
            Layout.fillWidth: true
            text: root.label
            size: 13
            weight: Font.DemiBold
            maximumLineCount: 1
            elide: Text.ElideRight
        }
        CategoryIconButton {
            systemImage: root.isRenaming ? "checkmark" : "pencil"
            tint: root.isRenaming ? YTheme.success : YTheme.textTertiary
            help: root.isRenaming ? "Save" : "Rename"
            onClicked: root.isRenaming ? root.submitRename() : root.startRename()
        }
        CategoryIconButton {
            systemImage: root.isRenaming ? "xmark" : "trash"
            tint: root.isRenaming ? YTheme.textTertiary : YTheme.danger
            help: root.isRenaming ? "Cancel" : "Delete; tasks keep their data and the category reference is cleared"
            onClicked: root.isRenaming ? root.cancelRename() : root.deleteRequested()
        }
    }
}
