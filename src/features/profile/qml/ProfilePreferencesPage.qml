import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Profile

// A read-only snapshot of the theme, language and currency, and the ways into the Settings pages that
// change them.
PageScroll {
    id: root

    property userProfile user

    // A Settings page by its raw value ("locale").
    signal settingsPageRequested(string page)

    objectName: "profilePreferencesPage"
    maxWidth: YTheme.pageMaxWidth

    ProfileSummary {
        id: summary
        user: root.user
    }

    PageHeader {
        title: "Preferences"
        subtitle: "A quick snapshot. The full controls live in Settings."
    }

    ContentCard {
        title: "At a glance"
        padding: YTheme.cardPadding

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            PFFieldRow { objectName: "appearanceRow"; label: "Appearance"; value: Loc.t(summary.appearance) }
            STDivider {}
            PFFieldRow { label: "Language"; value: root.user.language }
            STDivider {}
            PFFieldRow { objectName: "currencyRow"; label: "Currency"; value: summary.currency }
        }
    }

    ContentCard {
        title: "Jump to a setting"
        padding: YTheme.cardPadding

        ColumnLayout {
            Layout.fillWidth: true
            spacing: YTheme.spaceM
            PFQuickLink {
                objectName: "linkLocale"
                symbol: "globe"
                title: "Language & Region"
                subtitle: "Language, country, timezone and formats."
                onClicked: root.settingsPageRequested("locale")
            }
            PFQuickLink {
                objectName: "linkCurrency"
                symbol: "dollarsign.circle"
                title: "Currency"
                subtitle: "Primary and Finance comparison currencies."
                onClicked: root.settingsPageRequested("currency")
            }
            PFQuickLink {
                objectName: "linkAppearance"
                symbol: "paintpalette"
                title: "Appearance"
                subtitle: "Theme presets and custom palette."
                onClicked: root.settingsPageRequested("appearance")
            }
        }
    }
}
