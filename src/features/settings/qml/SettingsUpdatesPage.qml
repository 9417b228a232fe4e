import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Settings

// Updates: the running build, whether signed updates are configured, where the update controller stands and
// one button that checks for an update or fetches the one found. The host binds the controller's published
// state and carries the two requests back to it; nothing is installed while the application runs.
PageScroll {
    id: root

    property bool configured: false
    property bool canCheckForUpdates: false
    property bool isUpdateActionVisible: false
    property bool canStartUpdateDownload: false
    property bool isReadyToInstallOnQuit: false
    property string updateActionTitle
    property string updateActionDetail
    property string lastCheckMessage
    property string currentBuildLabel: "0.0.0 (0)"

    signal checkRequested()
    signal downloadRequested()

    objectName: "settingsUpdatesPage"
    maxWidth: YTheme.pageMaxWidth

    SettingsUpdatesPresenter {
        id: presenter
        configured: root.configured
        canCheckForUpdates: root.canCheckForUpdates
        isUpdateActionVisible: root.isUpdateActionVisible
        canStartUpdateDownload: root.canStartUpdateDownload
        isReadyToInstallOnQuit: root.isReadyToInstallOnQuit
        updateActionTitle: root.updateActionTitle
        lastCheckMessage: root.lastCheckMessage
    }

    PageHeader {
        title: "Updates"
        subtitle: "Current app version, release channels, and manual update checks."
    }

    ContentCard {
        objectName: "updateStatusCard"
        title: "Update status"
        subtitle: presenter.configurationText
        padding: YTheme.cardPadding
        // The card makes the trailing item in its own file, where a bound component may not be made.
        // qmllint disable unqualified
        trailing: Component {
            StatusPill {
                objectName: "updateStatusPill"
                label: presenter.pillLabel
                tint: YTheme[presenter.pillTint]
                withDot: true
                prominent: false
            }
        }
        // qmllint enable unqualified

        ColumnLayout {
            Layout.fillWidth: true
            spacing: YTheme.spaceXl

            STControlRow {
                objectName: "updateRow"
                icon: "arrow.triangle.2.circlepath"
                iconTint: YTheme[presenter.rowIconTint]
                title: presenter.rowTitle
                subtitle: root.updateActionDetail

                STSecondaryButton {
                    objectName: "updateButton"
                    label: presenter.buttonLabel
                    systemImage: presenter.buttonIcon
                    tint: YTheme[presenter.buttonTint]
                    enabled: presenter.buttonEnabled
                    ToolTip.visible: hovered
                    ToolTip.delay: 600
                    ToolTip.text: Loc.t(presenter.configurationText)
                    // Decided at the click: a found update is fetched, otherwise the feed is asked.
                    onClicked: {
                        if (presenter.buttonDownloads)
                            root.downloadRequested();
                        else
                            root.checkRequested();
                    }
                }
            }
            STDivider {}
            STInfoRow {
                icon: "dot.radiowaves.left.and.right"
                text: "New signed builds download in the background and install after you quit Yorvane normally. Yorvane will not force a relaunch."
                tint: YTheme.textSecondary
            }
            STDivider {
                visible: root.lastCheckMessage.length > 0
            }
            STInfoRow {
                objectName: "updateMessage"
                visible: root.lastCheckMessage.length > 0
                icon: presenter.messageIcon
                text: root.lastCheckMessage
                tint: YTheme[presenter.messageTint]
            }
        }
    }

    ContentCard {
        objectName: "releaseCard"
        title: "Version & channels"
        subtitle: "Release metadata is managed by Yorvane."
        padding: YTheme.cardPadding

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            // Three fixed rows, one under another: made by a Repeater inside a positioner, they had no size
            // until they were laid out and were drawn over each other.
            ReleaseRow {
                first: true
                icon: "app.badge"
                title: "Current build"
                value: root.currentBuildLabel
            }
            ReleaseRow {
                icon: "checkmark.seal"
                title: "Stable channel"
                value: presenter.pillLabel
            }
            ReleaseRow {
                icon: "flask"
                title: "Beta channel"
                value: "Planned after stable"
            }
        }
    }

    component ReleaseRow: ColumnLayout {
        id: releaseRow
        property bool first: false
        property string icon
        property string title
        property string value
        Layout.fillWidth: true
        spacing: 0
        STDivider {
            visible: !releaseRow.first
        }
        RowLayout {
            objectName: "releaseRow"
            Layout.fillWidth: true
            Layout.topMargin: SettingsUpdatesMetrics.releaseRowPaddingY
            Layout.bottomMargin: SettingsUpdatesMetrics.releaseRowPaddingY
            spacing: YTheme.spaceL
            YIcon {
                Layout.preferredWidth: SettingsUpdatesMetrics.releaseIconFrame
                name: releaseRow.icon
                size: SettingsUpdatesMetrics.releaseIcon
                color: YTheme.textSecondary
            }
            YText {
                Layout.fillWidth: true
                Layout.rightMargin: YTheme.spaceXl
                text: Loc.t(releaseRow.title)
                size: SettingsUpdatesMetrics.releaseText
                weight: Font.Medium
                color: YTheme.textSecondary
                // A long value in a long language takes the room first; the title wraps under it.
                wrapMode: Text.WordWrap
            }
            // One line: a long value gives way in its middle, never the title. Bounded by the page's
            // width, which the content does not change: bounding it by the row's own width, which
            // this item's size feeds, left the value at the width of the row's first layout pass.
            YText {
                objectName: "releaseValue"
                // qmllint disable unqualified
                Layout.preferredWidth: Math.min(Math.ceil(implicitWidth), root.width * 0.5)
                // qmllint enable unqualified
                text: Loc.t(releaseRow.value)
                size: SettingsUpdatesMetrics.releaseText
                weight: Font.DemiBold
                color: YTheme.textPrimary
                maximumLineCount: 1
                elide: Text.ElideMiddle
            }
        }
    }
}
