import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Auth
import Yorvane.Localization
import Yorvane.App

// An invite opened while nobody is signed in: what it is about beside the sign-in, so the person signs in or
// creates an account with the invited e-mail without leaving it. The invite stays open through the sign-in;
// it is answered in the notification drawer afterwards.
Item {
    id: root
    objectName: "inviteResponse"

    required property AppState appState
    readonly property var invite: appState ? appState.invite : null
    readonly property var flow: appState ? appState.session : null
    readonly property string route: flow ? flow.route : "login"

    // The preview afresh when the screen comes up; opening another invite loads its own.
    Component.onCompleted: if (invite && invite.open) invite.refresh()

    function tintOf(role) {
        return role === "success" ? YTheme.success : role === "warning" ? YTheme.warning : role === "textTertiary"
                                                                        ? YTheme.textTertiary : role === "textSecondary"
                                                                                                ? YTheme.textSecondary : YTheme.info;
    }

    YPageBackground {
        anchors.fill: parent
        allowsCustomImage: true
    }

    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: page.implicitHeight + 2 * 36
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        ColumnLayout {
            id: page
            x: Math.max(42, (root.width - width) / 2)
            y: 36
            // No wider than the two cards at their widest, so the close button lines up with their edge.
            width: Math.min(540 + 18 + 440, root.width - 2 * 42)
            spacing: 18

            RowLayout {
                Layout.fillWidth: true
                spacing: YTheme.spaceL

                YorvaneLogo {
                    variant: YorvaneLogo.Full
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: YTheme.spaceXxs
                    YText {
                        text: Loc.t("Respond to invite")
                        size: YTheme.textTitle
                        weight: Font.Bold
                    }
                    YText {
                        Layout.fillWidth: true
                        text: Loc.t("Accepting is required before workspace, company, or project access becomes active.")
                        size: 12.5
                        color: YTheme.textTertiary
                        wrapMode: Text.WordWrap
                    }
                }
                AbstractButton {
                    objectName: "closeInvite"
                    Accessible.name: Loc.t("Close invite")
                    implicitWidth: YTheme.actionButtonHeight
                    implicitHeight: YTheme.actionButtonHeight
                    hoverEnabled: true
                    ToolTip.visible: hovered
                    ToolTip.delay: 600
                    ToolTip.text: Loc.t("Close invite")
                    onClicked: root.invite.close()
                    background: YCircleSurfaceBackground {
                        kind: YTheme.Control
                        stroke: true
                        lineWidth: 0.6
                    }
                    contentItem: Item {
                        YIcon {
                            anchors.centerIn: parent
                            name: "xmark"
                            size: YTheme.textAction
                            color: YTheme.textTertiary
                        }
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 18

                // The preview of the invite.
                Card {
                    objectName: "invitePreviewCard"
                    Layout.alignment: Qt.AlignTop
                    Layout.fillWidth: true
                    Layout.minimumWidth: 420
                    Layout.maximumWidth: 540
                    spacing: 16

                    RowLayout {
                        objectName: "inviteLoading"
                        visible: root.invite !== null && root.invite.loading && !root.invite.hasPreview
                        spacing: YTheme.spaceM
                        BusyIndicator {
                            running: parent.visible
                            implicitWidth: YTheme.iconFrameSize
                            implicitHeight: YTheme.iconFrameSize
                        }
                        YText {
                            text: Loc.t("Loading invite")
                            size: YTheme.textSubtitle
                            color: YTheme.textTertiary
                        }
                    }
                    RowLayout {
                        objectName: "inviteUnavailable"
                        visible: root.invite !== null && !root.invite.loading && !root.invite.hasPreview
                        spacing: YTheme.spaceM
                        YIcon {
                            name: "envelope.badge"
                            size: YTheme.iconM
                            color: YTheme.textSecondary
                        }
                        YText {
                            Layout.fillWidth: true
                            text: Loc.t("Invite preview is not available yet.")
                            size: YTheme.textSubtitle
                            color: YTheme.textSecondary
                            wrapMode: Text.WordWrap
                        }
                    }

                    ColumnLayout {
                        objectName: "invitePreview"
                        Layout.fillWidth: true
                        visible: root.invite !== null && root.invite.hasPreview
                        spacing: 16

                        RowLayout {
                            Layout.fillWidth: true
                            spacing: YTheme.spaceXl
                            Rectangle {
                                readonly property color tint: root.tintOf(root.invite ? root.invite.statusTintRole : "")
                                implicitWidth: 38
                                implicitHeight: 38
                                radius: width / 2
                                color: YTheme.opacity(tint, 0.16)
                                border.width: 0.6
                                border.color: YTheme.opacity(tint, 0.4)
                                YIcon {
                                    anchors.centerIn: parent
                                    name: !root.invite ? "" : root.invite.previewKind === "enterprise" ? "building.2"
                                                      : root.invite.previewKind === "project" ? "square.stack.3d.up" : "envelope.badge"
                                    size: 16
                                    color: parent.tint
                                }
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: YTheme.spaceXxs
                                // A company's registered name runs long: cut at its end on the card, and
                                // hovered, its tip tells it whole, as its accessible name does.
                                YText {
                                    id: inviteTitle
                                    objectName: "inviteTitle"
                                    Layout.fillWidth: true
                                    text: !root.invite ? "" : root.invite.titleIsName ? root.invite.title : Loc.t(root.invite.title)
                                    size: 17
                                    weight: Font.DemiBold
                                    maximumLineCount: 1
                                    elide: Text.ElideRight
                                    Accessible.name: text
                                    HoverHandler {
                                        id: titleHover
                                    }
                                    YTextTip {
                                        shown: titleHover.hovered && inviteTitle.truncated
                                        text: inviteTitle.text
                                    }
                                }
                                YText {
                                    text: root.invite ? Loc.t(root.invite.kindLine) : ""
                                    size: YTheme.textCaption
                                    color: YTheme.textTertiary
                                }
                            }
                            StatusPill {
                                objectName: "inviteStatus"
                                Layout.alignment: Qt.AlignTop
                                label: root.invite ? root.invite.statusLabel : ""
                                tint: root.tintOf(root.invite ? root.invite.statusTintRole : "")
                            }
                        }

                        Rectangle {
                            Layout.fillWidth: true
                            implicitHeight: 1
                            color: YTheme.divider
                        }

                        // A Column: the layout keeps it while the details are made anew with every preview.
                        Column {
                            Layout.fillWidth: true
                            spacing: YTheme.spaceL
                            Repeater {
                                model: {
                                    const invite = root.invite;
                                    if (!invite || !invite.hasPreview)
                                        return [];
                                    const expires = invite.expiresAt;
                                    const hasExpiry = expires instanceof Date && !isNaN(expires.getTime());
                                    // Only the program's own words are looked up: an address, a name or a date
                                    // that happens to read as one of them stays as written.
                                    return [
                                        { key: "email", label: "Invited email", value: invite.inviteeEmail, always: true },
                                        { key: "context", label: invite.previewKind === "project" ? "Project" : "Workspace",
                                          value: invite.contextLabel, words: !invite.titleIsName },
                                        { key: "role", label: "Role", value: invite.roleLabel, words: true },
                                        { key: "function", label: "Function", value: invite.jobFunctionLabel, words: true },
                                        { key: "inviter", label: "Invited by", value: invite.inviterLabel },
                                        { key: "expires", label: "Expires", value: hasExpiry
                                          ? NotificationDrawerTexts.dateTimeLabel(expires, Loc.languageCode, Loc.localePreferences) : "" }
                                    ].filter(row => row.always || row.value.length > 0);
                                }
                                delegate: RowLayout {
                                    id: detail
                                    required property var modelData
                                    objectName: "detail_" + modelData.key
                                    width: parent ? parent.width : 0
                                    spacing: YTheme.spaceXl
                                    YText {
                                        Layout.preferredWidth: 104
                                        Layout.alignment: Qt.AlignBaseline
                                        text: Loc.t(detail.modelData.label)
                                        size: 11
                                        color: YTheme.textTertiary
                                        elide: Text.ElideRight
                                    }
                                    YText {
                                        Layout.fillWidth: true
                                        Layout.alignment: Qt.AlignBaseline
                                        text: detail.modelData.words ? Loc.t(detail.modelData.value) : detail.modelData.value
                                        size: 12.5
                                        weight: Font.Medium
                                        wrapMode: Text.WrapAnywhere
                                    }
                                }
                            }
                        }

                        ColumnLayout {
                            objectName: "projectSections"
                            Layout.fillWidth: true
                            visible: root.invite !== null && root.invite.showsSections
                            spacing: YTheme.spaceM
                            YText {
                                text: Loc.t("Project sections")
                                size: 11
                                color: YTheme.textTertiary
                            }
                            SectionBadges {
                                Layout.fillWidth: true
                                sections: root.invite ? root.invite.sections : null
                            }
                        }
                    }

                    InviteNotice {
                        objectName: "inviteNotice"
                        Layout.fillWidth: true
                        visible: root.invite !== null && root.invite.message.length > 0
                        message: root.invite ? root.invite.message : ""
                        tint: root.tintOf(root.invite ? root.invite.messageTintRole : "")
                    }
                }

                // Signing in or creating the invited account, without leaving the invite.
                Card {
                    objectName: "inviteAuthPanel"
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredWidth: 440
                    Layout.maximumWidth: 440
                    spacing: 14

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: YTheme.spaceXs
                        YText {
                            text: Loc.t("Sign in to respond")
                            size: YTheme.textCardTitle
                            weight: Font.DemiBold
                        }
                        YText {
                            Layout.fillWidth: true
                            text: Loc.t("Use the invited email. The invite will stay open after authentication.")
                            size: YTheme.textCaption
                            color: YTheme.textTertiary
                            wrapMode: Text.WordWrap
                        }
                    }
                    RowLayout {
                        spacing: YTheme.spaceM
                        PanelButton {
                            objectName: "inviteSignIn"
                            text: Loc.t("Sign in")
                            symbol: "person.crop.circle"
                            tint: root.route === "login" ? YTheme.accent : YTheme.textSecondary
                            onClicked: root.appState.showInviteSignIn("login")
                        }
                        PanelButton {
                            objectName: "inviteSignUp"
                            text: Loc.t("Create account")
                            symbol: "person.badge.plus"
                            tint: root.route === "signup" ? YTheme.accent : YTheme.textSecondary
                            onClicked: root.appState.showInviteSignIn("signup")
                        }
                    }
                    // The card lists the slot, never the screen the Loader swaps with the route.
                    Item {
                        Layout.fillWidth: true
                        implicitWidth: screen.implicitWidth
                        implicitHeight: screen.implicitHeight
                        Loader {
                            id: screen
                            objectName: "inviteAuthScreen"
                            width: parent.width
                            sourceComponent: {
                                switch (root.route) {
                                case "signup": return signup;
                                case "forgotPassword": return forgotPassword;
                                case "emailVerification": return emailVerification;
                                case "setupWizard": return setupWizard;
                                default: return login;
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    Binding {
        target: screen.item
        property: "flow"
        value: root.flow
        // The setup wizard brings its own state.
        when: screen.item !== null && screen.sourceComponent !== setupWizard
    }

    Component { id: login; LoginView {} }
    Component { id: signup; SignupView {} }
    Component { id: forgotPassword; ForgotPasswordView {} }
    Component { id: emailVerification; EmailVerificationView {} }
    // Made by the loading view in its own file, where a bound component may not be made.
    // qmllint disable unqualified
    Component { id: setupWizard; SetupWizardHost { appState: root.appState } }
    // qmllint enable unqualified

    // The frame both cards share: a column on the design's rounded surface.
    component Card: Item {
        id: card
        default property alias content: column.data
        property alias spacing: column.spacing
        implicitWidth: column.implicitWidth + 2 * 18
        implicitHeight: column.implicitHeight + 2 * 18
        YSurface {
            anchors.fill: parent
            radius: YTheme.radiusCard
        }
        ColumnLayout {
            id: column
            x: 18
            y: 18
            width: card.width - 2 * 18
        }
    }

    component PanelButton: AbstractButton {
        id: button
        property string symbol
        property color tint: YTheme.accent
        leftPadding: YTheme.spaceL
        rightPadding: YTheme.spaceL
        implicitWidth: implicitContentWidth + leftPadding + rightPadding
        implicitHeight: YTheme.actionButtonHeight
        hoverEnabled: true
        background: Rectangle {
            radius: YTheme.radiusControl
            color: YTheme.opacity(button.tint, button.hovered ? 0.14 : 0.08)
            border.width: 0.55
            border.color: YTheme.opacity(button.tint, 0.4)
        }
        contentItem: RowLayout {
            spacing: 5
            YIcon {
                name: button.symbol
                size: 11
                color: button.tint
            }
            YText {
                text: button.text
                size: 11.5
                weight: Font.DemiBold
                color: button.tint
            }
        }
    }
}
