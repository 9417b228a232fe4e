pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// One month of the finance book, opened from a section's month rail: its income and spending in the
// sections' currencies and every record and subscription payment of the month.
Popup {
    id: root

    required property FinanceBoardScreen screen

    signal deleteRequested(string recordId)

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    width: Math.min(720, (parent ? parent.width : 720) - 48)
    height: Math.min(560, (parent ? parent.height : 560) - 48)
    padding: 20
    background: YRoundedSurfaceBackground { kind: YTheme.Card; radius: 14; fill: YTheme.popupSurface; fillOpacity: 1; stroke: true; shadow: true }
    T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, YTheme.dark ? 0.45 : 0.25) }

    contentItem: ColumnLayout {
        spacing: 14
        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            YIcon { name: "calendar"; size: 15; color: YTheme.accent }
            YText {
                objectName: "monthTitle"
                Layout.fillWidth: true
                text: root.screen.monthDetailTitle
                size: 16
                weight: Font.DemiBold
            }
            YButton {
                objectName: "closeMonthDetail"
                text: Loc.t("Done")
                variant: YButtonStyle.Secondary
                controlSize: YButtonStyle.Small
                onClicked: root.close()
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            FinanceTotalCard {
                objectName: "monthIncome"
                Layout.fillWidth: true
                title: Loc.t("Income")
                value: root.screen.monthDetailIncomeText
                systemImage: "arrow.down.left.circle"
                tint: YTheme.success
            }
            FinanceTotalCard {
                objectName: "monthSpending"
                Layout.fillWidth: true
                title: Loc.t("Spending")
                value: root.screen.monthDetailSpendingText
                systemImage: "cart"
                tint: YTheme.warning
            }
        }
        ListView {
            objectName: "monthRows"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: root.screen.monthDetailRows
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
            delegate: FinanceRecordRow {
                required property financeRecordEntry modelData
                width: ListView.view.width
                entry: modelData
                timeline: true
                onEditRequested: {
                    root.screen.board.edit(modelData.id);
                    root.close();
                }
                onStatusRequested: status => root.screen.setOccurrenceStatus(modelData.id, status)
                onDeleteRequested: root.deleteRequested(modelData.id)
            }
            YText {
                anchors.centerIn: parent
                visible: parent.count === 0
                text: Loc.t("Nothing was recorded in this month.")
                size: 12
                color: YTheme.textTertiary
            }
        }
    }
}
