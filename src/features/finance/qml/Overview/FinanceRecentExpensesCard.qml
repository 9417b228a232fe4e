pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// The latest one-time expenses, as given: how long ago, what, how much.
Item {
    id: root

    property list<financeRecentExpenseRow> rows

    implicitWidth: 320
    implicitHeight: column.implicitHeight

    YSurface {
        anchors.fill: parent
        kind: YTheme.Card
        radius: 14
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
            visible: root.rows.length === 0
            Layout.fillWidth: true
            Layout.minimumHeight: 156
            systemImage: "creditcard"
            title: "No recent expenses"
            message: "Add an expense to start the timeline."
        }
        // A Column: the rows are made anew with every publish.
        Column {
            id: recentRows
            Layout.fillWidth: true
            visible: recentRowsRepeater.count > 0
            Repeater {
                id: recentRowsRepeater
                model: root.rows
                delegate: ColumnLayout {
                    id: recentRow
                    required property financeRecentExpenseRow modelData
                    objectName: "recentRow"
                    width: recentRows.width
                    spacing: 0
                    RowLayout {
                        Layout.fillWidth: true
                        Layout.leftMargin: 14
                        Layout.rightMargin: 14
                        Layout.topMargin: 9
                        Layout.bottomMargin: 9
                        spacing: 12
                        Item {
                            implicitWidth: 58
                            implicitHeight: 30
                            YRoundedSurfaceBackground {
                                anchors.fill: parent
                                kind: YTheme.Control
                                radius: 8
                                fill: YTheme.warning
                                fillOpacity: 0.1
                                stroke: true
                                lineWidth: 0.6
                            }
                            YText {
                                anchors.fill: parent
                                anchors.margins: 3
                                text: recentRow.modelData.badge
                                size: 10.5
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
                            size: 13
                            weight: Font.DemiBold
                            color: YTheme.textSecondary
                            maximumLineCount: 1
                            elide: Text.ElideRight
                        }
                        YText {
                            Layout.leftMargin: 10
                            text: recentRow.modelData.amountText
                            size: 13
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
