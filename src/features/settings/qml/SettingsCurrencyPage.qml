import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Settings

// Currency: the primary currency, the two comparison currencies of the payment history and an example amount
// in the number format. The page shows `user` and reports the locale preferences each choice makes; its
// owner applies and saves them. Nothing is converted.
PageScroll {
    id: root

    property userProfile user

    signal localeEdited(localePreferences locale)

    objectName: "settingsCurrencyPage"
    maxWidth: YTheme.pageMaxWidth

    SettingsCurrencyPresenter {
        id: presenter
        user: root.user
        languageCode: Loc.languageCode
    }

    PageHeader {
        title: "Currency"
        subtitle: "Choose how Yorvane presents account and Finance amounts."
    }

    ContentCard {
        title: "Display currency"
        subtitle: "Your primary currency and Finance comparison columns."
        padding: YTheme.cardPadding

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            STControlRow {
                icon: "dollarsign.circle"
                title: "Primary currency"
                STSearchPicker {
                    objectName: "primaryCurrencyPicker"
                    optionModel: presenter.currencyOptions
                    selectedValue: presenter.primary
                    title: presenter.primaryTitle
                    tint: YTheme.primaryAction
                    minWidth: SettingsMetrics.primaryPickerMin
                    maxWidth: SettingsMetrics.primaryPickerMax
                    popoverWidth: SettingsMetrics.popoverWidth
                    onPicked: value => root.localeEdited(presenter.withPrimary(value))
                }
            }
            STDivider {}
            STControlRow {
                icon: "chart.line.uptrend.xyaxis"
                title: "Comparison currencies"
                subtitle: "Used by Finance > Payment History."
                STSearchPicker {
                    objectName: "secondCurrencyPicker"
                    optionModel: presenter.currencyOptions
                    selectedValue: presenter.secondComparison
                    title: presenter.secondComparisonTitle
                    tint: YTheme.primaryAction
                    minWidth: SettingsMetrics.comparisonPickerMin
                    maxWidth: SettingsMetrics.comparisonPickerMax
                    popoverWidth: SettingsMetrics.popoverWidth
                    onPicked: value => root.localeEdited(presenter.withComparison(1, value))
                }
                STSearchPicker {
                    objectName: "thirdCurrencyPicker"
                    optionModel: presenter.currencyOptions
                    selectedValue: presenter.thirdComparison
                    title: presenter.thirdComparisonTitle
                    tint: YTheme.primaryAction
                    minWidth: SettingsMetrics.comparisonPickerMin
                    maxWidth: SettingsMetrics.comparisonPickerMax
                    popoverWidth: SettingsMetrics.popoverWidth
                    onPicked: value => root.localeEdited(presenter.withComparison(2, value))
                }
            }
            STDivider {}
            STControlRow {
                icon: "number"
                title: "Example amount"
                subtitle: "Preview using the current number format."
                YTabularText {
                    objectName: "exampleAmount"
                    text: presenter.exampleAmount
                    size: SettingsMetrics.amountText
                    weight: Font.DemiBold
                    color: YTheme.textPrimary
                }
            }
            Item { implicitHeight: YTheme.spaceL }
            STInfoRow {
                icon: "info.circle"
                text: "Finance records keep their original currency. These preferences control display and comparison views."
                tint: YTheme.textSecondary
            }
        }
    }
}
