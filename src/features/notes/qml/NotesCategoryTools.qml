import QtQuick
import Yorvane.Style
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Notes

// The category tools of a cloud project's Notes tab: a new category, and while a category is the filter, its
// rename field and archive button. Return in a field does nothing; the buttons act.
Item {
    id: root

    required property ProjectNotesBoardModel board

    implicitHeight: column.implicitHeight + 2 * NotesMetrics.cardPadding

    YRoundedSurfaceBackground {
        anchors.fill: parent
        kind: YTheme.Card
        radius: NotesMetrics.cardRadius
        stroke: true
        lineWidth: NotesMetrics.cardStroke
        shadow: true
    }

    component FieldBox: Item {
        id: box
        default property alias content: row.data
        implicitHeight: NotesMetrics.controlHeight
        YRoundedSurfaceBackground {
            anchors.fill: parent
            kind: YTheme.Control
            radius: YTheme.radiusControl
            stroke: true
            lineWidth: 0.5
        }
        RowLayout {
            id: row
            anchors.fill: parent
            anchors.leftMargin: 9
            anchors.rightMargin: 9
            spacing: 7
        }
    }

    component SymbolButton: AbstractButton {
        id: symbolButton
        Accessible.name: Loc.t(symbolButton.help)
        property string systemImage
        property string help
        implicitWidth: 20
        implicitHeight: 20
        focusPolicy: Qt.TabFocus
        Keys.onReturnPressed: symbolButton.clicked()
        Keys.onEnterPressed: symbolButton.clicked()
        YFocusRing { shown: symbolButton.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
        ToolTip.visible: help.length > 0 && hovered
        ToolTip.delay: 600
        ToolTip.text: Loc.t(help)
        contentItem: Item {
            YIcon {
                anchors.centerIn: parent
                name: symbolButton.systemImage
                size: 10
                color: symbolButton.enabled ? YTheme.textSecondary : YTheme.textTertiary
            }
        }
    }

    component FieldText: TextField {
        Layout.fillWidth: true
        placeholderTextColor: YTheme.textTertiary
        color: YTheme.textPrimary
        font.family: YTheme.fontFamily
        font.pointSize: YTheme.pt(12)
        leftPadding: 0
        rightPadding: 0
        background: Item {}
    }

    ColumnLayout {
        id: column
        x: NotesMetrics.cardPadding
        y: NotesMetrics.cardPadding
        width: root.width - 2 * NotesMetrics.cardPadding
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            YText { text: Loc.t("Category Tools"); size: NotesMetrics.textPanel; weight: Font.DemiBold }
            Item { Layout.fillWidth: true }
            Item {
                implicitWidth: count.implicitWidth + 14
                implicitHeight: count.implicitHeight + 6
                Rectangle { anchors.fill: parent; radius: height / 2; color: YTheme.controlSurface }
                YText {
                    id: count
                    objectName: "categoryCount"
                    anchors.centerIn: parent
                    text: root.board.categoryCount
                    size: NotesMetrics.textSmall
                    weight: Font.DemiBold
                    color: YTheme.textTertiary
                }
            }
        }
        Flow {
            Layout.fillWidth: true
            spacing: 8
            FieldBox {
                width: NotesMetrics.newCategoryFieldWidth
                FieldText {
                    objectName: "newCategoryField"
                    placeholderText: Loc.t("New category")
                    Accessible.name: placeholderText
                    text: root.board.categoryDraft
                    onTextEdited: root.board.categoryDraft = text
                }
                SymbolButton {
                    objectName: "addCategory"
                    systemImage: "plus"
                    help: "Add category"
                    enabled: root.board.canSubmitCategoryDraft
                    onClicked: root.board.submitCategoryDraft()
                }
            }
            FieldBox {
                visible: root.board.hasSelectedCategory
                width: NotesMetrics.renameFieldWidth
                FieldText {
                    objectName: "renameField"
                    placeholderText: Loc.t("Rename category")
                    Accessible.name: placeholderText
                    text: root.board.renameDraft
                    onTextEdited: root.board.renameDraft = text
                }
                SymbolButton {
                    objectName: "renameCategory"
                    systemImage: "checkmark"
                    help: "Rename category"
                    enabled: root.board.canSubmitRenameDraft
                    onClicked: root.board.submitRenameDraft()
                }
                SymbolButton {
                    objectName: "archiveCategory"
                    systemImage: "archivebox"
                    help: "Archive category"
                    enabled: !root.board.isSaving
                    onClicked: root.board.archiveSelectedCategory()
                }
            }
        }
    }
}
