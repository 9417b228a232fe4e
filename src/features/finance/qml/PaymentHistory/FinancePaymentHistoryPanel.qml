pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Kit
import Yorvane.Finance

// The payment history section: title and filters, the model's failure, the month rail beside the payment list.
// It asks the store the first time it is shown; a reply held from before is shown again as it is.
ColumnLayout {
    id: root

    required property dataStoreHandle store
    // Empty for personal finance.
    property string projectId
    // A project kept on this computer, whose store holds no payment history.
    property bool storedOnThisComputer
    readonly property alias model: historyModel

    signal changeCurrenciesRequested()

    spacing: FinanceMetrics.cardGap

    FinancePaymentHistoryModel {
        id: historyModel
        store: root.store
        projectId: root.projectId
        languageCode: Loc.languageCode
        localePreferences: Loc.localePreferences
        storedOnThisComputer: root.storedOnThisComputer
    }
    Component.onCompleted: historyModel.loadIfNeeded()

    FinancePaymentHistoryHeader {
        Layout.fillWidth: true
        model: historyModel
        onChangeCurrencies: root.changeCurrenciesRequested()
    }
    FinanceErrorBanner {
        objectName: "historyError"
        visible: historyModel.errorMessage.length > 0
        Layout.fillWidth: true
        message: Loc.t(historyModel.errorMessage)
        onRetry: historyModel.refresh()
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: FinanceMetrics.cardGap
        FinancePaymentHistoryMonthRail {
            objectName: "historyRail"
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: implicitWidth
            model: historyModel
        }
        FinancePaymentHistoryListCard {
            objectName: "historyList"
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            model: historyModel
        }
    }
}
