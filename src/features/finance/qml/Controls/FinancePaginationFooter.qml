import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// The footer of a paged finance list. A page out of range shows clamped; only the buttons change the page,
// through `pageRequested`, which the list's owner writes back to `page`.
Item {
    id: root

    property int page: 0
    property int pageSize: 10
    property int totalCount: 0
    readonly property financePagination state: FinancePresentation.pagination(page, pageSize, totalCount)

    signal pageRequested(int page)

    implicitWidth: row.implicitWidth + 2 * FinanceMetrics.pagerPaddingX
    implicitHeight: row.implicitHeight + 2 * FinanceMetrics.pagerPaddingY

    Rectangle {
        anchors.fill: parent
        color: YTheme.opacity(YTheme.controlSurface, FinanceMetrics.pagerSurfaceOpacity)
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: FinanceMetrics.pagerPaddingX
        anchors.rightMargin: FinanceMetrics.pagerPaddingX
        anchors.topMargin: FinanceMetrics.pagerPaddingY
        anchors.bottomMargin: FinanceMetrics.pagerPaddingY
        spacing: YTheme.spaceM

        YTabularText {
            objectName: "rangeLabel"
            text: root.state.rangeLabel
            size: FinanceMetrics.pagerText
            weight: Font.Medium
            color: YTheme.textTertiary
        }
        Item { Layout.fillWidth: true }
        FinancePagerButton {
            objectName: "previousPage"
            Accessible.name: Loc.t("Previous page")
            systemImage: "chevron.left"
            enabled: root.state.canGoPrevious
            onClicked: root.pageRequested(root.state.previousPage)
        }
        Item {
            implicitWidth: FinanceMetrics.pagerPageWidth
            implicitHeight: pageText.implicitHeight
            YTabularText {
                id: pageText
                objectName: "pageText"
                anchors.centerIn: parent
                text: root.state.pageText
                size: FinanceMetrics.pagerText
                weight: Font.DemiBold
                color: YTheme.textSecondary
            }
        }
        FinancePagerButton {
            objectName: "nextPage"
            Accessible.name: Loc.t("Next page")
            systemImage: "chevron.right"
            enabled: root.state.canGoNext
            onClicked: root.pageRequested(root.state.nextPage)
        }
    }
}
