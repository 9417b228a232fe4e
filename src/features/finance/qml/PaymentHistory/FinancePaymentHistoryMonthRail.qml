pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// The months of the held reply with their payment counts, all months first; collapses to one button.
Item {
    id: root

    required property FinancePaymentHistoryModel model
    readonly property bool open: model.isMonthRailOpen
    readonly property bool firstLoad: model.isLoading && !model.hasResponse

    implicitWidth: open ? FinanceMetrics.historyRailOpenWidth : FinanceMetrics.historyRailClosedWidth
    implicitHeight: column.implicitHeight + 2 * column.anchors.margins

    YSurface {
        anchors.fill: parent
        kind: YTheme.Card
        radius: YTheme.radiusCard
        shadow: false
    }
    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: root.open ? YTheme.spaceXl : YTheme.spaceM
        spacing: YTheme.spaceL

        AbstractButton {
            id: toggle
            objectName: "railToggle"
            Layout.fillWidth: root.open
            Layout.preferredWidth: root.open ? -1 : FinanceMetrics.fieldHeight
            Layout.alignment: Qt.AlignHCenter
            implicitHeight: FinanceMetrics.fieldHeight
            hoverEnabled: true
            ToolTip.visible: hovered
            ToolTip.delay: 600
            ToolTip.text: root.open ? Loc.t("Collapse months") : Loc.t("Show months")
            Accessible.name: ToolTip.text
            focusPolicy: Qt.TabFocus
            Keys.onReturnPressed: toggle.clicked()
            Keys.onEnterPressed: toggle.clicked()
            YFocusRing { shown: toggle.visualFocus; radius: YTheme.radiusControl + YTheme.strokeFocusRing }
            background: YRoundedSurfaceBackground {
                kind: YTheme.Control
                radius: YTheme.radiusControl
                stroke: true
                lineWidth: YTheme.strokeControl
            }
            contentItem: RowLayout {
                spacing: YTheme.spaceM
                YIcon {
                    Layout.leftMargin: root.open ? YTheme.spaceL : 0
                    Layout.alignment: Qt.AlignHCenter
                    Layout.fillWidth: !root.open
                    name: "calendar"
                    size: FinanceMetrics.iconRail
                    color: YTheme.textSecondary
                }
                YText {
                    visible: root.open
                    text: Loc.t("Months")
                    size: FinanceMetrics.textRow
                    weight: Font.DemiBold
                    color: YTheme.textPrimary
                }
                Item { visible: root.open; Layout.fillWidth: true }
                YIcon {
                    visible: root.open
                    Layout.rightMargin: YTheme.spaceL
                    name: "chevron.left"
                    size: FinanceMetrics.iconTag
                    color: YTheme.textTertiary
                }
            }
            onClicked: root.model.toggleMonthRail()
        }
        Rectangle {
            objectName: "railIndicator"
            visible: !root.open && root.model.selectedMonth.length > 0
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: YTheme.iconFrameSize
            implicitHeight: FinanceMetrics.railMarkHeight
            radius: height / 2
            color: YTheme.accent
        }
        ColumnLayout {
            visible: root.open && root.firstLoad
            Layout.fillWidth: true
            Layout.minimumHeight: FinanceMetrics.cardStateMinHeight
            spacing: YTheme.spaceM
            BusyIndicator {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: FinanceMetrics.railSpinnerSize
                implicitHeight: FinanceMetrics.railSpinnerSize
                running: parent.visible
            }
            YText {
                Layout.alignment: Qt.AlignHCenter
                text: Loc.t("Loading months")
                size: YTheme.textCaption
                color: YTheme.textTertiary
            }
        }
        Flickable {
            visible: root.open && !root.firstLoad
            Layout.fillWidth: true
            implicitHeight: Math.min(monthColumn.implicitHeight, FinanceMetrics.historyRailMaxHeight)
            contentHeight: monthColumn.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Column {
                id: monthColumn
                width: parent.width
                spacing: YTheme.spaceS
                Repeater {
                    model: root.model.months
                    delegate: AbstractButton {
                        id: monthButton
                        Accessible.name: Loc.t(monthButton.modelData.title)
                        Accessible.description: monthButton.modelData.countText
                        Accessible.selectable: true
                        Accessible.selected: monthButton.modelData.selected
                        focusPolicy: Qt.TabFocus
                        Keys.onReturnPressed: monthButton.clicked()
                        Keys.onEnterPressed: monthButton.clicked()
                        YFocusRing { shown: monthButton.visualFocus; radius: FinanceMetrics.tileRadius + YTheme.strokeFocusRing }
                        required property financePaymentHistoryMonthEntry modelData
                        objectName: "railMonth"
                        width: monthColumn.width
                        height: FinanceMetrics.fieldHeight
                        background: YRoundedSurfaceBackground {
                            kind: YTheme.Control
                            radius: FinanceMetrics.tileRadius
                            fill: monthButton.modelData.selected ? YTheme.accentSoft : YTheme.controlSurface
                            fillOpacity: monthButton.modelData.selected ? 0.68 : 1
                            stroke: true
                            lineWidth: YTheme.strokeControl
                        }
                        contentItem: RowLayout {
                            spacing: YTheme.spaceM
                            YText {
                                Layout.leftMargin: YTheme.spaceL
                                Layout.fillWidth: true
                                text: Loc.t(monthButton.modelData.title)
                                size: YTheme.textCaption
                                weight: Font.DemiBold
                                color: monthButton.modelData.selected ? YTheme.textPrimary : YTheme.textSecondary
                                maximumLineCount: 1
                                elide: Text.ElideRight
                            }
                            YText {
                                Layout.rightMargin: YTheme.spaceL
                                leftPadding: YTheme.spaceS
                                rightPadding: YTheme.spaceS
                                topPadding: FinanceMetrics.rowPlateInsetY
                                bottomPadding: FinanceMetrics.rowPlateInsetY
                                text: monthButton.modelData.countText
                                size: YTheme.textSectionTitle
                                weight: Font.DemiBold
                                color: monthButton.modelData.selected ? YTheme.textPrimary : YTheme.textTertiary
                                YRoundedSurfaceBackground {
                                    anchors.fill: parent
                                    z: -1
                                    kind: YTheme.Control
                                    radius: FinanceMetrics.tagRadius
                                }
                            }
                        }
                        onClicked: root.model.selectMonth(monthButton.modelData.key)
                    }
                }
            }
        }
    }
}
