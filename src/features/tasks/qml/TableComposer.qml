// The popovers and menus of this file are components its loaders make here; Qt 6.4 cannot create them through
// a loader once they are marked bound, so the linter is told that their names from this file are meant.
// qmllint disable unqualified

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Tasks

// The inline "Add Task" form at the top of the task board. Collapsed it is one row; open it takes a title,
// a category, a due date and time, a repeat rule and checklist lines, and hands them to the board's model.
Item {
    id: root

    property TaskBoardModel board
    property string placeholder
    // Every change opens the form and flashes its ring; the first value does nothing.
    property int openSignal: 0
    readonly property alias model: composer
    readonly property alias expanded: composer.expanded

    implicitHeight: composer.expanded ? form.implicitHeight + 2 * TaskBoardMetrics.composerPaddingY : collapsedRow.implicitHeight

    function open(flash: bool) {
        composer.expand();
        titleField.forceActiveFocus();
        if (flash) {
            ring.opacity = 1;
            flashTimer.restart();
        }
    }

    onOpenSignalChanged: open(true)

    TableComposerModel {
        id: composer
        board: root.board
        languageCode: Loc.languageCode
        localePreferences: Loc.localePreferences
    }

    Timer {
        id: flashTimer
        interval: 1200
        onTriggered: ring.opacity = 0
    }

    AbstractButton {
        id: collapsedRow
        visible: !composer.expanded
        width: parent.width
        implicitHeight: TaskBoardMetrics.composerRowHeight
        hoverEnabled: true
        focusPolicy: Qt.NoFocus
        onClicked: root.open(false)
        background: Rectangle {
            color: collapsedRow.hovered ? YTheme.hover : "transparent"
            Behavior on color { ColorAnimation { duration: 120 } }
        }
        contentItem: Row {
            leftPadding: TaskBoardMetrics.rowPaddingX
            spacing: TaskBoardMetrics.rowSpacing
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: TaskBoardMetrics.composerCircle
                height: width
                radius: width / 2
                color: YTheme.accentSoft
                YIcon {
                    anchors.centerIn: parent
                    name: "plus"
                    size: TaskBoardMetrics.symbolTab
                    color: YTheme.accent
                }
            }
            YText {
                anchors.verticalCenter: parent.verticalCenter
                text: Loc.t("Add Task")
                size: TaskBoardMetrics.textRowTitle
                weight: Font.DemiBold
                color: YTheme.accent
            }
        }
    }

    Rectangle {
        visible: composer.expanded
        anchors.fill: parent
        color: YTheme.opacity(YTheme.accentSoft, 0.18)
    }

    ColumnLayout {
        id: form
        visible: composer.expanded
        x: TaskBoardMetrics.rowPaddingX
        y: TaskBoardMetrics.composerPaddingY
        width: parent.width - 2 * TaskBoardMetrics.rowPaddingX
        spacing: TaskBoardMetrics.composerSpacing

        RowLayout {
            Layout.fillWidth: true
            spacing: TaskBoardMetrics.rowSpacing

            AbstractButton {
                implicitWidth: TaskBoardMetrics.composerSubmitCircle
                implicitHeight: TaskBoardMetrics.composerSubmitCircle
                focusPolicy: Qt.NoFocus
                onClicked: composer.submit()
                background: Rectangle {
                    radius: width / 2
                    color: composer.canSubmit ? YTheme.primaryAction : YTheme.accentSoft
                    Behavior on color { ColorAnimation { duration: 150 } }
                }
                contentItem: Item {
                    YIcon {
                        anchors.centerIn: parent
                        name: composer.canSubmit ? "arrow.turn.down.left" : "plus"
                        size: TaskBoardMetrics.symbolTab
                        color: composer.canSubmit ? "white" : YTheme.primaryAction
                    }
                }
            }
            TextField {
                id: titleField
                Layout.fillWidth: true
                text: composer.title
                placeholderText: root.placeholder
                placeholderTextColor: YTheme.textTertiary
                color: YTheme.textPrimary
                font.family: YTheme.fontFamily
                font.pointSize: YTheme.pt(TaskBoardMetrics.textRowTitle)
                background: Item {}
                leftPadding: 0
                onTextEdited: composer.title = text
                onAccepted: composer.submit()
            }
            AbstractButton {
                implicitWidth: TaskBoardMetrics.composerCircle
                implicitHeight: TaskBoardMetrics.composerCircle
                focusPolicy: Qt.NoFocus
                ToolTip.visible: hovered
                ToolTip.delay: 600
                ToolTip.text: Loc.t("Close")
                onClicked: composer.collapse()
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
                text: composer.categoryText
                active: composer.categoryId.length > 0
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
                        MenuItem {
                            text: Loc.t("No category")
                            onTriggered: composer.categoryId = ""
                        }
                        MenuSeparator {}
                        Repeater {
                            model: root.board ? root.board.displayCategories : null
                            MenuItem {
                                required property var modelData
                                text: modelData.label
                                onTriggered: composer.categoryId = String(modelData.id)
                            }
                        }
                    }
                }
            }
            ComposerOptionLabel {
                id: dateButton
                systemImage: "calendar"
                text: composer.dateText
                active: composer.dueEnabled
                onClicked: {
                    composer.prepareDateButton();
                    datePopup.open();
                }
                Popup {
                    id: datePopup
                    objectName: "composerDatePopup"
                    property bool made: false
                    y: dateButton.height + TaskBoardMetrics.popoverGap
                    padding: 0
                    onAboutToShow: made = true
                    // Nothing shows through the popover.
                    background: Rectangle { color: YTheme.popupSurface }
                    Loader {
                        active: datePopup.made
                        sourceComponent: ScheduleDatePopover {
                            selection: composer.dueDate
                            onSelectionEdited: selection => composer.setDueDate(selection)
                            onCleared: composer.clearDueDate()
                            onClosed: datePopup.close()
                        }
                    }
                }
            }
            ComposerOptionLabel {
                id: timeButton
                systemImage: "clock"
                text: composer.timeText
                active: composer.timeActive
                onClicked: {
                    composer.prepareTimeButton();
                    timePopup.open();
                }
                Popup {
                    id: timePopup
                    objectName: "composerTimePopup"
                    property bool made: false
                    y: timeButton.height + TaskBoardMetrics.popoverGap
                    padding: 0
                    onAboutToShow: made = true
                    // Nothing shows through the popover.
                    background: Rectangle { color: YTheme.popupSurface }
                    Loader {
                        active: timePopup.made
                        sourceComponent: ScheduleTimePopover {
                            selection: composer.dueDate
                            onSelectionEdited: selection => composer.setDueDate(selection)
                            onClosed: timePopup.close()
                        }
                    }
                }
            }
            ComposerOptionLabel {
                id: repeatButton
                systemImage: "repeat"
                text: composer.repeatText
                active: composer.recurrenceEnabled
                showsChevron: true
                onClicked: {
                    repeatMenu.active = true;
                    (repeatMenu.item as Menu).popup(repeatButton, 0, repeatButton.height);
                }
                Loader {
                    id: repeatMenu
                    active: false
                    sourceComponent: Menu {
                        MenuItem { text: Loc.t("Does not repeat"); onTriggered: composer.setRepeat("none") }
                        MenuSeparator {}
                        MenuItem { text: "Daily"; onTriggered: composer.setRepeat("daily") }
                        MenuItem { text: "Weekly"; onTriggered: composer.setRepeat("weekly") }
                        MenuItem { text: "Monthly"; onTriggered: composer.setRepeat("monthly") }
                        MenuItem { text: "Yearly"; onTriggered: composer.setRepeat("yearly") }
                    }
                }
            }
            Item { Layout.fillWidth: true }
            AbstractButton {
                id: addButton
                enabled: composer.canSubmit
                focusPolicy: Qt.NoFocus
                implicitHeight: TaskBoardMetrics.optionHeight
                implicitWidth: implicitContentWidth + 2 * TaskBoardMetrics.composerButtonPaddingX
                onClicked: composer.submit()
                background: Rectangle {
                    radius: height / 2
                    color: composer.canSubmit ? YTheme.primaryAction : YTheme.controlSurface
                }
                contentItem: Item {
                    implicitWidth: children[0].implicitWidth
                    implicitHeight: children[0].implicitHeight
                    YText {
                        anchors.centerIn: parent
                        text: Loc.t("Add Task")
                        size: TaskBoardMetrics.textCell
                        weight: Font.DemiBold
                        color: composer.canSubmit ? "white" : YTheme.textTertiary
                    }
                }
            }
        }

        Repeater {
            model: composer.checklist
            RowLayout {
                id: lineRow
                required property string modelData
                required property int index
                Layout.fillWidth: true
                Layout.leftMargin: TaskBoardMetrics.cellSpacingSmall
                spacing: TaskBoardMetrics.rowSpacing
                YIcon { name: "square"; size: TaskBoardMetrics.symbolTab; color: YTheme.textTertiary }
                YText {
                    Layout.fillWidth: true
                    text: lineRow.modelData
                    size: TaskBoardMetrics.textCell
                    color: YTheme.textSecondary
                    elide: Text.ElideRight
                }
                AbstractButton {
                    implicitWidth: TaskBoardMetrics.composerCircle
                    implicitHeight: TaskBoardMetrics.composerCircle
                    focusPolicy: Qt.NoFocus
                    onClicked: composer.removeChecklistLine(lineRow.index)
                    background: Item {}
                    contentItem: Item {
                        YIcon { anchors.centerIn: parent; name: "xmark"; size: TaskBoardMetrics.symbolChevron; color: YTheme.textTertiary }
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: TaskBoardMetrics.cellSpacingSmall
            spacing: TaskBoardMetrics.rowSpacing
            YIcon { name: "checklist"; size: TaskBoardMetrics.symbolTab; color: YTheme.textTertiary }
            TextField {
                Layout.fillWidth: true
                text: composer.checklistDraft
                placeholderText: Loc.t("Add checklist item — press Enter")
                placeholderTextColor: YTheme.textTertiary
                color: YTheme.textPrimary
                font.family: YTheme.fontFamily
                font.pointSize: YTheme.pt(TaskBoardMetrics.textCell)
                background: Item {}
                leftPadding: 0
                onTextEdited: composer.checklistDraft = text
                onAccepted: composer.addChecklistLine()
            }
        }
    }

    // The ring that flashes when the host opens the form.
    Rectangle {
        id: ring
        anchors.fill: parent
        radius: YTheme.radiusCard
        color: "transparent"
        border.width: 1
        border.color: YTheme.opacity(YTheme.accent, 0.72)
        opacity: 0
        Behavior on opacity { NumberAnimation { duration: 450; easing.type: Easing.OutQuad } }
    }
}
