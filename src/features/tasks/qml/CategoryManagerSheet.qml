pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Tasks

// The sheet in which a task list's categories are created, renamed and deleted, at most 12 of them. It works
// on the board's model; its own state (create field, row in rename mode) lives in CategoryManagerSheetModel.
// The presenter closes it on dismissRequested (close button or Escape); it stays open after every change.
Item {
    id: root

    property TaskBoardModel model

    signal dismissRequested()

    implicitWidth: 470
    implicitHeight: column.implicitHeight

    CategoryManagerSheetModel {
        id: sheet
        board: root.model
        languageCode: Loc.languageCode
    }

    Shortcut {
        sequence: "Escape"
        onActivated: root.dismissRequested()
    }

    YRoundedSurfaceBackground {
        anchors.fill: parent
        kind: YTheme.Card
        radius: 14
        stroke: true
        lineWidth: 0.6
    }

    ColumnLayout {
        id: column
        width: parent.width
        spacing: 0

        CategoryManagerHeader {
            Layout.fillWidth: true
            title: sheet.title
            description: sheet.subtitle
            limitReached: sheet.limitReached
            onCloseRequested: root.dismissRequested()
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: YTheme.divider
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.margins: 18
            spacing: 12

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 7
                visible: rows.count > 0

                // A Column: the rows are made anew with every publish.
                Column {
                    id: categoryRows
                    Layout.fillWidth: true
                    visible: rows.count > 0
                    spacing: 7
                    Repeater {
                        id: rows
                        model: root.model ? root.model.categories : null

                        CategoryManagerRow {
                            required property var modelData
                            readonly property string categoryId: String(modelData.id)

                            width: categoryRows.width
                            label: modelData.label
                            isRenaming: sheet.renamingId === categoryId
                            renameDraft: sheet.renameDraft
                            onStartRename: sheet.startRename(categoryId)
                            onSubmitRename: sheet.submitRename(categoryId)
                            onCancelRename: sheet.cancelRename()
                            onDeleteRequested: sheet.deleteCategory(categoryId)
                            onDraftEdited: text => sheet.renameDraft = text
                        }
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                CategoryManagerInputField {
                    Layout.fillWidth: true
                    placeholder: Loc.t("New category")
                    text: sheet.newLabel
                    disabled: sheet.limitReached
                    onEdited: text => sheet.newLabel = text
                    onSubmitted: sheet.submitNewCategory()
                }
                CategoryManagerActionButton {
                    text: Loc.t("Add")
                    systemImage: "plus"
                    tint: YTheme.primaryAction
                    disabled: sheet.addDisabled
                    onClicked: sheet.submitNewCategory()
                }
            }
            CategoryManagerMessage {
                Layout.fillWidth: true
                visible: sheet.limitReached
                text: sheet.limitMessage
                tint: YTheme.warning
            }
            CategoryManagerMessage {
                Layout.fillWidth: true
                visible: sheet.errorMessage.length > 0
                text: sheet.errorMessage
                tint: YTheme.warning
            }
        }
    }
}
