// The popovers and menus of this file are components its loaders make here; Qt 6.4 cannot create them through
// a loader once they are marked bound, so the linter is told that their names from this file are meant.
// qmllint disable unqualified

import QtQuick
import QtQml.Models
import Yorvane.Style
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Tasks

// The open "Add Task" form of the table composer: the title, the category, the due date and time, the repeat
// rule and the checklist lines of `composer`.
ColumnLayout {
    id: root

    property TableComposerModel composer
    property TaskBoardModel board
    property string placeholder

    function focusTitle() {
        titleField.forceActiveFocus();
    }

    spacing: YTheme.spaceL

    RowLayout {
        Layout.fillWidth: true
        spacing: YTheme.spaceM

        AbstractButton {
            id: submitButton
            Accessible.name: Loc.t("Add Task")
            implicitWidth: TaskBoardMetrics.composerSubmitCircle
            implicitHeight: TaskBoardMetrics.composerSubmitCircle
            focusPolicy: Qt.TabFocus
            Keys.onReturnPressed: submitButton.clicked()
            Keys.onEnterPressed: submitButton.clicked()
            YFocusRing { shown: submitButton.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
            onClicked: root.composer.submit()
            background: Rectangle {
                radius: width / 2
                color: root.composer.canSubmit ? YTheme.primaryAction : YTheme.accentSoft
                Behavior on color { ColorAnimation { duration: 150 } }
            }
            contentItem: Item {
                YIcon {
                    anchors.centerIn: parent
                    name: root.composer.canSubmit ? "arrow.turn.down.left" : "plus"
                    size: YTheme.iconS
                    color: root.composer.canSubmit ? "white" : YTheme.primaryAction
                }
            }
        }
        YTextField {
            id: titleField
            textKind: YTextLimits.Name
            Layout.fillWidth: true
            text: root.composer.title
            placeholderText: root.placeholder
            Accessible.name: placeholderText
            placeholderTextColor: YTheme.textTertiary
            color: YTheme.textPrimary
            font.family: YTheme.fontFamily
            font.pointSize: YTheme.pt(YTheme.textBody)
            background: Item {}
            leftPadding: 0
            onTextEdited: root.composer.title = text
            onAccepted: root.composer.submit()
        }
        AbstractButton {
            id: collapseButton
            Accessible.name: Loc.t("Close")
            implicitWidth: TaskBoardMetrics.composerCircle
            implicitHeight: TaskBoardMetrics.composerCircle
            focusPolicy: Qt.TabFocus
            Keys.onReturnPressed: collapseButton.clicked()
            Keys.onEnterPressed: collapseButton.clicked()
            YFocusRing { shown: collapseButton.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
            ToolTip.visible: hovered
            ToolTip.delay: 600
            ToolTip.text: Loc.t("Close")
            onClicked: root.composer.collapse()
            background: YCircleSurfaceBackground {
                kind: YTheme.Control
                stroke: true
                lineWidth: YTheme.strokeControl
            }
            contentItem: Item {
                YIcon {
                    anchors.centerIn: parent
                    name: "xmark"
                    size: TaskBoardMetrics.symbolChevron
                    color: YTheme.textTertiary
                }
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: TaskBoardMetrics.optionSpacing

        ComposerOptionLabel {
            id: categoryButton
            systemImage: "tag"
            text: root.composer.categoryText
            active: root.composer.categoryId.length > 0
            showsChevron: true
            onClicked: {
                categoryMenu.active = true;
                (categoryMenu.item as Menu).popup(categoryButton, 0, categoryButton.height);
            }
            // The menus and popovers of the form are made the first time they open.
            Loader {
                id: categoryMenu
                active: false
                sourceComponent: Menu {
                    id: composerCategories
                    MenuItem {
                        text: Loc.t("No category")
                        onTriggered: root.composer.categoryId = ""
                    }
                    MenuSeparator {}
                    // Handed to the menu in their place after the two above (see the task panel's category menu).
                    Instantiator {
                        model: root.board ? root.board.displayCategories : null
                        delegate: YMenuItem {
                            required property var modelData
                            text: modelData.label
                            onTriggered: root.composer.categoryId = String(modelData.id)
                        }
                        onObjectAdded: (index, object) => composerCategories.insertItem(index + 2, object as MenuItem)
                        onObjectRemoved: (index, object) => composerCategories.removeItem(object as MenuItem)
                    }
                }
            }
        }
        ComposerOptionLabel {
            id: dateButton
            systemImage: "calendar"
            text: root.composer.dateText
            active: root.composer.dueEnabled
            // A click takes the keyboard too, so that the popover gives it back here when Escape closes it.
            focusPolicy: Qt.StrongFocus
            onClicked: {
                root.composer.prepareDateButton();
                datePopup.open();
            }
            Popup {
                id: datePopup
                objectName: "composerDatePopup"
                // Holds the keyboard while open, so that Escape closes it.
                focus: true
                property bool made: false
                y: dateButton.height + YTheme.spaceS
                padding: 0
                onAboutToShow: made = true
                // Nothing shows through the popover.
                background: Rectangle { color: YTheme.popupSurface }
                Loader {
                    active: datePopup.made
                    sourceComponent: ScheduleDatePopover {
                        selection: root.composer.dueDate
                        onSelectionEdited: selection => root.composer.setDueDate(selection)
                        onCleared: root.composer.clearDueDate()
                        onClosed: datePopup.close()
                    }
                }
            }
        }
        ComposerOptionLabel {
            id: timeButton
            systemImage: "clock"
            text: root.composer.timeText
            active: root.composer.timeActive
            onClicked: {
                root.composer.prepareTimeButton();
                timePopup.open();
            }
            Popup {
                id: timePopup
                objectName: "composerTimePopup"
                // Holds the keyboard while open, so that Escape closes it.
                focus: true
                property bool made: false
                y: timeButton.height + YTheme.spaceS
                padding: 0
                onAboutToShow: made = true
                // Nothing shows through the popover.
                background: Rectangle { color: YTheme.popupSurface }
                Loader {
                    active: timePopup.made
                    sourceComponent: ScheduleTimePopover {
                        selection: root.composer.dueDate
                        onSelectionEdited: selection => root.composer.setDueDate(selection)
                        onClosed: timePopup.close()
                    }
                }
            }
        }
        ComposerOptionLabel {
            id: repeatButton
            systemImage: "repeat"
            text: root.composer.repeatText
            active: root.composer.recurrenceEnabled
            showsChevron: true
            onClicked: {
                repeatMenu.active = true;
                (repeatMenu.item as Menu).popup(repeatButton, 0, repeatButton.height);
            }
            Loader {
                id: repeatMenu
                active: false
                sourceComponent: Menu {
                    MenuItem { text: Loc.t("Does not repeat"); onTriggered: root.composer.setRepeat("none") }
                    MenuSeparator {}
                    MenuItem { text: Loc.t("Daily"); onTriggered: root.composer.setRepeat("daily") }
                    MenuItem { text: Loc.t("Weekly"); onTriggered: root.composer.setRepeat("weekly") }
                    MenuItem { text: Loc.t("Monthly"); onTriggered: root.composer.setRepeat("monthly") }
                    MenuItem { text: Loc.t("Yearly"); onTriggered: root.composer.setRepeat("yearly") }
                }
            }
        }
        Item { Layout.fillWidth: true }
        AbstractButton {
            id: addButton
            Accessible.name: Loc.t("Add Task")
            enabled: root.composer.canSubmit
            focusPolicy: Qt.TabFocus
            Keys.onReturnPressed: addButton.clicked()
            Keys.onEnterPressed: addButton.clicked()
            YFocusRing { shown: addButton.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
            implicitHeight: TaskBoardMetrics.optionHeight
            implicitWidth: implicitContentWidth + 2 * TaskBoardMetrics.composerButtonPaddingX
            onClicked: root.composer.submit()
            background: Rectangle {
                radius: height / 2
                color: root.composer.canSubmit ? YTheme.primaryAction : YTheme.controlSurface
            }
            contentItem: Item {
                implicitWidth: children[0].implicitWidth
                implicitHeight: children[0].implicitHeight
                YText {
                    anchors.centerIn: parent
                    text: Loc.t("Add Task")
                    size: TaskBoardMetrics.textCell
                    weight: Font.DemiBold
                    color: root.composer.canSubmit ? "white" : YTheme.textTertiary
                }
            }
        }
    }

    // A Column: the lines are made anew with every line added or taken away.
    Column {
        id: checklistLines
        Layout.fillWidth: true
        Layout.leftMargin: YTheme.spaceXs
        visible: checklistLinesRepeater.count > 0
        spacing: YTheme.spaceL
        Repeater {
            id: checklistLinesRepeater
            model: root.composer.checklist
            RowLayout {
                id: lineRow
                required property string modelData
                required property int index
                width: parent ? parent.width : 0
                spacing: YTheme.spaceM
                YIcon { name: "square"; size: YTheme.iconS; color: YTheme.textTertiary }
                YText {
                    Layout.fillWidth: true
                    text: lineRow.modelData
                    size: TaskBoardMetrics.textCell
                    color: YTheme.textSecondary
                    elide: Text.ElideRight
                }
                AbstractButton {
                    id: removeLineButton
                    Accessible.name: Loc.t("Remove")
                    implicitWidth: TaskBoardMetrics.composerCircle
                    implicitHeight: TaskBoardMetrics.composerCircle
                    focusPolicy: Qt.TabFocus
                    Keys.onReturnPressed: removeLineButton.clicked()
                    Keys.onEnterPressed: removeLineButton.clicked()
                    YFocusRing { shown: removeLineButton.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
                    onClicked: root.composer.removeChecklistLine(lineRow.index)
                    background: Item {}
                    contentItem: Item {
                        YIcon { anchors.centerIn: parent; name: "xmark"; size: TaskBoardMetrics.symbolChevron; color: YTheme.textTertiary }
                    }
                }
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: YTheme.spaceXs
        spacing: YTheme.spaceM
        YIcon { name: "checklist"; size: YTheme.iconS; color: YTheme.textTertiary }
        TextField {
            Layout.fillWidth: true
            text: root.composer.checklistDraft
            placeholderText: Loc.t("Add checklist item — press Enter")
            Accessible.name: placeholderText
            placeholderTextColor: YTheme.textTertiary
            color: YTheme.textPrimary
            font.family: YTheme.fontFamily
            font.pointSize: YTheme.pt(TaskBoardMetrics.textCell)
            background: Item {}
            leftPadding: 0
            onTextEdited: root.composer.checklistDraft = text
            onAccepted: root.composer.addChecklistLine()
        }
    }
}
