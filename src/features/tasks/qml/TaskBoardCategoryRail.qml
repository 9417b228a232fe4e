pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Tasks

// The strip above the task table: category filter tabs ("All" and one per category), paging arrows when
// they overflow, and the board's actions: the personal group (categories, completed toggle, CSV import and
// export) or the project buttons (categories, CSV import through its popover, CSV export).
Item {
    id: root

    property TaskBoardModel board
    property bool includesPersonalActions: true
    property bool includesProjectActions: false
    property bool showsCompletedToggleInToolbar: true
    property bool showsImportExportActions: false
    property bool isShowingCompleted: false
    property int completedCount: 0

    signal setShowingCompleted(bool show)
    signal editCategories()
    signal importCSV()
    signal exportCSV()

    // When the tabs cannot stand whole beside the actions, the actions take a line of their own under them. Decided
    // from the width the parent gives and the implicit widths of tabs and actions, neither of which the
    // arrangement changes, so that it cannot feed back into itself.
    readonly property real lineWidth_: width - 2 * TaskBoardMetrics.railPaddingX
    readonly property bool actionsOnOwnLine: actions.implicitWidth > 0
                                             && tabs.implicitWidth + TaskBoardMetrics.optionSpacing + actions.implicitWidth > lineWidth_
    readonly property real lineHeight_: Math.max(TaskBoardMetrics.railMinHeight, strip.implicitHeight)

    implicitHeight: actionsOnOwnLine ? lineHeight_ + actions.implicitHeight + TaskBoardMetrics.railPaddingX : lineHeight_

    CategoryRailModel {
        id: rail
        count: tabRepeater.count
        viewportWidth: scroller.width
        contentWidth: tabs.implicitWidth
        onScrollTargetChanged: root.scrollToTarget()
    }

    function leadingEdge(tab: Item): real {
        return tab.x;
    }

    function scrollToTarget() {
        const tab = rail.scrollTarget === 0 ? allTab : tabRepeater.itemAt(rail.scrollTarget - 1);
        if (!tab)
            return;
        const target = Math.max(0, Math.min(leadingEdge(tab) - YTheme.spaceM, scroller.contentWidth - scroller.width));
        scrollAnimation.to = target;
        scrollAnimation.restart();
    }

    NumberAnimation {
        id: scrollAnimation
        target: scroller
        property: "contentX"
        duration: 180
        easing.type: Easing.OutQuad
    }

    YSurface {
        anchors.fill: parent
        kind: YTheme.Card
        radius: YTheme.radiusCard
        stroke: true
        shadow: true
    }

    component RailButton: AbstractButton {
        id: button
        property string systemImage
        property string help
        property real buttonHeight: TaskBoardMetrics.toolbarButtonHeight
        property real paddingX: YTheme.spaceXl
        property int textWeight: Font.Medium

        hoverEnabled: true
        focusPolicy: Qt.TabFocus
        Keys.onReturnPressed: button.clicked()
        Keys.onEnterPressed: button.clicked()
        YFocusRing { shown: button.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
        implicitHeight: buttonHeight
        implicitWidth: implicitContentWidth + 2 * paddingX
        ToolTip.visible: hovered && help.length > 0
        ToolTip.delay: 600
        ToolTip.text: help
        background: YRoundedSurfaceBackground {
            kind: YTheme.Control
            radius: YTheme.radiusControl
            stroke: true
            lineWidth: TaskBoardMetrics.strokeOption
        }
        contentItem: Item {
            implicitWidth: children[0].implicitWidth
            implicitHeight: children[0].implicitHeight
            Row {
                anchors.centerIn: parent
                spacing: YTheme.spaceS
                YIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: button.systemImage
                    size: TaskBoardMetrics.symbolReorder
                    color: YTheme.textSecondary
                }
                YText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: button.text
                    size: TaskBoardMetrics.textCell
                    weight: button.textWeight
                    color: YTheme.textSecondary
                }
            }
        }
    }

    // A group of the rail's buttons: on one line beside the tabs, wrapping on a line of their own.
    component ActionGroup: Flow {
        // Every shown button on one line, with the spacing between them.
        readonly property real naturalWidth: {
            let sum = 0;
            let shown = 0;
            for (let at = 0; at < children.length; ++at) {
                if (children[at].visible) {
                    sum += children[at].implicitWidth;
                    shown += 1;
                }
            }
            return sum + Math.max(0, shown - 1) * spacing;
        }
        width: actions.width
        spacing: actions.spacing
    }

    component Arrow: AbstractButton {
        id: arrow
        property string systemImage
        focusPolicy: Qt.TabFocus
        Keys.onReturnPressed: arrow.clicked()
        Keys.onEnterPressed: arrow.clicked()
        YFocusRing { shown: arrow.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
        implicitWidth: TaskBoardMetrics.arrowWidth
        implicitHeight: TaskBoardMetrics.arrowHeight
        opacity: enabled ? 1 : 0.45
        ToolTip.visible: hovered
        ToolTip.delay: 600
        ToolTip.text: systemImage.indexOf("left") >= 0 ? Loc.t("Previous categories") : Loc.t("Next categories")
        Accessible.name: arrow.ToolTip.text
        background: YRoundedSurfaceBackground {
            kind: YTheme.Control
            radius: YTheme.radiusDayCell
            stroke: true
            lineWidth: TaskBoardMetrics.strokeArrow
        }
        contentItem: Item {
            YIcon {
                anchors.centerIn: parent
                name: arrow.systemImage
                size: TaskBoardMetrics.symbolSmall
                color: YTheme.textTertiary
            }
        }
    }

    RowLayout {
        id: strip
        x: TaskBoardMetrics.railPaddingX
        width: root.actionsOnOwnLine ? root.lineWidth_ : root.lineWidth_ - actions.implicitWidth - TaskBoardMetrics.optionSpacing
        height: root.lineHeight_
        spacing: TaskBoardMetrics.optionSpacing

        Arrow {
            visible: rail.showsArrows
            systemImage: "chevron.left"
            enabled: rail.canScrollBack
            onClicked: rail.scrollBack()
        }

        Flickable {
            id: scroller
            Layout.fillWidth: true
            Layout.preferredHeight: TaskBoardMetrics.tabHeight
            contentWidth: tabs.implicitWidth
            contentHeight: height
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            // Says that the tabs go on past the edge, beside the arrows.
            ScrollIndicator.horizontal: ScrollIndicator {}

            Row {
                id: tabs
                leftPadding: YTheme.spaceM
                rightPadding: YTheme.spaceM
                spacing: YTheme.spaceM
                height: parent.height

                CategoryTab {
                    id: allTab
                    label: "All"
                    systemImage: "square.grid.2x2"
                    isOn: root.board ? root.board.categoryFilter.length === 0 : true
                    onClicked: {
                        root.board.categoryFilter = "";
                        rail.scrollTarget = 0;
                    }
                }
                Repeater {
                    id: tabRepeater
                    model: root.board ? root.board.displayCategories : null
                    CategoryTab {
                        required property var modelData
                        required property int index
                        label: modelData.label
                        systemImage: "tag"
                        isOn: root.board ? root.board.categoryFilter.length >= 0 && root.board.isCategoryFilterOn(String(modelData.id)) : false
                        onClicked: {
                            root.board.toggleCategoryFilter(String(modelData.id));
                            rail.scrollTarget = index + 1;
                        }
                    }
                }
            }
        }

        Arrow {
            visible: rail.showsArrows
            systemImage: "chevron.right"
            enabled: rail.canScrollForward
            onClicked: rail.scrollForward()
        }
    }

    Item {
        id: actions
        readonly property real spacing: root.includesPersonalActions ? YTheme.spaceL : TaskBoardMetrics.optionSpacing
        // The group of buttons the board shows, and their width on one line.
        property ActionGroup group: null
        readonly property real naturalWidth: group ? group.naturalWidth : 0
        // Beside the tabs at the trailing end, or on their own line under them at the leading edge, where they
        // wrap when the line cannot hold them all.
        x: root.actionsOnOwnLine ? TaskBoardMetrics.railPaddingX : root.width - TaskBoardMetrics.railPaddingX - naturalWidth
        y: root.actionsOnOwnLine ? root.lineHeight_ : (root.lineHeight_ - implicitHeight) / 2
        implicitWidth: naturalWidth
        implicitHeight: group ? group.height : 0
        width: root.actionsOnOwnLine ? root.lineWidth_ : naturalWidth
        height: implicitHeight

        // Each group is made only for a board that shows it.
        Repeater {
            model: root.includesPersonalActions ? 1 : 0
            ActionGroup {
                id: personalGroup
                objectName: "personalActions"
                Component.onCompleted: actions.group = personalGroup
                RailButton {
                    text: Loc.t("Edit Categories")
                    systemImage: "slider.horizontal.3"
                    help: Loc.t("Manage categories")
                    onClicked: root.editCategories()
                }
                AbstractButton {
                    id: completedToggle
                    Accessible.name: Loc.t("Completed")
                    Accessible.description: completedToggle.ToolTip.text
                    visible: root.showsCompletedToggleInToolbar
                    enabled: root.completedCount > 0 || root.isShowingCompleted
                    opacity: enabled ? 1 : 0.48
                    hoverEnabled: true
                    focusPolicy: Qt.TabFocus
                    Keys.onReturnPressed: completedToggle.clicked()
                    Keys.onEnterPressed: completedToggle.clicked()
                    YFocusRing { shown: completedToggle.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
                    implicitHeight: TaskBoardMetrics.toolbarButtonHeight
                    implicitWidth: implicitContentWidth + 2 * YTheme.spaceXl
                    ToolTip.visible: hovered
                    ToolTip.delay: 600
                    ToolTip.text: root.isShowingCompleted ? Loc.t("Show open tasks") : Loc.t("Show completed tasks")
                    onClicked: root.setShowingCompleted(!root.isShowingCompleted)
                    background: Item {
                        YRoundedSurfaceBackground {
                            anchors.fill: parent
                            kind: YTheme.Control
                            radius: YTheme.radiusControl
                            fill: root.isShowingCompleted ? YTheme.success : undefined
                            fillOpacity: root.isShowingCompleted ? (YTheme.dark ? 0.16 : 0.12) : undefined
                            stroke: true
                            lineWidth: TaskBoardMetrics.strokeOption
                        }
                        Rectangle {
                            anchors.fill: parent
                            radius: YTheme.radiusControl
                            color: "transparent"
                            border.width: TaskBoardMetrics.selectionLine
                            border.color: root.isShowingCompleted ? YTheme.opacity(YTheme.success, 0.55) : "transparent"
                        }
                    }
                    contentItem: Item {
                        implicitWidth: children[0].implicitWidth
                        implicitHeight: children[0].implicitHeight
                        Row {
                            anchors.centerIn: parent
                            spacing: YTheme.spaceS
                            YIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: "checkmark.square.fill"
                                size: TaskBoardMetrics.symbolReorder
                                color: YTheme.success
                            }
                            YText {
                                anchors.verticalCenter: parent.verticalCenter
                                text: Loc.t("Completed")
                                size: TaskBoardMetrics.textCell
                                weight: Font.Medium
                                color: root.isShowingCompleted ? YTheme.success : YTheme.textSecondary
                            }
                            Rectangle {
                                anchors.verticalCenter: parent.verticalCenter
                                visible: root.completedCount > 0
                                width: children[0].implicitWidth + 2 * TaskBoardMetrics.badgePaddingX
                                height: children[0].implicitHeight + 2 * YTheme.badgePaddingY
                                radius: height / 2
                                color: root.isShowingCompleted ? TaskBoardMetrics.doneFill : YTheme.controlSurface
                                YTabularText {
                                    anchors.centerIn: parent
                                    text: String(root.completedCount)
                                    size: TaskBoardMetrics.textCellSmall
                                    weight: Font.DemiBold
                                    color: root.isShowingCompleted ? "white" : YTheme.textTertiary
                                }
                            }
                        }
                    }
                }
                RailButton {
                    visible: root.showsImportExportActions
                    text: Loc.t("Import CSV")
                    systemImage: "tray.and.arrow.down"
                    help: Loc.t("Import tasks from CSV")
                    onClicked: root.importCSV()
                }
                RailButton {
                    visible: root.showsImportExportActions
                    text: Loc.t("Export CSV")
                    systemImage: "square.and.arrow.up"
                    help: Loc.t("Export visible tasks to CSV")
                    onClicked: root.exportCSV()
                }
            }
        }
        Repeater {
            model: root.includesProjectActions ? 1 : 0
            ActionGroup {
                id: projectGroup
                objectName: "projectActions"
                Component.onCompleted: actions.group = projectGroup
                RailButton {
                    buttonHeight: TaskBoardMetrics.projectButtonHeight
                    paddingX: YTheme.spaceL
                    textWeight: Font.DemiBold
                    text: Loc.t("Edit Categories")
                    systemImage: "slider.horizontal.3"
                    help: Loc.t("Edit categories")
                    onClicked: root.editCategories()
                }
                RailButton {
                    id: projectImport
                    buttonHeight: TaskBoardMetrics.projectButtonHeight
                    paddingX: YTheme.spaceL
                    textWeight: Font.DemiBold
                    text: Loc.t("Import CSV")
                    systemImage: "tray.and.arrow.down"
                    help: Loc.t("Import tasks from CSV")
                    onClicked: importPopup.visible ? importPopup.close() : importPopup.open()
                    Popup {
                        id: importPopup
                        objectName: "importPopup"
                        // Holds the keyboard while open, so that Escape closes it.
                        focus: true
                        y: projectImport.height + YTheme.spaceS
                        x: projectImport.width - width
                        padding: 0
                        // Nothing shows through the popover.
                        background: Rectangle { color: YTheme.popupSurface }
                        // Its panel is made the first time it opens, not with every project's board.
                        Loader {
                            id: importPanel
                            active: importPopup.visible || item !== null
                            source: "TaskImportPopover.qml"
                            Connections {
                                target: importPanel.item as TaskImportPopover
                                // The chooser gives the keyboard back to what had it when it opened: Import CSV, which
                                // began the import, not the popover that is going away (after which the keyboard
                                // would fall to wherever it was before, as the toolbar's search).
                                function onChooseFile() {
                                    importPopup.close();
                                    projectImport.forceActiveFocus(Qt.PopupFocusReason);
                                    root.importCSV();
                                }
                            }
                        }
                    }
                }
                RailButton {
                    buttonHeight: TaskBoardMetrics.projectButtonHeight
                    paddingX: YTheme.spaceL
                    textWeight: Font.DemiBold
                    text: Loc.t("Export CSV")
                    systemImage: "square.and.arrow.up"
                    help: Loc.t("Export visible tasks to CSV")
                    onClicked: root.exportCSV()
                }
            }
        }
    }
}
