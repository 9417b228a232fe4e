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

    implicitHeight: row.implicitHeight + 20

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        anchors.topMargin: 10
        anchors.bottomMargin: 10
        spacing: 12

        YText {
            objectName: "lineDay"
            Layout.preferredWidth: 96
            text: root.line.day
            size: 12
            weight: Font.Medium
            color: YTheme.textSecondary
        }
        Item {
            Layout.preferredWidth: 82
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
            spacing: 2
            YText {
                objectName: "lineTitle"
                Layout.fillWidth: true
                text: root.line.title
                size: 13
                weight: Font.DemiBold
                maximumLineCount: 1
                elide: Text.ElideRight
            }
            YText {
                objectName: "lineDetail"
                Layout.fillWidth: true
                visible: text.length > 0
                text: root.line.detail
                size: 11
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
            size: 13
            weight: Font.DemiBold
            color: YTheme[root.line.amountTint]
        }
    }
}
