import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Auth
import Yorvane.Localization

// An invite opened while nobody is signed in: what it is about beside the sign-in, so the person signs in or
// creates an account with the invited e-mail without leaving it. The invite stays open through the sign-in;
// it is answered in the notification drawer afterwards.
Item {
    id: root
    objectName: "inviteResponse"

    property var appState: null
    readonly property var invite: appState ? appState.invite : null

    RowLayout {
        anchors.fill: parent
        anchors.margins: YTheme.pagePadding
        spacing: YTheme.pagePadding

        ContentCard {
            Layout.alignment: Qt.AlignVCenter
            Layout.fillWidth: false
            Layout.preferredWidth: YTheme.drawerWidth
            Layout.maximumWidth: YTheme.drawerWidth
            title: Loc.t("Respond to invite")
            subtitle: Loc.t("Sign in or create an account with the invited email to view this invite.")

            ColumnLayout {
                width: parent.width
                spacing: YTheme.spaceM

                YText {
                    objectName: "inviteTitle"
                    Layout.fillWidth: true
                    text: root.invite && root.invite.loading ? Loc.t("Loading invite")
                          : (root.invite && root.invite.title.length > 0 ? root.invite.title : Loc.t("Invite"))
                    size: YTheme.textCardTitle
                    weight: Font.DemiBold
                    elide: Text.ElideRight
                }
                YText {
                    Layout.fillWidth: true
                    visible: root.invite !== null && root.invite.inviteeEmail.length > 0
                    text: Loc.t("Invited email") + ": " + (root.invite ? root.invite.inviteeEmail : "")
                    size: YTheme.textSubtitle
                    color: YTheme.textSecondary
                    elide: Text.ElideMiddle
                }
                YText {
                    Layout.fillWidth: true
                    visible: text.length > 0
                    text: root.invite ? root.invite.message : ""
                    size: YTheme.textSubtitle
                    color: YTheme.textTertiary
                    wrapMode: Text.WordWrap
                }
                YButton {
                    objectName: "closeInvite"
                    Layout.topMargin: YTheme.spaceXs
                    variant: YButtonStyle.Secondary
                    text: Loc.t("Close invite")
                    onClicked: root.invite.close()
                }
            }
        }

        AuthFlowView {
            Layout.fillWidth: true
            Layout.minimumWidth: YTheme.drawerWidth
            Layout.fillHeight: true
            flow: root.appState ? root.appState.session : null
        }
    }
}
