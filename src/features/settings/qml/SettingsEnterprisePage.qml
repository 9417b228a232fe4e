import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Settings

// Enterprise Management: the company screens while the person is known to belong to a company (or its
// account is loading), else a card saying this workspace has none. The company screens come from their own
// module as `managementSection`; until that module is in the build the page says the screens are not here yet.
PageScroll {
    id: root

    property bool hasMembership: false
    property bool hasCompanyAccount: false
    property bool companyAccountLoading: false
    property Component managementSection: null
    readonly property bool showsSection: SettingsPresentation.showsCompanySection(root.hasMembership,
                                                                                   root.hasCompanyAccount,
                                                                                   root.companyAccountLoading)

    objectName: "settingsEnterprisePage"
    maxWidth: YTheme.pageMaxWidth

    PageHeader {
        title: "Enterprise Management"
    }

    Item {
        Layout.fillWidth: true
        visible: managementSection.active
        implicitWidth: managementSection.implicitWidth
        implicitHeight: managementSection.implicitHeight
        Loader {
            id: managementSection
            width: parent.width
            objectName: "managementSection"
            active: root.showsSection && root.managementSection !== null
            sourceComponent: root.managementSection
        }
    }

    EmptyState {
        objectName: "managementNotBuilt"
        Layout.fillWidth: true
        visible: root.showsSection && root.managementSection === null
        systemImage: "building.2.crop.circle"
        title: "Enterprise Management"
    }

    ContentCard {
        objectName: "noCompanyCard"
        visible: !root.showsSection
        title: "Enterprise Management"
        subtitle: "This workspace is not covered by an Enterprise account."
        padding: YTheme.cardPadding

        STInfoRow {
            icon: "building.2.crop.circle"
            text: "Enterprise controls appear only when the cloud reports an Enterprise account for the signed-in user."
            tint: YTheme.textTertiary
        }
    }
}
