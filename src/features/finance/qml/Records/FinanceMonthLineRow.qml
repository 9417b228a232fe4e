import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// One record, payment or holding of the month sheet: day, state pill, title over its detail, amount in its own
// currency.
Item {
    id: root

    required property financeMonthLine line

    implicitHeight: row.implicitHeight + 2 * YTheme.spaceL

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: FinanceMetrics.cardPadding
        anchors.rightMargin: FinanceMetrics.cardPadding
        anchors.topMargin: YTheme.spaceL
        anchors.bottomMargin: YTheme.spaceL
        spacing: YTheme.spaceXl

        YText {
            objectName: "lineDay"
            Layout.preferredWidth: FinanceMetrics.monthLineDayWidth
            text: root.line.day
            size: YTheme.textSubtitle
            weight: Font.Medium
            color: YTheme.textSecondary
        }
        Item {
            Layout.preferredWidth: FinanceMetrics.recordDayWidthTimeline
            implicitHeight: pill.implicitHeight
            StatusPill {
                id: pill
                objectName: "linePill"
                anchors.verticalCenter: parent.verticalCenter
                label: root.line.pill
                tint: YTheme[root.line.pillTint]
                withDot: true
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: YTheme.spaceXxs
            YText {
                objectName: "lineTitle"
                Layout.fillWidth: true
                text: root.line.title
                size: YTheme.textBody
                weight: Font.DemiBold
                maximumLineCount: 1
                elide: Text.ElideRight
            }
            YText {
                objectName: "lineDetail"
                Layout.fillWidth: true
                visible: text.length > 0
                text: root.line.detail
                size: FinanceMetrics.textDetail
                weight: Font.Medium
                color: YTheme.textTertiary
                maximumLineCount: root.line.detailWraps ? 100 : 1
                wrapMode: root.line.detailWraps ? Text.Wrap : Text.NoWrap
                elide: root.line.detailWraps ? Text.ElideNone : Text.ElideRight
            }
        }
        YTabularText {
            objectName: "lineAmount"
            text: root.line.amountText
            size: YTheme.textBody
            weight: Font.DemiBold
            color: YTheme[root.line.amountTint]
        }
    }
}
