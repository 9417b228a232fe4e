// The header's buttons, the settings button and the name sheet are components of this file that Loaders create
// in this file's context; Qt 6.4 cannot create them through a Loader once they are marked bound, so the linter
// is told that names from this file are meant.
// qmllint disable unqualified

import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Profile

// Who is signed in: the name with its avatar, the e-mail address and whether it is verified, how the person
// signs in, the region and currency, the workspace and where its data lives. Only the display name is edited
// here, in its sheet; the rest is changed in Settings, which the page opens.
PageScroll {
    id: root

    property userProfile user
    property string workspaceName
    // "local" or "yorvaneCloud".
    property string syncMode: "local"
    // Whether a load of the account runs.
    property bool refreshing: false

    signal refreshRequested()
    // A Settings page by its raw value ("locale").
    signal settingsPageRequested(string page)
    signal displayNameSaved(string name)

    // Opens a new display-name sheet, starting from the stored name.
    function editName() {
        sheet.active = true;
    }

    objectName: "profileAccountPage"
    maxWidth: YTheme.pageMaxWidth

    ProfileSummary {
        id: summary
        user: root.user
        syncMode: root.syncMode
    }

    PageHeader {
        title: "Account"
        subtitle: "Your identity in this workspace. Private content stays private."
        trailing: Component {
            Row {
                spacing: YTheme.spaceM
                ProfileRefreshButton {
                    anchors.verticalCenter: parent.verticalCenter
                    refreshing: root.refreshing
                    onClicked: root.refreshRequested()
                }
                ProfileCapsuleButton {
                    objectName: "editNameButton"
                    anchors.verticalCenter: parent.verticalCenter
                    label: "Edit Name"
                    systemImage: "pencil"
                    onClicked: root.editName()
                }
            }
        }
    }

    ContentCard {
        title: "Profile"
        padding: YTheme.cardPadding

        RowLayout {
            Layout.fillWidth: true
            spacing: 20
            PFAvatarLarge {
                Layout.alignment: Qt.AlignTop
                name: root.user.displayName
                size: ProfileMetrics.accountAvatar
            }
            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                Layout.fillWidth: true
                spacing: 10
                YText {
                    objectName: "displayName"
                    Layout.fillWidth: true
                    text: root.user.displayName
                    size: ProfileMetrics.nameSize
                    weight: Font.DemiBold
                    color: YTheme.textPrimary
                    elide: Text.ElideRight
                }
                RowLayout {
                    spacing: YTheme.spaceM
                    YText {
                        text: root.user.email
                        size: ProfileMetrics.emailSize
                        color: YTheme.textSecondary
                    }
                    PFTagBadge {
                        objectName: "verificationBadge"
                        label: root.user.emailVerified ? "Verified" : "Unverified"
                        systemImage: root.user.emailVerified ? "checkmark.seal.fill" : "exclamationmark.circle"
                        tint: root.user.emailVerified ? YTheme.success : YTheme.warning
                    }
                }
                PFTagBadge {
                    objectName: "providerBadge"
                    // An account without a known sign-in provider has nothing to say here.
                    visible: root.user.signupProvider.length > 0
                    label: "via %1"
                    argument: summary.signsInWithEmail ? Loc.t("Email") : root.user.signupProvider
                    systemImage: "person.badge.key"
                    tint: YTheme.textSecondary
                }
            }
        }
    }

    ContentCard {
        title: "Details"
        subtitle: "Region fields are managed in Settings."
        padding: YTheme.cardPadding
        trailing: Component {
            STSecondaryButton {
                objectName: "editInSettings"
                label: "Edit in Settings"
                systemImage: "globe"
                tint: YTheme.textPrimary
                onClicked: root.settingsPageRequested("locale")
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            PFFieldRow { objectName: "countryRow"; label: "Country"; value: summary.country }
            STDivider {}
            PFFieldRow { label: "Timezone"; value: root.user.timezone }
            STDivider {}
            PFFieldRow { label: "Language"; value: root.user.language }
            STDivider {}
            PFFieldRow { objectName: "currencyRow"; label: "Currency"; value: summary.currency }
            STDivider {}
            PFFieldRow { label: "Workspace"; value: root.workspaceName }
            STDivider {}
            PFFieldRow {
                objectName: "syncModeRow"
                label: "Sync mode"
                value: summary.syncModeLabel
                StatusPill {
                    objectName: "syncPill"
                    label: summary.syncPill
                    tint: summary.cloud ? YTheme.success : YTheme.warning
                    withDot: true
                }
            }
            Item { implicitHeight: 10 }
            STInfoRow {
                Layout.fillWidth: true
                icon: "globe"
                text: "Edit country, timezone, language, currency and formats in Settings > Language & Region."
                tint: YTheme.textSecondary
            }
        }
    }

    ContentCard {
        title: "Account access"
        subtitle: "Your verified sign-in details."
        padding: YTheme.cardPadding

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            PFFieldRow { label: "Email"; value: root.user.email }
            STDivider {}
            PFFieldRow { objectName: "emailStatusRow"; label: "Email status"; value: Loc.t(summary.emailStatus) }
            STDivider {}
            PFFieldRow {
                objectName: "providerFieldRow"
                label: "Sign-in provider"
                value: summary.signsInWithEmail ? Loc.t("Email") : root.user.signupProvider
            }
            Item { implicitHeight: 10 }
            STInfoRow {
                Layout.fillWidth: true
                icon: "rectangle.connected.to.line.below"
                text: "Session and device management is not available in the desktop app yet."
                tint: YTheme.textSecondary
            }
        }
    }

    ContentCard {
        title: "Privacy"
        padding: YTheme.cardPadding

        STInfoRow {
            Layout.fillWidth: true
            icon: "lock.fill"
            text: "Local data stays in your user data folder on this computer. Additional cloud security controls will appear here when available."
            tint: YTheme.textSecondary
        }
    }

    // The page lists the slot, never the sheet the Loader makes and lets go.
    Item {
        Loader {
            id: sheet
            active: false
            sourceComponent: PFEditProfileSheet {
                storedName: root.user.displayName
                onSaveRequested: name => root.displayNameSaved(name)
                onClosed: sheetDone.start()
                Component.onCompleted: open()
            }
        }
    }
    // A closed sheet is done with, on the next turn rather than inside its own signal; the next opening makes
    // a new one.
    Timer {
        id: sheetDone
        interval: 0
        onTriggered: sheet.active = false
    }
}
