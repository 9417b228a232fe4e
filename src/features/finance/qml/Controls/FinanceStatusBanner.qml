import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Finance

// A finished operation of a finance panel. The message arrives in the person's language and wraps over as many
// lines as it needs.
Item {
    id: root

    property string message
    // A notice (what a read could not show) instead of a finished operation.
    property bool notice: false

    implicitWidth: row.implicitWidth + 2 * FinanceMetrics.bannerPadding
    implicitHeight: row.implicitHeight + 2 * FinanceMetrics.bannerPadding

    YSurface {
        anchors.fill: parent
        kind: YTheme.Card
        radius: FinanceMetrics.bannerRadius
        stroke: true
        shadow: true
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: FinanceMetrics.bannerPadding
        spacing: FinanceMetrics.bannerSpacing

        YIcon {
            name: root.notice ? "exclamationmark.triangle.fill" : "checkmark.circle.fill"
            size: FinanceMetrics.bannerText
            color: root.notice ? YTheme.warning : YTheme.success
        }
        YText {
            objectName: "statusText"
            Layout.fillWidth: true
            text: root.message
            size: FinanceMetrics.bannerText
            weight: Font.Medium
            color: YTheme.textSecondary
            wrapMode: Text.Wrap
        }
    }
}
