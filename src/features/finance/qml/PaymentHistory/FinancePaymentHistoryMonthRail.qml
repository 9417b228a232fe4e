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

    implicitWidth: open ? 156 : 50
    implicitHeight: column.implicitHeight + 2 * column.anchors.margins

    YSurface {
        anchors.fill: parent
        kind: YTheme.Card
        radius: 14
        shadow: false
    }
    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: root.open ? 12 : 8
        spacing: 10

        AbstractButton {
            id: toggle
            objectName: "railToggle"
            Layout.fillWidth: root.open
            Layout.preferredWidth: root.open ? -1 : 34
            Layout.alignment: Qt.AlignHCenter
            implicitHeight: 34
            hoverEnabled: true
            ToolTip.visible: hovered
            ToolTip.delay: 600
            ToolTip.text: root.open ? Loc.t("Collapse months") : Loc.t("Show months")
            Accessible.name: ToolTip.text
            focusPolicy: Qt.TabFocus
            Keys.onReturnPressed: toggle.clicked()
            Keys.onEnterPressed: toggle.clicked()
            YFocusRing { shown: toggle.visualFocus; radius: 8 + YTheme.strokeFocusRing }
            background: YRoundedSurfaceBackground {
                kind: YTheme.Control
                radius: 8
                stroke: true
                lineWidth: 0.6
            }
            contentItem: RowLayout {
                spacing: 8
                YIcon {
                    Layout.leftMargin: root.open ? 10 : 0
                    Layout.alignment: Qt.AlignHCenter
                    Layout.fillWidth: !root.open
                    name: "calendar"
                    size: 12.5
                    color: YTheme.textSecondary
                }
                YText {
                    visible: root.open
                    text: Loc.t("Months")
                    size: 12.5
                    weight: Font.DemiBold
                    color: YTheme.textPrimary
                }
                Item { visible: root.open; Layout.fillWidth: true }
                YIcon {
                    visible: root.open
                    Layout.rightMargin: 10
                    name: "chevron.left"
                    size: 10.5
                    color: YTheme.textTertiary
                }
            }
            onClicked: root.model.toggleMonthRail()
        }
        Rectangle {
            objectName: "railIndicator"
            visible: !root.open && root.model.selectedMonth.length > 0
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 22
            implicitHeight: 3
            radius: 1.5
            color: YTheme.accent
        }
        ColumnLayout {
            visible: root.open && root.firstLoad
            Layout.fillWidth: true
            Layout.minimumHeight: 120
            spacing: 8
            BusyIndicator {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 20
                implicitHeight: 20
                running: parent.visible
            }
            YText {
                Layout.alignment: Qt.AlignHCenter
                text: Loc.t("Loading months")
                size: 11.5
                color: YTheme.textTertiary
            }
        }
        Flickable {
            visible: root.open && !root.firstLoad
            Layout.fillWidth: true
            implicitHeight: Math.min(monthColumn.implicitHeight, 300)
            contentHeight: monthColumn.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Column {
                id: monthColumn
                width: parent.width
                spacing: 6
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
                        YFocusRing { shown: monthButton.visualFocus; radius: 9 + YTheme.strokeFocusRing }
                        required property financePaymentHistoryMonthEntry modelData
                        objectName: "railMonth"
                        width: monthColumn.width
                        height: 34
                        background: YRoundedSurfaceBackground {
                            kind: YTheme.Control
                            radius: 9
                            fill: monthButton.modelData.selected ? YTheme.accentSoft : YTheme.controlSurface
                            fillOpacity: monthButton.modelData.selected ? 0.68 : 1
                            stroke: true
                            lineWidth: 0.6
                        }
                        contentItem: RowLayout {
                            spacing: 8
                            YText {
                                Layout.leftMargin: 10
                                Layout.fillWidth: true
                                text: Loc.t(monthButton.modelData.title)
                                size: 11.5
                                weight: Font.DemiBold
                                color: monthButton.modelData.selected ? YTheme.textPrimary : YTheme.textSecondary
                                maximumLineCount: 1
                                elide: Text.ElideRight
                            }
                            YText {
                                Layout.rightMargin: 10
                                leftPadding: 6
                                rightPadding: 6
                                topPadding: 3
                                bottomPadding: 3
                                text: monthButton.modelData.countText
                                size: 10.5
                                weight: Font.DemiBold
                                color: monthButton.modelData.selected ? YTheme.textPrimary : YTheme.textTertiary
                                YRoundedSurfaceBackground {
                                    anchors.fill: parent
                                    z: -1
                                    kind: YTheme.Control
                                    radius: 6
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
