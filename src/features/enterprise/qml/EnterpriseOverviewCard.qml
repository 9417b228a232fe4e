import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Enterprise

// The company at a glance: its name, the person's role and status in it, and the member counts.
ContentCard {
    id: root

    required property EnterpriseSectionModel model

    objectName: "enterpriseOverviewCard"
    title: "Overview"
    subtitle: "Your company account and its members."
    padding: 18

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 14

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            KVRow {
                Layout.fillWidth: true
                labelWidth: 150
                label: "Company"
                value: root.model.companyName
            }
            STDivider {}
            KVRow {
                Layout.fillWidth: true
                labelWidth: 150
                label: "Your role"
                value: Loc.t(root.model.roleLabel)
            }
            STDivider {}
            KVRow {
                Layout.fillWidth: true
                labelWidth: 150
                label: "Your member status"
                value: Loc.t(root.model.memberStatusLabel)
            }
        }

        EnterpriseMemberCounts {
            Layout.fillWidth: true
            model: root.model
        }

        STInfoRow {
            objectName: "profileLockRow"
            Layout.fillWidth: true
            visible: !root.model.canUpdateProfile
            icon: "lock"
            tint: YTheme.textTertiary
            text: "Only active Enterprise owners, admins, or HR members can update company details."
        }
    }
}
