pragma ComponentBehavior: Bound

import QtQuick
import QtQml.Models
import Yorvane.Style
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Tasks

// The inspector of one task: title, status, schedule summary, category, assignee, and the checklist, notes
// and schedule tabs. Every change goes through the panel model to the board's model.
Item {
    id: root

    property TaskBoardModel board
    property string taskId
    // "card" or "sidebarSecondary".
    property string surfaceStyle: "card"
    // The URL of the notes panel its host gives (a view of the notes module, which takes store and taskId);
    // the Notes tab shows only its title without one.
    property string notesPanelSource
    // The close button was pressed, from the keyboard or by a click: a host that knows where the panel's row is
    // gives it the keyboard as the panel closes (TaskPanelKeyboardReturn).
    signal closing(bool byKeyboard)
    readonly property alias panel: panelModel
    property string draggingTab: ""

    implicitWidth: TaskBoardMetrics.panelDefaultWidth

    TaskDetailPanelModel {
        id: panelModel
        board: root.board
        taskId: root.taskId
        languageCode: Loc.languageCode
        localePreferences: Loc.localePreferences
    }

    onTaskIdChanged: checklistField.text = ""

    YSurface {
        visible: root.surfaceStyle === "card"
        anchors.fill: parent
        kind: YTheme.Card
        radius: YTheme.radiusCard
        stroke: true
        shadow: false
    }
    YPanelSurface {
        visible: root.surfaceStyle !== "card"
        anchors.fill: parent
        kind: YTheme.SidebarSecondary
    }

    component CircleButton: AbstractButton {
        id: circle
        property string systemImage
        property string help
        property real symbolSize: TaskBoardMetrics.textTab
        implicitWidth: TaskBoardMetrics.panelCircle
        implicitHeight: TaskBoardMetrics.panelCircle
        focusPolicy: Qt.TabFocus
        Keys.onReturnPressed: circle.clicked()
        Keys.onEnterPressed: circle.clicked()
        YFocusRing { shown: circle.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
        ToolTip.visible: hovered
        ToolTip.delay: 600
        ToolTip.text: help
        Accessible.name: circle.help
        background: YCircleSurfaceBackground {
            kind: YTheme.Control
            stroke: true
            lineWidth: YTheme.strokeControl
        }
        contentItem: Item {
            YIcon { anchors.centerIn: parent; name: circle.systemImage; size: circle.symbolSize; color: YTheme.textSecondary }
        }
    }

    component ControlRow: Item {
        id: controlRow
        default property alias content: rowLayout.data
        property real paddingY: TaskBoardMetrics.panelRowPaddingY
        Layout.fillWidth: true
        implicitHeight: rowLayout.implicitHeight + 2 * paddingY
        YRoundedSurfaceBackground {
            anchors.fill: parent
            kind: YTheme.Control
            radius: YTheme.spaceL
            stroke: true
            lineWidth: TaskBoardMetrics.strokeOption
        }
        RowLayout {
            id: rowLayout
            x: YTheme.spaceL
            y: controlRow.paddingY
            width: controlRow.width - 2 * YTheme.spaceL
            spacing: TaskBoardMetrics.summarySpacing
        }
    }

    // What went wrong with the last action of the control above it, until the next action there.
    component FailureLine: YText {
        property string action
        objectName: "actionFailure-" + action
        Layout.fillWidth: true
        visible: root.board !== null && root.board.failedAction === action
        text: root.board ? root.board.actionFailureMessage : ""
        size: YTheme.textLabel
        color: YTheme.danger
        wrapMode: Text.Wrap
    }

    component RowLabel: RowLayout {
        id: rowLabel
        property string systemImage
        property string text
        spacing: TaskBoardMetrics.summarySpacing
        YIcon {
            Layout.preferredWidth: TaskBoardMetrics.scheduleValueSymbol
            name: rowLabel.systemImage
            size: TaskBoardMetrics.textTab
            color: YTheme.textTertiary
        }
        YText {
            text: rowLabel.text
            size: TaskBoardMetrics.textPanelRow
            weight: Font.Medium
            color: YTheme.textSecondary
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // Header.
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: YTheme.cardPadding
            Layout.rightMargin: YTheme.cardPadding
            Layout.topMargin: YTheme.cardPadding
            Layout.bottomMargin: TaskBoardMetrics.panelHeaderBottom
            spacing: YTheme.spaceXl

            CircleButton {
                id: closeButton
                objectName: "detailPanelCloseButton"
                Layout.alignment: Qt.AlignTop
                systemImage: "xmark"
                help: Loc.t("Close")
                onClicked: {
                    // It takes the keyboard only by Tab: holding it, it was pressed from the keyboard.
                    root.closing(closeButton.activeFocus);
                    panelModel.close();
                }
            }
            TextArea {
                id: titleField
                objectName: "titleField"
                Accessible.name: placeholderText
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                Layout.maximumHeight: TaskBoardMetrics.panelTitleMaxHeight
                topPadding: YTheme.spaceXxs
                leftPadding: 0
                rightPadding: 0
                bottomPadding: 0
                // A title far longer than the field's few lines is laid out only as far as they show until the
                // person edits it, and a word longer than a line breaks anywhere: looking for the end of a word
                // of many thousand letters on every line would hold the window.
                readonly property int shownLength: 2000
                readonly property bool cutShort: !activeFocus && panelModel.titleDraft.length > shownLength
                readonly property bool longWord: /\S{40}/.test(cutShort ? panelModel.titleDraft.slice(0, shownLength)
                                                                        : panelModel.titleDraft)
                text: cutShort ? panelModel.titleDraft.slice(0, shownLength) : panelModel.titleDraft
                placeholderText: Loc.t("Task title")
                placeholderTextColor: YTheme.textTertiary
                wrapMode: longWord ? TextEdit.WrapAnywhere : TextEdit.Wrap
                clip: true
                color: YTheme.textPrimary
                font.family: YTheme.fontFamily
                font.pointSize: YTheme.pt(YTheme.textTitle)
                font.weight: Font.DemiBold
                background: Item {}
                onTextChanged: {
                    if (!activeFocus)
                        return;
                    const edited = text;
                    const tail = text.length - cursorPosition;
                    panelModel.titleDraft = edited;
                    // A refused edit put the title back: the cursor stands before what followed the edit.
                    if (text !== edited)
                        cursorPosition = Math.max(0, text.length - tail);
                }
                Keys.onReturnPressed: event => {
                    panelModel.titleDraft = text;
                    panelModel.commitTitle();
                    event.accepted = true;
                }
                // A title holds no tab: Tab and Shift+Tab move on, as in every other field.
                Keys.onTabPressed: titleField.nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
                Keys.onBacktabPressed: titleField.nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
                // A title typed and left is saved as well.
                onActiveFocusChanged: if (!activeFocus) panelModel.commitTitle()
            }
            CircleButton {
                id: moreButton
                Layout.alignment: Qt.AlignTop
                systemImage: "ellipsis"
                symbolSize: YTheme.iconM
                help: Loc.t("More")
                onClicked: moreMenu.popup(moreButton, 0, moreButton.height)
                Menu {
                    id: moreMenu
                    MenuItem {
                        text: Loc.t("Delete Task")
                        palette.windowText: YTheme.danger
                        onTriggered: panelModel.deleteTask()
                    }
                }
            }
        }

        // Under the title and from its start, while an edit of it past a name's limit stands refused.
        YText {
            objectName: "textLimitRefusal"
            Layout.fillWidth: true
            Layout.leftMargin: YTheme.cardPadding + titleField.x
            Layout.rightMargin: YTheme.cardPadding
            Layout.bottomMargin: TaskBoardMetrics.panelHeaderBottom
            visible: panelModel.titleRefusedLength > 0
            text: visible ? YTextLimits.refusal(panelModel.titleRefusedLength, YTextLimits.Name, Loc.languageCode) : ""
            size: 11
            color: YTheme.danger
            wrapMode: Text.Wrap
        }

        FailureLine {
            action: "delete"
            Layout.leftMargin: YTheme.cardPadding
            Layout.rightMargin: YTheme.cardPadding
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: YTheme.cardPadding
            Layout.rightMargin: YTheme.cardPadding
            Layout.bottomMargin: YTheme.cardSpacing
            spacing: YTheme.spaceL

            // Status.
            Item {
                Layout.fillWidth: true
                implicitHeight: TaskBoardMetrics.statusHeight + 2 * TaskBoardMetrics.segmentInset
                YRoundedSurfaceBackground {
                    anchors.fill: parent
                    kind: YTheme.Control
                    radius: YTheme.spaceL
                    stroke: true
                    lineWidth: YTheme.strokeDayCell
                }
                Row {
                    x: TaskBoardMetrics.segmentInset
                    y: TaskBoardMetrics.segmentInset
                    width: parent.width - 2 * TaskBoardMetrics.segmentInset
                    Repeater {
                        model: [
                            { option: "pending", label: "Pending", symbol: "circle", tint: "warning" },
                            { option: "inProgress", label: "In Progress", symbol: "arrow.clockwise.circle", tint: "info" },
                            { option: "done", label: "Done", symbol: "checkmark.circle", tint: "success" }
                        ]
                        AbstractButton {
                            id: statusButton
                            required property var modelData
                            Accessible.name: Loc.t(statusButton.modelData.label)
                            readonly property bool selected: panelModel.statusOption === modelData.option
                            readonly property color tint: YTheme[modelData.tint]
                            readonly property color foreground: selected ? tint : YTheme.opacity(tint, YTheme.dark ? 0.66 : 0.72)
                            width: parent.width / 3
                            height: TaskBoardMetrics.statusHeight
                            enabled: !panelModel.isMutating
                            focusPolicy: Qt.TabFocus
                            Keys.onReturnPressed: statusButton.clicked()
                            Keys.onEnterPressed: statusButton.clicked()
                            YFocusRing { shown: statusButton.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
                            onClicked: panelModel.applyStatusOption(modelData.option)
                            background: Rectangle {
                                radius: YTheme.radiusControl
                                color: YTheme.opacity(statusButton.tint, statusButton.selected ? (YTheme.dark ? 0.12 : 0.1) : (YTheme.dark ? 0.03 : 0.026))
                                border.width: YTheme.strokeControl
                                border.color: YTheme.opacity(statusButton.tint, statusButton.selected ? 0.42 : 0.12)
                            }
                            contentItem: Item {
                                Row {
                                    anchors.centerIn: parent
                                    spacing: YTheme.spaceS
                                    YIcon {
                                        anchors.verticalCenter: parent.verticalCenter
                                        name: statusButton.modelData.symbol
                                        size: TaskBoardMetrics.symbolStatus
                                        color: statusButton.foreground
                                    }
                                    YText {
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: Loc.t(statusButton.modelData.label)
                                        size: TaskBoardMetrics.textRowNumber
                                        weight: statusButton.selected ? Font.DemiBold : Font.Medium
                                        color: statusButton.foreground
                                        maximumLineCount: 1
                                    }
                                }
                            }
                        }
                    }
                }
            }

            // Schedule summary.
            AbstractButton {
                id: summaryButton
                Accessible.name: panelModel.scheduleSummaryTitle
                Accessible.description: Loc.t("Open schedule")
                visible: panelModel.showsScheduleSummaryRow
                Layout.fillWidth: true
                implicitHeight: implicitContentHeight + 2 * YTheme.spaceM
                leftPadding: YTheme.spaceL
                rightPadding: YTheme.spaceL
                focusPolicy: Qt.TabFocus
                Keys.onReturnPressed: summaryButton.clicked()
                Keys.onEnterPressed: summaryButton.clicked()
                YFocusRing { shown: summaryButton.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
                ToolTip.visible: hovered
                ToolTip.delay: 600
                ToolTip.text: Loc.t("Open schedule")
                onClicked: panelModel.selectedTab = "schedule"
                background: YRoundedSurfaceBackground {
                    kind: YTheme.Control
                    radius: YTheme.spaceL
                    stroke: true
                    lineWidth: TaskBoardMetrics.strokeOption
                }
                contentItem: Item {
                    implicitHeight: children[0].implicitHeight
                    RowLayout {
                        anchors.fill: parent
                        spacing: TaskBoardMetrics.summarySpacing
                        YIcon {
                            Layout.preferredWidth: TaskBoardMetrics.scheduleValueSymbol
                            name: panelModel.repeats ? "repeat" : "calendar.badge.clock"
                            size: TaskBoardMetrics.textTab
                            color: panelModel.repeats ? YTheme.info : YTheme.textTertiary
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: YTheme.spaceXxs
                            YText {
                                Layout.fillWidth: true
                                text: panelModel.scheduleSummaryTitle
                                size: TaskBoardMetrics.textPanelRow
                                weight: Font.DemiBold
                                color: YTheme.textSecondary
                                elide: Text.ElideRight
                                maximumLineCount: 1
                            }
                            YText {
                                Layout.fillWidth: true
                                visible: text.length > 0
                                text: panelModel.scheduleSummarySubtitle
                                size: YTheme.textLabel
                                weight: Font.Medium
                                color: YTheme.textTertiary
                                elide: Text.ElideRight
                                maximumLineCount: 1
                            }
                        }
                        YIcon {
                            name: "chevron.right"
                            size: TaskBoardMetrics.textCellSmall
                            color: YTheme.textTertiary
                        }
                    }
                }
            }

            // Category.
            ControlRow {
                paddingY: TaskBoardMetrics.panelRowPaddingY
                RowLabel { systemImage: "tag"; text: Loc.t("Category") }
                Item { Layout.fillWidth: true }
                AbstractButton {
                    id: categoryButton
                    objectName: "categoryButton"
                    Accessible.name: Loc.t("Category")
                    Accessible.description: panelModel.categoryText
                    implicitHeight: TaskBoardMetrics.panelMenuHeight
                    implicitWidth: implicitContentWidth + 2 * TaskBoardMetrics.optionPaddingX
                    leftPadding: TaskBoardMetrics.optionPaddingX
                    rightPadding: TaskBoardMetrics.optionPaddingX
                    // As wide as its name up to its most, and narrower where the row has less room: a long name
                    // ends before the chevron, inside the row.
                    Layout.fillWidth: true
                    Layout.maximumWidth: Math.min(implicitWidth, TaskBoardMetrics.panelMenuMaxWidth)
                    Layout.minimumWidth: TaskBoardMetrics.symbolChevronSmall + 2 * TaskBoardMetrics.optionPaddingX
                    focusPolicy: Qt.TabFocus
                    Keys.onReturnPressed: categoryButton.clicked()
                    Keys.onEnterPressed: categoryButton.clicked()
                    YFocusRing { shown: categoryButton.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
                    onClicked: categoryMenu.popup(categoryButton, 0, categoryButton.height)
                    background: YRoundedSurfaceBackground {
                        kind: YTheme.Control
                        radius: YTheme.radiusControl
                        stroke: true
                        lineWidth: YTheme.strokeHairline
                    }
                    contentItem: Item {
                        implicitWidth: children[0].implicitWidth
                        RowLayout {
                            anchors.fill: parent
                            spacing: YTheme.spaceS
                            YText {
                                Layout.fillWidth: true
                                text: panelModel.categoryText
                                size: TaskBoardMetrics.textPanelValue
                                weight: Font.Medium
                                color: YTheme.textPrimary
                                elide: Text.ElideRight
                                maximumLineCount: 1
                            }
                            YIcon { name: "chevron.down"; size: TaskBoardMetrics.symbolChevronSmall; color: YTheme.textTertiary }
                        }
                    }
                    Menu {
                        id: categoryMenu
                        // Closed, it gives the keyboard back to its button, with the ring where the keyboard
                        // opened it.
                        property bool fromKeyboard: false
                        onAboutToShow: fromKeyboard = categoryButton.activeFocus
                        onClosed: categoryButton.forceActiveFocus(fromKeyboard ? Qt.TabFocusReason : Qt.PopupFocusReason)
                        MenuItem { text: Loc.t("No category"); onTriggered: panelModel.setCategory("") }
                        MenuSeparator { visible: categoryItems.count > 0 }
                        // A menu takes the entries an Instantiator hands it, in their place after the two above;
                        // entries a Repeater makes are not the menu's own children, and the menu cannot order them.
                        Instantiator {
                            id: categoryItems
                            model: panelModel.categoryChoices
                            delegate: YMenuItem {
                                required property var modelData
                                text: modelData.label
                                onTriggered: panelModel.setCategory(modelData.id)
                            }
                            onObjectAdded: (index, object) => categoryMenu.insertItem(index + 2, object as MenuItem)
                            onObjectRemoved: (index, object) => categoryMenu.removeItem(object as MenuItem)
                        }
                    }
                }
            }

            FailureLine { action: "category" }

            // Assignee.
            ControlRow {
                visible: panelModel.showsAssigneeRow
                RowLabel { systemImage: "person.crop.circle"; text: Loc.t("Assignee") }
                Item { Layout.fillWidth: !assigneeUnavailable.visible }
                // Where the store would not keep the choice the row says so in place of the picker, before the
                // person reaches for it.
                YText {
                    id: assigneeUnavailable
                    objectName: "assigneeUnavailable"
                    Layout.fillWidth: true
                    visible: root.board !== null && !root.board.keepsAssignees
                    text: Loc.t("Assignees need a Yorvane Cloud account; the demo keeps its data on this computer.")
                    size: YTheme.textLabel
                    color: YTheme.textSecondary
                    horizontalAlignment: Text.AlignRight
                    wrapMode: Text.Wrap
                }
                AbstractButton {
                    id: assigneeButton
                    objectName: "assigneeButton"
                    visible: !assigneeUnavailable.visible
                    Accessible.name: Loc.t("Assignee")
                    Accessible.description: panelModel.assigneeText
                    implicitHeight: TaskBoardMetrics.optionHeight
                    implicitWidth: implicitContentWidth + 2 * YTheme.spaceM
                    leftPadding: YTheme.spaceM
                    rightPadding: YTheme.spaceM
                    Layout.maximumWidth: TaskBoardMetrics.panelMenuMaxWidth
                    focusPolicy: Qt.TabFocus
                    Keys.onReturnPressed: assigneeButton.clicked()
                    Keys.onEnterPressed: assigneeButton.clicked()
                    YFocusRing { shown: assigneeButton.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
                    onClicked: assigneePopup.open()
                    background: YRoundedSurfaceBackground {
                        kind: YTheme.Control
                        radius: YTheme.radiusControl
                        stroke: true
                        lineWidth: YTheme.strokeHairline
                    }
                    contentItem: Item {
                        implicitWidth: children[0].implicitWidth
                        RowLayout {
                            anchors.fill: parent
                            spacing: TaskBoardMetrics.optionSpacing
                            TaskAssigneeAvatar { label: panelModel.assigneeText; selected: true; tint: YTheme.accent }
                            YText {
                                Layout.fillWidth: true
                                text: panelModel.assigneeText
                                size: TaskBoardMetrics.textPanelValue
                                weight: Font.Medium
                                color: YTheme.textPrimary
                                elide: Text.ElideRight
                                maximumLineCount: 1
                            }
                            YIcon { name: "chevron.down"; size: TaskBoardMetrics.symbolChevronSmall; color: YTheme.textTertiary }
                        }
                    }
                    Popup {
                        id: assigneePopup
                        objectName: "assigneePopup"
                        // Holds the keyboard while open, so that Escape closes it; closed, it gives the keyboard
                        // back to its button, with the ring where the keyboard opened it.
                        focus: true
                        property bool fromKeyboard: false
                        onAboutToShow: fromKeyboard = assigneeButton.activeFocus
                        onClosed: assigneeButton.forceActiveFocus(fromKeyboard ? Qt.TabFocusReason : Qt.PopupFocusReason)
                        // Kept inside the window: near its bottom the picker opens upwards rather than off screen.
                        margins: YTheme.spaceM
                        x: assigneeButton.width - width
                        y: assigneeButton.height + YTheme.spaceS
                        padding: 0
                        // Nothing shows through the popover.
                        background: Rectangle { color: YTheme.popupSurface }
                        TaskAssigneePickerPopover {
                            panel: panelModel
                            onChosen: userId => {
                                assigneePopup.close();
                                panelModel.setAssignee(userId);
                            }
                            onCloseRequested: assigneePopup.close()
                        }
                    }
                }
            }

            FailureLine { action: "assignee" }

            // Tabs.
            Item {
                Layout.fillWidth: true
                implicitHeight: TaskBoardMetrics.panelTabHeight + 2 * TaskBoardMetrics.panelTabInset
                YRoundedSurfaceBackground {
                    anchors.fill: parent
                    kind: YTheme.Control
                    radius: YTheme.spaceL
                    stroke: true
                    lineWidth: YTheme.strokeDayCell
                }
                Row {
                    x: TaskBoardMetrics.panelTabInset
                    y: TaskBoardMetrics.panelTabInset
                    width: parent.width - 2 * TaskBoardMetrics.panelTabInset
                    Repeater {
                        id: panelTabs
                        model: panelModel.tabOrder
                        Item {
                            id: tab
                            required property string modelData
                            required property int index
                            readonly property bool selected: panelModel.selectedTab === modelData
                            readonly property bool dragging: root.draggingTab === modelData
                            readonly property var look: ({
                                checklist: { title: "Checklist", symbol: "checkmark.square" },
                                notes: { title: "Notes", symbol: "square.and.pencil" },
                                schedule: { title: "Schedule", symbol: "calendar.badge.clock" }
                            })[modelData]
                            // A tab of a tab bar to the keyboard and to a screen reader: Tab reaches it, Space or
                            // Return chooses it, the arrows choose the one beside it.
                            function choose(at) {
                                if (at < 0 || at >= panelModel.tabOrder.length)
                                    return;
                                panelModel.selectedTab = panelModel.tabOrder[at];
                                const other = panelTabs.itemAt(at);
                                if (other)
                                    other.forceActiveFocus(Qt.TabFocusReason);
                            }
                            objectName: "panelTab-" + modelData
                            activeFocusOnTab: true
                            Accessible.role: Accessible.PageTab
                            Accessible.name: Loc.t(tab.look.title)
                            Accessible.selectable: true
                            Accessible.selected: tab.selected
                            Accessible.onPressAction: panelModel.selectedTab = tab.modelData
                            Keys.onSpacePressed: panelModel.selectedTab = tab.modelData
                            Keys.onReturnPressed: panelModel.selectedTab = tab.modelData
                            Keys.onEnterPressed: panelModel.selectedTab = tab.modelData
                            Keys.onLeftPressed: tab.choose(tab.index - 1)
                            Keys.onRightPressed: tab.choose(tab.index + 1)
                            width: parent.width / 3
                            height: TaskBoardMetrics.panelTabHeight
                            opacity: dragging ? 0.48 : 1

                            YFocusRing {
                                shown: tab.activeFocus
                                radius: YTheme.spaceL + YTheme.strokeFocusRing
                            }

                            Rectangle {
                                anchors.fill: parent
                                radius: YTheme.spaceL
                                color: tab.selected ? YTheme.opacity(YTheme.controlSurface, YTheme.dark ? 0.82 : 0.58) : "transparent"
                                border.width: tab.dragging ? 1 : 0
                                border.color: YTheme.opacity(YTheme.accent, 0.42)
                            }
                            // A title longer than a third of the panel gives up the symbol's room first
                            // ("Checkliste"), then takes a second line between its words ("Lista de control")
                            // rather than running under the next tab. The symbol stands just before the title's
                            // widest line, the two centred in the tab.
                            // Measured as the chosen tab draws it, so that choosing a tab never moves its symbol.
                            readonly property bool symbolFits: Math.ceil(Math.max(chosenTitle.advanceWidth, tabTitle.implicitWidth))
                                                               + 1 <= tab.width - 3 * YTheme.spaceXs - tabIcon.width
                            TextMetrics {
                                id: chosenTitle
                                font: YTheme.font(TaskBoardMetrics.textPanelTab, Font.DemiBold)
                                text: tabTitle.text
                            }
                            YText {
                                id: tabTitle
                                anchors.verticalCenter: parent.verticalCenter
                                x: tab.symbolFits ? 2 * YTheme.spaceXs + tabIcon.width : YTheme.spaceXs
                                width: tab.width - x - YTheme.spaceXs
                                text: Loc.t(tab.look.title)
                                size: TaskBoardMetrics.textPanelTab
                                weight: tab.selected ? Font.DemiBold : Font.Medium
                                color: tab.selected ? YTheme.textPrimary : YTheme.textSecondary
                                horizontalAlignment: Text.AlignHCenter
                                wrapMode: Text.WordWrap
                                maximumLineCount: 2
                                lineHeight: 0.9
                            }
                            YIcon {
                                id: tabIcon
                                visible: tab.symbolFits
                                anchors.verticalCenter: parent.verticalCenter
                                x: tabTitle.x + (tabTitle.width - tabTitle.contentWidth) / 2 - width - YTheme.spaceXs
                                name: tab.look.symbol
                                size: TaskBoardMetrics.textTab
                                color: tab.selected ? YTheme.textPrimary : YTheme.textSecondary
                            }
                            Rectangle {
                                anchors.horizontalCenter: parent.horizontalCenter
                                anchors.bottom: parent.bottom
                                anchors.bottomMargin: 1
                                width: TaskBoardMetrics.panelTabIndicator
                                height: YTheme.spaceXxs
                                radius: height / 2
                                color: tab.selected ? YTheme.accent : "transparent"
                            }

                            MouseArea {
                                id: tabArea
                                anchors.fill: parent
                                drag.target: tabGhost
                                onPressed: {
                                    tabGhost.x = 0;
                                    tabGhost.y = 0;
                                }
                                drag.onActiveChanged: if (drag.active) root.draggingTab = tab.modelData
                                onReleased: {
                                    if (tabGhost.Drag.active)
                                        tabGhost.Drag.drop();
                                    root.draggingTab = "";
                                }
                                onClicked: panelModel.selectedTab = tab.modelData
                                ToolTip.visible: containsMouse
                                ToolTip.delay: 900
                                ToolTip.text: Loc.t("Drag to reorder")
                                hoverEnabled: true
                            }
                            Item {
                                id: tabGhost
                                width: 1
                                height: 1
                                Drag.active: tabArea.drag.active
                                Drag.keys: ["yorvane-panel-tab"]
                            }
                            DropArea {
                                anchors.fill: parent
                                keys: ["yorvane-panel-tab"]
                                onDropped: {
                                    if (root.draggingTab.length > 0)
                                        panelModel.moveTab(root.draggingTab, tab.modelData);
                                }
                            }
                        }
                    }
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: YTheme.divider
        }

        ScrollView {
            id: scroll
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentWidth: availableWidth

            ColumnLayout {
                width: scroll.availableWidth - 2 * YTheme.cardPadding
                x: YTheme.cardPadding
                y: YTheme.cardPadding
                spacing: YTheme.spaceL

                // Checklist.
                ColumnLayout {
                    visible: panelModel.selectedTab === "checklist"
                    Layout.fillWidth: true
                    spacing: YTheme.spaceL

                    RowLayout {
                        Layout.fillWidth: true
                        YSectionTitle { text: Loc.t("Checklist") }
                        Item { Layout.fillWidth: true }
                        YText {
                            visible: panelModel.checklistTotal > 0
                            text: panelModel.checklistCountText
                            size: YTheme.textSectionTitle
                            weight: Font.DemiBold
                            color: panelModel.checklistDone === panelModel.checklistTotal ? YTheme.success : YTheme.textTertiary
                        }
                    }
                    Item {
                        visible: panelModel.checklistTotal > 0
                        Layout.fillWidth: true
                        implicitHeight: TaskBoardMetrics.progressBarHeight
                        Rectangle {
                            anchors.fill: parent
                            radius: height / 2
                            color: YTheme.controlSurface
                        }
                        Rectangle {
                            width: parent.width * panelModel.checklistDone / Math.max(panelModel.checklistTotal, 1)
                            height: parent.height
                            radius: height / 2
                            color: panelModel.checklistDone === panelModel.checklistTotal ? YTheme.success : YTheme.accent
                            Behavior on width { SpringAnimation { spring: 4; damping: 0.4 } }
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: YTheme.spaceXxs
                        Repeater {
                            model: panelModel.checklistRows
                            ChecklistRow {
                                id: checklistRow
                                required property var modelData
                                Layout.fillWidth: true
                                item: modelData.item
                                canMoveUp: modelData.canMoveUp
                                canMoveDown: modelData.canMoveDown
                                isMutating: modelData.isMutating
                                onToggle: root.board.toggleChecklistItem(String(modelData.item.id))
                                onRename: title => root.board.renameChecklistItem(String(checklistRow.modelData.item.id), title)
                                onMoveUp: root.board.moveChecklistItem(String(modelData.item.id), true)
                                onMoveDown: root.board.moveChecklistItem(String(modelData.item.id), false)
                                onRemove: root.board.deleteChecklistItem(String(modelData.item.id))
                            }
                        }
                    }
                    Item {
                        Layout.fillWidth: true
                        implicitHeight: checklistField.implicitHeight + 2 * YTheme.spaceM
                        YRoundedSurfaceBackground {
                            anchors.fill: parent
                            kind: YTheme.Control
                            radius: YTheme.radiusControl
                            stroke: checklistField.activeFocus
                            lineWidth: YTheme.strokeControl
                        }
                        RowLayout {
                            anchors.fill: parent
                            anchors.leftMargin: YTheme.spaceL
                            anchors.rightMargin: YTheme.spaceL
                            spacing: YTheme.spaceM
                            YIcon {
                                name: "plus"
                                size: YTheme.iconS
                                color: checklistField.activeFocus ? YTheme.accent : YTheme.textTertiary
                            }
                            YTextField {
                                id: checklistField
                                objectName: "checklistField"
                                textKind: YTextLimits.Name
                                Layout.fillWidth: true
                                placeholderText: Loc.t("Add an item")
                                Accessible.name: placeholderText
                                placeholderTextColor: YTheme.textTertiary
                                color: YTheme.textPrimary
                                font.family: YTheme.fontFamily
                                font.pointSize: YTheme.pt(TaskBoardMetrics.textImportTitle)
                                background: Item {}
                                leftPadding: 0
                                onAccepted: {
                                    const title = text;
                                    text = "";
                                    panelModel.addChecklistItem(title);
                                }
                            }
                        }
                    }
                    FailureLine { action: "checklist" }
                }

                // Notes: the notes panel the host gives by its URL (a feature never imports another), made
                // anew for another task so that it starts empty and loads that task's notes.
                ColumnLayout {
                    visible: panelModel.selectedTab === "notes"
                    Layout.fillWidth: true
                    spacing: YTheme.spaceL
                    YSectionTitle { text: Loc.t("Notes") }
                    Item {
                        Layout.fillWidth: true
                        implicitWidth: notesPanel.implicitWidth
                        implicitHeight: notesPanel.implicitHeight
                        Loader {
                            id: notesPanel
                            width: parent.width
                            objectName: "notesPanel"
                            active: panelModel.selectedTab === "notes" && root.taskId.length > 0 && root.board !== null
                                    && root.notesPanelSource.length > 0
                            function make() {
                                if (active)
                                    setSource(root.notesPanelSource, { store: root.board.store, taskId: root.taskId });
                            }
                            onActiveChanged: make()
                            Component.onCompleted: make()
                            Connections {
                                target: root
                                function onTaskIdChanged() { notesPanel.make(); }
                            }
                        }
                    }
                }

                // Schedule.
                FailureLine {
                    action: "schedule"
                    visible: panelModel.selectedTab === "schedule" && root.board !== null && root.board.failedAction === action
                }
                TaskScheduleEditor {
                    visible: panelModel.selectedTab === "schedule"
                    Layout.fillWidth: true
                    editor: panelModel.schedule
                }
            }
        }
    }
}
