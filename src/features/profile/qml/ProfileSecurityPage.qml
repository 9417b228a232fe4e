// The refresh button is a component of this file that the header's Loader creates in this file's context;
// Qt 6.4 cannot create it through the Loader once it is marked bound, so the linter is told that names from
// this file are meant.
// qmllint disable unqualified

import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Profile

// How the person signs in, and which protections the desktop app does not offer yet. It changes nothing; it
// can only read the account again. Signing out is the top bar's.
PageScroll {
    id: root

    property userProfile user
    // Whether a load of the account runs.
    property bool refreshing: false

    signal refreshRequested()

    objectName: "profileSecurityPage"
    maxWidth: YTheme.pageMaxWidth

    ProfileSummary {
        id: summary
        user: root.user
    }

    PageHeader {
        title: "Security & Sessions"
        subtitle: "Review sign-in status and available account protection."
        trailing: Component {
            ProfileRefreshButton {
                refreshing: root.refreshing
                onClicked: root.refreshRequested()
            }
        }
    }

    ContentCard {
        title: "Sign-in"
        padding: YTheme.cardPadding

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            KVRow { label: "Email"; value: root.user.email; labelWidth: ProfileMetrics.securityLabelWidth }
            STDivider {}
            KVRow {
                label: "Email status"
                value: root.user.emailVerified ? "Verified" : "Unverified"
                labelWidth: ProfileMetrics.securityLabelWidth
                StatusPill {
                    objectName: "emailStatusPill"
                    label: root.user.emailVerified ? "Verified" : "Needs verification"
                    tint: root.user.emailVerified ? YTheme.success : YTheme.warning
                    withDot: true
                }
            }
            STDivider {}
            KVRow {
                objectName: "providerRow"
                label: "Provider"
                value: summary.signsInWithEmail ? Loc.t("Email") : root.user.signupProvider
                labelWidth: ProfileMetrics.securityLabelWidth
            }
            STDivider {}
            STControlRow {
                icon: "key"
                iconTint: YTheme.textSecondary
                title: "Password management"
                subtitle: "Password changes are currently managed through the sign-in recovery flow."
                STSecondaryButton {
                    objectName: "passwordNotAvailable"
                    label: "Not available"
                    systemImage: "lock"
                    tint: YTheme.textPrimary
                    enabled: false
                }
            }
        }
    }

    ContentCard {
        title: "Active sessions"
        subtitle: "Session and device management is not available in the desktop app yet."
        padding: YTheme.cardPadding
        STInfoRow {
            Layout.fillWidth: true
            icon: "desktopcomputer.and.arrow.down"
            text: "Active session details, remote sign-out, and device history will appear here when available."
            tint: YTheme.textSecondary
        }
    }

    ContentCard {
        title: "Two-factor authentication"
        padding: YTheme.cardPadding
        STInfoRow {
            Layout.fillWidth: true
            icon: "lock.rotation"
            text: "Two-factor authentication controls are not available in the desktop app yet."
            tint: YTheme.textSecondary
        }
    }

    ContentCard {
        title: "Data protection"
        padding: YTheme.cardPadding
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 10
            STInfoRow {
                Layout.fillWidth: true
                icon: "internaldrive"
                text: "Local data on this computer is stored in your user data folder."
                tint: YTheme.textSecondary
            }
            STInfoRow {
                Layout.fillWidth: true
                icon: "person.text.rectangle"
                text: "Additional workspace security controls will appear here as they become available."
                tint: YTheme.textSecondary
            }
        }
    }
}
