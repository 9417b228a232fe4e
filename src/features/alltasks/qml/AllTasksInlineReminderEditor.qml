// The loaders and the repeat choices of this file make their components here; the linter is told that the
// names from this file that they use are meant.
// qmllint disable unqualified

import QtQuick
import Yorvane.Style
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.AllTasks

// A manual reminder edited in place in the inspector: title, notes, due day and time, repeat, then save,
// complete, snooze and delete. The editor follows the selected row; its message line says what happened.
ColumnLayout {
    id: editorBlock

    required property AllTasksReminderEditor editor

    spacing: YTheme.spaceM

    component EditorField: TextField {
        color: YTheme.textPrimary
        placeholderTextColor: YTheme.textTertiary
        font: YTheme.font(12.5)
        leftPadding: YTheme.spaceL
        rightPadding: YTheme.spaceL
        topPadding: YTheme.spaceM
        bottomPadding: YTheme.spaceM
        background: Rectangle {
            radius: YTheme.radiusControl
            color: YTheme.controlSurface
            border.width: YTheme.strokeControl
            border.color: YTheme.border
        }
    }

    component ActionButton: AbstractButton {
        id: action
        property string systemImage
        property color tint
        focusPolicy: Qt.TabFocus
        Keys.onReturnPressed: action.clicked()
        Keys.onEnterPressed: action.clicked()
        YFocusRing { shown: action.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
        implicitHeight: 32
        Layout.fillWidth: true
        background: Rectangle {
            radius: YTheme.radiusControl
            color: YTheme.controlSurface
            border.width: YTheme.strokeControl
            border.color: YTheme.border
        }
        contentItem: Item {
            Row {
                anchors.centerIn: parent
                spacing: 5
                YIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: action.systemImage
                    size: 10.5
                    color: action.enabled ? action.tint : YTheme.textTertiary
                }
                YText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: action.text
                    size: 11.5
                    weight: Font.DemiBold
                    color: action.enabled ? action.tint : YTheme.textTertiary
                }
            }
        }
    }

    component PickerPill: AbstractButton {
        id: pill
        property string systemImage
        property bool active
        focusPolicy: Qt.TabFocus
        Keys.onReturnPressed: pill.clicked()
        Keys.onEnterPressed: pill.clicked()
        YFocusRing { shown: pill.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
        implicitHeight: 26
        implicitWidth: implicitContentWidth + 18
        background: Rectangle {
            radius: height / 2
            color: pill.active ? YTheme.accentSoft : YTheme.controlSurface
            border.width: YTheme.strokeControl
            border.color: pill.active ? YTheme.opacity(YTheme.accent, 0.35) : YTheme.border
        }
        contentItem: Item {
            implicitWidth: children[0].implicitWidth
            implicitHeight: children[0].implicitHeight
            Row {
                anchors.centerIn: parent
                spacing: 5
                YIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: pill.systemImage
                    size: YTheme.iconS
                    color: pill.active ? YTheme.accent : YTheme.textSecondary
                }
                YText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: pill.text
                    size: 11
                    weight: Font.Medium
                    color: pill.active ? YTheme.accent : YTheme.textSecondary
                }
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        YText {
            Layout.fillWidth: true
            text: Loc.t("Manual reminder")
            size: 12.5
            weight: Font.Bold
            color: YTheme.textPrimary
        }
        BusyIndicator {
            visible: editorBlock.editor.busy
            running: visible
            implicitWidth: 16
            implicitHeight: 16
        }
    }
    EditorField {
        objectName: "reminderEditorTitle"
        Layout.fillWidth: true
        text: editorBlock.editor.title
        placeholderText: Loc.t("Title")
        Accessible.name: placeholderText
        onTextEdited: editorBlock.editor.title = text
    }
    EditorField {
        Layout.fillWidth: true
        text: editorBlock.editor.notes
        placeholderText: Loc.t("Notes")
        Accessible.name: placeholderText
        onTextEdited: editorBlock.editor.notes = text
    }
    AllTasksReminderDateTimeControl {
        id: editorDue
        objectName: "reminderEditorDue"
        host: editorBlock.editor
        enabled: !editorBlock.editor.busy
    }
    AllTasksReminderDateTimePanel {
        control: editorDue
    }
    Flow {
        objectName: "reminderEditorRepeatChoices"
        Layout.fillWidth: true
        spacing: YTheme.spaceS
        enabled: !editorBlock.editor.busy
        Repeater {
            model: [["none", "Does not repeat"], ["daily", "Daily"], ["weekly", "Weekly"],
                    ["monthly", "Monthly"], ["yearly", "Yearly"]]
            delegate: PickerPill {
                required property var modelData
                systemImage: modelData[0] === "none" ? "xmark" : "repeat"
                text: Loc.t(modelData[1])
                active: modelData[0] === "none" ? !editorBlock.editor.recurrenceEnabled
                                               : editorBlock.editor.recurrenceEnabled
                                                 && editorBlock.editor.frequency === modelData[0]
                // One of a set: which is picked, which the name does not say.
                Accessible.role: Accessible.RadioButton
                Accessible.checkable: true
                Accessible.checked: active
                onClicked: editorBlock.editor.setRepeat(modelData[0])
            }
        }
    }
    AllTasksReminderRepeatEditor {
        objectName: "reminderEditorRepeat"
        visible: editorBlock.editor.recurrenceEnabled
        enabled: !editorBlock.editor.busy
        Layout.fillWidth: true
        host: editorBlock.editor
    }
    GridLayout {
        Layout.fillWidth: true
        columns: 2
        columnSpacing: YTheme.spaceM
        rowSpacing: YTheme.spaceM
        ActionButton {
            objectName: "reminderSave"
            text: Loc.t("Save")
            systemImage: "checkmark"
            tint: YTheme.accent
            enabled: editorBlock.editor.canSave
            onClicked: editorBlock.editor.save()
        }
        ActionButton {
            text: Loc.t("Complete")
            systemImage: "checkmark.circle"
            tint: YTheme.success
            enabled: !editorBlock.editor.busy && !editorBlock.editor.completed
            onClicked: editorBlock.editor.complete()
        }
        ActionButton {
            text: Loc.t("Snooze")
            systemImage: "clock.badge"
            tint: YTheme.warning
            enabled: !editorBlock.editor.busy
            onClicked: editorBlock.editor.snooze()
        }
        ActionButton {
            text: Loc.t("Delete")
            systemImage: "trash"
            tint: YTheme.danger
            enabled: !editorBlock.editor.busy
            onClicked: editorBlock.editor.remove()
        }
    }
    YText {
        objectName: "reminderEditorMessage"
        visible: editorBlock.editor.message.length > 0
        Layout.fillWidth: true
        text: Loc.t(editorBlock.editor.message)
        size: 11.5
        color: YTheme.textTertiary
        wrapMode: Text.Wrap
    }
}
