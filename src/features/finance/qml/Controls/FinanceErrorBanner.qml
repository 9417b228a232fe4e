import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// A failed operation of a finance panel: the model's English message in the application language (at most two
// lines), and Retry, which emits `retry` on every press, unless trying again cannot change the answer.
Item {
    id: root

    property string message
    property bool offersRetry: true

    signal retry()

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
            name: "exclamationmark.triangle"
            size: FinanceMetrics.bannerText
            color: YTheme.warning
        }
        YText {
            objectName: "errorText"
            Layout.fillWidth: true
            text: Loc.t(root.message)
            size: FinanceMetrics.bannerText
            color: YTheme.textSecondary
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        YButton {
            objectName: "retryButton"
            visible: root.offersRetry
            text: Loc.t("Retry")
            variant: YButtonStyle.Secondary
            controlSize: YButtonStyle.Small
            onClicked: root.retry()
        }
    }
}
