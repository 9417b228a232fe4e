pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Roadmap

// One step of the timeline: a numbered marker on the rail beside a card with the kind and days, the title and
// description, the status menu, the progress line with its steps and the delete button. Everything it shows
// comes from its RoadmapEntry; every action leaves through a signal with the item's id.
Item {
    id: root

    required property string itemId
    required property string title
    required property string description
    required property bool showsDescription
    required property string kindLabel
    required property string kindSymbol
    required property string status
    required property string statusLabel
    required property string statusTint
    required property string startOn
    required property string targetOn
    required property int progress
    required property int stepNumber
    required property bool isFirst
    required property bool isLast
    required property bool isBusy
    required property bool canDecrease
    required property bool canIncrease
    required property bool canDelete

    signal statusChosen(string itemId, string status)
    signal progressStepped(string itemId, int delta)
    signal deleteRequested(string itemId)

    readonly property color tint: YTheme.revision >= 0 ? YTheme[statusTint] : YTheme.textTertiary
    readonly property string rangeText: RoadmapPresentation.rangeText(startOn, targetOn, Loc.languageCode)
    readonly property real connectorOpacity: YTheme.dark ? RoadmapMetrics.connectorDark : RoadmapMetrics.connectorLight
    readonly property real rowHeight: Math.max(RoadmapMetrics.rowMinHeight, card.implicitHeight)

    implicitHeight: rowHeight + (isLast ? 0 : RoadmapMetrics.rowGap)

    // ---- Rail ----

    Column {
        id: rail
        width: RoadmapMetrics.railWidth
        height: root.rowHeight

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: RoadmapMetrics.connectorWidth
            height: RoadmapMetrics.topConnector
            radius: width / 2
            color: YTheme.opacity(root.tint, root.connectorOpacity)
            opacity: root.isFirst ? RoadmapMetrics.fadedConnector : 1
        }
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: RoadmapMetrics.marker
            height: RoadmapMetrics.marker
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: YTheme.opacity(root.tint, YTheme.dark ? RoadmapMetrics.discDark : RoadmapMetrics.discLight)
                border.width: RoadmapMetrics.markerRing
                border.color: YTheme.opacity(root.tint, RoadmapMetrics.ringOpacity)
            }
            Rectangle {
                anchors.centerIn: parent
                width: RoadmapMetrics.innerMarker
                height: RoadmapMetrics.innerMarker
                radius: width / 2
                color: YTheme.opacity(YTheme.cardSurface, YTheme.dark ? RoadmapMetrics.innerDark : RoadmapMetrics.innerLight)
            }
            YTabularText {
                objectName: "stepNumber"
                anchors.centerIn: parent
                text: Loc.t(String(root.stepNumber))
                size: RoadmapMetrics.markerNumber
                weight: Font.Bold
                color: root.tint
            }
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: RoadmapMetrics.connectorWidth
            height: Math.max(root.isLast ? RoadmapMetrics.lastBottomConnector : RoadmapMetrics.bottomConnector,
                             root.rowHeight - RoadmapMetrics.topConnector - RoadmapMetrics.marker)
            radius: width / 2
            color: YTheme.opacity(root.tint, root.connectorOpacity)
            opacity: root.isLast ? RoadmapMetrics.fadedConnector : 1
        }
    }

    // ---- Card ----

    Item {
        id: card
        x: RoadmapMetrics.railWidth + RoadmapMetrics.rowSpacing
        width: root.width - x
        height: implicitHeight
        implicitHeight: content.implicitHeight + 2 * RoadmapMetrics.cardPadding

        YRoundedSurfaceBackground {
            anchors.fill: parent
            kind: YTheme.Card
            radius: RoadmapMetrics.cardRadius
            stroke: true
            lineWidth: RoadmapMetrics.cardStroke
        }

        ColumnLayout {
            id: content
            x: RoadmapMetrics.cardPadding
            y: RoadmapMetrics.cardPadding
            width: card.width - 2 * RoadmapMetrics.cardPadding
            spacing: YTheme.spaceL

            // The wide header when the pills, a fair share of the title, the menu and delete fit side by side.
            // Decided from the row's width and the natural widths of those pieces alone, none of which the
            // header's own arrangement changes: a width taken from the laid-out header would feed back into it.
            readonly property real wideHeaderWidth: Math.max(pillsWidth, Math.min(titleMetrics.advanceWidth, RoadmapMetrics.barMax))
                                                    + YTheme.spaceXl + statusButton.implicitWidth
                                                    + YTheme.spaceL + RoadmapMetrics.deleteSize
            readonly property real pillsWidth: kindPill.implicitWidth
                                               + (root.rangeText.length > 0 ? YTheme.spaceS + datePill.implicitWidth : 0)
            readonly property bool wideHeader: wideHeaderWidth <= card.width - 2 * RoadmapMetrics.cardPadding

            TextMetrics {
                id: titleMetrics
                font: titleText.font
                text: root.title
            }

            GridLayout {
                Layout.fillWidth: true
                columns: content.wideHeader ? 2 : 1
                columnSpacing: YTheme.spaceXl
                rowSpacing: YTheme.spaceM

                ColumnLayout {
                    id: titleBlock
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    spacing: RoadmapMetrics.titleBlockSpacing
                    RowLayout {
                        id: pillLine
                        spacing: YTheme.spaceS
                        RoadmapMetaPill {
                            id: kindPill
                            objectName: "kindPill"
                            systemImage: root.kindSymbol
                            text: Loc.t(root.kindLabel)
                            tint: root.tint
                        }
                        RoadmapMetaPill {
                            id: datePill
                            objectName: "datePill"
                            visible: root.rangeText.length > 0
                            systemImage: "calendar"
                            text: root.rangeText
                            tint: YTheme.textTertiary
                        }
                    }
                    YText {
                        id: titleText
                        objectName: "itemTitle"
                        Layout.fillWidth: true
                        text: root.title
                        size: RoadmapMetrics.itemTitle
                        weight: Font.DemiBold
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                }

                RowLayout {
                    id: actions
                    Layout.alignment: content.wideHeader ? (Qt.AlignTop | Qt.AlignRight) : Qt.AlignLeft
                    spacing: content.wideHeader ? YTheme.spaceL : YTheme.spaceM

                    AbstractButton {
                        id: statusButton
                        objectName: "statusMenuButton"
                        Accessible.name: Loc.t("Status")
                        Accessible.description: Loc.t(root.statusLabel)
                        focusPolicy: Qt.TabFocus
                        Keys.onReturnPressed: statusButton.clicked()
                        Keys.onEnterPressed: statusButton.clicked()
                        YFocusRing { shown: statusButton.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
                        implicitHeight: RoadmapMetrics.menuHeight
                        leftPadding: RoadmapMetrics.menuPadding
                        rightPadding: RoadmapMetrics.menuPadding
                        implicitWidth: implicitContentWidth + leftPadding + rightPadding
                        // Beside the title the button is at the card's right edge: the menu opens leftwards
                        // from there, its right edge under the button's.
                        onClicked: statusMenu.popup(statusButton, content.wideHeader ? statusButton.width - statusMenu.width : 0,
                                                    statusButton.height + YTheme.spaceXs)
                        background: Rectangle {
                            radius: YTheme.radiusControl
                            color: YTheme.opacity(root.tint, RoadmapMetrics.menuFillOpacity)
                            border.width: RoadmapMetrics.controlStroke
                            border.color: YTheme.opacity(root.tint, 0.3)
                        }
                        contentItem: RowLayout {
                            spacing: YTheme.spaceS
                            Rectangle {
                                implicitWidth: RoadmapMetrics.menuDot
                                implicitHeight: RoadmapMetrics.menuDot
                                radius: width / 2
                                color: root.tint
                            }
                            YText {
                                text: Loc.t(root.statusLabel)
                                size: RoadmapMetrics.menuText
                                weight: Font.DemiBold
                                color: root.tint
                                maximumLineCount: 1
                            }
                            YIcon {
                                name: "chevron.down"
                                size: RoadmapMetrics.menuChevron
                                color: root.tint
                            }
                        }

                        Menu {
                            id: statusMenu
                            objectName: "statusMenu"
                            // The keyboard comes back to the button it was opened from, not to whatever held it
                            // before the click.
                            onClosed: statusButton.forceActiveFocus(Qt.PopupFocusReason)
                            // Never past the window's edges.
                            margins: YTheme.spaceS
                            // Opaque in every preset, in the theme's colours.
                            background: Rectangle {
                                implicitWidth: RoadmapMetrics.menuWidth
                                color: YTheme.popupSurface
                                radius: YTheme.radiusControl
                                border.width: RoadmapMetrics.controlStroke
                                border.color: YTheme.border
                            }
                            Repeater {
                                model: RoadmapPresentation.statusChoices()
                                MenuItem {
                                    id: choice
                                    required property var modelData
                                    objectName: "status-" + modelData.value
                                    text: Loc.t(modelData.label)
                                    onTriggered: root.statusChosen(root.itemId, modelData.value)
                                    background: Rectangle {
                                        color: choice.highlighted ? YTheme.hover : "transparent"
                                        radius: RoadmapMetrics.stepRadius
                                    }
                                    contentItem: RowLayout {
                                        spacing: YTheme.spaceS
                                        YIcon {
                                            name: "checkmark"
                                            size: RoadmapMetrics.menuText
                                            color: YTheme.textPrimary
                                            opacity: choice.modelData.value === root.status ? 1 : 0
                                        }
                                        YText {
                                            Layout.fillWidth: true
                                            text: choice.text
                                            color: YTheme.textPrimary
                                        }
                                    }
                                }
                            }
                        }
                    }

                    AbstractButton {
                        id: deleteButton
                        objectName: "deleteButton"
                        enabled: root.canDelete
                        focusPolicy: Qt.TabFocus
                        Keys.onReturnPressed: deleteButton.clicked()
                        Keys.onEnterPressed: deleteButton.clicked()
                        YFocusRing { shown: deleteButton.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
                        implicitWidth: RoadmapMetrics.deleteSize
                        implicitHeight: RoadmapMetrics.deleteSize
                        hoverEnabled: true
                        ToolTip.visible: hovered
                        ToolTip.delay: 600
                        ToolTip.text: Loc.t("Delete roadmap item")
                        Accessible.name: Loc.t("Delete roadmap item")
                        onClicked: root.deleteRequested(root.itemId)
                        background: Rectangle {
                            radius: YTheme.radiusControl
                            color: YTheme.opacity(YTheme.danger, RoadmapMetrics.deleteFillOpacity)
                            border.width: RoadmapMetrics.controlStroke
                            border.color: YTheme.opacity(YTheme.danger, 0.25)
                        }
                        contentItem: Item {
                            YIcon {
                                anchors.centerIn: parent
                                name: "trash"
                                size: RoadmapMetrics.deleteIcon
                                color: YTheme.opacity(YTheme.danger, root.isBusy ? RoadmapMetrics.deleteBusyOpacity : RoadmapMetrics.deleteOpacity)
                            }
                        }
                    }
                }
            }

            YText {
                objectName: "itemDescription"
                Layout.fillWidth: true
                visible: root.showsDescription
                text: root.description
                size: RoadmapMetrics.description
                color: YTheme.textSecondary
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: YTheme.spaceL

                Item {
                    Layout.fillWidth: true
                    Layout.minimumWidth: RoadmapMetrics.barMin
                    Layout.maximumWidth: RoadmapMetrics.barMax
                    implicitHeight: RoadmapMetrics.barHeight
                    Rectangle {
                        anchors.fill: parent
                        radius: height / 2
                        color: YTheme.opacity(root.tint, 0.15)
                    }
                    Rectangle {
                        objectName: "progressFill"
                        width: parent.width * Math.max(0, Math.min(100, root.progress)) / 100
                        height: parent.height
                        radius: height / 2
                        color: root.tint
                    }
                }
                Item {
                    Layout.preferredWidth: RoadmapMetrics.percentWidth
                    implicitHeight: percent.implicitHeight
                    YTabularText {
                        id: percent
                        objectName: "progressText"
                        anchors.right: parent.right
                        text: Loc.t(root.progress + "%")
                        size: RoadmapMetrics.percentText
                        weight: Font.DemiBold
                        color: root.tint
                    }
                }
                RoadmapProgressButton {
                    objectName: "decreaseButton"
                    Accessible.name: Loc.t("Decrease progress")
                    systemImage: "minus"
                    tint: root.tint
                    enabled: root.canDecrease
                    onClicked: root.progressStepped(root.itemId, -10)
                }
                RoadmapProgressButton {
                    objectName: "increaseButton"
                    Accessible.name: Loc.t("Increase progress")
                    systemImage: "plus"
                    tint: root.tint
                    enabled: root.canIncrease
                    onClicked: root.progressStepped(root.itemId, 10)
                }
                Item { Layout.fillWidth: true }
            }
        }
    }
}
