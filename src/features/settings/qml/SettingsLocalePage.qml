import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Settings

// Language & Region: the profile's language, country and time zone, the way back into the region setup,
// and the date, time, week and number formats. The page keeps nothing: it shows `user` and reports each
// choice; its owner applies and saves it.
PageScroll {
    id: root

    property userProfile user
    property bool signedIn: false
    // Language, country or time zone the account has not taken yet, and its last word on them.
    property bool profileUnsynced: false
    property string profileSyncError

    // One of the three, the others empty.
    signal profileLocaleEdited(string language, string timezone, string country)
    signal localeEdited(localePreferences locale)
    // Only while someone is signed in.
    signal regionSetupRequested()

    objectName: "settingsLocalePage"
    maxWidth: YTheme.pageMaxWidth

    SettingsLocalePresenter {
        id: presenter
        user: root.user
    }

    PageHeader {
        title: "Language & Region"
        subtitle: "How Yorvane speaks to you, and how it reads dates, numbers and money."
    }

    ContentCard {
        title: "Language & country"
        padding: YTheme.cardPadding

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            STControlRow {
                icon: "globe"
                title: "Language"
                subtitle: "Saved to your Yorvane profile when Cloud is active."
                STMenuPicker {
                    objectName: "languagePicker"
                    optionModel: presenter.languageOptions
                    titlesLocalized: true
                    selectedValue: presenter.languageTitle
                    title: presenter.languageTitle
                    onPicked: value => root.profileLocaleEdited(value, "", "")
                }
            }
            STDivider {}
            STControlRow {
                icon: "flag"
                title: "Country"
                subtitle: "Saved to your Yorvane profile as a country code."
                STSearchPicker {
                    objectName: "countryPicker"
                    optionModel: presenter.countryOptions
                    selectedValue: presenter.countryValue
                    title: presenter.countryTitle
                    minWidth: SettingsMetrics.countryPickerMin
                    maxWidth: SettingsMetrics.countryPickerMax
                    popoverWidth: SettingsMetrics.popoverWidth
                    onPicked: value => root.profileLocaleEdited("", "", value)
                }
            }
            STDivider {}
            STControlRow {
                icon: "clock"
                title: "Timezone"
                subtitle: "Saved to your Yorvane profile for due dates and reminders."
                STSearchPicker {
                    objectName: "timezonePicker"
                    optionModel: presenter.timezoneOptions
                    selectedValue: presenter.timezone
                    title: presenter.timezone
                    minWidth: SettingsMetrics.timezonePickerMin
                    maxWidth: SettingsMetrics.timezonePickerMax
                    popoverWidth: SettingsMetrics.popoverWidth
                    onPicked: value => root.profileLocaleEdited("", value, "")
                }
            }
            Item { implicitHeight: YTheme.spaceL }
            STInfoRow {
                icon: "person.crop.circle.badge.checkmark"
                text: "Language, country and timezone are saved to your Yorvane profile. Currency has its own Settings page."
                tint: YTheme.textSecondary
            }
            Item {
                visible: root.profileUnsynced
                implicitHeight: YTheme.spaceL
            }
            STInfoRow {
                objectName: "profileSyncNotice"
                visible: root.profileUnsynced
                icon: "exclamationmark.triangle"
                text: "Could not be saved to your Yorvane profile. Kept on this computer, and sent again when Yorvane Cloud answers."
                tint: YTheme.warning
            }
            YText {
                objectName: "profileSyncError"
                Layout.fillWidth: true
                visible: root.profileUnsynced && root.profileSyncError !== ""
                text: root.profileSyncError
                size: YTheme.textCaption
                color: YTheme.textTertiary
                wrapMode: Text.Wrap
            }
        }
    }

    ContentCard {
        title: "Region & Weather Setup"
        subtitle: "Revisit the first-run country, timezone and weather choices."
        padding: YTheme.cardPadding

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            STControlRow {
                icon: "cloud.sun"
                title: "Run setup again"
                subtitle: "Choose this computer's time zone or another, and set Home weather by city or current location."
                STSecondaryButton {
                    objectName: "openSetupButton"
                    label: "Open setup"
                    systemImage: "arrow.clockwise"
                    tint: YTheme.textPrimary
                    onClicked: {
                        if (root.signedIn)
                            root.regionSetupRequested();
                    }
                }
            }
            Item { implicitHeight: YTheme.spaceL }
            STInfoRow {
                icon: "location"
                text: "Location permission is requested only after you choose current location inside the setup flow."
                tint: YTheme.textSecondary
            }
        }
    }

    ContentCard {
        title: "Date, time & numbers"
        padding: YTheme.cardPadding

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            STControlRow {
                icon: "calendar"
                title: "Date format"
                STMenuPicker {
                    objectName: "dateFormatPicker"
                    optionModel: presenter.dateFormatOptions
                    selectedValue: presenter.dateFormat
                    title: presenter.dateFormatTitle
                    onPicked: value => root.localeEdited(presenter.withDateFormat(value))
                }
            }
            STDivider {}
            STControlRow {
                icon: "clock.badge"
                title: "Time format"
                SegmentChoice {
                    objectName: "timeFormatChoice"
                    optionModel: presenter.timeFormatOptions
                    selectedValue: presenter.timeFormat
                    onPicked: value => root.localeEdited(presenter.withTimeFormat(value))
                }
            }
            STDivider {}
            STControlRow {
                icon: "calendar.day.timeline.left"
                title: "First day of week"
                STMenuPicker {
                    objectName: "weekStartPicker"
                    optionModel: presenter.weekStartOptions
                    titlesLocalized: true
                    selectedValue: presenter.weekStart
                    title: presenter.weekStartTitle
                    onPicked: value => root.localeEdited(presenter.withWeekStart(value))
                }
            }
            STDivider {}
            STControlRow {
                icon: "textformat.123"
                title: "Number format"
                STMenuPicker {
                    objectName: "numberFormatPicker"
                    optionModel: presenter.numberFormatOptions
                    selectedValue: presenter.numberFormat
                    title: presenter.numberFormatTitle
                    onPicked: value => root.localeEdited(presenter.withNumberFormat(value))
                }
            }
        }
    }
}
