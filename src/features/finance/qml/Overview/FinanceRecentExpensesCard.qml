pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// The latest one-time expenses, as given: how long ago, what, how much.
Item {
    id: root

    required property FinanceOverviewPanelModel panel

    implicitWidth: FinanceMetrics.listCardWidth
    implicitHeight: column.implicitHeight

    YSurface {
        anchors.fill: parent
        kind: YTheme.Card
        radius: YTheme.radiusCard
    }
    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 0
        FinanceCardHeader {
            Layout.fillWidth: true
            title: Loc.t("Recent expenses")
            subtitle: Loc.t("One-time spending")
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: YTheme.divider
        }
        EmptyState {
            objectName: "recentEmpty"
            visible: recentRowsRepeater.count === 0
            Layout.fillWidth: true
            Layout.minimumHeight: FinanceMetrics.recentStateMinHeight
            systemImage: "creditcard"
            title: "No recent expenses"
            message: "Add an expense to start the timeline."
        }
        Column {
            id: recentRows
            Layout.fillWidth: true
            visible: recentRowsRepeater.count > 0
            Repeater {
                id: recentRowsRepeater
                model: root.panel.recentRows
                delegate: ColumnLayout {
                    id: recentRow
                    required property financeRecentExpenseRow modelData
                    objectName: "recentRow"
                    width: recentRows.width
                    spacing: 0
                    RowLayout {
                        Layout.fillWidth: true
                        Layout.leftMargin: FinanceMetrics.cardPadding
                        Layout.rightMargin: FinanceMetrics.cardPadding
                        Layout.topMargin: FinanceMetrics.listRowPaddingY
                        Layout.bottomMargin: FinanceMetrics.listRowPaddingY
                        spacing: YTheme.spaceXl
                        // As wide as its day, which some languages say in a few words ("1 неделю назад").
                        Item {
                            implicitWidth: Math.max(FinanceMetrics.dayBadgeWidth,
                                                    badgeText.implicitWidth + 2 * FinanceMetrics.dayBadgeInset)
                            implicitHeight: FinanceMetrics.chipHeight
                            YRoundedSurfaceBackground {
                                anchors.fill: parent
                                kind: YTheme.Control
                                radius: YTheme.radiusControl
                                fill: YTheme.warning
                                fillOpacity: 0.1
                                stroke: true
                                lineWidth: YTheme.strokeControl
                            }
                            YText {
                                id: badgeText
                                anchors.fill: parent
                                anchors.margins: FinanceMetrics.dayBadgeInset
                                text: recentRow.modelData.badge
                                size: YTheme.textSectionTitle
                                weight: Font.Bold
                                color: YTheme.warning
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                maximumLineCount: 1
                                fontSizeMode: Text.HorizontalFit
                                minimumPointSize: font.pointSize * 0.75
                                elide: Text.ElideRight
                            }
                        }
                        YText {
                            Layout.fillWidth: true
                            text: recentRow.modelData.title
                            size: YTheme.textBody
                            weight: Font.DemiBold
                            color: YTheme.textSecondary
                            maximumLineCount: 1
                            elide: Text.ElideRight
                        }
                        YText {
                            Layout.leftMargin: YTheme.spaceL
                            text: recentRow.modelData.amountText
                            size: YTheme.textBody
                            weight: Font.Bold
                            color: YTheme.warning
                        }
                    }
                    Rectangle {
                        Layout.fillWidth: true
                        implicitHeight: 1
                        color: YTheme.divider
                    }
                }
            }
        }
    }
}
